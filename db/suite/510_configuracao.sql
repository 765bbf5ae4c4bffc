-- What the court configuration keeps beyond the suite's own columns.

-- The entity the configuration opens with (the one the installation works for).
ALTER TABLE cadcli ADD empresa INTEGER;

-- The court's chart-of-accounts code of an extra-budget account, by which the court classifies it.
ALTER TABLE extra ADD balco_tce VARCHAR(20);

-- The original value of a commitment carried over from earlier exercises.
ALTER TABLE despes ADD vaoriginal NUMERIC(15,2);

-- 'S': the person answers for the payments. The street number is text ("S/N", "100-A"), as the
-- court's files write it.
ALTER TABLE responsaveis ADD resp_pag VARCHAR(1);
ALTER TABLE responsaveis ALTER COLUMN numero TYPE VARCHAR(11);
