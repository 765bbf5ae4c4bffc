-- Adhesions to another body's price-registration minutes, and how each publication of a process
-- was published.

-- A price-registration process may be an adhesion ("carona") to the minutes of a managing body:
-- its number there, the body's name, the person who answers for it there, the date of the
-- minutes and their validity as the purchasing module keeps it, a free text.
ALTER TABLE cadlic ADD carona CHAR(1);                  -- 'S': an adhesion
ALTER TABLE cadlic ADD codif_orgao_carona INTEGER;      -- desfor: the managing body's responsible
ALTER TABLE cadlic ADD proclic_orgao_carona VARCHAR(20);
ALTER TABLE cadlic ADD nome_orgao_carona_rp VARCHAR(100);
ALTER TABLE cadlic ADD dtautoriza_carona_rp DATE;
ALTER TABLE cadlic ADD discr10 VARCHAR(30);             -- validity of the minutes ("31/12/2017")

ALTER TABLE publiclic ADD tipopubl VARCHAR(100);        -- where it was published
