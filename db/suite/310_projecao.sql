-- The budget guidelines' projection of revenue, expense and balance, one row per year.
CREATE TABLE ldo_projecao (
    exer   SMALLINT NOT NULL PRIMARY KEY,
    repre  NUMERIC(15,2),
    depre  NUMERIC(15,2),
    rspre  NUMERIC(15,2)
);
