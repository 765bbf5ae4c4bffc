-- RECEITA_NIVEL(data_inicial, data_final): one row per budget revenue line (recdis, extra 'N')
-- with its code's levels and their names, its forecast and what it collected.
--
-- Levels. A revenue code is read by its digits, whatever separators it is stored with; level k
-- keeps the code's first D(k) digits and turns the following ones into zeros, the separators in
-- their places: level 2 of "1112.02.00.01" is "1100.00.00.00", level 1 of "95.1721.01.02" is
-- "90.0000.00.00". D(k) follows the revenue classification of the exercise, as the
-- chart-of-accounts profile decides it (the new one from 2018, but for TO in 2018):
--     level      1  2  3  4  5  6  7   8   9   10  11
--     old        1  2  3  4  6  8  10  12  14  16  18   category, origin, species, rubric, alínea,
--                                                        subalínea, then the suite's detail
--     new        1  2  3  4  6  7  8   10  12  14  16   category, origin, species, three unfoldings,
--                                                        type, then the suite's detail
-- A level beyond the code's own digits is null. NOMEk is the name (rectab.nomre) of the level's
-- code as it stands, null when the table has no such title.
--
-- Amounts. ORCADA_INICIAL is the line's forecast (totor); ORCADA_ATUAL adds its forecast changes
-- (recalp) dated up to data_final. ANTERIOR, MES and ATUAL are its collections (receit.varec,
-- annulments negative) dated before data_initial, from data_inicial to data_final, and up to
-- data_final. DIF_MAIS is what ATUAL exceeds ORCADA_ATUAL by, DIF_MENOS what it falls short of it
-- by; the other is 0.

SET TERM ^ ;

CREATE PROCEDURE receita_nivel (data_inicial DATE, data_final DATE)
RETURNS (
    ficha           INTEGER,
    n1 VARCHAR(20), n2 VARCHAR(20), n3 VARCHAR(20), n4 VARCHAR(20), n5 VARCHAR(20), n6 VARCHAR(20),
    n7 VARCHAR(20), n8 VARCHAR(20), n9 VARCHAR(20), n10 VARCHAR(20), n11 VARCHAR(20),
    nome1 VARCHAR(150), nome2 VARCHAR(150), nome3 VARCHAR(150), nome4 VARCHAR(150), nome5 VARCHAR(150),
    nome6 VARCHAR(150), nome7 VARCHAR(150), nome8 VARCHAR(150), nome9 VARCHAR(150), nome10 VARCHAR(150),
    nome11 VARCHAR(150),
    orcada_inicial  NUMERIC(15,2),
    orcada_atual    NUMERIC(15,2),
    anterior        NUMERIC(15,2),
    mes             NUMERIC(15,2),
    atual           NUMERIC(15,2),
    dif_mais        NUMERIC(15,2),
    dif_menos       NUMERIC(15,2))
