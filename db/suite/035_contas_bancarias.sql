-- Bank accounts and their sub-accounts, one per fund source (in three parts, as 020_orcamento.sql
-- tells). The sub-account's court account code tells the court which kind of account it is (cash,
-- bank, investment, linked deposit).

CREATE TABLE descon (
    conta         INTEGER NOT NULL PRIMARY KEY,
    banco         VARCHAR(3),
    agencia_xml   VARCHAR(10),
    conta_xml     VARCHAR(20),
    dv_conta_xml  VARCHAR(2),
    codlocc       INTEGER,                 -- budget unit of the account
    empresa       INTEGER,                 -- entity that owns it
    balco         VARCHAR(20),             -- the suite's own account code
    data_encerra  DATE                     -- closing date
);

CREATE TABLE descon_detalhe (
    conta      INTEGER NOT NULL,
    contad     INTEGER NOT NULL,
    balco_tce  VARCHAR(20),                -- chart-of-accounts code the court knows the account by
    fongrupo   VARCHAR(1),                 -- resource source: group (1 digit)
    foncodigo  VARCHAR(2),                 -- ... code (2 digits)
    vingrupo   VARCHAR(3),                 -- ... link group (3 digits)
    saldoinicial NUMERIC(15,2),            -- balance at the start of the exercise
    PRIMARY KEY (conta, contad)
);

-- The movements of the bank and cash accounts, per sub-account: inflows in credi, outflows in
-- debit. The balances of the start of the exercise are movements of 1 January.
CREATE TABLE ordcai (
    id       INTEGER NOT NULL PRIMARY KEY,
    conta    INTEGER NOT NULL,
    contad   INTEGER NOT NULL,
    dtlan    DATE,
    credi    NUMERIC(15,2),
    debit    NUMERIC(15,2),
    cheqn    VARCHAR(30),                  -- document; "DESCON": an amount withheld, no money moved
    nome     VARCHAR(200)                  -- text; "RECEITA DESC...": revenue withheld from a payment
);
CREATE INDEX idx_ordcai_subconta ON ordcai (conta, contad);
CREATE INDEX idx_ordcai_dtlan ON ordcai (dtlan);
