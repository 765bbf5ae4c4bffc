-- Payments: the payment orders, the liquidations each one pays and the payment lines that carry
-- the money. An annulment of a payment is an order of its own whose lines have negative values,
-- booked on the liquidation annulment (dessub.numsuba) of the liquidation the annulled order paid.

-- Kinds of financial document: "CHEQUE", "TED", "TRANSFERÊNCIA", ...
CREATE TABLE tipo_doc_financeiro (
    codigo  INTEGER NOT NULL PRIMARY KEY,
    descr   VARCHAR(60)
);

CREATE TABLE ordpag (
    ordpg     INTEGER NOT NULL PRIMARY KEY,
    empresa   INTEGER,
    ordpgseq  INTEGER,                     -- number of the order, as the entity knows it
    dtpag     DATE,
    codif     INTEGER,                     -- creditor (desfor)
    bordero   CHAR(1),                     -- 'S': paid through a bank list
    produ     VARCHAR(1000)                -- description
);

-- The liquidations (dessub) a payment order pays. ordpgtce is the number the court knows an
-- annulment of payment by; this module stores it when it writes the annulments of a month.
CREATE TABLE subord (
    ordpg     INTEGER NOT NULL,
    pkemp     INTEGER NOT NULL,
    numsub    INTEGER NOT NULL,
    ordpgtce  INTEGER,
    PRIMARY KEY (ordpg, pkemp, numsub)
);
CREATE INDEX idx_subord_liquidacao ON subord (pkemp, numsub);

-- One line per order, commitment, liquidation, bank sub-account and document. A document
-- "DESCON" is the part withheld from the creditor, which leaves no bank account.
CREATE TABLE rateio_pagamento (
    id            INTEGER NOT NULL PRIMARY KEY,
    ordpg         INTEGER NOT NULL,
    empresa       INTEGER,
    pkemp         INTEGER,
    nempg         INTEGER,
    ordpgseq      INTEGER,
    numsub        INTEGER,
    dtlan         DATE,
    valor         NUMERIC(15,2),
    conta         INTEGER,                 -- bank sub-account (descon_detalhe)
    contad        INTEGER,
    cheqn         VARCHAR(30),             -- document number
    tipodocfinan  INTEGER                  -- tipo_doc_financeiro
);
CREATE INDEX idx_rateio_pagamento_ordpg ON rateio_pagamento (ordpg);
CREATE INDEX idx_rateio_pagamento_pkemp ON rateio_pagamento (pkemp);
CREATE INDEX idx_rateio_pagamento_dtlan ON rateio_pagamento (dtlan);

-- A commitment's credit order: the bank sub-account that pays it.
CREATE TABLE ordcre (
    ordcre  INTEGER NOT NULL PRIMARY KEY,
    conta   INTEGER,
    contad  INTEGER
);
