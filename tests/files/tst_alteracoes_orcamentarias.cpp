#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

QVariant texto(const char* t)
{
    return t ? QVariant(QString::fromUtf8(t)) : QVariant();
}

// A budget line of program 0002, function 04, sub-function 122; by default the city hall's
// administration unit (court code 02), action 2004, element 3.3.90.30, source 1 00, an ordinary
// allocation of 1 000,00.
struct Dotacao {
    int ficha;
    int empresa = 1;
    int codlo = 2;
    const char* extra = "N";
    const char* projativ = "2004";
    const char* categoria = "3";
    int grupo = 3;
    const char* modalidade = "90";
    const char* elemento = "30";
    const char* fongrupo = "1";
    const char* foncodigo = "00";
    const char* vingrupo = "000";
    const char* dotac = "1000.00";
    const char* credito = "OR";
};

QString dotacao(const Dotacao& d)
{
    return insercao(QStringLiteral("desdis"), {{"ficha", d.ficha},
                                               {"empresa", d.empresa},
                                               {"codlo", d.codlo},
                                               {"extra", texto(d.extra)},
                                               {"balco", QStringLiteral("331110100")},
                                               {"programa", QStringLiteral("0002")},
                                               {"funcao", QStringLiteral("04")},
                                               {"subfuncao", QStringLiteral("122")},
                                               {"projativ", texto(d.projativ)},
                                               {"categoria", texto(d.categoria)},
                                               {"grupo", d.grupo},
                                               {"modalidade", texto(d.modalidade)},
                                               {"elemento", texto(d.elemento)},
                                               {"fongrupo", texto(d.fongrupo)},
                                               {"foncodigo", texto(d.foncodigo)},
                                               {"vingrupo", texto(d.vingrupo)},
                                               {"dotac", texto(d.dotac)},
                                               {"credito", texto(d.credito)}});
}

// One change of a budget line, dated "yyyy-MM-dd".
QString alteracao(int nlanc, int ficha, const char* data, const char* valor, int ie, QVariant decreto = 1)
{
    return insercao(QStringLiteral("desald"), {{"nlanc", nlanc},
                                               {"ficha", ficha},
                                               {"dtlan", texto(data)},
                                               {"valor", texto(valor)},
                                               {"ie", ie},
                                               {"decreto", decreto}});
}

// The action of the default line and its court codes, as records 10 to 12 begin.
QString acao(const char* projativ = "2004", const char* unidade = "02")
{
    return QStringLiteral("0002") + "01" + QLatin1StringView(unidade) + "04" + "122" + QLatin1StringView(projativ);
}

QString registro10(const QString& acaoEsperada, const QString& antes, const QString& depois, int linha)
{
    return QStringLiteral("10") + acaoEsperada + v(antes) + v(depois) + brancos(35) + seq(linha);
}

// Records 11 and 12 of one change (or of a pair that opens an element): its action, element,
// date, number and type, then the amounts.
struct Alteracao {
    QString acao;
    QString elemento;
    QString data;
    int nrAlt;
    QString tipo;
};

QString registro11(const Alteracao& a, const QString& valor, const QString& antes, const QString& depois, int linha)
{
    return QStringLiteral("11") + a.acao + a.elemento + a.data + n(a.nrAlt, 3) + a.tipo + v(valor) + v(antes) +
           v(depois) + brancos(3) + seq(linha);
}

QString registro12(const Alteracao& a, const QString& fonte, const QString& valor, const QString& antes,
                   const QString& depois, int linha)
{
    return QStringLiteral("12") + a.acao + a.elemento + a.data + n(a.nrAlt, 3) + a.tipo + fonte + v(valor) + v(antes) +
           v(depois) + seq(linha);
}

ArquivoGerado gerarAOC(AmbienteTeste& amb, int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("AOC"), QStringLiteral("03"), entidade);
}

// The last record 11 of the file: the change's own, after any pair that opens its element.
QString ultimoRegistro11(const ArquivoGerado& r)
{
    QString ultimo;
    for (const QString& l : r.linhas)
        if (l.startsWith(u"11"))
            ultimo = l;
    return ultimo;
}

} // namespace

