-- The purchasing module's bidding processes: the process and its bidding, the items and lots with
-- their products and units of measure, the purchase requests that fund them, the meetings with the
-- status of each item or lot, the publications, the participants, the persons responsible for
-- each phase and the commissions.

-- A bidding belongs to an entity and a modality ("CCO2", "PE01", "DI01", ...), numbered within it.
ALTER TABLE cadlicitacao ADD empresa INTEGER;
ALTER TABLE cadlicitacao ADD modlic VARCHAR(4);
ALTER TABLE cadlicitacao ADD licitacao INTEGER;         -- number within the modality
ALTER TABLE cadlicitacao ADD chamadapub CHAR(1);        -- 'S': a public call
CREATE INDEX idx_cadlicitacao_numlic ON cadlicitacao (numlic);

ALTER TABLE cadlic ADD ano SMALLINT;                    -- year of the process
ALTER TABLE cadlic ADD numero VARCHAR(20);              -- process number, as typed ("045/2017")
ALTER TABLE cadlic ADD comp CHAR(1);                    -- stage; '3': concluded
ALTER TABLE cadlic ADD dthom DATE;                      -- homologation
ALTER TABLE cadlic ADD dtenv DATE;                      -- opening, receipt of the documents
ALTER TABLE cadlic ADD datae DATE;                      -- notice or invitation
ALTER TABLE cadlic ADD dtreal DATE;                     -- judgement
ALTER TABLE cadlic ADD dtadj DATE;                      -- award
ALTER TABLE cadlic ADD registropreco CHAR(1);           -- 'S': price registration
ALTER TABLE cadlic ADD obra CHAR(1);                    -- 'S': works
ALTER TABLE cadlic ADD discr VARCHAR(1000);             -- object
ALTER TABLE cadlic ADD discr7 VARCHAR(60);              -- judging criterion ("Menor Preco Global")
ALTER TABLE cadlic ADD discr9 VARCHAR(200);             -- payment terms
ALTER TABLE cadlic ADD prazoex INTEGER;                 -- execution term
ALTER TABLE cadlic ADD prazoextp CHAR(1);               -- its unit: 'M' months, else days
CREATE INDEX idx_cadlic_dthom ON cadlic (dthom);

-- Where the entity is and its own row among the suite's persons (desfor).
ALTER TABLE tabempresa ADD endereco VARCHAR(60);
ALTER TABLE tabempresa ADD bairro VARCHAR(40);
ALTER TABLE tabempresa ADD cep VARCHAR(9);
ALTER TABLE tabempresa ADD fone VARCHAR(15);
ALTER TABLE tabempresa ADD codif INTEGER;

