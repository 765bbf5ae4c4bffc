-- What the trial balance and the monthly schedule read: the suite's own chart of accounts, the
-- title of the chart each bank sub-account belongs to, the monthly forecast of each revenue code
-- and the monthly schedule of the expense. As in 710, each is created here only when no earlier
-- script made it, and a column added only when its table lacks it.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    -- The suite's chart of accounts: the cash titles are "3111..." (cash), "3112..." (banks) and
    -- "3114..." (investments).
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'CONPLA')) THEN
        EXECUTE STATEMENT 'CREATE TABLE conpla (balco VARCHAR(30) NOT NULL PRIMARY KEY, titco VARCHAR(200))';
    -- The title of the suite's chart a bank sub-account is kept under.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESCON_DETALHE' AND rdb$field_name = 'BALCO_VARN')) THEN
        EXECUTE STATEMENT 'ALTER TABLE descon_detalhe ADD balco_varn VARCHAR(30)';

    -- The revenue forecast by month: one row per revenue line (ficha) and code.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'PREREC')) THEN
        EXECUTE STATEMENT 'CREATE TABLE prerec (
            id INTEGER NOT NULL PRIMARY KEY, ficha INTEGER, codre VARCHAR(20),
            vjaneiro NUMERIC(15,2), vfevereiro NUMERIC(15,2), vmarco NUMERIC(15,2), vabril NUMERIC(15,2),
            vmaio NUMERIC(15,2), vjunho NUMERIC(15,2), vjulho NUMERIC(15,2), vagosto NUMERIC(15,2),
            vsetembro NUMERIC(15,2), voutubro NUMERIC(15,2), vnovembro NUMERIC(15,2), vdezembro NUMERIC(15,2))';
    ELSE BEGIN
        IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'PREREC' AND rdb$field_name = 'FICHA')) THEN
            EXECUTE STATEMENT 'ALTER TABLE prerec ADD ficha INTEGER';
        IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'PREREC' AND rdb$field_name = 'CODRE')) THEN
            EXECUTE STATEMENT 'ALTER TABLE prerec ADD codre VARCHAR(20)';
        IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'PREREC' AND rdb$field_name = 'VJANEIRO')) THEN
            EXECUTE STATEMENT 'ALTER TABLE prerec ADD vjaneiro NUMERIC(15,2), ADD vfevereiro NUMERIC(15,2),
                ADD vmarco NUMERIC(15,2), ADD vabril NUMERIC(15,2), ADD vmaio NUMERIC(15,2), ADD vjunho NUMERIC(15,2),
                ADD vjulho NUMERIC(15,2), ADD vagosto NUMERIC(15,2), ADD vsetembro NUMERIC(15,2),
                ADD voutubro NUMERIC(15,2), ADD vnovembro NUMERIC(15,2), ADD vdezembro NUMERIC(15,2)';
    END

    -- The expense schedule by month: per entity, category and group.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'CRODES')) THEN
        EXECUTE STATEMENT 'CREATE TABLE crodes (
            id INTEGER NOT NULL PRIMARY KEY, empresa INTEGER NOT NULL, categoria VARCHAR(1), grupo SMALLINT,
            vjaneiro NUMERIC(15,2), vfevereiro NUMERIC(15,2), vmarco NUMERIC(15,2), vabril NUMERIC(15,2),
            vmaio NUMERIC(15,2), vjunho NUMERIC(15,2), vjulho NUMERIC(15,2), vagosto NUMERIC(15,2),
            vsetembro NUMERIC(15,2), voutubro NUMERIC(15,2), vnovembro NUMERIC(15,2), vdezembro NUMERIC(15,2))';
END^

SET TERM ; ^
