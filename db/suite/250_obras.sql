-- Public works as the register keeps them: when each was registered, what it is, where it starts,
-- how it is measured, and the inspectors assigned to it.

ALTER TABLE cadobra ADD data DATE;                     -- registration date
ALTER TABLE cadobra ADD descricao VARCHAR(1000);
ALTER TABLE cadobra ADD lat_inicial VARCHAR(20);       -- initial point, as typed: "-16.6799"
ALTER TABLE cadobra ADD long_inicial VARCHAR(20);
ALTER TABLE cadobra ADD unidade VARCHAR(40);           -- unit of measure, its court code first: "01 - M2"
ALTER TABLE cadobra ADD quant INTEGER;                 -- quantity in that unit
ALTER TABLE cadobra ADD localizacao VARCHAR(200);
ALTER TABLE cadobra ADD bairro VARCHAR(60);
CREATE INDEX idx_cadobra_data ON cadobra (data);

-- The works inspectors.
CREATE TABLE cadfiscal (
    codigo  INTEGER NOT NULL PRIMARY KEY,
    nome    VARCHAR(60),
    cpf     VARCHAR(14)
);

-- An inspector's assignment to a works, until dtfim.
CREATE TABLE cadobrafiscal (
    numobra    INTEGER NOT NULL,               -- cadobra.numero
    numfiscal  INTEGER NOT NULL,               -- cadfiscal.codigo
    dtfim      DATE,
    PRIMARY KEY (numobra, numfiscal)
);
