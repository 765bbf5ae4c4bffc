#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// An account of the court's chart whose level codes lead to it through `nivel` levels (0: none
// of them is its own code). A level's code is the account's first 1, 2, 3, 4, 5, 7 or 9 digits
// filled with zeros to nine.
QString conta(const char* balco, const char* tipo, const char* titulo, const char* natureza, const char* marca,
              int nivel)
{
    const QString codigo = QString::fromLatin1(balco);
    QList<std::pair<const char*, QVariant>> colunas{
        {"balco", codigo},
        {"tipo", QString::fromLatin1(tipo)},
        {"titco", titulo ? QVariant(QString::fromUtf8(titulo)) : QVariant()},
        {"d_c", natureza ? QVariant(QString::fromLatin1(natureza)) : QVariant()},
        {"identificador_sup_finan", marca ? QVariant(QString::fromLatin1(marca)) : QVariant()},
    };
    const char* const nomes[] = {"n1", "n2", "n3", "n4", "n5", "n6", "n7"};
    const int digitos[] = {1, 2, 3, 4, 5, 7, 9};
    for (int n = 0; n < nivel; ++n)
        colunas.append({nomes[n], codigo.left(digitos[n]).leftJustified(9, u'0')});
    // A code that none of its levels names: its last level is another code.
    if (nivel == 0)
        colunas.append({"n7", QStringLiteral("000000001")});
    QStringList c, v;
    for (const auto& [nome, valor] : colunas) {
        c << QString::fromLatin1(nome);
        v << (valor.isNull() ? QStringLiteral("null") : u'\'' + valor.toString() + u'\'');
    }
    return QStringLiteral("insert into conpla_tce (") + c.join(u',') + QStringLiteral(") values (") + v.join(u',') +
           QStringLiteral(");\n");
}

// The city hall's units of court types 1 and 4 with budget lines; finance (type 7) has only an
// extra-budget line, and the council's budget line is on it too.
const char* const kUnidades = R"(
    update tabunidade set codtce = 1 where codlo = 1;
    update tabunidade set codtce = 4 where codlo = 2;
    update tabunidade set codtce = 7 where codlo = 5;
    insert into desdis (ficha, empresa, codlo, extra) values (1, 1, 1, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (2, 1, 2, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (3, 1, 2, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (4, 1, 5, 'S');
    insert into desdis (ficha, empresa, codlo, extra) values (5, 2, 5, 'N');
)";

// A small chart: a synthetic class, a level-6 bank account whose title holds a line break, a
// class-1 account both financial and permanent, an account without title and nature, a
// synthetic account of class 2, a class-3 account, a synthetic account of class 5 and an
// account that none of its levels names.
QString plano()
{
    return conta("100000000", "S", "ATIVO", nullptr, nullptr, 1) +
           conta("111110200", "A", "BANCOS CONTA \r\nMOVIMENTO", "D", "F", 6) +
           conta("123110302", "A", "MÁQUINAS E EQUIPAMENTOS", "D", "X", 7) +
           conta("211110101", "A", nullptr, nullptr, "P", 7) +
           conta("218000000", "S", "DEMAIS OBRIGAÇÕES A CURTO PRAZO", "C", "F", 3) +
           conta("311110101", "A", "VENCIMENTOS E SALÁRIOS", "D", "F", 7) +
           conta("500000000", "S", "CONTROLES DA APROVAÇÃO", nullptr, nullptr, 1) +
           conta("999999999", "A", "SEM NÍVEL", "C", "F", 0);
}

// A record 12 of the unit type: account, IndCalcSubFinan, parent, level, title, nature, kind,
// the nine digits again, indCalcSupFinanPCASP.
QString pct12(const char* tipo, const char* balco, const char* subFinan, const char* superior, const char* nivel,
              const char* titulo, const char* natureza, const char* tipoConta, const char* pcasp, int linha)
{
    return QStringLiteral("12") + QLatin1StringView(tipo) + QString::fromLatin1(balco).leftJustified(30, u'0') +
           QLatin1StringView(subFinan) + QString::fromLatin1(superior).leftJustified(30, u'0') +
           QLatin1StringView(nivel) + s(QString::fromUtf8(titulo), 100) + s(QString::fromLatin1(natureza), 1) +
           QLatin1StringView(tipoConta) + QString::fromLatin1(balco).leftJustified(9, u'0') + QLatin1StringView(pcasp) +
           seq(linha);
}

// A unit type's record 10, its seven records 11 and its records 12, from line `linha` on.
QStringList estrutura(const char* tipo, int linha)
{
    QStringList l{QStringLiteral("10") + QLatin1StringView(tipo) + "0" + brancos(174) + seq(linha++)};
    for (int nivel = 1; nivel <= 7; ++nivel)
        l << QStringLiteral("11") + QLatin1StringView(tipo) + n(nivel, 2) + (nivel <= 5 ? "01" : "02") + brancos(171) +
                 seq(linha++);
    const struct {
        const char* balco;
        const char* subFinan;
        const char* superior;
        const char* nivel;
        const char* titulo;
        const char* natureza;
        const char* tipoConta;
        const char* pcasp;
    } contas[] = {
        {"100000000", "0", "0", "01", "ATIVO", "D", "S", "0"},
        {"111110200", "1", "111110000", "06", "BANCOS CONTA MOVIMENTO", "D", "A", "1"},
        {"123110302", "1", "123110300", "07", "MÁQUINAS E EQUIPAMENTOS", "D", "A", "1"},
        {"123110302", "2", "123110300", "07", "MÁQUINAS E EQUIPAMENTOS", "D", "A", "2"},
        {"211110101", "2", "211110100", "07", "", "", "A", "2"},
        {"218000000", "0", "210000000", "03", "DEMAIS OBRIGAÇÕES A CURTO PRAZO", "C", "S", "1"},
        {"311110101", "0", "311110100", "07", "VENCIMENTOS E SALÁRIOS", "D", "A", "0"},
        {"500000000", "0", "0", "01", "CONTROLES DA APROVAÇÃO", "D", "S", "0"},
        {"999999999", "1", "0", "00", "SEM NÍVEL", "C", "A", "1"},
    };
    for (const auto& c : contas)
        l << pct12(tipo, c.balco, c.subFinan, c.superior, c.nivel, c.titulo, c.natureza, c.tipoConta, c.pcasp, linha++);
    return l;
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, const char* mes = "01", int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QString::fromLatin1(mes), entidade);
}

} // namespace

