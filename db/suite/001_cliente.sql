-- The suite's installation record: one row.
CREATE TABLE cadcli (
    mexer      VARCHAR(4),
    cod_munic  VARCHAR(10),
    est        VARCHAR(2),
    pcasp      VARCHAR(1),
    nome       VARCHAR(100),
    bloqbanco  VARCHAR(1),
    bloqnome   VARCHAR(60),
    bloqmsg    VARCHAR(200)
);

-- The suite's parameters, by module.
CREATE TABLE config_varn (
    modulo     VARCHAR(30) NOT NULL,
    parametro  VARCHAR(60) NOT NULL,
    valor      VARCHAR(200),
    PRIMARY KEY (modulo, parametro)
);
