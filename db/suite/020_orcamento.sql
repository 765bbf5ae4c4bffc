-- The budget: expenditure and revenue allocations, the multi-year plan's actions and the
-- revenue deductions with their court codes.
--
-- A resource source is kept in three parts, here and in every table that carries one:
--   fongrupo   the source group, 1 digit: 1 this exercise's resources, 2 earlier exercises';
--   foncodigo  the source code within the group, 2 digits;
--   vingrupo   the link group (destination of the resource), 3 digits.
-- The court's three-digit "Fonte" is fongrupo || foncodigo ("1" || "01" = "101"); its six-digit
-- resource source code is the three parts joined in this order ("1" || "01" || "000" = "101000").

CREATE TABLE desdis (
    ficha       INTEGER NOT NULL PRIMARY KEY,
    empresa     INTEGER NOT NULL,
    codlo       INTEGER,
    extra       CHAR(1),                   -- 'N': budget expenditure
    balco       VARCHAR(20),               -- account
    programa    VARCHAR(4),
    funcao      VARCHAR(2),
    subfuncao   VARCHAR(3),
    projativ    VARCHAR(4),
    categoria   VARCHAR(1),
    grupo       SMALLINT,                  -- expenditure group; 1 is personnel
    modalidade  VARCHAR(2),
    elemento    VARCHAR(2),
    fongrupo    VARCHAR(1),                -- resource source: group (1 digit)
    foncodigo   VARCHAR(2),                -- ... code (2 digits)
    vingrupo    VARCHAR(3),                -- ... link group (3 digits)
    dotac       NUMERIC(15,2),
    ficha_extra INTEGER                    -- extra-budget item (extra) of an extra-budget line
);
CREATE INDEX idx_desdis_empresa ON desdis (empresa);

CREATE TABLE recdis (
    ficha       INTEGER NOT NULL PRIMARY KEY,
    empresa     INTEGER NOT NULL,
    codlorec    INTEGER,
    extra       CHAR(1),                   -- 'N': budget revenue
    balco       VARCHAR(20),
    codre       VARCHAR(20),               -- revenue code; "9": deduction, "95": deduction with court code
    totor       NUMERIC(15,2),             -- initial forecast
    ficha_extra INTEGER                    -- extra-budget item (extra) of an extra-budget line
);
CREATE INDEX idx_recdis_codre ON recdis (codre);

-- Revenue codes; the origin code is itself a code of this table.
CREATE TABLE rectab (
    codre         VARCHAR(20) NOT NULL PRIMARY KEY,
    codre_origem  VARCHAR(20),
    nomre         VARCHAR(150)
);

CREATE TABLE ppa_acoes (
    id          INTEGER NOT NULL PRIMARY KEY,
    empresa     INTEGER,
    poder       VARCHAR(2),
    orgao       VARCHAR(2),
    unidade     VARCHAR(3),
    descricao   VARCHAR(200)
);

CREATE TABLE recorc_deducoes (
    id          INTEGER NOT NULL PRIMARY KEY,
    codre       VARCHAR(20),               -- the deduction's own code
    codre_ref   VARCHAR(20),               -- code of the revenue line that carries the deduction
    ficha       INTEGER,                   -- the revenue line deducted from (receit.fichadeduz)
    cod_tce     VARCHAR(20),               -- court item code
    valor       NUMERIC(15,2)              -- forecast
);
