-- The suite's installation record: one row.
CREATE TABLE cadcli (
    mexer      CHAR(4),
    cod_munic  VARCHAR(10),
    est        CHAR(2),
    pcasp      CHAR(1),
    nome       VARCHAR(100),
    bloqbanco  CHAR(1),
    bloqnome   VARCHAR(60),
    bloqmsg    VARCHAR(200)
);
