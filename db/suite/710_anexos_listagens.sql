-- What the listing and comparison annexes read beyond the tables of the court's files: the
-- functional classification of a budget line, the reinforcement and payroll marks of a
-- commitment, the source of a revenue line, the budget changes, the names of the budget's levels,
-- the payments by commitment (VIEWVAPAG) and the revenue by level of its code (RECEITA_NIVEL).
--
-- Some of these belong to other families of the suite too (the budget changes, the programme and
-- action tables): each is created here only when no earlier script made it, and a column only
-- when its table lacks it, so that whichever script comes first defines them.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    -- The functional classification as the suite prints it: "04.122.0002.2004".
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESDIS' AND rdb$field_name = 'CFPRO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE desdis ADD cfpro VARCHAR(20)';
    -- The kind of credit of the line: 'OR' ordinary, 'ES' special, 'EX' extraordinary.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESDIS' AND rdb$field_name = 'CREDITO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE desdis ADD credito VARCHAR(2)';
    -- A reinforcement: a row of positive value pointing (pkempa) at the commitment it adds to.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESPES' AND rdb$field_name = 'REFORCO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE despes ADD reforco VARCHAR(1)';
    -- The payroll a commitment pays, and its reference month ("03/2017").
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESPES' AND rdb$field_name = 'FOLHA_CTRL_ID')) THEN
        EXECUTE STATEMENT 'ALTER TABLE despes ADD folha_ctrl_id INTEGER';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESPES' AND rdb$field_name = 'REFFOLHA')) THEN
        EXECUTE STATEMENT 'ALTER TABLE despes ADD reffolha VARCHAR(7)';
    -- The source of a revenue line, in the three parts of 020_orcamento.sql (the link group is
    -- called vincodigo here).
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'RECDIS' AND rdb$field_name = 'FONGRUPO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE recdis ADD fongrupo VARCHAR(1)';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'RECDIS' AND rdb$field_name = 'FONCODIGO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE recdis ADD foncodigo VARCHAR(2)';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'RECDIS' AND rdb$field_name = 'VINCODIGO')) THEN
        EXECUTE STATEMENT 'ALTER TABLE recdis ADD vincodigo VARCHAR(3)';

    -- The budget changes: one row per change of one budget line, the amount signed.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'DESALD')) THEN
        EXECUTE STATEMENT 'CREATE TABLE desald (
            nlanc    INTEGER NOT NULL PRIMARY KEY,
            ficha    INTEGER NOT NULL,
            dtlan    DATE,
            valor    NUMERIC(15,2),
            ie       SMALLINT,
            decreto  VARCHAR(20))';

    -- The names of the budget's levels.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABPODER')) THEN
        EXECUTE STATEMENT 'CREATE TABLE tabpoder (poder VARCHAR(2) NOT NULL PRIMARY KEY, nome VARCHAR(100))';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABORGAO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE taborgao (poder VARCHAR(2) NOT NULL, orgao VARCHAR(2) NOT NULL,
            nome VARCHAR(100), PRIMARY KEY (poder, orgao))';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABFUNCAO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE tabfuncao (funcao VARCHAR(2) NOT NULL PRIMARY KEY, nome VARCHAR(100))';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABSUBFUNCAO')) THEN
        EXECUTE STATEMENT 'CREATE TABLE tabsubfuncao (subfuncao VARCHAR(3) NOT NULL PRIMARY KEY, nome VARCHAR(100))';
    -- The economic classification's names at each of its levels: "3", "3.3", "3.3.90", "3.3.90.39".
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABCATEC')) THEN
        EXECUTE STATEMENT 'CREATE TABLE tabcatec (catec VARCHAR(20) NOT NULL PRIMARY KEY, nome VARCHAR(150))';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABPROGRAMA')) THEN
        EXECUTE STATEMENT 'CREATE TABLE tabprograma (programa VARCHAR(4) NOT NULL PRIMARY KEY, nome VARCHAR(150))';
    ELSE IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TABPROGRAMA' AND rdb$field_name = 'NOME')) THEN
        EXECUTE STATEMENT 'ALTER TABLE tabprograma ADD nome VARCHAR(150)';
    IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'TABPROJATIV')) THEN
        EXECUTE STATEMENT 'CREATE TABLE tabprojativ (projativ VARCHAR(4) NOT NULL PRIMARY KEY, nome VARCHAR(150))';
    ELSE IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'TABPROJATIV' AND rdb$field_name = 'NOME')) THEN
        EXECUTE STATEMENT 'ALTER TABLE tabprojativ ADD nome VARCHAR(150)';
END^

SET TERM ; ^

CREATE INDEX idx_anexos_desald_ficha ON desald (ficha);

-- The payments of each commitment: one row per payment line, dated by the payment, type 'P'.
CREATE VIEW viewvapag (pkemp, ficha, nempg, datapagamento, vapag, tipo) AS
    SELECT r.pkemp, p.ficha, p.nempg, r.dtlan, r.valor, CAST('P' AS VARCHAR(1))
      FROM rateio_pagamento r
      JOIN despes p ON p.pkemp = r.pkemp;
