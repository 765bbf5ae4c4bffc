-- The fiscal-responsibility complement: six amounts per entity, executing unit and month. The
-- court's file sends one record per row, so one unit has one row a month.

CREATE TABLE zorgo_DCL (
    EMPRESA            INTEGER NOT NULL,    -- tabempresa.empresa
    PODER              VARCHAR(3) NOT NULL,
    ORGAO              VARCHAR(3) NOT NULL,
    UNIDADE            VARCHAR(3) NOT NULL,
    MESREF             VARCHAR(2) NOT NULL, -- "01".."12"
    VLCONCGARANTIA     DECIMAL(18,2),       -- balance of guarantees granted
    VLRECPRIVAT        DECIMAL(18,2),       -- privatisation revenue
    VLINCCONTRIB       DECIMAL(18,2),       -- incentive to taxpayers, liquidated
    VLINCCONCINST      DECIMAL(18,2),       -- incentive through financial institutions, liquidated
    VLINSCRPNINCCONTR  DECIMAL(18,2),       -- incentive to taxpayers, unprocessed payables
    VLINSCRPNINCINST   DECIMAL(18,2),       -- incentive through financial institutions, unprocessed payables
    CONSTRAINT PK_ZORGO_DCL PRIMARY KEY (EMPRESA, PODER, ORGAO, UNIDADE, MESREF)
);
