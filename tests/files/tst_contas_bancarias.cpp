#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// A whole amount as a V field: "1300" -> "0000001300,00", "-100" -> "-000000100,00".
QString reais(const char* valor, int tamanho = 13)
{
    const QString t = QString::fromLatin1(valor) + QStringLiteral(",00");
    if (t.startsWith(u'-'))
        return u'-' + t.mid(1).rightJustified(tamanho - 1, u'0');
    return t.rightJustified(tamanho, u'0');
}

// The city hall's accounts, all of its finance unit (05) but one:
//   1  a bank account: its current sources (1,1) and last year's (1,2), which opens the year
//   2, 3  two cash accounts, one court account
//   4  an investment, overdrawn in February and again in March
//   5  a bank account closed in February, and 6, the same bank account registered again, open
//   7  an account without bank details and without unit
//   9  an account without agency, number and check digit
// and the council's account 8.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabunidade (codlo, nome, codaudesp) values (1, 'CÂMARA', '01');
    insert into tabunidade (codlo, nome, codaudesp) values (5, 'FINANÇAS', '05');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa, balco)
        values (1, '001', '0123', '45678', 'X', 5, 1, '111110201');
    insert into descon (conta, codlocc, empresa, balco) values (2, 5, 1, '311110100');
    insert into descon (conta, codlocc, empresa, balco) values (3, 5, 1, '311110100');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa, balco)
        values (4, '001', '0123', '90011', '7', 5, 1, '111115003');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa, balco, data_encerra)
        values (5, '104', '0456', '10020', '3', 5, 1, '111110201', '2017-02-28');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa, balco)
        values (6, '104', '0456', '10020', '3', 5, 1, '111110201');
    insert into descon (conta, empresa, balco) values (7, 1, '111110201');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa, balco)
        values (8, '001', '0123', '60001', '2', 1, 2, '111110201');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc, empresa, balco)
        values (9, '237', '', null, null, 5, 1, '111110201');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo, saldoinicial)
        values (1, 1, '111110201', '1', '00', '000', 0);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo, saldoinicial)
        values (1, 2, '111110201', '2', '00', '000', 1000);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (2, 1, '111110101', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (3, 1, '111110102', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo, saldoinicial)
        values (4, 1, '114110501', '1', '00', '000', 2000);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo, saldoinicial)
        values (5, 1, '111110201', '1', '00', '000', 300);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (6, 1, '111110201', '1', '01', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (7, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (8, 1, '111110201', '1', '00', '000');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo)
        values (9, 1, '111110201', '1', '00', '000');
)";

