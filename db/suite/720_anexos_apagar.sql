-- What the payables annexes read: the processed mark of the carried-over commitments' lines, the
-- number of liquidations of a commitment, and the suite's two routines of what is still owed.

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    -- A carried-over commitments' line of processed ('S', liquidated before the exercise) or not
    -- processed ('N') amounts.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESDIS' AND rdb$field_name = 'RPROC')) THEN
        EXECUTE STATEMENT 'ALTER TABLE desdis ADD rproc VARCHAR(1)';
    -- How many liquidations (sub-commitments, dessub) a commitment has; 0: paid directly.
    IF (NOT EXISTS (SELECT 1 FROM rdb$relation_fields WHERE rdb$relation_name = 'DESPES' AND rdb$field_name = 'SUBEM')) THEN
        EXECUTE STATEMENT 'ALTER TABLE despes ADD subem INTEGER';
END^

-- CALCULA_APAGAR(data): the commitments still payable at the end of `data`, one row each.
-- A commitment is a row of despes of positive value that points at no other (pkempa null); what
-- was committed is its value plus its reinforcements (rows pointing at it with reforco 'S') and
-- its annulments (rows pointing at it with a negative value); what was liquidated, its
-- liquidations and their annulments (viewliq); what was paid, its payment lines
-- (rateio_pagamento); everything dated up to `data`. PROCESSADO is what was liquidated and not
-- paid, NPROCESSADO what was committed and not liquidated; a commitment with both 0 is not
-- returned.
CREATE PROCEDURE calcula_apagar (data DATE)
RETURNS (ficha INTEGER, pkemp INTEGER, nempg INTEGER, processado NUMERIC(15,2), nprocessado NUMERIC(15,2))
AS
DECLARE VARIABLE empenhado NUMERIC(15,2);
DECLARE VARIABLE liquidado NUMERIC(15,2);
DECLARE VARIABLE pago NUMERIC(15,2);
BEGIN
    FOR SELECT p.ficha, p.pkemp, p.nempg, p.vadem
          FROM despes p
         WHERE p.pkempa IS NULL AND p.vadem > 0 AND p.datae <= :data
          INTO :ficha, :pkemp, :nempg, :empenhado
    DO BEGIN
        empenhado = empenhado + COALESCE((SELECT SUM(a.vadem) FROM despes a
                                           WHERE a.pkempa = :pkemp AND a.datae <= :data
                                             AND (a.vadem < 0 OR a.reforco = 'S')), 0);
        liquidado = COALESCE((SELECT SUM(l.vadem) FROM viewliq l WHERE l.pkemp = :pkemp AND l.datae <= :data), 0);
        pago = COALESCE((SELECT SUM(r.valor) FROM rateio_pagamento r WHERE r.pkemp = :pkemp AND r.dtlan <= :data), 0);
        processado = liquidado - pago;
        nprocessado = empenhado - liquidado;
        IF (processado <> 0 OR nprocessado <> 0) THEN
            SUSPEND;
    END
END^

-- CALCULA_SITUACAO_COM_ANULACAO(data): per commitment, what was paid (VAPAG, its payment lines)
-- and annulled (VADEMANULA, its annulment rows, negative) from the first day of `data`'s year up
-- to `data`: the movements of the exercise, those of earlier years being in what CALCULA_APAGAR
-- says was owed when the exercise began.
CREATE PROCEDURE calcula_situacao_com_anulacao (data DATE)
RETURNS (pkemp INTEGER, vapag NUMERIC(15,2), vademanula NUMERIC(15,2))
AS
DECLARE VARIABLE inicio DATE;
BEGIN
    inicio = CAST(EXTRACT(YEAR FROM data) || '-01-01' AS DATE);
    FOR SELECT m.pkemp, SUM(m.pago), SUM(m.anulado)
          FROM (SELECT r.pkemp, r.valor AS pago, CAST(0 AS NUMERIC(15,2)) AS anulado
                  FROM rateio_pagamento r
                 WHERE r.dtlan BETWEEN :inicio AND :data
                UNION ALL
                SELECT a.pkempa, CAST(0 AS NUMERIC(15,2)), a.vadem
                  FROM despes a
                 WHERE a.pkempa IS NOT NULL AND a.vadem < 0 AND a.datae BETWEEN :inicio AND :data) m
         GROUP BY m.pkemp
          INTO :pkemp, :vapag, :vademanula
    DO
        SUSPEND;
END^

SET TERM ; ^
