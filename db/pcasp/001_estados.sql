-- Which standard plans each state follows.
CREATE TABLE estados_pcasp (
    uf                      CHAR(2) NOT NULL PRIMARY KEY,
    utiliza_receita_padrao  CHAR(1),
    utiliza_despesa_padrao  CHAR(1),
    utiliza_plano_padrao    CHAR(1),
    exerc_inicial           CHAR(4)
);
