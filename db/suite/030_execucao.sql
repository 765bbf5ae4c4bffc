-- Budget execution: commitments and the extra-budget accounts.

CREATE TABLE despes (
    pkemp       INTEGER NOT NULL PRIMARY KEY,
    ficha       INTEGER NOT NULL,
    nempg       INTEGER,
    datae       DATE,
    vadem       NUMERIC(15,2),
    categoria   VARCHAR(1),
    grupo       VARCHAR(1),
    modalidade  VARCHAR(2),
    elemento    VARCHAR(2),
    desdobro    VARCHAR(2),
    codlo_ant   INTEGER,
    codif       INTEGER,
    tpem        VARCHAR(2)
);
CREATE INDEX idx_despes_ficha ON despes (ficha);
CREATE INDEX idx_despes_datae ON despes (datae);

CREATE TABLE extra (
    extra       INTEGER NOT NULL PRIMARY KEY,
    empresa     INTEGER NOT NULL,
    codlo_ex    INTEGER,
    balco       VARCHAR(20),
    descricao   VARCHAR(100)
);