class TestePlanoContas : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kUnidades) + plano());
    }

    // January: each unit type of the entity's budget, in order, followed by the chart's levels and
    // every account with its level, parent, nature and indicators.
    void pctJaneiro()
    {
        const ArquivoGerado r = gerar(*m_amb, "PCT");
        QCOMPARE(r.nome, QStringLiteral("PCT0117.txt"));
        const QStringList tipo1 = estrutura("01", 1);
        QCOMPARE(r.linhas, tipo1 + estrutura("04", int(tipo1.size()) + 1) + QStringList{trailer(185, 35)});
        QVERIFY(r.log.empty());
    }

    // The chart goes with January's files only.
    void pctFevereiro()
    {
        const ArquivoGerado r = gerar(*m_amb, "PCT", "02");
        QCOMPARE(r.linhas, QStringList{trailer(185, 1)});
    }

    // A code longer than its field makes the record longer, which is logged; the file goes on.
    void pctContaLonga()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kUnidades) +
                conta("1111102011", "A", "CONTA LONGA", "D", "F", 0) +
                conta("500000000", "S", "CONTROLES", "D", nullptr, 1));
        const ArquivoGerado r = gerar(amb, "PCT");
        QCOMPARE(r.linhas[8].size(), 186);
        QCOMPARE(r.linhas[9].size(), 185);
        QCOMPARE(r.codigosLog(), (QStringList{"R.0001", "R.0001"}));
        QCOMPARE(r.linhas.last(), trailer(185, 21));
    }

    // The projection goes when the installation's main entity is of court organ type 08 (an
    // autarchy, kind 9), whatever entity the run is for, with that entity's court code; for a
    // main entity of any other type the file holds its trailer alone.
    void par_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("autarquia") << 9
                                   << QStringList{QStringLiteral("10") + "07" + "2018" + v("1500000,00") +
                                                      v("1400000,00") + v("100000,00") + seq(1),
                                                  QStringLiteral("10") + "07" + "2019" + v("1600000,50") +
                                                      v("1650000,00") + v("-49999,50") + seq(2),
                                                  trailer(53, 3)};
        QTest::newRow("prefeitura") << 1 << QStringList{trailer(53, 1)};
    }
    void par()
    {
        QFETCH(int, tipo);
        QFETCH(QStringList, linhas);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste) +
                QStringLiteral("insert into tabempresa (empresa, nome, tipo, codaudesp) values (3, 'INSTITUTO', %1, "
                               "'07');\n")
                    .arg(tipo) +
                QStringLiteral(R"(
                    update cadcli set empresa = 3;
                    insert into ldo_projecao (exer, repre, depre, rspre) values (2019, 1600000.50, 1650000, -49999.50);
                    insert into ldo_projecao (exer, repre, depre, rspre) values (2018, 1500000, 1400000, 100000);
                )"));
        const ArquivoGerado r = gerar(amb, "PAR", "03", 1);
        QCOMPARE(r.nome, QStringLiteral("PAR0317.txt"));
        QCOMPARE(r.linhas, linhas);
        QVERIFY(r.log.empty());
    }

    // Files of the trailer alone, every month.
    void somenteTrailer_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("largura");
        QTest::newRow("AAL") << "AAL"
                             << "AAL0317.txt" << 279;
        QTest::newRow("DMR") << "DMR"
                             << "DMR0317.txt" << 27;
    }
    void somenteTrailer()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(int, largura);
        const ArquivoGerado r = gerar(*m_amb, codigo.toLatin1().constData(), "03");
        QCOMPARE(r.nome, nome);
        QCOMPARE(r.linhas, QStringList{QStringLiteral("99") + brancos(largura) + QStringLiteral("000001")});
    }
};

QTEST_GUILESS_MAIN(TestePlanoContas)
#include "tst_plano_contas.moc"
