/*
 * Checks ConjuntoDados, a query's result held in memory, against a scratch database built in
 * initTestCase. The checks cover typed reads and their text form (comma decimals, dd/MM/yyyy
 * dates), column titles, errors that name the dataset or the statement, and filters over one or
 * more columns that compare values rather than text. The emp and sub tables serve the first tests.
 * The later tests each create their own table in the same database, which stays open until
 * cleanupTestCase, and load hundreds of rows to mix nulls, repeated texts and numbers wider than
 * four bytes.
 */
#include "base_teste.h"
#include "conjunto_dados.h"
#include "erros.h"

#include <QTest>

class TesteConjuntoDados : public QObject {
    Q_OBJECT

    BaseTeste* base = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        // Vazio starts from a database with no application tables, so only the tables created here
        // exist.
        base = new BaseTeste(BaseTeste::Esquema::Vazio);
        // In sub, "O'Brien" appears twice (items a and e) and chave holds both a null (b) and an
        // empty text (c), which valoresComparadosComoValores relies on.
        base->sql(QStringLiteral(R"(
            create table emp (empresa integer, nempg integer, nome varchar(40), valor numeric(15,2), data date,
                              obs varchar(20), quando timestamp, taxa double precision, texto blob sub_type text);
            create table sub (empresa integer, nempg integer, item varchar(10), chave varchar(20), valor numeric(15,2));
            insert into emp values (1, 10, 'Ação d''água', 1234.50, '2017-03-05', null, '2017-03-05 10:30:00', 1.5, 'memo ç');
            insert into emp values (1, 11, 'Outro', -0.05, null, '', '2017-03-06 00:00:00', null, null);
            insert into emp values (2, 10, 'Terceiro', 7, '2017-12-31', ' ', null, 0.1, null);
            insert into sub values (1, 10, 'a', 'O''Brien', 1);
            insert into sub values (1, 10, 'b', null, 2);
            insert into sub values (1, 11, 'c', '', 3);
            insert into sub values (2, 10, 'd', 'x', 4);
            insert into sub values (1, 10, 'e', 'O''Brien', 5);
        )"));
    }
    void cleanupTestCase() { delete base; }

    void valoresTipadosETexto()
    {
        ConjuntoDados cds;
        cds.abrir(base->db(), QStringLiteral("select * from emp order by empresa, nempg"));
        // Column names are matched regardless of case, so "VALOR" and "valor" read the same field.
        QCOMPARE(cds.quantidade(), 3);
        const Linha l = cds[0];
        QCOMPARE(l["nome"].texto(), QStringLiteral("Ação d'água"));
        // The text form drops trailing zeros and uses a comma. The decimal keeps the stored scale:
        // 1234.50 is 123450 at scale 2.
        QCOMPARE(l["VALOR"].texto(), QStringLiteral("1234,5"));
        QCOMPARE(l["valor"].decimal(), (Decimal{123450, 2}));
        QCOMPARE(l["data"].texto(), QStringLiteral("05/03/2017"));
        QCOMPARE(l["data"].data(), QDate(2017, 3, 5));
        QCOMPARE(l["quando"].texto(), QStringLiteral("05/03/2017 10:30:00"));
        QCOMPARE(l["taxa"].texto(), QStringLiteral("1,5"));
        QCOMPARE(l["texto"].texto(), QStringLiteral("memo ç"));
        QCOMPARE(l["empresa"].inteiro(), 1);
        // A null reads as an empty QString, while obs of the second row, stored as '', is not
        // null.
        QVERIFY(l["obs"].isNull());
        QCOMPARE(l["obs"].texto(), QString());

        const Linha l2 = cds[1];
        QCOMPARE(l2["valor"].texto(), QStringLiteral("-0,05"));
        QVERIFY(l2["data"].isNull());
        QCOMPARE(l2["data"].texto(), QString());
        QVERIFY(!l2["obs"].isNull());
        // A timestamp at midnight shows only its date, while 10:30:00 in the first row keeps its
        // time.
        QCOMPARE(l2["quando"].texto(), QStringLiteral("06/03/2017"));
        // A whole amount shows no decimal part: 7 reads "7", not "7,00".
        QCOMPARE(cds[2]["valor"].texto(), QStringLiteral("7"));
        QCOMPARE(cds[2]["taxa"].texto(), QStringLiteral("0,1"));
    }

