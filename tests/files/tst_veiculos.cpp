#include "campos_teste.h"
#include "erros.h"
#include "excecoes.h"
#include "gerador_teste.h"
#include "instalacao.h"
#include "traducao_erros.h"

#include <QTest>

namespace {

// The city hall's fleet and stock. Its units sit in power 02: the cabinet (organ 01, court 01),
// the administration (02, court 02) and finance (05, whose unit is "00", court 05). Cost centres:
//   1   the garage, in the administration
//   2   the cabinet
//   3   finance, without a unit (read as "00")
//   5   the council's, carrying the school bus's plate
//   10  the city hall's, carrying the school bus's plate, in the cabinet
// Vehicles: 1 the school bus (its asset the council's, its title no rule knows: the type decides),
// 2 a backhoe measured in hours (its asset's title a machine's), 3 a car with no requisition in
// March.
const char* const kFrota = R"(
    update tabunidade set poder = '02', orgao = '01', unidade = '001' where codlo = 1;
    update tabunidade set poder = '02', orgao = '02', unidade = '001' where codlo = 2;
    update tabunidade set poder = '02', orgao = '05', unidade = '00' where codlo = 5;
    insert into conpla_tce (balco, tipo, titco) values ('123110302', 'A', 'MÁQUINAS DE TRAÇÃO MECÂNICA');
    insert into conpla_tce (balco, tipo, titco) values ('123110399', 'A', 'OUTROS BENS MÓVEIS');
    insert into pt_cadpat (codigo_pat, empresa_pat, codigo_cpl_pat) values (1, 2, '123110399');
    insert into pt_cadpat (codigo_pat, empresa_pat, codigo_cpl_pat) values (2, 1, '123110302');
    insert into veiculo_tipo (codigo_tip, descricao_tip) values (1, 'Veículo de passeio');
    insert into veiculo_tipo (codigo_tip, descricao_tip) values (2, 'ÔNIBUS');
    insert into veiculo_tipo (codigo_tip, descricao_tip) values (3, 'Retro escavadeira');
    insert into veiculo (sequencia, modelo, ano, placa, chassi, vinculo, horimetro, kminicial, kmatual,
                         codigo_bem_par, codigo_tipo_vei)
        values (1, 'ÔNIBUS VOLARE', 2015, 'ONI1A23', '9BD123', 'PRÓPRIO', 'N', 1000, 5000, 1, 2);
    insert into veiculo (sequencia, modelo, ano, placa, chassi, vinculo, horimetro, kminicial, kmatual,
                         codigo_bem_par, codigo_tipo_vei)
        values (2, 'RETROESCAVADEIRA', 2012, 'MAQ0001', 'JCB77', ' CEDIDO ', 'S', 300, 900, 2, 3);
    insert into veiculo (sequencia, modelo, ano, placa, chassi, vinculo, horimetro, kminicial, kmatual,
                         codigo_bem_par, codigo_tipo_vei)
        values (3, 'GOL 1.0', 2019, 'GOL3C45', 'ZZZ', 'LOCADO', 'N', 20000, 25000, null, 1);
    insert into cadest (cadpro, disc1, tipopro, tipocomb) values ('001.001.001', 'GASOLINA COMUM', 'C', 'G');
    insert into cadest (cadpro, disc1, tipopro, tipocomb) values ('001.001.002', 'ÓLEO DIESEL S10', 'C', 'D');
    insert into cadest (cadpro, disc1, tipopro, tipocomb) values ('001.001.003', 'ETANOL', 'C', 'A');
    insert into cadest (cadpro, disc1, tipopro) values ('001.002.001', 'ÓLEO 15W40', 'L');
    insert into cadest (cadpro, disc1, tipopro) values ('001.002.002', 'GRAXA', 'L');
    insert into cadest (cadpro, disc1, tipopro) values ('002.001.001', 'PAPEL A4', 'M');
    insert into centrocusto (codccusto, empresa, descr, poder, orgao, unidade, placa)
        values (1, 1, 'GARAGEM', '02', '02', '001', null);
    insert into centrocusto (codccusto, empresa, descr, poder, orgao, unidade, placa)
        values (2, 1, 'GABINETE', '02', '01', '001', null);
    insert into centrocusto (codccusto, empresa, descr, poder, orgao, unidade, placa)
        values (3, 1, 'FINANÇAS', '02', '05', null, null);
    insert into centrocusto (codccusto, empresa, descr, poder, orgao, unidade, placa)
        values (5, 2, 'CÂMARA', '02', '02', '001', 'ONI1A23');
    insert into centrocusto (codccusto, empresa, descr, poder, orgao, unidade, placa)
        values (10, 1, 'TRANSPORTE ESCOLAR', '02', '01', '001', 'ONI1A23');
)";

