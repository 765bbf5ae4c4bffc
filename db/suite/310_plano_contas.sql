-- The installation's main entity (tabempresa.empresa): whether the budget guidelines' projection
-- goes to the court depends on its kind, whatever entity a run is for.
ALTER TABLE cadcli ADD empresa INTEGER;

-- The budget guidelines' projection of revenue, expense and balance, one row per year.
CREATE TABLE ldo_projecao (
    exer   SMALLINT NOT NULL PRIMARY KEY,
    repre  NUMERIC(15,2),
    depre  NUMERIC(15,2),
    rspre  NUMERIC(15,2)
);