    void colunasDeTamanhoFixo()
    {
        // CHAR columns keep their declared width, no more: accented letters take one place.
        ConjuntoDados cds;
        cds.abrir(base->db(), QStringLiteral("select cast('ab' as char(4)) c4, cast('ção' as char(3)) c3, "
                                             "cast('x' as varchar(4)) v4 from rdb$database"));
        QCOMPARE(cds[0]["c4"].texto(), QStringLiteral("ab  "));
        // 'ção' fills char(3) exactly, so the width counts characters, not the bytes of their
        // encoding.
        QCOMPARE(cds[0]["c3"].texto(), QStringLiteral("ção"));
        QCOMPARE(cds[0]["v4"].texto(), QStringLiteral("x"));
    }

    // The titles a query gives its columns reach the windows as they were written, accents too.
    void nomesAcentuadosDasColunas()
    {
        ConjuntoDados cds;
        cds.abrir(base->db(), QStringLiteral("select 1 as \"Código\", 'x' as \"Descrição\", 2 as \"ÃO\", "
                                             "3 as simples from rdb$database"));
        QCOMPARE(cds.nomeColuna(0), QStringLiteral("Código"));
        QCOMPARE(cds.nomeColuna(1), QStringLiteral("Descrição"));
        QCOMPARE(cds.nomeColuna(2), QStringLiteral("ÃO"));
        // An unquoted alias comes back in capitals. Quoted ones keep their case and accents, and
        // lookup by "descrição" in lower case still finds "Descrição".
        QCOMPARE(cds.nomeColuna(3), QStringLiteral("SIMPLES"));
        QCOMPARE(cds[0]["descrição"].texto(), QStringLiteral("x"));
    }

    void campoDesconhecidoNomeiaODataset()
    {
        // The name given to the constructor opens every field error, as the expected text shows.
        ConjuntoDados cds(QStringLiteral("CdsSql3"));
        cds.abrir(base->db(), QStringLiteral("select empresa from emp"));
        try {
            cds[0]["nope"];
            QFAIL("esperava ErroCampo");
        } catch (const ErroCampo& e) {
            QCOMPARE(e.texto(), QStringLiteral("CdsSql3: Field 'nope' not found"));
        }
    }

    void filtroDeVariasColunas()
    {
        ConjuntoDados cab, det;
        cab.abrir(base->db(), QStringLiteral("select empresa, nempg from emp order by empresa, nempg"));
        det.abrir(base->db(), QStringLiteral("select * from sub order by item"));
        QStringList vistos;
        // For each header row, det is filtered by both key columns. Iterating det then yields only
        // the matching rows, in the order of the query ("order by item"), so (1,10) gives a, b and
        // e.
        for (const Linha c : cab) {
            det.filtrar({u"empresa", u"nempg"}, {c["empresa"], c["nempg"]});
            QStringList itens;
            for (const Linha d : det)
                itens << d["item"].texto();
            vistos << itens.join(u',');
        }
        QCOMPARE(vistos, (QStringList{QStringLiteral("a,b,e"), QStringLiteral("c"), QStringLiteral("d")}));
        // Re-filtering with other values, then clearing, gives the whole dataset back.
        det.filtrar({u"item"}, {"d"});
        QCOMPARE(det.quantidade(), 1);
        det.limparFiltro();
        // All five sub rows come back once the filter is cleared.
        QCOMPARE(det.quantidade(), 5);
    }

    void valoresComparadosComoValores()
    {
        ConjuntoDados det;
        det.abrir(base->db(), QStringLiteral("select * from sub order by item"));
        det.filtrar({u"chave"}, {"O'Brien"}); // a quote in the data changes nothing
        QCOMPARE(det.quantidade(), 2);
        det.filtrar({u"chave"}, {""}); // empty is not null
        QCOMPARE(det.quantidade(), 1);
        QCOMPARE(det[0]["item"].texto(), QStringLiteral("c"));
        det.filtrar({u"chave"}, {nullptr}); // null matches null only
        QCOMPARE(det.quantidade(), 1);
        QCOMPARE(det[0]["item"].texto(), QStringLiteral("b"));
        // "2,00" matches the stored 2 (item b) as a number. "1" matches the four rows of empresa
        // 1, and a text that is no number matches nothing.
        det.filtrar({u"valor"}, {"2,00"}); // a number against a number, whatever its text
        QCOMPARE(det.quantidade(), 1);
        det.filtrar({u"valor"}, {qint64(3)});
        QCOMPARE(det[0]["item"].texto(), QStringLiteral("c"));
        det.filtrar({u"empresa"}, {"1"});
        QCOMPARE(det.quantidade(), 4);
        det.filtrar({u"empresa"}, {"não é número"});
        QCOMPARE(det.quantidade(), 0);
        // Quote-laden text is compared as a plain value, so no row has that chave and nothing
        // matches.
        det.filtrar({u"empresa", u"chave"}, {1, "O'Brien' or '1'='1"});
        QCOMPARE(det.quantidade(), 0);
    }

