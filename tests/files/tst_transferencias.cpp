#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The city hall's accounts (and one of the council), each with the sub-accounts the cases move
// money between:
//   1   a bank account of the finance unit (05): sources 1.00.000 (1/1), 2.00.000 (1/2), 1.01.000 (1/3)
//   2   a bank account of the administration (02): 1.00.000 (2/1), 1.00.001 (2/2), 1.01.000 (2/3)
//   3   a bank account of the cabinet (01): 1.00.000
//   4   cash (999...), 5 a linked deposit (888...)
//   6, 7  one bank account registered twice, its check digit 1 and 2
//   8   an account without agency, number and check digit, of source 1.01.000
//   9   the council's
//   10  an account whose number is wider than the court's field
const char* const kContas = R"(
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (1, '001', '0123', '45678', 'X', 5, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (2, '104', '0456', '10020', '3', 2, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (3, '001', '0123', '77001', '6', 1, 1);
    insert into descon (conta, codlocc, empresa) values (4, 5, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (5, '001', '0123', '90012', '5', 5, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (6, '237', '0001', '55555', '1', 5, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (7, '237', '0001', '55555', '2', 5, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (8, '341', '', null, null, 5, 1);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (9, '001', '0123', '60001', '2', 1, 2);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa)
        values (10, '001', '0123', '1234567890123', '4', 5, 1);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (1, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (1, 2, '111110201', '2', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (1, 3, '111110201', '1', '01', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (2, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (2, 2, '111110201', '1', '00', '001');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (2, 3, '111110201', '1', '01', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (3, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (4, 1, '111110101', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (5, 1, '114110901', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (6, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (7, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (8, 1, '111110201', '1', '01', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (9, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (10, 1, '111110201', '1', '00', '000');
)";

// The court's key of each account (banco, agencia, conta, dvconta, tipoconta), preceded by its
// entity's and unit's court codes where a record names the origin.
const QString kConta1 = QStringLiteral("001") + "0123" + "000000045678" + "X" + "01";
const QString kConta2 = QStringLiteral("104") + "0456" + "000000010020" + "3" + "01";
const QString kConta3 = QStringLiteral("001") + "0123" + "000000077001" + "6" + "01";
const QString kCaixa = QStringLiteral("999") + "9999" + "999999999999" + "9" + "03";
const QString kVinculada = QStringLiteral("888") + "8888" + "000114110901" + "8" + "04";
const QString kDigito1 = QStringLiteral("237") + "0001" + "000000055555" + "1" + "01";
const QString kDigito2 = QStringLiteral("237") + "0001" + "000000055555" + "2" + "01";
const QString kSemDados = QStringLiteral("341") + "0000" + "000000000000" + " " + "01";
const QString kLarga = QStringLiteral("001") + "0123" + "1234567890123" + "4" + "01";

// A transfer; `de` and `para` are "conta/contad".
QString transferencia(int id, const char* data, const char* valor, const char* de, const char* para)
{
    const QStringList o = QString::fromLatin1(de).split(u'/');
    const QStringList d = QString::fromLatin1(para).split(u'/');
    return insercao(QStringLiteral("transferencia"), {{"ntransf", id},
                                                      {"dtlan", QString::fromLatin1(data)},
                                                      {"valor", QString::fromLatin1(valor).toDouble()},
                                                      {"contaorigem", o[0].toInt()},
                                                      {"contadorigem", o[1].toInt()},
                                                      {"contadestino", d[0].toInt()},
                                                      {"contaddestino", d[1].toInt()}});
}

// TRB's records: the origin (unit, key, source), the amount, and for record 11 the destination.
QString trb10(const char* unidade, const QString& conta, const char* fonte, const char* valor, int linha)
{
    return QStringLiteral("10") + "01" + QLatin1StringView(unidade) + conta + QLatin1StringView(fonte) +
           v(QString::fromLatin1(valor)) + brancos(24) + seq(linha);
}

QString trb11(const char* unidade, const QString& conta, const char* fonte, const char* unidadeDestino,
              const QString& contaDestino, const char* valor, int linha)
{
    return QStringLiteral("11") + "01" + QLatin1StringView(unidade) + conta + QLatin1StringView(fonte) +
           QLatin1StringView(unidadeDestino) + contaDestino + v(QString::fromLatin1(valor)) + seq(linha);
}

QString tfr10(const char* unidade, const QString& conta, const char* fonte, const char* valor, int linha)
{
    return QStringLiteral("10") + "01" + QLatin1StringView(unidade) + conta + QLatin1StringView(fonte) +
           v(QString::fromLatin1(valor)) + brancos(6) + seq(linha);
}

QString tfr11(const char* unidade, const QString& conta, const char* fonte, const char* fonteDestino, const char* valor,
              int linha)
{
    return QStringLiteral("11") + "01" + QLatin1StringView(unidade) + conta + QLatin1StringView(fonte) +
           QLatin1StringView(fonteDestino) + v(QString::fromLatin1(valor)) + seq(linha);
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, const char* mes = "03", int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QString::fromLatin1(mes), entidade);
}

const QString kSolucao = QStringLiteral(
    "Entre no Módulo Contas > Menu Conta Corrente > 2 - Transferência > 1 - Entre Conta Corrente e efetue o acerto");

} // namespace

class TesteTransferencias : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kContas));
    }

    void cleanup() { m_amb->sql(QStringLiteral("delete from transferencia;")); }

    void trb_data()
    {
        QTest::addColumn<QString>("transferencias");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("log");

        // Two transfers to one destination and one to another: one record 10 with the total of the
        // three, a record 11 per destination. Another month's, another entity's and a transfer
        // inside the account are not this file's.
        QTest::newRow("uma origem, dois destinos")
            << transferencia(1, "2017-03-05", "100", "1/1", "2/1") +
                   transferencia(2, "2017-03-20", "25.5", "1/1", "2/1") +
                   transferencia(3, "2017-03-31", "50", "1/1", "3/1") +
                   transferencia(4, "2017-02-28", "7", "1/1", "2/1") +
                   transferencia(5, "2017-04-01", "8", "1/1", "2/1") +
                   transferencia(6, "2017-03-10", "9", "9/1", "1/1") +
                   transferencia(7, "2017-03-10", "11", "1/1", "1/2")
            << QStringList{trb10("05", kConta1, "100000", "175,50", 1),
                           trb11("05", kConta1, "100000", "01", kConta3, "50,00", 2),
                           trb11("05", kConta1, "100000", "02", kConta2, "125,50", 3), trailer(77, 4)}
            << QStringList{};

        // A destination of another source code, and of another source group, is logged before its
        // record 11, which is written all the same; one that differs only in the link group is not.
        QTest::newRow("fontes diferentes")
            << transferencia(1, "2017-03-05", "10", "1/1", "2/2") + transferencia(2, "2017-03-05", "20", "1/1", "2/3") +
                   transferencia(3, "2017-03-05", "30", "1/2", "3/1")
            << QStringList{trb10("05", kConta1, "100000", "30,00", 1),
                           trb11("05", kConta1, "100000", "02", kConta2, "10,00", 2),
                           trb11("05", kConta1, "100000", "02", kConta2, "20,00", 3),
                           trb10("05", kConta1, "200000", "30,00", 4),
                           trb11("05", kConta1, "200000", "01", kConta3, "30,00", 5),
                           trailer(77, 6)}
            << QStringList{"M.TRB.0001", "M.TRB.0001"};

        // A transfer whose destination sub-account is gone still counts in its record 10.
        QTest::newRow("destino apagado") << transferencia(1, "2017-03-05", "100", "1/1", "2/1") +
                                                transferencia(2, "2017-03-06", "40", "1/1", "2/9")
                                         << QStringList{trb10("05", kConta1, "100000", "140,00", 1),
                                                        trb11("05", kConta1, "100000", "02", kConta2, "100,00", 2),
                                                        trailer(77, 3)}
                                         << QStringList{};

        // Two origins that differ only in the check digit: each lists its own destinations only.
        QTest::newRow("dígito verificador")
            << transferencia(1, "2017-03-05", "10", "6/1", "2/1") + transferencia(2, "2017-03-05", "20", "7/1", "3/1")
            << QStringList{trb10("05", kDigito1, "100000", "10,00", 1),
                           trb11("05", kDigito1, "100000", "02", kConta2, "10,00", 2),
                           trb10("05", kDigito2, "100000", "20,00", 3),
                           trb11("05", kDigito2, "100000", "01", kConta3, "20,00", 4), trailer(77, 5)}
            << QStringList{};

        // Cash and the linked deposits are known by the court's fixed banks; an account without
        // bank details by zeros and a blank check digit, as the bank-account file writes them.
        QTest::newRow("caixa, vinculada e conta sem dados")
            << transferencia(1, "2017-03-05", "30", "4/1", "5/1") + transferencia(2, "2017-03-05", "40", "8/1", "4/1")
            << QStringList{trb10("05", kSemDados, "101000", "40,00", 1),
                           trb11("05", kSemDados, "101000", "05", kCaixa, "40,00", 2),
                           trb10("05", kCaixa, "100000", "30,00", 3),
                           trb11("05", kCaixa, "100000", "05", kVinculada, "30,00", 4), trailer(77, 5)}
            << QStringList{"M.TRB.0001"};
    }

    void trb()
    {
        QFETCH(QString, transferencias);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, log);
        m_amb->sql(transferencias);
        const ArquivoGerado r = gerar(*m_amb, "TRB");
        QCOMPARE(r.nome, QStringLiteral("TRB0317.txt"));
        QCOMPARE(r.linhas, linhas);
        QCOMPARE(r.codigosLog(), log);
    }

    // The entry names both accounts by the number the court knows them by, and the line of the
    // record 11 it is about; its problem ends with a blank.
    void transferenciaEntreFontes()
    {
        m_amb->sql(transferencia(1, "2017-03-05", "10", "1/1", "2/3") +
                   transferencia(2, "2017-03-05", "40", "8/1", "4/1"));
        const ArquivoGerado r = gerar(*m_amb, "TRB");
        QCOMPARE(r.log.size(), size_t(2));
        const struct {
            const char* problema;
            int linha;
        } esperados[] = {
            {"A transferência da Conta Bancária 45678 para a Conta Bancária 10020 está em Fonte diferente ", 2},
            {"A transferência da Conta Bancária 0 para a Conta Bancária 999999999999 está em Fonte diferente ", 4},
        };
        for (size_t i = 0; i < std::size(esperados); ++i) {
            const EntradaLog& e = r.log[i];
            QCOMPARE(e.erro, QStringLiteral("M.TRB.0001"));
            QCOMPARE(e.descricao, QStringLiteral("Transferência Inválida"));
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("TRB0317.txt"));
            QCOMPARE(e.problema, QString::fromUtf8(esperados[i].problema));
            QCOMPARE(e.solucao, kSolucao);
            QCOMPARE(e.linha, esperados[i].linha);
        }
        QCOMPARE(r.linhas[1], trb11("05", kConta1, "100000", "02", kConta2, "10,00", 2));
    }

    // Inside one account, money changes source: per origin source a record 10, per destination
    // source a record 11. A transfer to another account is TRB's only, and one to a sub-account
    // that is gone counts nowhere.
    void tfr()
    {
        m_amb->sql(
            transferencia(1, "2017-03-05", "60", "1/1", "1/2") + transferencia(2, "2017-03-06", "15", "1/1", "1/2") +
            transferencia(3, "2017-03-07", "5", "1/1", "1/3") + transferencia(4, "2017-03-08", "7", "1/2", "1/1") +
            transferencia(5, "2017-03-09", "100", "1/1", "2/1") + transferencia(6, "2017-03-09", "1000", "1/1", "1/9") +
            transferencia(7, "2017-04-09", "3", "1/1", "1/2"));
        const ArquivoGerado r = gerar(*m_amb, "TFR");
        QCOMPARE(r.nome, QStringLiteral("TFR0317.txt"));
        QCOMPARE(r.linhas, (QStringList{tfr10("05", kConta1, "100000", "80,00", 1),
                                        tfr11("05", kConta1, "100000", "101000", "5,00", 2),
                                        tfr11("05", kConta1, "100000", "200000", "75,00", 3),
                                        tfr10("05", kConta1, "200000", "7,00", 4),
                                        tfr11("05", kConta1, "200000", "100000", "7,00", 5), trailer(59, 6)}));
        QVERIFY(r.log.empty());

        const ArquivoGerado entreContas = gerar(*m_amb, "TRB");
        QCOMPARE(entreContas.linhas,
                 (QStringList{trb10("05", kConta1, "100000", "100,00", 1),
                              trb11("05", kConta1, "100000", "02", kConta2, "100,00", 2), trailer(77, 3)}));
    }

    // An account number wider than its field makes both records too long: the writer logs each
    // and the file is written to its end.
    void contaLargaDemais()
    {
        m_amb->sql(transferencia(1, "2017-03-05", "10", "10/1", "2/1") +
                   transferencia(2, "2017-03-05", "10", "1/1", "10/1"));
        const ArquivoGerado r = gerar(*m_amb, "TRB");
        QCOMPARE(r.linhas, (QStringList{trb10("05", kLarga, "100000", "10,00", 1),
                                        trb11("05", kLarga, "100000", "02", kConta2, "10,00", 2),
                                        trb10("05", kConta1, "100000", "10,00", 3),
                                        trb11("05", kConta1, "100000", "05", kLarga, "10,00", 4), trailer(77, 5)}));
        QCOMPARE(r.codigosLog(), (QStringList{"R.0001", "R.0001", "R.0001"}));
    }

    // Without transfers, and always for DFR, the file holds its trailer alone.
    void somenteTrailer_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("TRB") << "TRB"
                             << "TRB0317.txt" << 77;
        QTest::newRow("TFR") << "TFR"
                             << "TFR0317.txt" << 59;
        QTest::newRow("DFR") << "DFR"
                             << "DFR0317.txt" << 213;
    }
    void somenteTrailer()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(int, tamanho);
        const ArquivoGerado r = gerar(*m_amb, codigo.toLatin1().constData());
        QCOMPARE(r.nome, nome);
        QCOMPARE(r.linhas, QStringList{QStringLiteral("99") + brancos(tamanho - 8) + QStringLiteral("000001")});
        QVERIFY(r.log.empty());
    }
};

QTEST_GUILESS_MAIN(TesteTransferencias)
#include "tst_transferencias.moc"
