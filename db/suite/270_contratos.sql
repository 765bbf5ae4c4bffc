-- The contract register: each contract's parties, validity, object, value and how it was procured,
-- its amendments (extensions, changes of value, cancellations), its publications and the works it
-- concerns.

ALTER TABLE contratos ADD codif INTEGER;                  -- the contracted party (desfor)
ALTER TABLE contratos ADD vigeni DATE;                    -- validity: start
ALTER TABLE contratos ADD vigenf DATE;                    -- ... end
ALTER TABLE contratos ADD dtpubl DATE;                    -- publication of the abstract
ALTER TABLE contratos ADD objeto VARCHAR(255);
ALTER TABLE contratos ADD objeto_completo VARCHAR(2000);
ALTER TABLE contratos ADD valcon NUMERIC(15,2);           -- value
ALTER TABLE contratos ADD modali VARCHAR(60);             -- procurement modality text
ALTER TABLE contratos ADD inciso VARCHAR(2);              -- legal basis of an exemption or inexigibility
ALTER TABLE contratos ADD justificativa VARCHAR(1000);
ALTER TABLE contratos ADD proclic VARCHAR(20);            -- procurement process, "nnnnnn/yy"
ALTER TABLE contratos ADD nproli VARCHAR(20);             -- administrative process
ALTER TABLE contratos ADD numlic INTEGER;                 -- procurement (cadlicitacao.nlicitacao)
ALTER TABLE contratos ADD tipoco VARCHAR(2);              -- kind; '03' works
ALTER TABLE contratos ADD tipocoobra VARCHAR(2);          -- court sub-subject of a works contract; '99' other
ALTER TABLE contratos ADD objeti VARCHAR(200);            -- what that other sub-subject is
ALTER TABLE contratos ADD numobra INTEGER;                -- the works (cadobra.numero)
ALTER TABLE contratos ADD numanu VARCHAR(10);             -- annulment number
ALTER TABLE contratos ADD dtanula DATE;                   -- annulment date
CREATE INDEX idx_contratos_vigeni ON contratos (vigeni);

-- Amendments of a contract. A cancellation is an amendment of term "00000/00" and negative value.
CREATE TABLE contratosaditamento (
    codigo            INTEGER NOT NULL PRIMARY KEY,
    contrato          VARCHAR(20) NOT NULL,   -- contratos.codigo
    termo             VARCHAR(10),            -- "00001/17"
    dtlan             DATE,
    dataencerramento  DATE,                   -- the contract's new end
    justif            VARCHAR(1000),
    valor             NUMERIC(15,2),
    tipohist          VARCHAR(40)             -- "PRORROGAÇÃO DE PRAZO", "ACRÉSCIMO", ...
);
CREATE INDEX idx_contratosadit_contrato ON contratosaditamento (contrato);
CREATE INDEX idx_contratosadit_dtlan ON contratosaditamento (dtlan);

CREATE TABLE contratos_publicacoes (
    codigo    INTEGER NOT NULL PRIMARY KEY,
    contrato  VARCHAR(20) NOT NULL,           -- contratos.codigo
    dtpub     DATE
);
CREATE INDEX idx_contratos_pub_contrato ON contratos_publicacoes (contrato);

-- The suite's own serial of a works, by which contracts name it.
ALTER TABLE cadobra ADD sequencial INTEGER;
CREATE UNIQUE INDEX idx_cadobra_sequencial ON cadobra (sequencial);

CREATE TABLE contratos_obra (
    contrato  VARCHAR(20) NOT NULL,           -- contratos.codigo
    codobra   INTEGER NOT NULL,               -- cadobra.sequencial
    PRIMARY KEY (contrato, codobra)
);