AS
DECLARE VARIABLE codre VARCHAR(20);
DECLARE VARIABLE novo SMALLINT;
DECLARE VARIABLE limites VARCHAR(60);
DECLARE VARIABLE k INTEGER;
DECLARE VARIABLE limite INTEGER;
DECLARE VARIABLE anterior_limite INTEGER;
DECLARE VARIABLE i INTEGER;
DECLARE VARIABLE digitos INTEGER;
DECLARE VARIABLE total_digitos INTEGER;
DECLARE VARIABLE c CHAR(1);
DECLARE VARIABLE nivel VARCHAR(20);
DECLARE VARIABLE nome VARCHAR(150);
BEGIN
    SELECT FIRST 1 IIF(CAST(mexer AS INTEGER) > 2018 OR (CAST(mexer AS INTEGER) = 2018 AND COALESCE(est, '') <> 'TO'), 1, 0)
      FROM cadcli INTO :novo;
    -- D(1) .. D(11), two characters each.
    limites = IIF(novo = 1, '0102030406070810121416', '0102030406081012141618');

    FOR SELECT r.ficha, TRIM(r.codre), COALESCE(r.totor, 0)
          FROM recdis r
         WHERE r.extra = 'N'
         ORDER BY r.ficha
          INTO :ficha, :codre, :orcada_inicial
    DO BEGIN
        SELECT COALESCE(SUM(a.valor), 0) FROM recalp a WHERE a.ficha = :ficha AND a.dtlan <= :data_final
          INTO :orcada_atual;
        orcada_atual = orcada_inicial + orcada_atual;
        SELECT COALESCE(SUM(IIF(l.dtlan < :data_inicial, l.varec, 0)), 0),
               COALESCE(SUM(IIF(l.dtlan >= :data_inicial, l.varec, 0)), 0),
               COALESCE(SUM(l.varec), 0)
          FROM receit l
         WHERE l.ficha = :ficha AND l.dtlan <= :data_final
          INTO :anterior, :mes, :atual;
        dif_mais = IIF(atual > orcada_atual, atual - orcada_atual, 0);
        dif_menos = IIF(orcada_atual > atual, orcada_atual - atual, 0);

        total_digitos = 0;
        i = 1;
        WHILE (i <= CHAR_LENGTH(COALESCE(codre, ''))) DO BEGIN
            IF (SUBSTRING(codre FROM i FOR 1) BETWEEN '0' AND '9') THEN
                total_digitos = total_digitos + 1;
            i = i + 1;
        END

        n1 = NULL; n2 = NULL; n3 = NULL; n4 = NULL; n5 = NULL; n6 = NULL;
        n7 = NULL; n8 = NULL; n9 = NULL; n10 = NULL; n11 = NULL;
        nome1 = NULL; nome2 = NULL; nome3 = NULL; nome4 = NULL; nome5 = NULL; nome6 = NULL;
        nome7 = NULL; nome8 = NULL; nome9 = NULL; nome10 = NULL; nome11 = NULL;
        anterior_limite = 0;
        k = 1;
        WHILE (k <= 11) DO BEGIN
            limite = CAST(SUBSTRING(limites FROM 2 * k - 1 FOR 2) AS INTEGER);
            nivel = NULL;
            nome = NULL;
            IF (total_digitos > anterior_limite) THEN BEGIN
                nivel = '';
                digitos = 0;
                i = 1;
                WHILE (i <= CHAR_LENGTH(codre)) DO BEGIN
                    c = SUBSTRING(codre FROM i FOR 1);
                    IF (c BETWEEN '0' AND '9') THEN BEGIN
                        digitos = digitos + 1;
                        IF (digitos > limite) THEN
                            c = '0';
                    END
                    nivel = nivel || c;
                    i = i + 1;
                END
                SELECT FIRST 1 t.nomre FROM rectab t WHERE t.codre = :nivel INTO :nome;
            END
            IF (k = 1) THEN BEGIN n1 = nivel; nome1 = nome; END
            ELSE IF (k = 2) THEN BEGIN n2 = nivel; nome2 = nome; END
            ELSE IF (k = 3) THEN BEGIN n3 = nivel; nome3 = nome; END
            ELSE IF (k = 4) THEN BEGIN n4 = nivel; nome4 = nome; END
            ELSE IF (k = 5) THEN BEGIN n5 = nivel; nome5 = nome; END
            ELSE IF (k = 6) THEN BEGIN n6 = nivel; nome6 = nome; END
            ELSE IF (k = 7) THEN BEGIN n7 = nivel; nome7 = nome; END
            ELSE IF (k = 8) THEN BEGIN n8 = nivel; nome8 = nome; END
            ELSE IF (k = 9) THEN BEGIN n9 = nivel; nome9 = nome; END
            ELSE IF (k = 10) THEN BEGIN n10 = nivel; nome10 = nome; END
            ELSE BEGIN n11 = nivel; nome11 = nome; END
            anterior_limite = limite;
            k = k + 1;
        END
        SUSPEND;
    END
END^

SET TERM ; ^
