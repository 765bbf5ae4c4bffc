-- Planning: the publication of the planning laws, the plan's programmes and actions with their
-- targets and amounts for the plan's four years, the fiscal targets of the budget guidelines, the
-- revenue schedule and the budget law's authorisations.

-- How a planning law was published, and from when an amendment of the plan takes effect.
ALTER TABLE ppa_cadastro ADD tipopub SMALLINT;          -- kind of publication
ALTER TABLE ppa_cadastro ADD veicpubl VARCHAR(300);     -- where it was published
ALTER TABLE ppa_cadastro ADD dtpubl DATE;
ALTER TABLE ppa_cadastro ADD dtinialt DATE;             -- an amendment's first day

CREATE TABLE tabprograma (
    programa  VARCHAR(4) NOT NULL PRIMARY KEY,
    nome      VARCHAR(100),
    tipo      CHAR(1),                      -- 'P': a programme of the plan's ends; other: of support
    objetivo  BLOB SUB_TYPE TEXT,
    publico   VARCHAR(200)                  -- the public it serves
);

-- Projects, activities and special operations: the first digit tells which.
CREATE TABLE tabprojativ (
    projativ         VARCHAR(4) NOT NULL PRIMARY KEY,
    nome             VARCHAR(200),
    indicador        VARCHAR(200),          -- what the action delivers (its product)
    codcadunimedida  SMALLINT               -- the product's unit of measure
);

-- An action of the plan: its classification and the time it is valid, and its targets and amounts
-- for the plan's four years, one row per allocation of the action.
ALTER TABLE ppa_acoes ADD programa VARCHAR(4);
ALTER TABLE ppa_acoes ADD funcao VARCHAR(2);
ALTER TABLE ppa_acoes ADD subfuncao VARCHAR(3);
ALTER TABLE ppa_acoes ADD projativ VARCHAR(4);
ALTER TABLE ppa_acoes ADD esfera VARCHAR(1);            -- '1' fiscal, '2' social security...
ALTER TABLE ppa_acoes ADD inicio DATE;                  -- valid from
ALTER TABLE ppa_acoes ADD fim DATE;                     -- valid until; open when null

CREATE TABLE ppa_acoes_valores (
    id        INTEGER NOT NULL PRIMARY KEY,
    acao      INTEGER NOT NULL,             -- ppa_acoes
    fongrupo  VARCHAR(1),
    foncodigo VARCHAR(3),
    meta1     NUMERIC(15,2),                -- physical target of the plan's first year ...
    meta2     NUMERIC(15,2),
    meta3     NUMERIC(15,2),
    meta4     NUMERIC(15,2),
    ano1      NUMERIC(15,2),                -- amount of the plan's first year ...
    ano2      NUMERIC(15,2),
    ano3      NUMERIC(15,2),
    ano4      NUMERIC(15,2)
);
CREATE INDEX idx_ppa_acoes_valores_acao ON ppa_acoes_valores (acao);

-- The plan's actions valid on a date, one row per action and allocation. `tipo` 'A' asks for the
-- actions; the targets and amounts are the final ones, after the plan's amendments. (The body names
-- its parameters in plain statements only: the module's statements run through a layer that takes
-- a colon before a name for a value to bind.)
SET TERM ^ ;
CREATE PROCEDURE ppa_lista_acoes (tipo CHAR(1), data DATE)
RETURNS (
    empresa       INTEGER,
    poder         VARCHAR(2),
    orgao         VARCHAR(2),
    unidade       VARCHAR(3),
    programa      VARCHAR(4),
    nomeprograma  VARCHAR(100),
    funcao        VARCHAR(2),
    subfuncao     VARCHAR(3),
    projativ      VARCHAR(4),
    esfera        VARCHAR(1),
    nomeprojativ  VARCHAR(200),
    meta1_final   NUMERIC(15,2),
    meta2_final   NUMERIC(15,2),
    meta3_final   NUMERIC(15,2),
    meta4_final   NUMERIC(15,2),
    ano1_final    NUMERIC(15,2),
    ano2_final    NUMERIC(15,2),
    ano3_final    NUMERIC(15,2),
    ano4_final    NUMERIC(15,2)
)
AS
    DECLARE VARIABLE inicio DATE;
    DECLARE VARIABLE fim DATE;
BEGIN
    IF (tipo <> 'A') THEN
        EXIT;
    FOR SELECT a.empresa, a.poder, a.orgao, a.unidade, a.programa, p.nome, a.funcao, a.subfuncao, a.projativ,
               a.esfera, a.descricao, v.meta1, v.meta2, v.meta3, v.meta4, v.ano1, v.ano2, v.ano3, v.ano4,
               a.inicio, a.fim
          FROM ppa_acoes a
          JOIN ppa_acoes_valores v ON v.acao = a.id
          LEFT JOIN tabprograma p ON p.programa = a.programa
          INTO empresa, poder, orgao, unidade, programa, nomeprograma, funcao, subfuncao, projativ, esfera,
               nomeprojativ, meta1_final, meta2_final, meta3_final, meta4_final, ano1_final, ano2_final,
               ano3_final, ano4_final, inicio, fim
    DO
        IF ((inicio IS NULL OR inicio <= data) AND (fim IS NULL OR fim >= data)) THEN
            SUSPEND;
END^
SET TERM ; ^

-- The budget guidelines' fiscal targets of the exercise: 1 total revenue, 3 total expenditure,
-- 5 primary result, 6 nominal result, 8 net consolidated debt...
CREATE TABLE ldo_meta (
    cod        SMALLINT NOT NULL PRIMARY KEY,
    descricao  VARCHAR(100),
    vcrra      NUMERIC(15,2)                -- current value of the exercise
);

-- The revenue forecast month by month, per revenue line.
CREATE TABLE prerec (
    ficha       INTEGER NOT NULL PRIMARY KEY,  -- recdis
    pjaneiro    NUMERIC(15,2),
    pfevereiro  NUMERIC(15,2),
    pmarco      NUMERIC(15,2),
    pabril      NUMERIC(15,2),
    pmaio       NUMERIC(15,2),
    pjunho      NUMERIC(15,2),
    pjulho      NUMERIC(15,2),
    pagosto     NUMERIC(15,2),
    psetembro   NUMERIC(15,2),
    poutubro    NUMERIC(15,2),
    pnovembro   NUMERIC(15,2),
    pdezembro   NUMERIC(15,2)
);

-- The budget law's authorisations and publication.
ALTER TABLE paramorc ADD perce NUMERIC(7,2);            -- supplementary credits, % of the budget
ALTER TABLE paramorc ADD percopcredaro NUMERIC(7,2);    -- credit operations anticipating revenue
ALTER TABLE paramorc ADD percopcredint NUMERIC(7,2);    -- internal credit operations
ALTER TABLE paramorc ADD tipopub_loa SMALLINT;          -- kind of publication
ALTER TABLE paramorc ADD local_publicacao VARCHAR(300);
ALTER TABLE paramorc ADD dtpublicacao DATE;
