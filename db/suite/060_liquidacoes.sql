-- Liquidations: the acknowledgement that a committed expense is due, their annulments and the
-- documents that support them.

-- One row per liquidation of a commitment, numbered within it; an annulment is a row of
-- negative value whose numsuba is the number of the liquidation it annuls.
CREATE TABLE dessub (
    pkemp    INTEGER NOT NULL,
    numsub   INTEGER NOT NULL,
    numsuba  INTEGER,
    datae    DATE,
    vadem    NUMERIC(15,2),
    produ    VARCHAR(1000),                -- description
    doc      VARCHAR(40),                  -- kind of document: "NOTA FISCAL", "FOLHA DE PAGAMENTO", ...
    numliq   INTEGER,                      -- the number of the row in viewliq
    PRIMARY KEY (pkemp, numsub)
);
CREATE INDEX idx_dessub_datae ON dessub (datae);

-- Fiscal notes of a liquidation.
CREATE TABLE nota (
    codigo            INTEGER NOT NULL PRIMARY KEY,
    pkemp             INTEGER NOT NULL,
    numsub            INTEGER NOT NULL,
    tipo_pb           VARCHAR(40),         -- first character: the court's kind; "3" electronic invoice
    nota              VARCHAR(20),         -- "NF" and the number
    serie             VARCHAR(20),
    dtlan             DATE,
    nfe_chave_acesso  VARCHAR(44),
    vlr_bruto         NUMERIC(15,2),       -- the note's total
    valor             NUMERIC(15,2)        -- the part of it this liquidation takes
);
CREATE INDEX idx_nota_liquidacao ON nota (pkemp, numsub);

-- Other documents of a liquidation: receipts, bills, tickets.
CREATE TABLE dessub_docfiscal (
    codigo    INTEGER NOT NULL PRIMARY KEY,
    pkemp     INTEGER NOT NULL,
    numsub    INTEGER NOT NULL,
    tipodoc   VARCHAR(40),                 -- first character: the suite's kind of document
    numdoc    VARCHAR(20),
    serie     VARCHAR(20),
    datadoc   DATE,
    valordoc  NUMERIC(15,2)
);
CREATE INDEX idx_dessub_docfiscal_liquidacao ON dessub_docfiscal (pkemp, numsub);

-- The liquidations and their annulments, per commitment.
CREATE VIEW viewliq (pkemp, numsub, numsuba, datae, vadem, produ, doc) AS
    SELECT pkemp, numsub, numsuba, datae, vadem, produ, doc
      FROM dessub;

-- The documents of liquidations other than fiscal notes.
CREATE VIEW viewliq_docfiscal (pkemp, numsub, tipodoc, numdoc, serie, datadoc, valordoc) AS
    SELECT pkemp, numsub, tipodoc, numdoc, serie, datadoc, valordoc
      FROM dessub_docfiscal;