    void fecharLimpaOFiltro()
    {
        ConjuntoDados det;
        det.abrir(base->db(), QStringLiteral("select * from sub"));
        det.filtrar({u"empresa"}, {2});
        QCOMPARE(det.quantidade(), 1);
        det.fechar();
        QVERIFY(!det.aberto());
        // The filter set before fechar does not survive a new abrir: all five rows are back.
        det.abrir(base->db(), QStringLiteral("select * from sub"));
        QCOMPARE(det.quantidade(), 5);
    }

    void parametrosEErros()
    {
        ConjuntoDados cds;
        // The value is bound to "?", so its quote needs no escaping.
        cds.abrir(base->db(), QStringLiteral("select nome from emp where nome = ?"), {QStringLiteral("Ação d'água")});
        QCOMPARE(cds.quantidade(), 1);
        try {
            cds.abrir(base->db(), QStringLiteral("select nope from emp"));
            QFAIL("esperava ErroBanco");
        } catch (const ErroBanco& e) {
            // ErroBanco keeps the database's error code, its message and the statement that
            // failed.
            QCOMPARE(e.codigo(), QStringLiteral("-206"));
            QVERIFY(e.texto().contains(QStringLiteral("Column unknown")));
            QCOMPARE(e.comando(), QStringLiteral("select nope from emp"));
        }
    }

    void nulosETextosRepetidosEmMuitasLinhas()
    {
        // Over several blocks of 64 rows, nulls, empty texts and runs of one text mixed: each
        // row reads back its own value.
        base->sql(QStringLiteral("create table mistas (n integer, t varchar(20), v numeric(15,2), d date);"));
        // Over 300 rows, t is null when i is a multiple of 3, '' when it is a multiple of 7 but
        // not 3, and otherwise "grupo i/5". v is null for even i and i + 0.25 for odd i. d is null
        // at i = 63, 127, 191 and from 251 onward.
        base->sql(QStringLiteral(
            "set term ^ ; execute block as declare i integer = 0; begin while (i < 300) do begin "
            "insert into mistas values (:i, case when mod(:i, 3) = 0 then null when mod(:i, 7) = 0 then '' "
            "else 'grupo ' || (:i / 5) end, case when mod(:i, 2) = 0 then null else :i + 0.25 end, "
            "case when mod(:i, 64) = 63 or :i > 250 then null else dateadd(:i day to date '2017-01-01') end); "
            "i = i + 1; end end ^ set term ; ^"));
        ConjuntoDados cds;
        cds.abrir(base->db(), QStringLiteral("select n, t, v, d from mistas order by n"));
        QCOMPARE(cds.quantidade(), 300);
        for (int i = 0; i < 300; ++i) {
            const Linha l = cds[i];
            QCOMPARE(l["n"].inteiro(), i);
            const QString t = i % 3 == 0 ? QString() : (i % 7 == 0 ? QString() : QStringLiteral("grupo %1").arg(i / 5));
            QCOMPARE(l["t"].isNull(), i % 3 == 0);
            QCOMPARE(l["t"].texto(), t);
            // vista() is dereferenced on every row of the text column, null and empty ones
            // included, and must agree with texto().
            QCOMPARE(l["t"].vista()->toString(), t);
            QCOMPARE(l["v"].isNull(), i % 2 == 0);
            QCOMPARE(l["v"].texto(), i % 2 == 0 ? QString() : QString::number(i) + QStringLiteral(",25"));
            const bool semData = i % 64 == 63 || i > 250;
            QCOMPARE(l["d"].isNull(), semData);
            QCOMPARE(l["d"].data(), semData ? QDate() : QDate(2017, 1, 1).addDays(i));
        }
        // The integer column n gives no vista().
        QVERIFY(!cds[0]["n"].vista());
        cds.filtrar({"t"}, {QStringLiteral("grupo 40")});
        QCOMPARE(cds.quantidade(), 2); // 201 and 204 are null, 203 empty
        QCOMPARE(cds[0]["n"].inteiro(), 200);
        QCOMPARE(cds[1]["n"].inteiro(), 202);
        cds.filtrar({"t"}, {nullptr});
        // The multiples of 3 from 0 to 297 are exactly 100 null rows.
        QCOMPARE(cds.quantidade(), 100);
    }