class TesteAlteracoesOrcamentarias : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // An ordinary supplement of the month: the action's allocation before and after the month,
    // the element's and the source's around the change.
    void alteracaoComum()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        amb.sql(dotacao({.ficha = 1}) + dotacao({.ficha = 2, .elemento = "39", .dotac = "200.00"}) +
                alteracao(3, 1, "2017-02-10", "100.00", 1) + alteracao(7, 1, "2017-03-10", "500.00", 2) +
                alteracao(8, 2, "2017-04-02", "900.00", 2));
        const ArquivoGerado r = gerarAOC(amb);
        QCOMPARE(r.nome, QStringLiteral("AOC0317.txt"));
        const Alteracao a{acao(), QStringLiteral("339030"), QStringLiteral("10032017"), 1, QStringLiteral("02")};
        QCOMPARE(r.linhas, (QStringList{
                               registro10(acao(), "1300,00", "1800,00", 1),
                               registro11(a, "500,00", "1100,00", "1600,00", 2),
                               registro12(a, "100", "500,00", "1100,00", "1600,00", 3),
                               trailer(86, 4),
                           }));
        QVERIFY(r.log.empty());
    }

    // The court's type of a change, by the kind of its line, its kind of change, its sign and an
    // earlier month's change of the same line.
    void tipoAlteracao_data()
    {
        QTest::addColumn<QString>("dotac");
        QTest::addColumn<QString>("credito");
        QTest::addColumn<int>("ie");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<bool>("anterior");
        QTest::addColumn<QString>("tipo");
        const struct {
            const char* nome;
            const char* dotac;
            const char* credito;
            int ie;
            const char* valor;
            bool anterior;
            const char* tipo;
        } casos[] = {
            {"ordinária, anulação de dotação", "1000.00", "OR", 3, "10.00", false, "01"},
            {"ordinária, excesso de arrecadação", "1000.00", "OR", 2, "10.00", false, "02"},
            {"ordinária, superávit", "1000.00", "OR", 1, "10.00", true, "03"},
            {"ordinária, operação de crédito", "1000.00", "OR", 4, "10.00", false, "04"},
            {"ordinária sem dotação", "0", "OR", 3, "10.00", false, "01"},
            {"ordinária sem crédito informado", "1000.00", nullptr, 2, "10.00", false, "02"},
            {"especial aberto no mês, ie 3", "0", "ES", 3, "10.00", false, "05"},
            {"especial aberto no mês, ie 2", "0", "ES", 2, "10.00", false, "06"},
            {"especial aberto no mês, ie 1", "0", "ES", 1, "10.00", false, "07"},
            {"especial aberto no mês, ie 4", "0", "ES", 4, "10.00", false, "08"},
            {"especial já aberto, ie 3", "0", "ES", 3, "10.00", true, "01"},
            {"especial já aberto, ie 2", "0", "ES", 2, "10.00", true, "02"},
            {"especial já aberto, ie 1", "0", "ES", 1, "10.00", true, "03"},
            {"especial já aberto, ie 4", "0", "ES", 4, "10.00", true, "04"},
            {"ordinária reduzida", "1000.00", "OR", 1, "-10.00", false, "09"},
            {"especial reduzida", "0", "ES", 2, "-10.00", true, "09"},
            {"extraordinária reduzida: 9 antes de 11", "0", "EX", 4, "-10.00", false, "09"},
            {"extraordinária", "0", "EX", 2, "10.00", false, "11"},
            {"extraordinária remanejada", "0", "EX", 8, "10.00", false, "11"},
            {"remanejamento recebido", "1000.00", "OR", 8, "10.00", false, "13"},
            {"transposição recebida", "1000.00", "OR", 9, "10.00", false, "13"},
            {"remanejamento cedido", "1000.00", "OR", 8, "-10.00", false, "14"},
            {"transposição cedida", "0", "ES", 9, "-10.00", true, "14"},
            {"linha de outro tipo reduzida: 9 antes de 00", "0", "XX", 3, "-10.00", false, "09"},
            {"linha de outro tipo suplementada", "0", "XX", 3, "10.00", false, "00"},
            {"tipo de alteração desconhecido", "1000.00", "OR", 5, "10.00", false, "00"},
            {"valor zero", "1000.00", "OR", 8, "0", false, "00"},
        };
        for (const auto& c : casos)
            QTest::newRow(c.nome) << QString::fromLatin1(c.dotac)
                                  << (c.credito ? QString::fromLatin1(c.credito) : QString()) << c.ie
                                  << QString::fromLatin1(c.valor) << c.anterior << QString::fromLatin1(c.tipo);
    }
    void tipoAlteracao()
    {
        QFETCH(QString, dotac);
        QFETCH(QString, credito);
        QFETCH(int, ie);
        QFETCH(QString, valor);
        QFETCH(bool, anterior);
        QFETCH(QString, tipo);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        const QByteArray d = dotac.toLatin1();
        const QByteArray c = credito.toLatin1();
        const QByteArray x = valor.toLatin1();
        // A line with an allocation beside it keeps the element from being opened by the change.
        amb.sql(dotacao({.ficha = 1, .dotac = d.constData(), .credito = credito.isNull() ? nullptr : c.constData()}) +
                dotacao({.ficha = 2, .extra = "S", .dotac = "1.00"}) +
                alteracao(9, 1, "2017-03-15", x.constData(), ie) +
                (anterior ? alteracao(2, 1, "2017-02-20", "5.00", 3) : QString()) +
                // A change earlier in the month itself is no earlier change.
                alteracao(5, 1, "2017-03-01", "5.00", 3));
        const QString registro = ultimoRegistro11(gerarAOC(amb));
        QCOMPARE(registro.size(), 86);
        QCOMPARE(registro.mid(36, 2), tipo);
    }

    // The number of a change runs on from one action to the next and starts again on a new
    // date, whatever order the rows were stored in.
    void numeroDaAlteracao_data()
    {
        QTest::addColumn<bool>("invertida");
        QTest::newRow("ação 2001 gravada antes") << false;
        QTest::newRow("ação 2004 gravada antes") << true;
    }
    void numeroDaAlteracao()
    {
        QFETCH(bool, invertida);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        const QString a2001 =
            dotacao({.ficha = invertida ? 2 : 1, .projativ = "2001"}) +
            alteracao(invertida ? 30 : 10, invertida ? 2 : 1, "2017-03-10", "10.00", invertida ? 1 : 2);
        const QString a2004 = dotacao({.ficha = invertida ? 1 : 2}) +
                              alteracao(invertida ? 10 : 30, invertida ? 1 : 2, "2017-03-20", "30.00", 2) +
                              alteracao(20, invertida ? 1 : 2, "2017-03-10", "20.00", 2);
        amb.sql(invertida ? a2004 + a2001 : a2001 + a2004);
        const ArquivoGerado r = gerarAOC(amb);
        QStringList numeros;
        QStringList acoes;
        for (const QString& l : r.linhas) {
            if (l.startsWith(u"11"))
                numeros << l.mid(33, 3);
            if (l.startsWith(u"10"))
                acoes << l.mid(15, 4);
        }
        QCOMPARE(acoes, (QStringList{"2001", "2004"}));
        QCOMPARE(numeros, (QStringList{"001", "002", "001"}));
    }

    // The allocations of an element and of a source take every entity with the organ's court
    // code, lines of any kind, and the changes posted before (by posting number, whatever their
    // date); the source's only lines of the same group, code and link group. The action's
    // allocation counts only the run's entity's budget lines, and the changes of budget lines.
    void saldosPorLancamento()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        amb.sql(QStringLiteral(R"(
            insert into tabempresa (empresa, nome, tipo, codaudesp) values (3, 'FUNDO MUNICIPAL', 4, '01');
            insert into tabunidade (codlo, nome, codaudesp) values (30, 'FUNDO', '02');
        )"));
        amb.sql(dotacao({.ficha = 1}) + dotacao({.ficha = 2, .empresa = 3, .codlo = 30, .dotac = "300.00"}) +
                dotacao({.ficha = 3, .empresa = 3, .codlo = 30, .extra = "S", .foncodigo = "01", .dotac = "50.00"}) +
                dotacao({.ficha = 4, .vingrupo = "500", .dotac = "70.00"}) + alteracao(5, 2, "2017-03-20", "40.00", 2) +
                alteracao(9, 1, "2017-03-05", "100.00", 2) + alteracao(10, 3, "2017-03-10", "5.00", 2) +
                alteracao(15, 4, "2017-03-01", "30.00", 2));
        const ArquivoGerado r = gerarAOC(amb);
        const Alteracao a15{acao(), QStringLiteral("339030"), QStringLiteral("01032017"), 1, QStringLiteral("02")};
        const Alteracao a9{acao(), QStringLiteral("339030"), QStringLiteral("05032017"), 1, QStringLiteral("02")};
        QCOMPARE(r.linhas, (QStringList{
                               registro10(acao(), "1070,00", "1240,00", 1),
                               registro11(a15, "30,00", "1565,00", "1595,00", 2),
                               registro12(a15, "100", "30,00", "70,00", "100,00", 3),
                               registro11(a9, "100,00", "1460,00", "1560,00", 4),
                               registro12(a9, "100", "100,00", "1340,00", "1440,00", 5),
                               trailer(86, 6),
                           }));
    }

    // A change posted before the month's but dated after the month counts in its balances all the
    // same; one posted and dated after it counts in none.
    void lancadaAntesDatadaDepois()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        amb.sql(dotacao({.ficha = 1}) + alteracao(5, 1, "2017-04-02", "40.00", 2) +
                alteracao(9, 1, "2017-03-05", "100.00", 2) + alteracao(20, 1, "2017-04-10", "7.00", 2));
        const Alteracao a9{acao(), QStringLiteral("339030"), QStringLiteral("05032017"), 1, QStringLiteral("02")};
        QCOMPARE(gerarAOC(amb).linhas, (QStringList{
                                           registro10(acao(), "1000,00", "1100,00", 1),
                                           registro11(a9, "100,00", "1040,00", "1140,00", 2),
                                           registro12(a9, "100", "100,00", "1040,00", "1140,00", 3),
                                           trailer(86, 4),
                                       }));
    }

    // A change on an empty ordinary line opens its element when no line of the element and source
    // has an allocation and no change under another decree came before on such lines: a pair of
    // type 16 without amounts precedes its own records, all with its number.
    void aberturaDeElemento_data()
    {
        QTest::addColumn<QString>("outras");
        QTest::addColumn<bool>("abre");
        QTest::newRow("primeira alteração") << QString() << true;
        QTest::newRow("do mesmo decreto antes") << alteracao(2, 1, "2017-02-01", "10.00", 3, 7) << true;
        QTest::newRow("de outro decreto antes") << alteracao(2, 1, "2017-02-01", "10.00", 3, 6) << false;
        QTest::newRow("de outro decreto no mesmo dia, noutra linha vazia")
            << dotacao({.ficha = 2, .extra = "S", .categoria = "4", .grupo = 4, .elemento = "52", .dotac = "0"}) +
                   alteracao(40, 2, "2017-03-12", "10.00", 3, 6)
            << false;
        QTest::newRow("de outro decreto depois") << alteracao(2, 1, "2017-03-13", "10.00", 3, 6) << true;
        QTest::newRow("de outro decreto sem data, lançada depois") << alteracao(60, 1, nullptr, "10.00", 3, 6) << false;
        QTest::newRow("de outro decreto depois do mês, lançada antes")
            << alteracao(2, 1, "2017-04-02", "10.00", 3, 6) << true;
        QTest::newRow("de outro decreto depois do mês, lançada depois")
            << alteracao(60, 1, "2017-04-02", "10.00", 3, 6) << true;
        QTest::newRow("linha dotada do elemento e fonte")
            << dotacao({.ficha = 2, .extra = "S", .categoria = "4", .grupo = 4, .elemento = "52", .dotac = "5.00"})
            << false;
        QTest::newRow("linha dotada do elemento noutra fonte")
            << dotacao({.ficha = 2, .categoria = "4", .grupo = 4, .elemento = "52", .foncodigo = "01", .dotac = "5.00"})
            << true;
    }
    void aberturaDeElemento()
    {
        QFETCH(QString, outras);
        QFETCH(bool, abre);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        amb.sql(dotacao({.ficha = 1, .categoria = "4", .grupo = 4, .elemento = "52", .dotac = "0"}) +
                alteracao(20, 1, "2017-03-12", "800.00", 3, 7) + outras);
        QStringList registros;
        for (const QString& l : gerarAOC(amb).linhas)
            if (l.mid(19, 14) == u"44905212032017")
                registros << l;
        const Alteracao par{acao(), QStringLiteral("449052"), QStringLiteral("12032017"), 1, QStringLiteral("16")};
        Alteracao propria = par;
        propria.tipo = QStringLiteral("01");
        // The change's own records, up to its amount: the allocations around it vary with the case.
        const QString propria11 = registro11(propria, "800,00", "0,00", "0,00", 0).left(51);
        const QString propria12 = registro12(propria, "100", "800,00", "0,00", "0,00", 0).left(54);
        if (!abre) {
            QCOMPARE(registros.size(), 2);
            QCOMPARE(registros[0].left(51), propria11);
            QCOMPARE(registros[1].left(54), propria12);
            return;
        }
        QCOMPARE(registros.size(), 4);
        QCOMPARE(registros[0], registro11(par, "0,00", "0,00", "0,00", 2));
        QCOMPARE(registros[1], registro12(par, "100", "0,00", "0,00", "0,00", 3));
        QCOMPARE(registros[2].left(51), propria11);
        QCOMPARE(registros[2].right(6), seq(4));
        QCOMPARE(registros[3].left(54), propria12);
        QCOMPARE(registros[3].right(6), seq(5));
    }

    // The laws and decrees of the month's changes, over the whole database, for the entity of
    // kind 2: the budget law with its share of the budget, the special credits' law, the decree's
    // own reallocation law without percentage, the law that changed the plan, and each decree
    // with its kind of credit. The council's action changed only in February is not written.
    void autorizacoes()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        amb.sql(QStringLiteral(R"(
            insert into tabunidade (codlo, nome, codaudesp) values (6, 'CAMARA', '01');
            insert into paramorc (id, lei, dtlei) values (1, '100', '2016-12-20');
            insert into autorcam (lei, dtlei, autperc, lei_orcamento, lei_remanejamento)
                values ('100', '2016-12-20', 10.00, 'S', 'N');
            insert into autorcam (lei, dtlei, autperc, lei_orcamento, lei_remanejamento)
                values ('200', '2017-02-15', 50.00, 'N', 'N');
            insert into autorcam (lei, dtlei, autperc, lei_orcamento, lei_remanejamento)
                values ('300', '2017-01-10', null, 'N', 'S');
            insert into autorcam (lei, dtlei, autperc, lei_orcamento, lei_remanejamento)
                values ('301', '2017-01-11', 5.00, 'N', 'S');
            insert into caddecreto (decreto, dtlan, lei, dtlei) values (10, '2017-03-05', '100', '2016-12-20');
            insert into caddecreto (decreto, dtlan, lei, dtlei) values (11, '2017-03-08', '200', '2017-02-15');
            insert into caddecreto (decreto, dtlan, lei, dtlei) values (12, '2017-03-09', '400', '2017-03-01');
            insert into caddecreto (decreto, dtlan, lei, dtlei) values (13, '2017-03-20', '300', '2017-01-10');
            insert into caddecreto (decreto, dtlan, lei, dtlei) values (14, '2017-02-03', '100', '2016-12-20');
            insert into desorc (ficha, empresa, dotac) values (1, 1, 1000.05);
            insert into desorc (ficha, empresa, dotac) values (2, 2, 2000.10);
            insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, decreto, exercdecreto)
                values (1, 'ALT', 'AL', '500', '2017-01-30', 13, 2017);
            insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, decreto, exercdecreto)
                values (2, 'ALT', 'AL', '501', '2016-05-30', 13, 2016);
            insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, decreto, exercdecreto)
                values (3, 'ALT', 'AL', '502', '2017-01-31', 14, 2017);
        )"));
        amb.sql(dotacao({.ficha = 1}) + dotacao({.ficha = 2, .elemento = "39", .dotac = "0", .credito = "ES"}) +
                dotacao({.ficha = 3, .elemento = "36", .dotac = "0", .credito = "EX"}) +
                dotacao({.ficha = 4, .empresa = 2, .codlo = 6}) +
                dotacao({.ficha = 5, .elemento = "35", .dotac = "400.00"}) +
                alteracao(1, 1, "2017-03-05", "300.00", 2, 10) + alteracao(2, 2, "2017-03-08", "500.00", 1, 11) +
                alteracao(3, 2, "2017-04-08", "50.00", 1, 11) + alteracao(4, 3, "2017-03-09", "70.00", 4, 12) +
                alteracao(5, 1, "2017-03-20", "-100.00", 9, 13) + alteracao(6, 5, "2017-03-20", "100.00", 8, 13) +
                alteracao(7, 4, "2017-02-03", "20.00", 2, 14));

        const ArquivoGerado camara = gerarAOC(amb, 2);
        QCOMPARE(camara.linhas,
                 (QStringList{
                     QStringLiteral("90") + "000100" + "20122016" + v("300,02") + brancos(51) + seq(1),
                     QStringLiteral("91") + "000200" + "15022017" + v("550,00") + n(0, 51) + seq(2),
                     QStringLiteral("92") + "000300" + "10012017" + v("0,00") + brancos(51) + seq(3),
                     QStringLiteral("93") + "000500" + "30012017" + brancos(64) + seq(4),
                     QStringLiteral("94") + "000010" + "05032017" + v("300,00") + "1" + brancos(50) + seq(5),
                     QStringLiteral("94") + "000011" + "08032017" + v("550,00") + "2" + brancos(50) + seq(6),
                     QStringLiteral("94") + "000012" + "09032017" + v("70,00") + "3" + brancos(50) + seq(7),
                     trailer(86, 8),
                 }));
        QVERIFY(camara.log.empty());

        // The city hall is of kind 1: its own changes only.
        QSet<QString> tipos;
        for (const QString& l : gerarAOC(amb, 1).linhas)
            tipos.insert(l.left(2));
        QCOMPARE(tipos, (QSet<QString>{"10", "11", "12", "99"}));
    }

    // Numbers too wide for the court's field make the record longer, which the writer logs; a
    // decree without date is written with zeros. The file is written whole.
    void dadosRuins()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        amb.sql(QStringLiteral(R"(
            insert into caddecreto (decreto, dtlan, lei, dtlei) values (1234567, null, '77', '2017-01-02');
        )"));
        amb.sql(dotacao({.ficha = 1, .empresa = 2}) + alteracao(1, 1, "2017-03-05", "300.00", 2, 1234567));
        const ArquivoGerado r = gerarAOC(amb, 2);
        QCOMPARE(r.linhas.size(), 5);
        QCOMPARE(r.linhas[3], QStringLiteral("94") + "1234567" + "00000000" + v("300,00") + "1" + brancos(50) + seq(4));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
        QCOMPARE(r.log[0].linha, 4);
        QCOMPARE(r.linhas[4], trailer(86, 5));
    }
};

QTEST_GUILESS_MAIN(TesteAlteracoesOrcamentarias)
#include "tst_alteracoes_orcamentarias.moc"
