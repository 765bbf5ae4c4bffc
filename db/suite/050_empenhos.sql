-- What a commitment points at: its creditor, contract, works and procurement.

CREATE TABLE desfor (
    codif            INTEGER NOT NULL PRIMARY KEY,
    nome             VARCHAR(100),
    estrangeiro      VARCHAR(1),           -- 'S': foreign
    estrangeiro_doc  VARCHAR(30),          -- document of a foreign creditor
    codtip           VARCHAR(2),           -- '01' legal person, '02' natural person
    insmf            VARCHAR(20),          -- CNPJ or CPF
    inest            VARCHAR(20),          -- state registration
    inscim           VARCHAR(20),          -- municipal registration
    cep              VARCHAR(9),
    uf               VARCHAR(2)
);

CREATE TABLE contratos (
    codigo       VARCHAR(20) NOT NULL PRIMARY KEY,
    empresa      INTEGER,
    contratonum  VARCHAR(20),
    ano          SMALLINT,
    codloco      INTEGER,                  -- budget unit
    seqtce       INTEGER,                  -- court sequence
    assunto      SMALLINT                  -- court subject
);

CREATE TABLE cadobra (
    numero   INTEGER NOT NULL PRIMARY KEY,
    ano      SMALLINT,
    empresa  INTEGER,
    codlo    INTEGER                       -- budget unit
);

-- A bidding and the process it belongs to.
CREATE TABLE cadlicitacao (
    nlicitacao  INTEGER NOT NULL PRIMARY KEY,
    numlic      INTEGER
);

CREATE TABLE cadlic (
    numlic         INTEGER NOT NULL PRIMARY KEY,
    licit          VARCHAR(60),            -- modality text
    artigo_inciso  VARCHAR(120)            -- article and inciso of an exemption or inexigibility
);
