-- Bank accounts and their sub-accounts, one per fund source. The sub-account's court account code
-- tells the court which kind of account it is (cash, bank, investment, linked deposit).

CREATE TABLE descon (
    conta         INTEGER NOT NULL PRIMARY KEY,
    banco         VARCHAR(3),
    agencia_xml   VARCHAR(10),
    conta_xml     VARCHAR(20),
    dv_conta_xml  VARCHAR(2),
    codlocc       INTEGER                  -- budget unit of the account
);

CREATE TABLE descon_detalhe (
    conta      INTEGER NOT NULL,
    contad     INTEGER NOT NULL,
    balco_tce  VARCHAR(20),                -- chart-of-accounts code the court knows the account by
    fongrupo   VARCHAR(1),
    foncodigo  VARCHAR(3),
    vingrupo   VARCHAR(2),
    PRIMARY KEY (conta, contad)
);
