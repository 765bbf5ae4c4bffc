-- Entities (the suite's "unidades gestoras"), their budget units and their responsible persons.

CREATE TABLE tabempresa (
    empresa            INTEGER NOT NULL PRIMARY KEY,
    nome               VARCHAR(100),
    tipo               SMALLINT,          -- kind of entity, read by the court entity-type code
    codaudesp          VARCHAR(4),        -- court code of the entity
    cgc                VARCHAR(18),       -- CNPJ
    incorporado        CHAR(1),           -- 'S': merged into another entity
    link_portaltransp  VARCHAR(150),
    trava              DATE,              -- ledger posted up to
    travadiario        DATE               -- journal locked up to
);

CREATE TABLE tabunidade (
    codlo      INTEGER NOT NULL PRIMARY KEY,
    poder      VARCHAR(2),
    orgao      VARCHAR(2),
    unidade    VARCHAR(3),
    nome       VARCHAR(100),
    codaudesp  VARCHAR(4),                -- court code of the unit
    codtce     SMALLINT                   -- court classification of the unit
);

CREATE TABLE responsaveis (
    codigo              INTEGER NOT NULL PRIMARY KEY,
    empresa             INTEGER NOT NULL,
    tipo_resp           VARCHAR(40),      -- first character: 1..6, the court's kind of responsible
    cpf                 VARCHAR(14),
    nome                VARCHAR(60),
    cargo               VARCHAR(60),
    endereco            VARCHAR(60),
    numero              INTEGER,
    bairro              VARCHAR(40),
    municipio           VARCHAR(40),
    estado              CHAR(2),
    cep                 VARCHAR(9),
    dddfone             VARCHAR(3),
    fone                VARCHAR(9),
    email               VARCHAR(100),
    crc                 VARCHAR(11),
    uf_crc              CHAR(2),
    oab                 VARCHAR(8),
    ufoab               CHAR(2),
    provimento          SMALLINT,
    cnpj_empresa_terc   VARCHAR(18),
    razao_empresa_terc  VARCHAR(80),
    escolaridade        SMALLINT,
    data_inicio         DATE,
    data_fim            DATE,
    resp_emp            VARCHAR(1),       -- 'S': answers for the commitments
    resp_liq            VARCHAR(1)        -- 'S': answers for the liquidations
);
CREATE INDEX idx_responsaveis_empresa ON responsaveis (empresa);