// A requisition and its items: (product, quantity, cost centre, plate, odometer).
struct Item {
    const char* cadpro;
    const char* quantidade;
    int centro;
    const char* placa;
    int km;
    int empresa = 1;
};

QString requisicao(int id, const char* data, const char* entrada, const char* saida, std::initializer_list<Item> itens)
{
    QString sql = insercao(QStringLiteral("requi"), {{"id_requi", id},
                                                     {"dtpag", QString::fromLatin1(data)},
                                                     {"entr", QString::fromLatin1(entrada)},
                                                     {"said", QString::fromLatin1(saida)}});
    int n = 0;
    for (const Item& i : itens)
        sql += insercao(QStringLiteral("icadreq"),
                        {{"id_requi", id},
                         {"item", ++n},
                         {"cadpro", QString::fromLatin1(i.cadpro)},
                         {"quan2", QString::fromLatin1(i.quantidade).toDouble()},
                         {"empresa", i.empresa},
                         {"codccusto", i.centro},
                         {"placa", i.placa ? QVariant(QString::fromLatin1(i.placa)) : QVariant()},
                         {"km", i.km ? QVariant(i.km) : QVariant()}});
    return sql;
}

const char* const kDiesel = "001.001.002";
const char* const kGasolina = "001.001.001";
const char* const kEtanol = "001.001.003";
const char* const kOleo = "001.002.001";
const char* const kGraxa = "001.002.002";
const char* const kPapel = "002.001.001";

// The year's requisitions. Purchases fill the stock; the bus and the backhoe use it in March,
// one of the bus's requisitions being bought and used at once; a council's item with the bus's
// plate, paper for the bus and April's and December's requisitions are not March's consumption.
QString requisicoes()
{
    return requisicao(
               8, "2017-01-05", "S", "N",
               {{kDiesel, "1000", 1, nullptr, 0}, {kGasolina, "100", 1, nullptr, 0}, {kOleo, "20", 1, nullptr, 0}}) +
           requisicao(9, "2017-01-20", "N", "S", {{kDiesel, "50", 10, "ONI1A23", 2000}}) +
           requisicao(10, "2017-01-21", "N", "S", {{kGasolina, "60", 2, "GOL3C45", 21000}}) +
           requisicao(1, "2017-02-10", "N", "S",
                      {{kDiesel, "40", 10, "ONI1A23", 4100}, {kDiesel, "60", 10, "ONI1A23", 4300}}) +
           requisicao(11, "2017-02-15", "S", "N", {{kGraxa, "2000", 1, nullptr, 0}}) +
           requisicao(6, "2017-03-01", "S", "N", {{kDiesel, "5000", 1, nullptr, 0}, {kPapel, "10", 1, nullptr, 0}}) +
           requisicao(2, "2017-03-05", "N", "S",
                      {{kDiesel, "30", 10, "ONI1A23", 4400}, {kPapel, "1", 10, "ONI1A23", 9000}}) +
           requisicao(3, "2017-03-20", "N", "S",
                      {{kDiesel, "100.25", 10, "ONI1A23", 4650}, {kOleo, "2.4", 10, "ONI1A23", 4650}}) +
           requisicao(4, "2017-03-25", "S", "S", {{kDiesel, "12.5", 10, "ONI1A23", 4700}}) +
           requisicao(7, "2017-03-28", "N", "S", {{kDiesel, "40", 1, "ONI1A23", 4800}}) +
           requisicao(5, "2017-03-12", "N", "S", {{kGraxa, "1234.56", 3, "MAQ0001", 950}}) +
           requisicao(12, "2017-03-15", "N", "S", {{kDiesel, "70", 5, "ONI1A23", 99000, 2}}) +
           requisicao(13, "2017-04-03", "N", "S", {{kGasolina, "20", 2, "GOL3C45", 22000}}) +
           requisicao(14, "2017-05-10", "S", "N", {{kEtanol, "300", 1, nullptr, 0}}) +
           requisicao(15, "2017-12-31", "S", "N", {{kDiesel, "10", 1, nullptr, 0}});
}

