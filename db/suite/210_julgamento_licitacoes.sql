-- What the bidding processes' later stages leave: the suppliers' certificates and the meetings they
-- were shown in, the appeals, the partners of the suppliers, the proposals and the final result of
-- each supplier per item, and the legal opinions.

ALTER TABLE desfor ADD nomfor_fant VARCHAR(150);       -- trade name

-- A supplier's certificates (tax, social security, labour debts) and the meetings of the
-- processes they were presented in.
CREATE TABLE desforcrc (
    codcrc        INTEGER NOT NULL PRIMARY KEY,
    codif         INTEGER NOT NULL,
    desccertidao  VARCHAR(100),                -- "CERTIDÃO NEGATIVA DE DÉBITOS TRABALHISTAS"
    docnumcrc     VARCHAR(40),                 -- number
    dataemicrc    DATE,                        -- issued
    datafim       DATE                         -- valid until
);
CREATE INDEX idx_desforcrc_codif ON desforcrc (codif);

CREATE TABLE desforcrc_lic (
    numlic  INTEGER NOT NULL,
    sessao  INTEGER NOT NULL,
    codif   INTEGER NOT NULL,
    codcrc  INTEGER NOT NULL,
    PRIMARY KEY (numlic, sessao, codif, codcrc)
);

-- Appeals lodged by a supplier in a meeting.
CREATE TABLE recurso_interposicao_lic (
    numlic            INTEGER NOT NULL,
    sessao            INTEGER NOT NULL,
    codif             INTEGER NOT NULL,
    cod_recurso       INTEGER NOT NULL,
    prazo_respeitado  CHAR(1),                 -- 'N': lodged out of time
    PRIMARY KEY (numlic, sessao, codif, cod_recurso)
);

-- A supplier's partners, each a person of desfor; cargosocio 1: the managing partner.
CREATE TABLE desfor_socios (
    codif        INTEGER NOT NULL,
    codif_socio  INTEGER NOT NULL,
    cargosocio   SMALLINT,
    PRIMARY KEY (codif, codif_socio)
);

-- Each supplier's proposal for each item, lot or whole of a meeting (itemp, as cadpro_status
-- numbers them), and its final result: the last meeting it was judged in, the final unit price
-- and discount, and whether it won (subem 1).
CREATE TABLE cadpro_proposta (
    numlic  INTEGER NOT NULL,
    sessao  INTEGER NOT NULL,
    codif   INTEGER NOT NULL,
    itemp   INTEGER NOT NULL,
    quan1   NUMERIC(15,4),
    vaun1   NUMERIC(15,4),
    PRIMARY KEY (numlic, sessao, codif, itemp)
);

CREATE TABLE cadpro_final (
    numlic      INTEGER NOT NULL,
    ult_sessao  INTEGER NOT NULL,
    codif       INTEGER NOT NULL,
    itemp       INTEGER NOT NULL,
    vaunf       NUMERIC(15,4),
    percf       NUMERIC(15,4),
    subem       SMALLINT,
    PRIMARY KEY (numlic, ult_sessao, codif, itemp)
);

-- Legal opinions given in a meeting: their kind (parecer 'T', 'E', 'J' or 'O') and author, who is
-- identified by a document of the type parecerresptpdoc ('C': CPF).
CREATE TABLE parecerlic (
    numlic            INTEGER NOT NULL,
    codparecer        INTEGER NOT NULL,
    sessao            INTEGER NOT NULL,
    parecerdt         DATE,
    parecer           VARCHAR(2),
    parecerrespdoc    VARCHAR(20),
    parecerresp       VARCHAR(100),
    parecerresptpdoc  CHAR(1),
    PRIMARY KEY (numlic, codparecer)
);
