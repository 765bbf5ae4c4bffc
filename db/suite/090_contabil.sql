-- The journal kept for the court: one row per account movement. The control number seq_sagres
-- is this module's to assign.

CREATE TABLE condia_tce (
    id          INTEGER NOT NULL PRIMARY KEY,
    ug          INTEGER NOT NULL,
    datae       DATE,
    ie          SMALLINT,
    evento      VARCHAR(20),
    chave       VARCHAR(60),
    seq_sagres  INTEGER
);
CREATE INDEX idx_condia_tce_ug_datae ON condia_tce (ug, datae);