// The budget lines (services of the administration, an extra-budget line, the council's) and the
// commitments of element 30: fuel (01), fuel for other ends (03), stationery (16), an annulment,
// April's, the extra-budget line's and the council's.
const char* const kEmpenhos = R"(
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ)
        values (1, 1, 2, 'N', '0002', '04', '122', '2004');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ)
        values (2, 1, 2, 'S', '0002', '04', '122', '2004');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ)
        values (3, 2, 1, 'N', '0006', '01', '031', '2009');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec)
        values (1, 1, 15, '2017-03-10', 500, '3', '3', '90', '30', '01', '3.3.90.30.01');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec)
        values (2, 1, 7, '2017-03-02', 80, '3', '3', '90', '30', '03', '3.3.90.30.03');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec)
        values (3, 1, 9, '2017-03-03', 90, '3', '3', '90', '30', '16', '3.3.90.30.16');
    insert into despes (pkemp, pkempa, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro,
                        catec)
        values (4, 1, 1, 15, '2017-03-11', -100, '3', '3', '90', '30', '01', '3.3.90.30.01');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec)
        values (5, 1, 20, '2017-04-01', 70, '3', '3', '90', '30', '01', '3.3.90.30.01');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec)
        values (6, 2, 21, '2017-03-01', 60, '3', '3', '90', '30', '02', '3.3.90.30.02');
    insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro, catec)
        values (7, 3, 22, '2017-03-01', 50, '3', '3', '90', '30', '01', '3.3.90.30.01');
)";

// The fuel commitments as both files write them, but for their filler.
const QString kEmpenho7 =
    QStringLiteral("20") + "0002" + "01" + "02" + "04" + "122" + "2" + "004" + "339030" + "03" + "000007" + "02032017";
const QString kEmpenho15 =
    QStringLiteral("20") + "0002" + "01" + "02" + "04" + "122" + "2" + "004" + "339030" + "01" + "000015" + "10032017";

// CVC's records: a vehicle, and what it used (kind, sub-type, origin, organ and unit of the cost
// centre, quantity).
QString cvc10(const char* unidade, int veiculo, const QString& descricao, const char* tipo, const QString& placa,
              const char* ano, const QString& chassi, const char* situacao, const char* deslocamento, int inicial,
              int final, int linha)
{
    return QStringLiteral("10") + "01" + QLatin1StringView(unidade) + n(veiculo, 10) + s(descricao, 100) +
           QLatin1StringView(tipo) + s(descricao, 50) + QLatin1StringView(ano) + s(placa, 8) + s(chassi, 30) +
           s(chassi, 20) + QLatin1StringView(situacao) + QLatin1StringView(deslocamento) + n(inicial, 6) + n(final, 6) +
           "0" + "000000" + "0" + seq(linha);
}

