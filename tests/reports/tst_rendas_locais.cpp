/*
 * Runs anexoRendasLocais on a database filled by fixture and checks the model it returns. Its
 * bands, rendered by QuadroRelatorio, are compared with an expected text file for each exercise.
 * AmbienteTeste provides the database for a year, and contexto builds a ContextoAnexo from it for
 * entity 1 and a given month. Both tests load the fixture before calling contexto. The fixture
 * mixes entries that must count with ones that must be left out.
 */
#include "ambiente_teste.h"
#include "campos_teste.h"
#include "esperados.h"
#include "pcasp.h"
#include "quadro_relatorio.h"
#include "rendas_locais.h"

#include <QTest>

namespace {

// The city hall's own revenue and what must stay out of its local revenue: other entities,
// extra-budget lines, transfers, other months. The dates fall in the exercise `ano`.
QString fixture(int ano)
{
    auto dia = [ano](int mes, int d) { return QDate(ano, mes, d); };
    // The cadcli row sets mexer to ano, the exercise the dates also fall in.
    QString s = QStringLiteral("insert into cadcli (mexer, cod_munic, est) values ('%1', '0217', 'GO');\n").arg(ano);
    s += insercao(QStringLiteral("tabempresa"), {{"empresa", 1}, {"nome", "PREFEITURA MUNICIPAL"}});
    s += insercao(QStringLiteral("tabempresa"), {{"empresa", 2}, {"nome", "CAMARA MUNICIPAL"}});
    const struct {
        const char* codre;
        const char* nome;
    } codigos[] = {{"1112.02.00.01", "IPTU - PRINCIPAL"},
                   {"1131.05.00.01", "TAXA DE LICENÇA"},
                   {"1138.01.1.1.01", "TAXA DE FISCALIZAÇÃO"},
                   {"1721.01.02.01", "FPM - COTA MENSAL"},
                   {"1122.01.00.01", "CONTRIBUIÇÃO DE MELHORIA"}};
    for (const auto& c : codigos)
        s += insercao(QStringLiteral("rectab"), {{"codre", c.codre}, {"nomre", QString::fromUtf8(c.nome)}});
    // Ficha 5 is marked extra "S" and ficha 6 belongs to entity 2, the cases the slot comment says
    // never count.
    const struct {
        int ficha;
        int empresa;
        const char* extra;
        const char* codre;
    } fichas[] = {{1, 1, "N", "1112.02.00.01"}, {2, 1, "N", "1131.05.00.01"}, {3, 1, "N", "1138.01.1.1.01"},
                  {4, 1, "N", "1721.01.02.01"}, {5, 1, "S", "1112.02.00.01"}, {6, 2, "N", "1112.02.00.01"},
                  {7, 1, "N", "1122.01.00.01"}, {8, 1, "N", "1112.02.00.01"}};
    for (const auto& f : fichas)
        s += insercao(QStringLiteral("recdis"),
                      {{"ficha", f.ficha}, {"empresa", f.empresa}, {"extra", f.extra}, {"codre", f.codre}});
    const struct {
        int ficha;
        QDate data;
        const char* valor;
    } lancamentos[] = {{1, dia(3, 5), "100.10"},  {1, dia(3, 20), "-20.05"}, {8, dia(3, 31), "0.01"},
                       {2, dia(3, 10), "300.00"}, {3, dia(3, 11), "45.50"},  {4, dia(3, 12), "99999.99"},
                       {5, dia(3, 13), "777.77"}, {6, dia(3, 14), "888.88"}, {7, dia(4, 1), "55.55"},
                       {1, dia(2, 28), "1000.00"}};
    // Entry numbers run from 1 in array order.
    int nlanc = 0;
    for (const auto& l : lancamentos)
        s += insercao(
            QStringLiteral("receit"),
            {{"nlanc", ++nlanc}, {"ficha", l.ficha}, {"dtlan", l.data}, {"varec", QVariant(l.valor).toDouble()}});
    return s;
}

// entidade 1 matches the city hall's empresa in the fixture.
ContextoAnexo contexto(AmbienteTeste& amb, int mes)
{
    amb.dm().criarPerfil();
    ContextoAnexo c;
    c.db = amb.dm().Conexao;
    c.entidade = 1;
    c.textoEntidade = QStringLiteral("0001-PREFEITURA MUNICIPAL");
    c.mes = mes;
    c.exercicio = amb.dm().cliente().MEXER.toInt();
    // porExercicio compares this flag with the expected classification for each year.
    c.novoEmentario = amb.dm().PCASP_OBJ->getNovoEmentarioReceita();
    return c;
}

} // namespace

class TesteRendasLocais : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The list of codes follows the exercise's revenue classification: in 2017 the old one takes
    // every "113", in 2018 the new one only the listed "113" items. Codes outside the list,
    // other entities, extra-budget lines and other months never count; annulments do.
    void porExercicio_data()
    {
        QTest::addColumn<int>("ano");
        QTest::addColumn<bool>("novo");
        QTest::newRow("2017, lista antiga") << 2017 << false;
        QTest::newRow("2018, lista nova") << 2018 << true;
    }
    void porExercicio()
    {
        QFETCH(int, ano);
        QFETCH(bool, novo);
        AmbienteTeste amb(ano);
        amb.sql(fixture(ano));
        const ContextoAnexo c = contexto(amb, 3);
        QCOMPARE(c.novoEmentario, novo);
        const ResultadoAnexo r = anexoRendasLocais(c);
        // A clean run leaves aviso empty.
        QVERIFY(r.aviso.isEmpty());
        QCOMPARE(r.modelo.titulo, QStringLiteral("QUADRO RENDAS LOCAIS "));
        QCOMPARE(r.modelo.cabecalho, (QList<std::pair<QString, QString>>{
                                         {QStringLiteral("Entidade:"), c.textoEntidade},
                                         {QStringLiteral("Mês:"), QStringLiteral("Março de %1").arg(ano)}}));
        // An empty string from diferencaDoEsperado means the bands match rendas-locais-<ano>.txt.
        const QString diferenca = diferencaDoEsperado(
            QuadroRelatorio(r.modelo).bandas(), QStringLiteral(TRELM_DIR_ESPERADOS "/rendas-locais-%1.txt").arg(ano));
        QVERIFY2(diferenca.isEmpty(), qPrintable(diferenca));
    }

    // A month without collections prints one page: the header, the column titles and a zero total.
    void mesSemLancamentos()
    {
        AmbienteTeste amb;
        amb.sql(fixture(2017));
        // Month 5 has no entries in the fixture, whose dates are all in February, March and April.
        const ResultadoAnexo r = anexoRendasLocais(contexto(amb, 5));
        const std::vector<QStringList> paginas = QuadroRelatorio(r.modelo).paginas();
        QCOMPARE(paginas.size(), size_t(1));
        // mid(1) drops the page line, which holds the page numbering.
        QCOMPARE(paginas[0].mid(1), (QStringList{"Entidade: 0001-PREFEITURA MUNICIPAL", "Mês: Maio de 2017",
                                                 "Código | ESPECIFICAÇÕES | VALOR", "TOTAL |  | 0,00"}));
    }
};

QTEST_MAIN(TesteRendasLocais)
#include "tst_rendas_locais.moc"
