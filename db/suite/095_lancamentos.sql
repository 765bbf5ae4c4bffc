-- What the journal's movements point at beyond the budget: the court's chart of accounts, the
-- transfers between bank accounts and the transfers between entities.

-- The court's chart of accounts. A synthetic account (tipo 'S') sums the accounts below it; the
-- level codes n1..n7 are the account's ancestors, level by level.
CREATE TABLE conpla_tce (
    balco                    VARCHAR(30) NOT NULL PRIMARY KEY,
    tipo                     VARCHAR(1),        -- 'S': synthetic
    titco                    VARCHAR(200),      -- title
    d_c                      VARCHAR(1),        -- nature: 'D' debit, 'C' credit
    identificador_sup_finan  VARCHAR(1),        -- 'F' financial, 'P' permanent, 'X' both
    n1                       VARCHAR(30),
    n2                       VARCHAR(30),
    n3                       VARCHAR(30),
    n4                       VARCHAR(30),
    n5                       VARCHAR(30),
    n6                       VARCHAR(30),
    n7                       VARCHAR(30)
);

-- A transfer from one bank sub-account to another (descon_detalhe by conta and contad).
CREATE TABLE transferencia (
    ntransf        INTEGER NOT NULL PRIMARY KEY,
    dtlan          DATE,
    valor          NUMERIC(15,2),
    contaorigem    INTEGER,
    contadorigem   INTEGER,
    contadestino   INTEGER,
    contaddestino  INTEGER
);
CREATE INDEX idx_transferencia_dtlan ON transferencia (dtlan);

-- A transfer of money from one entity to another (tabempresa), paid by a commitment of the
-- origin (despes.transfentidade) and received as revenue of the destination
-- (receit.transfentidade).
CREATE TABLE transfentidade (
    transfentidade   INTEGER NOT NULL PRIMARY KEY,
    entidadeorigem   INTEGER,
    entidadedestino  INTEGER
);
