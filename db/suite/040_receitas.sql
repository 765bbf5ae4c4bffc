-- Revenue execution: the postings of collections (negative amounts annul them) and the changes of
-- the revenue forecast.

CREATE TABLE receit (
    nlanc       INTEGER NOT NULL PRIMARY KEY,
    ficha       INTEGER NOT NULL,          -- revenue line (recdis)
    dtlan       DATE,
    varec       NUMERIC(15,2),
    conta       INTEGER,                   -- bank account and sub-account that received it
    contad      INTEGER,
    fichadeduz  INTEGER,                   -- for a deduction: the revenue line deducted from
    transfentidade INTEGER,                -- transfer from another entity that it receives
    -- An amount withheld from a payment is posted as extra-budget revenue of the liquidation paid.
    pkemp       INTEGER,
    numsub      INTEGER,
    nlanc_anula INTEGER                    -- for an annulment: the posting it annuls
);
CREATE INDEX idx_receit_ficha ON receit (ficha);
CREATE INDEX idx_receit_dtlan ON receit (dtlan);
CREATE INDEX idx_receit_liquidacao ON receit (pkemp, numsub);

CREATE TABLE recalp (
    id          INTEGER NOT NULL PRIMARY KEY,
    ficha       INTEGER NOT NULL,
    dtlan       DATE,
    valor       NUMERIC(15,2)
);
CREATE INDEX idx_recalp_ficha ON recalp (ficha);
