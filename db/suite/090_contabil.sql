-- The journal kept for the court: one row per account movement. The control number seq_sagres
-- is this module's to assign.

CREATE TABLE condia_tce (
    id          INTEGER NOT NULL PRIMARY KEY,
    ug          INTEGER NOT NULL,
    datae       DATE,
    ie          SMALLINT,
    evento      VARCHAR(20),
    chave       VARCHAR(60),               -- document behind the entry; a transfer's ntransf
    seq_sagres  INTEGER,
    discri      VARCHAR(1000),             -- history text
    evtce       VARCHAR(2),                -- court file type of the document, "01".."15"
    histo       VARCHAR(10),               -- history code
    histotce    VARCHAR(10),               -- court history code
    grupo       INTEGER,                   -- entry group
    balco       VARCHAR(30),               -- account
    isf         VARCHAR(1),                -- 'F' financial, 'P' permanent; null: the account's
    debit       NUMERIC(15,2),
    credi       NUMERIC(15,2),
    -- The document behind the movement, as far as its court file type needs it.
    uo          VARCHAR(4),                -- court code of the budget unit
    codre       VARCHAR(20),               -- revenue code
    cdprograma  VARCHAR(4),
    cdfuncao    VARCHAR(2),
    cdsubfuncao VARCHAR(3),
    cdprojativ  VARCHAR(4),
    cdcatec     VARCHAR(8),                -- expenditure class down to the sub-element
    ndoc        INTEGER,                   -- commitment number
    dtref       DATE,
    numliq      INTEGER,                   -- liquidation number
    data_xml    DATE,
    numliqa     INTEGER,                   -- annulled liquidation
    ndoc_tipo   SMALLINT,
    receit      INTEGER,                   -- revenue posting (receit.nlanc)
    ordpgseq    INTEGER,                   -- payment order
    ficha_des   INTEGER,                   -- expense line (desdis)
    ficha_rec   INTEGER,                   -- revenue line (recdis)
    pkemp       INTEGER,                   -- commitment (despes)
    codif       INTEGER,                   -- creditor (desfor)
    contrato    VARCHAR(20),
    ano_contrato SMALLINT,
    banco       VARCHAR(3),
    agencia     VARCHAR(10),
    conta_xml   VARCHAR(20),
    dvconta_xml VARCHAR(2),
    conta_tipo  VARCHAR(2)
);
CREATE INDEX idx_condia_tce_ug_datae ON condia_tce (ug, datae);
CREATE INDEX idx_condia_tce_ug_seq ON condia_tce (ug, seq_sagres);
-- The month's movements are chosen by the month of their date.
CREATE INDEX idx_condia_tce_mes ON condia_tce COMPUTED BY (extract(month from datae));
