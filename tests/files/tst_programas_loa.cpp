/*
 * Tests the LOA programme (PRO) and action (AMP) files, and the ppa_lista_acoes query that picks
 * which plan actions count. Each test builds its own AmbienteTeste and loads kBase's city hall,
 * education unit, programmes and product registers. It then adds actions and their allocations
 * with acao and valores before generating a file through gerarLOA. Expected records are built
 * field by field and compared whole, and log entries are checked by code, record line, message and
 * suggested solution.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The city hall with its education unit, two programmes and two actions' registers.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (3, '02', '03', '001', 'EDUCAÇÃO', '03');
    insert into tabprograma (programa, nome, tipo, objetivo, publico)
        values ('0003', 'EDUCAÇÃO DE QUALIDADE', 'P', 'AMPLIAR O ACESSO À EDUCAÇÃO BÁSICA', 'ALUNOS DA REDE MUNICIPAL');
    insert into tabprograma (programa, nome, tipo, objetivo, publico)
        values ('0004', 'GESTÃO ADMINISTRATIVA', 'A', '   ', null);
    insert into tabprojativ (projativ, nome, indicador, codcadunimedida) values ('1001', 'ESCOLAS', 'ESCOLA CONSTRUÍDA', 5);
    insert into tabprojativ (projativ, nome, indicador, codcadunimedida) values ('2005', 'ENSINO', ' ', null);
)";

// A plan action of the city hall's education unit, valid from `inicio` to `fim` ("null" for open).
QString acao(int id, const char* programa, const char* projativ, const char* esfera, const char* descricao,
             const char* inicio = "'2014-01-01'", const char* fim = "null")
{
    // The placeholders are filled in order. The single-argument arg puts the id in %1, then the
    // multi-argument call fills %2 to %7. A null sphere becomes SQL null and any other sphere is
    // quoted. inicio and fim are pasted as given, so callers pass quoted dates or the word null.
    return QStringLiteral("insert into ppa_acoes (id, empresa, poder, orgao, unidade, descricao, programa, funcao, "
                          "subfuncao, projativ, esfera, inicio, fim) values (%1, 1, '02', '03', '001', '%2', '%3', "
                          "'12', '361', '%4', %5, %6, %7);")
        .arg(id)
        .arg(QString::fromUtf8(descricao), QLatin1StringView(programa), QLatin1StringView(projativ),
             esfera ? QStringLiteral("'%1'").arg(QLatin1StringView(esfera)) : QStringLiteral("null"),
             QLatin1StringView(inicio), QLatin1StringView(fim));
}

// One allocation of an action: its four targets and its four amounts.
QString valores(int id, int acao, const char* metas, const char* anos)
{
    // Both lists are inserted raw, so each must hold four comma-separated SQL numbers, such as "1,
    // 2, 3, 4". Every allocation gets source group 1 and code 01.
    return QStringLiteral("insert into ppa_acoes_valores (id, acao, fongrupo, foncodigo, meta1, meta2, meta3, meta4, "
                          "ano1, ano2, ano3, ano4) values (%1, %2, '1', '01', %3, %4);")
        .arg(id)
        .arg(acao)
        .arg(QLatin1StringView(metas), QLatin1StringView(anos));
}

ArquivoGerado gerarLOA(AmbienteTeste& amb, const char* codigo)
{
    // LOA files take no month, which is why the expected names hold only the exercise's two
    // digits, as in PRO17.txt. Entity 1 is kBase's city hall.
    return gerarArquivo(amb, QStringLiteral("LOA"), QString::fromLatin1(codigo), {}, 1);
}

QString anos(const char* a1, const char* a2, const char* a3, const char* a4)
{
    // Four yearly amounts, each in a 15-wide field, in the order the records carry them.
    return v(QLatin1StringView(a1), 15) + v(QLatin1StringView(a2), 15) + v(QLatin1StringView(a3), 15) +
           v(QLatin1StringView(a4), 15);
}

} // namespace

// Every slot creates a local environment, so nothing one test inserts reaches another.
class TesteProgramasLOA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The actions valid on the exercise's first day: valid from that day or until it, not one
    // that ended before or begins after.
    void acoesValidas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Action 2 ends on 2017-01-01 and action 4 starts on it, which brackets the boundary.
        // Action 3 ends one day before, action 5 starts one day after, and action 6 has open dates
        // but no allocation.
        amb.sql(acao(1, "0003", "1001", "1", "ABERTA") + valores(1, 1, "1, 1, 1, 1", "1, 1, 1, 1") +
                acao(2, "0003", "1002", "1", "ATÉ O PRIMEIRO DIA", "'2014-01-01'", "'2017-01-01'") +
                valores(2, 2, "1, 1, 1, 1", "1, 1, 1, 1") +
                acao(3, "0003", "1003", "1", "ENCERRADA", "'2014-01-01'", "'2016-12-31'") +
                valores(3, 3, "1, 1, 1, 1", "1, 1, 1, 1") +
                acao(4, "0003", "1004", "1", "DESDE O PRIMEIRO DIA", "'2017-01-01'") +
                valores(4, 4, "1, 1, 1, 1", "1, 1, 1, 1") + acao(5, "0003", "1005", "1", "FUTURA", "'2017-01-02'") +
                valores(5, 5, "1, 1, 1, 1", "1, 1, 1, 1") + acao(6, "0003", "1006", "1", "SEM VALORES"));
        ConjuntoDados cds;
        // The query is read directly, with no file generated, using the exercise's first day as
        // its date.
        cds.abrir(amb.dm().Conexao,
                  QStringLiteral("select projativ, nomeprograma from ppa_lista_acoes('A', ?) order by projativ"),
                  QVariantList{QDate(2017, 1, 1)});
        QStringList acoes;
        // Product codes are collected in the query's projativ order.
        for (const Linha l : cds)
            acoes << l["projativ"].texto();
        // 1006 is left out although its dates fit, so an action with no allocation is not listed.
        QCOMPARE(acoes, (QStringList{"1001", "1002", "1004"}));
        // Row 0 is 1001, so its programme name comes from programme 0003's register.
        QCOMPARE(cds[0]["nomeprograma"].texto(), QStringLiteral("EDUCAÇÃO DE QUALIDADE"));
    }

    // Each programme with the amounts of all its actions' allocations; a blank objective and a
    // programme the register lacks are written and logged.
    void programas()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Worked sums for programme 0003 in the first year: action 1's two allocations give 100 +
        // 50.25, and action 2 adds 10, for 160.25. The later years give 200+50+20=270, then 380
        // and 490. Action 5 ended in 2016, so its 1000 per year is not counted.
        amb.sql(acao(1, "0003", "1001", "1", "CONSTRUÇÃO DE ESCOLAS") +
                valores(1, 1, "1, 2, 3, 4", "100.00, 200.00, 300.00, 400.00") +
                valores(2, 1, "0, 0, 0, 0", "50.25, 50, 50, 50") + acao(2, "0003", "2005", "1", "ENSINO") +
                valores(3, 2, "10, 10, 10, 10", "10, 20, 30, 40") + acao(3, "0004", "2001", "1", "ADMINISTRAÇÃO") +
                valores(4, 3, "1, 1, 1, 1", "5, 5, 5, 5") + acao(4, "0009", "2002", "1", "SEM PROGRAMA") +
                valores(5, 4, "1, 1, 1, 1", "7, 7, 7, 7") +
                acao(5, "0003", "1003", "1", "ENCERRADA", "'2014-01-01'", "'2016-12-31'") +
                valores(6, 5, "1, 1, 1, 1", "1000, 1000, 1000, 1000"));
        const ArquivoGerado r = gerarLOA(amb, "PRO");
        QCOMPARE(r.nome, QStringLiteral("PRO17.txt"));
        // Kind P is written as 1 and kind A as 2. Programme 0009, absent from the register, gets a
        // blank name and objective and also 2.
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + "0003" + "1" + s(QStringLiteral("EDUCAÇÃO DE QUALIDADE"), 50) +
                                   s(QStringLiteral("AMPLIAR O ACESSO À EDUCAÇÃO BÁSICA"), 300) +
                                   anos("160,25", "270,00", "380,00", "490,00") + seq(1),
                               QStringLiteral("10") + "0004" + "2" + s(QStringLiteral("GESTÃO ADMINISTRATIVA"), 50) +
                                   brancos(300) + anos("5,00", "5,00", "5,00", "5,00") + seq(2),
                               QStringLiteral("10") + "0009" + "2" + brancos(50) + brancos(300) +
                                   anos("7,00", "7,00", "7,00", "7,00") + seq(3),
                               trailer(423, 4),
                           }));
        // One L.0016 is logged for 0004, whose objective is only spaces, and one for 0009. Each
        // entry's linha is the record's position in the file, 2 and 3.
        QCOMPARE(r.codigosLog(), (QStringList{"L.0016", "L.0016"}));
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.linha, 2);
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.descricao, QStringLiteral("Objetivo do Programa Inválido"));
        QCOMPARE(e.problema, QStringLiteral("O campo \"Objetivo\" do Programa 0004 não pode ser vazio"));
        QCOMPARE(e.solucao, QStringLiteral("Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - "
                                           "Programas\" e informe"));
        QCOMPARE(r.log[1].linha, 3);
        QCOMPARE(r.log[1].problema, QStringLiteral("O campo \"Objetivo\" do Programa 0009 não pode ser vazio"));
    }

    // An action with its programme's public, its product and unit of measure, its targets and
    // amounts summed over its allocations.
    void acaoCompleta()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // The second allocation's 0.5 target makes the first year's target 1.50, so summed targets
        // keep their decimals. The amounts add 50 to each year.
        amb.sql(acao(1, "0003", "1001", "1", "CONSTRUÇÃO E AMPLIAÇÃO DE ESCOLAS DA REDE MUNICIPAL DE ENSINO") +
                valores(1, 1, "1, 2, 3, 4", "100.00, 200.00, 300.00, 400.00") +
                valores(2, 1, "0.5, 0, 0, 0", "50, 50, 50, 50"));
        const ArquivoGerado r = gerarLOA(amb, "AMP");
        QCOMPARE(r.nome, QStringLiteral("AMP17.txt"));
        const QString descricao = QStringLiteral("CONSTRUÇÃO E AMPLIAÇÃO DE ESCOLAS DA REDE MUNICIPAL DE ENSINO");
        // The description fills a 200-wide field and then a 60-wide one. 05 is the product's unit
        // of measure 5 in two digits.
        QCOMPARE(r.linhas,
                 (QStringList{
                     QStringLiteral("10") + "0003" + "01" + "03" + "12" + "361" + "1" + "001" + "1" +
                         s(descricao, 200) + s(QStringLiteral("ALUNOS DA REDE MUNICIPAL"), 100) +
                         s(QStringLiteral("ESCOLA CONSTRUÍDA"), 100) + s(descricao, 60) + "05" +
                         anos("1,50", "2,00", "3,00", "4,00") + anos("150,00", "250,00", "350,00", "450,00") + seq(1),
                     trailer(608, 2),
                 }));
        // A fully registered action logs nothing.
        QVERIFY(r.log.empty());
    }

    // An action without sphere, whose programme has no public and whose product has neither
    // indicator nor unit of measure, or is not registered at all: written, each empty value logged.
    void acaoIncompleta_data()
    {
        QTest::addColumn<QString>("projativ");
        // 2005 is registered with a blank indicator and no unit of measure, while 2099 has no
        // register at all. Both must produce the same record shape and the same log.
        QTest::newRow("ação registrada sem indicador") << "2005";
        QTest::newRow("ação sem registro") << "2099";
    }
    void acaoIncompleta()
    {
        QFETCH(QString, projativ);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        const QByteArray p = projativ.toLatin1();
        // The sphere is null, and programme 0004 has a blank objective and a null public.
        amb.sql(acao(1, "0004", p.constData(), nullptr, "ADMINISTRAÇÃO GERAL") +
                valores(1, 1, "1, 1, 1, 1", "10, 10, 10, 10"));
        const ArquivoGerado r = gerarLOA(amb, "AMP");
        QCOMPARE(r.linhas.size(), 2);
        // A missing sphere is written as 0. The literal 2 matches the first digit of both rows'
        // product codes, and mid(1) supplies the remaining three.
        QCOMPARE(r.linhas[0].left(20),
                 QStringLiteral("10") + "0004" + "01" + "03" + "12" + "361" + "2" + projativ.mid(1) + "0");
        // Empty values still leave the record at its full width of 608.
        QCOMPARE(r.linhas[0].size(), 608);
        // Here the objective is logged as L.0017, not the L.0016 of the PRO file, and its solution
        // names a different menu. The indicator and the unit of measure share L.0019.
        QCOMPARE(r.codigosLog(), (QStringList{"L.0017", "L.0018", "L.0019", "L.0019"}));
        const QString acaoTexto = QStringLiteral(" nroProjativ ") + projativ;
        const struct {
            const char* descricao;
            QString problema;
            const char* solucao;
        } esperados[] = {
            {"Objetivo do Programa Inválido",
             QStringLiteral("O campo \"Objetivo\" do Programa 0004 não pode ser vazio"),
             "Entre no \"Módulo PPA e clique no menu PPA > 03 - Programas\" e informe"},
            {"Público Alvo do Programa Inválido",
             QStringLiteral("O campo \"Público Alvo\" do Programa 0004 não pode ser vazio"),
             "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 05 - Programas\" e informe"},
            {"Indicador da Ação Inválido",
             QStringLiteral("O campo \"Indicador da Ação (Produto)\" do Programa 0004") + acaoTexto +
                 QStringLiteral(" não pode ser vazio"),
             "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial\" "
             "e informe"},
            {"Unidade de Medida do Indicador da Ação Inválido",
             QStringLiteral("O campo \"Unidade de Medida do Indicador da Ação (Produto)\" do Programa 0004") +
                 acaoTexto + QStringLiteral(" não pode ser vazio"),
             "Entre no \"Módulo PPA e clique no menu Tabelas Auxiliares > 06 - Projeto/Atividade/Operação Especial\" "
             "e informe"},
        };
        for (int i = 0; i < 4; ++i) {
            const EntradaLog& e = r.log[i];
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.linha, 1);
            QCOMPARE(e.descricao, QString::fromUtf8(esperados[i].descricao));
            QCOMPARE(e.problema, esperados[i].problema);
            QCOMPARE(e.solucao, QString::fromUtf8(esperados[i].solucao));
        }
    }
};

QTEST_GUILESS_MAIN(TesteProgramasLOA)
#include "tst_programas_loa.moc"