-- Suppliers and persons: the name the purchasing module shows and how to reach them (the city,
-- cepci, comes with the supplier search's columns).
ALTER TABLE desfor ADD nomefor VARCHAR(100);
ALTER TABLE desfor ADD cargo VARCHAR(60);
ALTER TABLE desfor ADD ender VARCHAR(60);
ALTER TABLE desfor ADD bairro VARCHAR(40);
ALTER TABLE desfor ADD telef VARCHAR(15);
ALTER TABLE desfor ADD email VARCHAR(100);

-- Cost centres of an entity, each in a budget unit (tabunidade by power, organ and unit).
CREATE TABLE centrocusto (
    codccusto  INTEGER NOT NULL PRIMARY KEY,
    empresa    INTEGER,
    poder      VARCHAR(2),
    orgao      VARCHAR(2),
    unidade    VARCHAR(3),
    descr      VARCHAR(100)
);

-- Products and units of measure; tcemt_cod is the court's code of the unit.
CREATE TABLE cadest (
    cadpro  VARCHAR(20) NOT NULL PRIMARY KEY,  -- "999.999.999" in the stock
    disc1   VARCHAR(250),
    unid1   VARCHAR(10)                        -- unit of measure (cadunimedida.sigla)
);

CREATE TABLE cadunimedida (
    sigla      VARCHAR(10) NOT NULL PRIMARY KEY,
    descricao  VARCHAR(60),
    tcemt_cod  VARCHAR(2)
);

-- A process's lots and items.
CREATE TABLE cadlotelic (
    numlic   INTEGER NOT NULL,
    lotelic  VARCHAR(10) NOT NULL,
    descr    VARCHAR(250),
    PRIMARY KEY (numlic, lotelic)
);

CREATE TABLE cadprolic (
    numlic        INTEGER NOT NULL,
    item          INTEGER NOT NULL,
    lotelic       VARCHAR(10),                 -- its lot, if any
    cadpro        VARCHAR(20),                 -- product
    vamed1        NUMERIC(15,4),               -- estimated unit price
    quan1         NUMERIC(15,4),               -- quantity
    codccusto     INTEGER,                     -- cost centre
    tipoexecucao  VARCHAR(60),                 -- works execution regime
    PRIMARY KEY (numlic, item)
);

-- Purchase requests, their items with the budget lines that pay them, and the request items
-- each process item gathers.
CREATE TABLE cadorc (
    id_cadorc  INTEGER NOT NULL PRIMARY KEY,
    empresa    INTEGER,
    dtorc      DATE
);

CREATE TABLE icadorc (
    id_cadorc  INTEGER NOT NULL,
    item       INTEGER NOT NULL,
    cadpro     VARCHAR(20),
    quan1      NUMERIC(15,4),
    PRIMARY KEY (id_cadorc, item)
);

CREATE TABLE icadorc_fic (
    id_cadorc  INTEGER NOT NULL,
    item       INTEGER NOT NULL,
    ficha      INTEGER NOT NULL,               -- budget line (desdis)
    elemento   VARCHAR(2),
    desdobro   VARCHAR(2),
    vingrupo   VARCHAR(3),                     -- resource group; null: the line's
    valor      NUMERIC(15,2),
    PRIMARY KEY (id_cadorc, item, ficha)
);

CREATE TABLE cadprolic_detalhe (
    numlic          INTEGER NOT NULL,
    item_cadprolic  INTEGER NOT NULL,
    id_cadorc       INTEGER NOT NULL,
    itemorc         INTEGER NOT NULL,
    PRIMARY KEY (numlic, item_cadprolic, id_cadorc, itemorc)
);

-- The meetings of a process and, in each, the status of its items, lots or whole proposal: a row
-- with an item stands for that item, one with a lot and no item for the lot, one with neither
-- for the whole. itemp is the number the proposals give it.
CREATE TABLE cadlic_sessao (
    numlic  INTEGER NOT NULL,
    sessao  INTEGER NOT NULL,
    data    DATE,
    PRIMARY KEY (numlic, sessao)
);

CREATE TABLE cadpro_status (
    numlic   INTEGER NOT NULL,
    sessao   INTEGER NOT NULL,
    itemp    INTEGER NOT NULL,
    item     INTEGER,
    lotelic  VARCHAR(10),
    PRIMARY KEY (numlic, sessao, itemp)
);

-- Publications of a process; edital 'S' marks the notice's.
CREATE TABLE publiclic (
    numlic   INTEGER NOT NULL,
    codpubl  INTEGER NOT NULL,
    dtpub    DATE,
    edital   CHAR(1),
    PRIMARY KEY (numlic, codpubl)
);

-- Suppliers taking part in a meeting.
CREATE TABLE prolics (
    numlic  INTEGER NOT NULL,
    sessao  INTEGER NOT NULL,
    codif   INTEGER NOT NULL,
    PRIMARY KEY (numlic, sessao, codif)
);

-- The person responsible for each phase; the phase's name begins with its number ("2 - Adjudicação").
CREATE TABLE respfaselic (
    numlic     INTEGER NOT NULL,
    codif      INTEGER NOT NULL,
    nome_fase  VARCHAR(60) NOT NULL,
    PRIMARY KEY (numlic, codif, nome_fase)
);

-- Bidding commissions, their members and the processes they judge.
CREATE TABLE comissao (
    codcomiss  INTEGER NOT NULL PRIMARY KEY,
    empresa    INTEGER,
    tipo       VARCHAR(2),                     -- 'P': permanent
    portaria   VARCHAR(10),                    -- act of appointment
    data       DATE,
    dt_ini_pi  DATE,
    dt_fim_pi  DATE
);

CREATE TABLE membros (
    codcomiss       INTEGER NOT NULL,
    cpf             VARCHAR(14) NOT NULL,
    nome            VARCHAR(80),
    cargo           VARCHAR(30),               -- role in the commission ("Presidente")
    cargo_entidade  VARCHAR(60),               -- post in the entity
    cargotp         VARCHAR(30),               -- nature of that post ("Servidor Efetivo")
    PRIMARY KEY (codcomiss, cpf)
);

CREATE TABLE licitcomiss (
    numlic     INTEGER NOT NULL,
    codcomiss  INTEGER NOT NULL,
    PRIMARY KEY (numlic, codcomiss)
);
