-- The consolidated-debt register and the movements of each debt, month by month.
--
-- The executing unit is named by the three parts of tabunidade's key, compared as text. They get
-- room for what tabunidade holds (poder 2, orgao 2, unidade 3 characters), 3 each.

CREATE TABLE zorgo_dic (
    CODDIC        INTEGER NOT NULL,
    DESCRICAO     VARCHAR(255),
    EMPRESA       INTEGER NOT NULL,         -- tabempresa.empresa
    PODER         VARCHAR(3) NOT NULL,
    ORGAO         VARCHAR(3) NOT NULL,
    UNIDADE       VARCHAR(3) NOT NULL,
    TPLANCAMENTO  VARCHAR(2),               -- kind of debt, "01".."11"
    LEI           INTEGER,                  -- number of the authorising law
    DTLEI         DATE,
    CODIF         INTEGER,                  -- the creditor, desfor.codif
    VLSALDOANT    DECIMAL(18,2),            -- balance at the end of the previous exercise
    VLCONTRATO    DECIMAL(18,2),            -- initial value of the debt
    CONSTRAINT PK_ZORGO_DIC PRIMARY KEY (CODDIC)
);
CREATE INDEX IDX_ZORGO_DIC_EMPRESA ON zorgo_dic (EMPRESA);

-- The register window inserts a new debt with code 0: the database numbers it.
CREATE SEQUENCE GEN_ZORGO_DIC;
SET TERM ^ ;
CREATE TRIGGER ZORGO_DIC_BI FOR zorgo_dic ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.CODDIC IS NULL OR NEW.CODDIC = 0) THEN
        NEW.CODDIC = NEXT VALUE FOR GEN_ZORGO_DIC;
END^
SET TERM ; ^
-- Whoever may insert a debt needs no right on the sequence: the trigger holds it.
GRANT USAGE ON SEQUENCE GEN_ZORGO_DIC TO TRIGGER ZORGO_DIC_BI;

-- Two equal movements of one debt in one month are legitimate, and the movements window must
-- change or delete exactly one of them: each movement has a key of its own, never shown. A
-- movement of a debt that does not exist is refused, and so is the deletion of a debt that still
-- has movements: nothing goes away unnoticed.
CREATE TABLE zorgo_dic_detalhe (
    ID          INTEGER NOT NULL,
    CODDIC      INTEGER NOT NULL,
    MESREF      VARCHAR(2) NOT NULL,        -- "01".."12"
    TPDETALHE   VARCHAR(2),                 -- "01" amortisation, "02" cancellation, "03" take-over, "04" update
    VLRDETALHE  DECIMAL(18,2),
    CONSTRAINT PK_ZORGO_DIC_DETALHE PRIMARY KEY (ID),
    CONSTRAINT FK_ZORGO_DIC_DETALHE_DIC FOREIGN KEY (CODDIC) REFERENCES zorgo_dic (CODDIC)
);

CREATE SEQUENCE GEN_ZORGO_DIC_DETALHE;
SET TERM ^ ;
CREATE TRIGGER ZORGO_DIC_DETALHE_BI FOR zorgo_dic_detalhe ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.ID IS NULL OR NEW.ID = 0) THEN
        NEW.ID = NEXT VALUE FOR GEN_ZORGO_DIC_DETALHE;
END^
SET TERM ; ^
GRANT USAGE ON SEQUENCE GEN_ZORGO_DIC_DETALHE TO TRIGGER ZORGO_DIC_DETALHE_BI;
