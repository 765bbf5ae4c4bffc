-- The annual budget as the court receives it: the years of the multi-year plan, the authority that
-- answers for each entity's budget and the revenue budget as the law approved it.

-- The plan's first and last years, on the row of the plan law.
ALTER TABLE ppa_cadastro ADD anoini SMALLINT;
ALTER TABLE ppa_cadastro ADD anofim SMALLINT;

-- The CPF of the authority that answers for the entity's budget.
ALTER TABLE tabempresa ADD cpf_autorid VARCHAR(14);

-- The revenue budget as the law approved it: one row per revenue line (recdis), which gives the
-- entity and the unit, with the line's code and the resource source of its forecast.
CREATE TABLE recorc (
    ficha       INTEGER NOT NULL PRIMARY KEY,
    codre       VARCHAR(20),               -- revenue code (rectab); "9": deduction, "95": FUNDEB deduction
    totor       NUMERIC(15,2),             -- forecast
    fongrupo    VARCHAR(1),                -- resource source: group (1 digit)
    foncodigo   VARCHAR(3),                -- ... code (2 digits; a longer one is logged by the files)
    vingrupo    VARCHAR(3)                 -- ... link group (3 digits)
);
CREATE INDEX idx_recorc_codre ON recorc (codre);