// The movements of the year. The opening balances are movements of 1 January; so are a document
// of withheld money and a revenue withheld from the investment, which count in the unit's
// balances of the start of the year only. February's withheld money stays out of the balance March
// carries. March has inflows and outflows of both signs, withheld money ("DESCON") and revenue
// withheld ("Receita Desconto", in any case) that do not count, and April's movement comes after it.
const char* const kMovimentos = R"(
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (1, 1, 2, '2017-01-01', 1000, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit, cheqn) values (2, 1, 1, '2017-01-01', 7, null, 'DESCON');
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (3, 1, 1, '2017-02-10', 500, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (4, 1, 1, '2017-02-15', 0, 200);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (5, 1, 1, '2017-03-05', 300, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (6, 1, 1, '2017-03-06', 0, 100);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (7, 1, 1, '2017-03-07', -50, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (8, 1, 1, '2017-03-08', null, -20);
    insert into ordcai (id, conta, contad, dtlan, credi, debit, cheqn) values (9, 1, 1, '2017-03-09', 0, 40, 'DESCON 12');
    insert into ordcai (id, conta, contad, dtlan, credi, debit, nome)
        values (10, 1, 1, '2017-03-09', 40, 0, 'Receita Desconto INSS');
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (11, 1, 1, '2017-04-01', 999, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (12, 3, 1, '2017-02-01', 1, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (13, 2, 1, '2017-03-03', 10, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (14, 3, 1, '2017-03-04', 5, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (15, 4, 1, '2017-01-01', 2000, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (16, 4, 1, '2017-02-20', 0, 2100);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (17, 4, 1, '2017-03-10', 0, 400);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (18, 5, 1, '2017-01-01', 300, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (19, 5, 1, '2017-02-27', 0, 250);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (20, 6, 1, '2017-03-02', 70, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (21, 7, 1, '2017-03-11', 15, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (22, 8, 1, '2017-03-01', 999, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit) values (23, 9, 1, '2017-03-12', 25, 0);
    insert into ordcai (id, conta, contad, dtlan, credi, debit, cheqn) values (24, 1, 1, '2017-02-11', 60, 0, 'descon 3');
    insert into ordcai (id, conta, contad, dtlan, credi, debit, nome)
        values (25, 4, 1, '2017-01-01', 0, 30, 'receita desc. iss');
)";

const QString kBanco = QStringLiteral("01") + "05" + "001" + "0123" + "000000045678" + "X" + "01";
const QString kReaberta = QStringLiteral("01") + "05" + "104" + "0456" + "000000010020" + "3" + "01";
const QString kSemDados = QStringLiteral("01") + "05" + "237" + "0000" + "000000000000" + " " + "01";
const QString kAplicacao = QStringLiteral("01") + "05" + "777" + "7777" + "000114110501" + "7" + "01";
const QString kCaixa = QStringLiteral("01") + "05" + "999" + "9999" + "999999999999" + "9" + "03";

QString r10(const QString& conta, const char* inicial, const char* entradas, const char* saidas, const char* final,
            int linha)
{
    return QStringLiteral("10") + conta + reais(inicial) + reais(entradas) + reais(saidas) + reais(final) +
           brancos(10) + seq(linha);
}

QString r11(const QString& conta, const char* fonte, const char* inicial, const char* entradas, const char* saidas,
            const char* final, int linha)
{
    return QStringLiteral("11") + conta + QLatin1StringView(fonte) + reais(inicial) + reais(entradas) + reais(saidas) +
           reais(final, 17) + seq(linha);
}

// The six balances of records 90 and 91: cash, bank and investment at the start of the year, then
// at the end of the month.
QString saldos(std::initializer_list<const char*> valores)
{
    QString r;
    for (const char* valor : valores)
        r += reais(valor);
    return r;
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* mes = "03", int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("CTB"), QString::fromLatin1(mes), entidade);
}

} // namespace

class TesteContasBancarias : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kBase) + QString::fromUtf8(kMovimentos));
    }

    // March: the opening balance from the movements before it, the month's inflows and outflows
    // of both signs, the final balance; what was withheld counts in none of them. The two cash
    // accounts are one court account; the closed account leaves record 10 but keeps its source's
    // record 11 under the same bank account registered again; the account without details is
    // known by the defaults, the one without unit only by its unit's balances. The investment's
    // negative balances are written and logged.
    void marco()
    {
        const ArquivoGerado r = gerar(*m_amb);
        QCOMPARE(r.nome, QStringLiteral("CTB0317.txt"));
        QCOMPARE(
            r.linhas,
            (QStringList{
                r10(kBanco, "1300", "320", "150", "1470", 1),
                r11(kBanco, "100000", "300", "320", "150", "470", 2),
                r11(kBanco, "200000", "1000", "0", "0", "1000", 3),
                r10(kReaberta, "0", "70", "0", "70", 4),
                r11(kReaberta, "100000", "50", "0", "0", "50", 5),
                r11(kReaberta, "101000", "0", "70", "0", "70", 6),
                r10(kSemDados, "0", "25", "0", "25", 7),
                r11(kSemDados, "100000", "0", "25", "0", "25", 8),
                r10(kAplicacao, "-100", "0", "400", "-500", 9),
                r11(kAplicacao, "100000", "-100", "0", "400", "-500", 10),
                r10(kCaixa, "1", "15", "0", "16", 11),
                r11(kCaixa, "100000", "1", "15", "0", "16", 12),
                "90" + QStringLiteral("0100") + saldos({"0", "0", "0", "0", "15", "0"}) + brancos(6) + seq(13),
                "91" + QStringLiteral("0100") + "100000" + saldos({"0", "0", "0", "0", "15", "0"}) + seq(14),
                "90" + QStringLiteral("0105") + saldos({"0", "1307", "1970", "16", "1615", "-500"}) + brancos(6) +
                    seq(15),
                "91" + QStringLiteral("0105") + "100000" + saldos({"0", "307", "1970", "16", "545", "-500"}) + seq(16),
                "91" + QStringLiteral("0105") + "101000" + saldos({"0", "0", "0", "0", "70", "0"}) + seq(17),
                "91" + QStringLiteral("0105") + "200000" + saldos({"0", "1000", "0", "0", "1000", "0"}) + seq(18),
                "99" + brancos(88) + seq(19),
            }));
        QCOMPARE(r.codigosLog(),
                 (QStringList{"M.CTB.0001", "M.CTB.0002", "M.CTB.0003", "M.CTB.0004", "M.CTB.0001", "M.CTB.0002",
                              "M.CTB.0003", "M.CTB.0005", "M.CTB.0006", "M.CTB.0008", "M.CTB.0009"}));
        const QString manutencao =
            QStringLiteral("Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e informe");
        const QString ajuste =
            QStringLiteral("Entre no Módulo Contas > Menu Conta Corrente > 1 - Manutenção e efetue o devido ajuste");
        const struct {
            const char* descricao;
            const char* problema;
            const QString& solucao;
            int linha;
        } esperados[] = {
            {"Campo \"Agência\" Inválido", "Campo \"Agência\" do ZOR não pode ser vazio para a Conta Bancária 7",
             manutencao, 1},
            {"Campo \"Conta Corrente\" Inválido",
             "Campo \"Conta Corrente\" do ZOR não pode ser vazio para a Conta Bancária 7", manutencao, 1},
            {"Campo \"Digito da Conta Corrente\" Inválido",
             "Campo \"Digito da Conta Corrente\" do ZOR não pode ser vazio para a Conta Bancária 7", manutencao, 1},
            {"Campo \"Unidade Executora\" Inválido",
             "Campo \"Unidade Executora\" da Conta Bancária 7 não pode ser vazio", manutencao, 1},
            {"Campo \"Agência\" Inválido", "Campo \"Agência\" do ZOR não pode ser vazio para a Conta Bancária 9",
             manutencao, 1},
            {"Campo \"Conta Corrente\" Inválido",
             "Campo \"Conta Corrente\" do ZOR não pode ser vazio para a Conta Bancária 9", manutencao, 1},
            {"Campo \"Digito da Conta Corrente\" Inválido",
             "Campo \"Digito da Conta Corrente\" do ZOR não pode ser vazio para a Conta Bancária 9", manutencao, 1},
            {"Campo \"Saldo Inicial\" Inválido",
             "Campo \"Saldo Inicial\" não pode ser vazio para a Conta Bancária 114110501-7", ajuste, 9},
            {"Campo \"Saldo Final\" Inválido",
             "Campo \"Saldo Final\" não pode ser vazio para a Conta Bancária 114110501-7", ajuste, 9},
            {"Campo \"Saldo Inicial\" Inválido",
             "Saldo Inicial não pode ser negativo - Conta Bancária 114110501-7 fonte: 1.00.000", manutencao, 10},
            {"Campo \"Saldo Final\" Inválido",
             "Saldo Final não pode ser negativo - Conta Bancária 114110501-7 fonte: 1.00.000", manutencao, 10},
        };
        for (size_t i = 0; i < std::size(esperados); ++i) {
            const EntradaLog& e = r.log[i];
            QCOMPARE(e.descricao, QString::fromUtf8(esperados[i].descricao));
            QCOMPARE(e.problema, QString::fromUtf8(esperados[i].problema));
            QCOMPARE(e.solucao, esperados[i].solucao);
            QCOMPARE(e.linha, esperados[i].linha);
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("CTB0317.txt"));
        }
    }

    // January: the opening balance is the one the sub-accounts carry, which only last year's
    // sources (group 2) may; 1 January's movements are no inflow. Both registrations of the bank
    // account closed in February are open.
    void janeiro()
    {
        const ArquivoGerado r = gerar(*m_amb, "01");
        QStringList contas;
        for (const QString& l : r.linhas)
            if (l.startsWith(u"10") || l.startsWith(u"11"))
                contas << l.left(l.size() - 6);
        QCOMPARE(contas, (QStringList{
                             r10(kBanco, "1000", "0", "0", "1000", 0).chopped(6),
                             r11(kBanco, "100000", "0", "0", "0", "0", 0).chopped(6),
                             r11(kBanco, "200000", "1000", "0", "0", "1000", 0).chopped(6),
                             r10(kReaberta, "300", "0", "0", "300", 0).chopped(6),
                             r11(kReaberta, "100000", "300", "0", "0", "300", 0).chopped(6),
                             r11(kReaberta, "101000", "0", "0", "0", "0", 0).chopped(6),
                             r10(kSemDados, "0", "0", "0", "0", 0).chopped(6),
                             r11(kSemDados, "100000", "0", "0", "0", "0", 0).chopped(6),
                             r10(kAplicacao, "2000", "0", "0", "2000", 0).chopped(6),
                             r11(kAplicacao, "100000", "2000", "0", "0", "2000", 0).chopped(6),
                             r10(kCaixa, "0", "0", "0", "0", 0).chopped(6),
                             r11(kCaixa, "100000", "0", "0", "0", "0", 0).chopped(6),
                         }));
        QCOMPARE(r.codigosLog().mid(7), (QStringList{"M.CTB.0007", "M.CTB.0007"}));
        QCOMPARE(r.log[7].problema,
                 QStringLiteral("Não pode haver Saldo Inicial para a fonte diferente de \"2\" - Conta Bancária "
                                "10020-3 fonte: 1.00.000"));
        QCOMPARE(r.log[7].descricao, QStringLiteral("Campo \"Fonte de Recurso x Saldo Inicial\" Inválido"));
    }

    // The council's month knows only its own account; an entity without accounts writes the
    // trailer only.
    void outraEntidade()
    {
        const ArquivoGerado r = gerar(*m_amb, "03", 2);
        QCOMPARE(r.linhas.value(0), r10(QStringLiteral("02") + "01" + "001" + "0123" + "000000060001" + "2" + "01", "0",
                                        "999", "0", "999", 1));
        QVERIFY(r.log.empty());
        QCOMPARE(gerar(*m_amb, "03", 3).linhas, QStringList{"99" + brancos(88) + seq(1)});
    }
};

QTEST_GUILESS_MAIN(TesteContasBancarias)
#include "tst_contas_bancarias.moc"