    // Texts that come back after others (kept once, each row still reading its own), more
    // distinct texts than the first table of them holds, and integers and amounts that outgrow
    // four bytes after many that fit: every row reads back its own value.
    void textosQueVoltamENumerosGrandes()
    {
        base->sql(QStringLiteral("create table voltas (n integer, t varchar(30), g bigint, v numeric(18,2));"));
        // Texts cycle through five values, some repeating with blanks, plus a unique "único i"
        // when i ends in 9, and are null when i is a multiple of 11. g holds i below 200,
        // 5000000000 + i from 200 on, and -3000000000 at 450, null on multiples of 13. v switches
        // at 300 from i + 0.5 to 99999999.99 - i.
        base->sql(QStringLiteral(
            "set term ^ ; execute block as declare i integer = 0; begin while (i < 500) do begin "
            "insert into voltas values (:i, case when mod(:i, 11) = 0 then null when mod(:i, 10) = 9 then "
            "'único ' || :i else decode(mod(:i, 5), 0, 'a ', 1, 'b ', 2, 'c ', 3, '  ', 'á ') end, "
            "case when mod(:i, 13) = 0 then null when :i = 450 then -3000000000 when :i >= 200 then 5000000000 + :i "
            "else :i end, case when :i >= 300 then 99999999.99 - :i else :i + 0.5 end); "
            "i = i + 1; end end ^ set term ; ^"));
        ConjuntoDados cds;
        cds.abrir(base->db(), QStringLiteral("select n, t, g, v from voltas order by n"));
        QCOMPARE(cds.quantidade(), 500);
        for (int i = 0; i < 500; ++i) {
            const Linha l = cds[i];
            QString t;
            if (i % 10 == 9)
                t = QStringLiteral("único %1").arg(i);
            else
                t = QStringList{QStringLiteral("a "), QStringLiteral("b "), QStringLiteral("c "), QStringLiteral("  "),
                                QStringLiteral("á ")}
                        .at(i % 5);
            QCOMPARE(l["t"].isNull(), i % 11 == 0);
            QCOMPARE(l["t"].texto(), i % 11 == 0 ? QString() : t);
            const qint64 g = i == 450 ? -3000000000LL : (i >= 200 ? 5000000000LL + i : i);
            QCOMPARE(l["g"].isNull(), i % 13 == 0);
            QCOMPARE(l["g"].inteiro(), i % 13 == 0 ? 0 : g);
            // As mantissas at scale 2: i = 10 gives 1050, and i = 300 gives 9999999999 - 30000 =
            // 9999969999.
            const Decimal v = i >= 300 ? Decimal{9999999999LL - 100LL * i, 2} : Decimal{100LL * i + 50, 2};
            QCOMPARE(l["v"].decimal(), v);
        }
        cds.filtrar({"t"}, {QStringLiteral("á")});
        QCOMPARE(cds.quantidade(), 0); // the text keeps its blank: "á "
        cds.filtrar({"t"}, {QStringLiteral("b ")});
        // i % 5 = 1 holds for 100 of the 500 rows. The 9 of them that are multiples of 11 (11, 66,
        // ..., 451) are null, leaving 91.
        QCOMPARE(cds.quantidade(), 91);
        // 5000000201 is row 201 only, and 201 is not a multiple of 13, so g is not null there.
        cds.filtrar({"g"}, {qint64(5000000000LL + 201)});
        QCOMPARE(cds.quantidade(), 1);
        QCOMPARE(cds[0]["n"].inteiro(), 201);
    }

    void buscaInterrompida()
    {
        base->sql(QStringLiteral("create table muitas (n integer);"));
        base->sql(QStringLiteral("set term ^ ; execute block as declare i integer = 0; begin while (i < 5000) do begin "
                                 "insert into muitas values (:i); i = i + 1; end end ^ set term ; ^"));
        ConjuntoDados cds;
        int chamadas = 0;
        // The callback stops the read once it returns false. Counting its calls, the test expects
        // two calls and 2048 of the 5000 rows kept, and no error.
        cds.abrir(base->db(), QStringLiteral("select n from muitas"), QVariantList{}, [&] { return ++chamadas < 2; });
        QCOMPARE(chamadas, 2);
        QCOMPARE(cds.quantidade(), 2048);
    }
};

QTEST_GUILESS_MAIN(TesteConjuntoDados)
#include "tst_conjunto_dados.moc"
