-- What the trial balance and the monthly schedule read: the suite's own chart of accounts, the
-- title of the chart each bank sub-account belongs to, the monthly forecast of each revenue code
-- and the monthly schedule of the expense. Each is created here only when no earlier script made
-- it, and a column added only when its table lacks it.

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

    -- The expense schedule by month: per entity, category and group.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'CRODES')) THEN
        EXECUTE STATEMENT 'CREATE TABLE crodes (
            id INTEGER NOT NULL PRIMARY KEY, empresa INTEGER NOT NULL, categoria VARCHAR(1), grupo SMALLINT,
            vjaneiro NUMERIC(15,2), vfevereiro NUMERIC(15,2), vmarco NUMERIC(15,2), vabril NUMERIC(15,2),
            vmaio NUMERIC(15,2), vjunho NUMERIC(15,2), vjulho NUMERIC(15,2), vagosto NUMERIC(15,2),
            vsetembro NUMERIC(15,2), voutubro NUMERIC(15,2), vnovembro NUMERIC(15,2), vdezembro NUMERIC(15,2))';
END^

SET TERM ; ^

-- The revenue forecast by month is the budget's (prerec, 420_planejamento.sql), one row per revenue
-- line. A row may carry a code of its own, the court's "917..." code of a FUNDEB deduction kept on
-- the deduction's line; a row without one is the forecast of its line's code.
ALTER TABLE prerec ADD codre VARCHAR(20);