QString cvc11(const char* unidade, int veiculo, const char* combustivel, const char* origem, const char* lotacao,
              int quantidade, int linha)
{
    return QStringLiteral("11") + "01" + QLatin1StringView(unidade) + n(veiculo, 10) + QLatin1StringView(combustivel) +
           QLatin1StringView(origem) + QLatin1StringView(lotacao) + n(quantidade, 5) + brancos(226) + seq(linha);
}

QString onibus(const char* unidade, int inicial, int final, int linha)
{
    return cvc10(unidade, 1, QStringLiteral("ÔNIBUS VOLARE"), "0303", QStringLiteral("ONI1A23"), "2015",
                 QStringLiteral("9BD123"), "01", "01", inicial, final, linha);
}

// ECL's record 10: the kind, then the stock at the start, purchases, donations in, consumption,
// donations out and the stock at the end.
QString ecl10(const char* combustivel, qint64 inicial, qint64 entradas, qint64 saidas, qint64 final, int linha)
{
    return QStringLiteral("10") + "01" + "01" + QLatin1StringView(combustivel) + n(inicial, 10) + n(entradas, 10) +
           n(0, 10) + n(saidas, 10) + n(0, 10) + n(final, 10) + seq(linha);
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, const char* mes = "03")
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QString::fromLatin1(mes), 1);
}

} // namespace

