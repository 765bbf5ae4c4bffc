-- Budget changes: the decrees that open credits and reallocate allocations, the laws that
-- authorise them, the budget as the law approved it, and the laws that change the multi-year plan.

-- The kind of credit of a budget line: 'OR' ordinary, 'ES' special, 'EX' extraordinary. A line
-- without allocation is a special or extraordinary credit opened during the exercise, or an
-- ordinary line opened empty to receive an allocation later.
ALTER TABLE desdis ADD credito VARCHAR(2);

-- Decrees of the exercise, each under the law that authorises it.
CREATE TABLE caddecreto (
    decreto  INTEGER NOT NULL PRIMARY KEY,
    dtlan    DATE,                          -- date of the decree
    lei      VARCHAR(10),                   -- the authorising law (autorcam.lei)
    dtlei    DATE
);

-- One change of one budget line: a credit opened or supplemented (positive) or an allocation
-- reduced (negative).
CREATE TABLE desald (
    nlanc    INTEGER NOT NULL PRIMARY KEY,  -- posting number: the order in which the changes were made
    ficha    INTEGER NOT NULL,              -- the budget line (desdis)
    dtlan    DATE,
    valor    NUMERIC(15,2),
    ie       SMALLINT,                      -- 1 to 4: the resource of a credit; 8, 9: a reallocation
    decreto  INTEGER                        -- caddecreto
);
CREATE INDEX idx_desald_ficha ON desald (ficha);
CREATE INDEX idx_desald_decreto ON desald (decreto);
CREATE INDEX idx_desald_dtlan ON desald (dtlan);

-- Laws that authorise budget changes, with the share of the budget each one allows.
CREATE TABLE autorcam (
    lei                VARCHAR(10) NOT NULL PRIMARY KEY,
    dtlei              DATE,
    autperc            NUMERIC(7,2),        -- authorised percentage of the budget
    lei_orcamento      CHAR(1),             -- 'S': the budget law
    lei_remanejamento  CHAR(1)              -- 'S': a law that authorises reallocations
);

-- The budget's parameters: one row.
CREATE TABLE paramorc (
    id     INTEGER NOT NULL PRIMARY KEY,
    lei    VARCHAR(10),                     -- the budget law
    dtlei  DATE
);

-- The expenditure budget as the law approved it: one row per budget line, classified as the
-- line was then.
CREATE TABLE desorc (
    ficha       INTEGER NOT NULL PRIMARY KEY,
    empresa     INTEGER NOT NULL,
    poder       VARCHAR(2),                 -- the unit (tabunidade)
    orgao       VARCHAR(2),
    unidade     VARCHAR(3),
    programa    VARCHAR(4),
    funcao      VARCHAR(2),
    subfuncao   VARCHAR(3),
    projativ    VARCHAR(4),
    categoria   VARCHAR(1),
    grupo       SMALLINT,
    modalidade  VARCHAR(2),
    elemento    VARCHAR(2),
    fongrupo    VARCHAR(1),                 -- resource source: group (1 digit)
    foncodigo   VARCHAR(3),                 -- ... code (2 digits; a longer one is logged by the files)
    vingrupo    VARCHAR(3),                 -- ... link group (3 digits)
    dotac       NUMERIC(15,2)
);
CREATE INDEX idx_desorc_empresa ON desorc (empresa);

-- The planning laws: the multi-year plan and its amendments, the budget guidelines. An amendment
-- reaches the budget through a decree of an exercise.
CREATE TABLE ppa_cadastro (
    id            INTEGER NOT NULL PRIMARY KEY,
    modulo        VARCHAR(3),               -- 'PPA' plan, 'LDO' guidelines, 'ALT' amendment of the plan
    tipo_lanc     VARCHAR(2),               -- 'NV' the law itself, 'AL' an amendment
    lei           VARCHAR(10),              -- the law's number as the suite keeps it ("123", "12/2017")
    dtlei         DATE,
    decreto       INTEGER,
    exercdecreto  SMALLINT
);
