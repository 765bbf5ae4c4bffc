-- What the listing and comparison annexes read beyond the tables of the court's files: the
-- functional classification of a budget line, the reinforcement and payroll marks of a
-- commitment, the source of a revenue line, the budget changes, the names of the budget's levels,
-- the payments by commitment (VIEWVAPAG) and the revenue by level of its code (RECEITA_NIVEL).
--
-- The budget changes (desald), the kind of credit of a budget line (desdis.credito) and the
-- programme and action tables are the budget's own (400_alteracoes_orcamentarias.sql and
-- 420_planejamento.sql), applied before this script; the annexes read them as those make them.

-- The functional classification as the suite prints it: "04.122.0002.2004".
ALTER TABLE desdis ADD cfpro VARCHAR(20);
-- A reinforcement: a row of positive value pointing (pkempa) at the commitment it adds to.
ALTER TABLE despes ADD reforco VARCHAR(1);
-- The payroll a commitment pays, and its reference month ("03/2017").
ALTER TABLE despes ADD folha_ctrl_id INTEGER;
ALTER TABLE despes ADD reffolha VARCHAR(7);
-- The source of a revenue line, in the three parts of 020_orcamento.sql (the link group is called
-- vincodigo here).
ALTER TABLE recdis ADD fongrupo VARCHAR(1);
ALTER TABLE recdis ADD foncodigo VARCHAR(2);
ALTER TABLE recdis ADD vincodigo VARCHAR(3);

-- The names of the budget's levels.
CREATE TABLE tabpoder (poder VARCHAR(2) NOT NULL PRIMARY KEY, nome VARCHAR(100));
CREATE TABLE taborgao (poder VARCHAR(2) NOT NULL, orgao VARCHAR(2) NOT NULL, nome VARCHAR(100),
    PRIMARY KEY (poder, orgao));
CREATE TABLE tabfuncao (funcao VARCHAR(2) NOT NULL PRIMARY KEY, nome VARCHAR(100));
CREATE TABLE tabsubfuncao (subfuncao VARCHAR(3) NOT NULL PRIMARY KEY, nome VARCHAR(100));
-- The economic classification's names at each of its levels: "3", "3.3", "3.3.90", "3.3.90.39".
CREATE TABLE tabcatec (catec VARCHAR(20) NOT NULL PRIMARY KEY, nome VARCHAR(150));

-- The payments of each commitment: one row per payment line, dated by the payment, type 'P'.
CREATE VIEW viewvapag (pkemp, ficha, nempg, datapagamento, vapag, tipo) AS
    SELECT r.pkemp, p.ficha, p.nempg, r.dtlan, r.valor, CAST('P' AS VARCHAR(1))
      FROM rateio_pagamento r
      JOIN despes p ON p.pkemp = r.pkemp;