class TesteVeiculos : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kFrota) + requisicoes() +
                   QString::fromUtf8(kEmpenhos));
    }

    // March: the bus, with the highest odometers of February and March, once under the unit of
    // the cost centre that carries its plate and once under the garage's, where one requisition
    // placed it; what it used by kind and origin, the quantities in whole units; the backhoe, its
    // hours and its grease; the car that was not fuelled is absent. The bus's asset is the
    // council's, whose cost centre with the bus's plate has a lower number than the city hall's:
    // only the city hall's cost centres place the city hall's items, so its consumption stays
    // under its records 10. Then the fuel commitments.
    void cvcMarco()
    {
        const ArquivoGerado r = gerar(*m_amb, "CVC");
        QCOMPARE(r.nome, QStringLiteral("CVC0317.txt"));
        QCOMPARE(r.linhas, (QStringList{
                               onibus("01", 4300, 4800, 1),
                               cvc11("01", 1, "0104", "1", "0101", 130, 2),
                               cvc11("01", 1, "0104", "2", "0101", 13, 3),
                               cvc11("01", 1, "0201", "1", "0101", 2, 4),
                               onibus("02", 4300, 4800, 5),
                               cvc11("02", 1, "0104", "1", "0102", 40, 6),
                               cvc10("05", 2, QStringLiteral("RETROESCAVADEIRA"), "0401", QStringLiteral("MAQ0001"),
                                     "2012", QStringLiteral("JCB77"), "03", "02", 300, 950, 7),
                               cvc11("05", 2, "0202", "1", "0105", 1235, 8),
                               kEmpenho7 + brancos(215) + seq(9),
                               kEmpenho15 + brancos(215) + seq(10),
                               trailer(262, 11),
                           }));
        QVERIFY(r.log.empty());
    }

    // In January nothing precedes the month: the odometer at the start is the vehicle's own.
    void cvcJaneiro()
    {
        const ArquivoGerado r = gerar(*m_amb, "CVC", "01");
        QCOMPARE(r.linhas.mid(0, 2),
                 (QStringList{onibus("01", 1000, 2000, 1), cvc11("01", 1, "0104", "1", "0101", 50, 2)}));
        QCOMPARE(r.linhas[2], cvc10("01", 3, QStringLiteral("GOL 1.0"), "0301", QStringLiteral("GOL3C45"), "2019",
                                    QStringLiteral("ZZZ"), "02", "01", 20000, 21000, 3));
    }

    // The odometers are the highest of the plate in the month before and in the month, bounded by
    // their first and last days (the last of February and the first of March each count for their
    // own month only; January's last day, the year before's December and April not at all); a
    // month with no odometer recorded leaves the vehicle's own; two vehicles sharing a plate both
    // read the plate's.
    void odometrosDosMeses_data()
    {
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QStringList>("linhas");
        const QString micro = QStringLiteral("MICRO ÔNIBUS");
        const QString placa = QStringLiteral("ONI1A23");
        QTest::newRow("março") << "03"
                               << QStringList{onibus("01", 4100, 4250, 1),
                                              cvc11("01", 1, "0104", "1", "0101", 55, 2),
                                              cvc10("05", 2, QStringLiteral("RETROESCAVADEIRA"), "0401",
                                                    QStringLiteral("MAQ0001"), "2012", QStringLiteral("JCB77"), "03",
                                                    "02", 300, 900, 3),
                                              cvc11("05", 2, "0202", "1", "0105", 3, 4),
                                              cvc10("01", 4, micro, "0303", placa, "2016", QStringLiteral("XYZ9"), "02",
                                                    "01", 4100, 4250, 5),
                                              cvc11("01", 4, "0104", "1", "0101", 55, 6),
                                              trailer(262, 7)};
        QTest::newRow("janeiro") << "01"
                                 << QStringList{onibus("01", 1000, 9999, 1), cvc11("01", 1, "0104", "1", "0101", 10, 2),
                                                cvc10("01", 4, micro, "0303", placa, "2016", QStringLiteral("XYZ9"),
                                                      "02", "01", 10, 9999, 3),
                                                cvc11("01", 4, "0104", "1", "0101", 10, 4), trailer(262, 5)};
    }
    void odometrosDosMeses()
    {
        QFETCH(QString, mes);
        QFETCH(QStringList, linhas);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kFrota) + QStringLiteral(R"(
            insert into veiculo (sequencia, modelo, ano, placa, chassi, vinculo, horimetro, kminicial, kmatual,
                                 codigo_bem_par, codigo_tipo_vei)
                values (4, 'MICRO ÔNIBUS', 2016, 'ONI1A23', 'XYZ9', 'LOCADO', 'N', 10, 20, null, 2);)") +
                requisicao(20, "2016-12-31", "N", "S", {{kDiesel, "7", 10, "ONI1A23", 7777}}) +
                requisicao(21, "2017-01-31", "N", "S", {{kDiesel, "10", 10, "ONI1A23", 9999}}) +
                requisicao(22, "2017-02-28", "N", "S", {{kDiesel, "10", 10, "ONI1A23", 4100}}) +
                requisicao(23, "2017-03-01", "N", "S", {{kDiesel, "20", 10, "ONI1A23", 4200}}) +
                requisicao(24, "2017-03-31", "N", "S",
                           {{kDiesel, "30", 10, "ONI1A23", 4250}, {kDiesel, "5", 10, "ONI1A23", 0}}) +
                requisicao(25, "2017-03-15", "N", "S", {{kGraxa, "3", 3, "MAQ0001", 0}}) +
                requisicao(26, "2017-04-01", "N", "S", {{kDiesel, "1", 10, "ONI1A23", 8888}}));
        const ArquivoGerado r = gerar(amb, "CVC", mes.toLatin1().constData());
        QCOMPARE(r.linhas, linhas);
        QVERIFY(r.log.empty());
    }

    // The stock of every kind the year moved, in the court's order of kind and sub-type, with the
    // routine's quantities for March in whole units: ethanol, first bought in May, reads zeros;
    // petrol, bought in January, carries its balance; the bus's purchase used at once is both an
    // entry and an exit of diesel.
    void eclMarco()
    {
        const ArquivoGerado r = gerar(*m_amb, "ECL");
        QCOMPARE(r.nome, QStringLiteral("ECL0317.txt"));
        QCOMPARE(r.linhas, (QStringList{
                               ecl10("0101", 0, 0, 0, 0, 1),
                               ecl10("0102", 40, 0, 0, 40, 2),
                               ecl10("0104", 850, 5013, 183, 5680, 3),
                               ecl10("0201", 20, 0, 2, 18, 4),
                               ecl10("0202", 2000, 0, 1235, 765, 5),
                               kEmpenho7 + brancos(29) + seq(6),
                               kEmpenho15 + brancos(29) + seq(7),
                               trailer(76, 8),
                           }));
        QVERIFY(r.log.empty());
    }

    // December's balance reaches its last day.
    void eclDezembro()
    {
        const ArquivoGerado r = gerar(*m_amb, "ECL", "12");
        QCOMPARE(r.linhas[2].left(30), QStringLiteral("10") + "01" + "01" + "0104" + n(5680, 10) + n(10, 10));
    }

    // An odometer of seven digits is logged before its record, which is written whole, longer
    // than the others.
    void estouroDeKilometragem()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kFrota) +
                requisicao(1, "2017-02-10", "N", "S", {{kDiesel, "40", 10, "ONI1A23", 1234567}}) +
                requisicao(2, "2017-03-10", "N", "S", {{kDiesel, "40", 10, "ONI1A23", 2345678}}));
        const ArquivoGerado r = gerar(amb, "CVC");
        QCOMPARE(r.linhas[0], onibus("01", 1234567, 2345678, 1));
        QCOMPARE(r.codigosLog(), (QStringList{"L.CVC.0014", "L.CVC.0015", "R.0001"}));
        const QString solucao = QStringLiteral(
            "Entre no Módulo Compras, Clique no menu Frota > Cadastro de Veiculos > Localize a placa: ONI1A23 e adeque "
            "o campo \"%1\" para menos de \"999.999 km\" depois vá para o menu Relatórios > Frota > Inconsistência de "
            "Kilometragem e localize a placa ONI1A23 e altere no campo KM da tabela todos os que estão acima do "
            "limite.");
        for (const auto& [i, campo] : {std::pair{0, "KM Inicial"}, std::pair{1, "KM Final"}}) {
            const EntradaLog& e = r.log[size_t(i)];
            QCOMPARE(e.descricao, QStringLiteral("Estouro de Kilometragem"));
            QCOMPARE(
                e.problema,
                QStringLiteral("Campo \"%1\" excedeu o limite maximo de \"999.999 km\"").arg(QLatin1StringView(campo)));
            QCOMPARE(e.solucao, solucao.arg(QLatin1StringView(campo)));
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("CVC0317.txt"));
            QCOMPARE(e.linha, 1);
        }
    }

    // A database without the suite's routine or fleet table cannot tell the fleet: the run ends,
    // and the user is told the database's structure is behind.
    void estruturaAusente_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("remocao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("rotina") << "ECL"
                                << "drop procedure balancete_compras;"
                                << "O Procedimento \"BALANCETE_COMPRAS\" não foi encontrado no banco de dados !! ";
        QTest::newRow("tabela") << "CVC"
                                << "drop table veiculo;"
                                << "A Tabela \"VEICULO\" não foi encontrada no banco de dados !! ";
    }
    void estruturaAusente()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, remocao);
        QFETCH(QString, mensagem);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste) + remocao);
        std::exception_ptr falha;
        try {
            gerar(amb, codigo.toLatin1().constData());
        } catch (const ErroBanco&) {
            falha = std::current_exception();
        }
        QVERIFY(falha);
        const Traducao t = traduzirExcecao(falha, Instalacao{});
        QCOMPARE(t.caixas.size(), 1);
        QCOMPARE(t.caixas[0].titulo, QStringLiteral("ERRO DE ESTRUTURA"));
        QVERIFY2(t.caixas[0].texto.startsWith(mensagem), qPrintable(t.caixas[0].texto));
    }
};

QTEST_GUILESS_MAIN(TesteVeiculos)
#include "tst_veiculos.moc"
