-- What every annex report shares: the signatories printed at its foot and the client's logo at
-- the head of each page.

-- One row, ID 1. ASSINAR577 'S' prints the signature block. The third signatory's tax number is
-- CPF13 in the suite; the fourth signatory is kept by the suite and never printed here. Tax
-- numbers are stored as typed, with the mask's dots and dash.
CREATE TABLE paramrelatorio (
    id          INTEGER NOT NULL PRIMARY KEY,
    assinar577  VARCHAR(1),
    nome1       VARCHAR(60),
    cargo1      VARCHAR(60),
    cpf1        VARCHAR(14),
    nome2       VARCHAR(60),
    cargo2      VARCHAR(60),
    cpf2        VARCHAR(14),
    nome3       VARCHAR(60),
    cargo3      VARCHAR(60),
    cpf13       VARCHAR(14),
    nome4       VARCHAR(60),
    cargo4      VARCHAR(60),
    cpf4        VARCHAR(14)
);

-- The client's emblem, an image file (PNG, JPEG, BMP) as it was loaded.
ALTER TABLE cadcli ADD logo BLOB SUB_TYPE BINARY;
