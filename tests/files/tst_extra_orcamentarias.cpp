#include "campos_teste.h"
#include "gerador_teste.h"

#include <QTest>

namespace {

// The city hall (entity 1) and the entities it transfers money to, one of each kind the court
// tells apart (tabempresa.tipo 2, 4, 12, and 7 for any other), one of them of code 105. The city
// hall's extra-budget items:
//   1  INSS withheld, of the finance unit
//   2  deposits, of the finance unit
//   3  transfers granted, of the administration unit
//   4  an item without unit and without classification
//   5  a "3211" item without unit, of commitments carried over
//   6  transfers received, of the finance unit
// with their revenue lines (10, 11, 12, 14) and expenditure lines (20, 21), a carried-over line
// (22), and two bank accounts, one without unit.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CÂMARA', 2, '02');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (3, 'FUNDO', 4, '03');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (4, 'CONSÓRCIO', 12, '04');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (5, 'AUTARQUIA', 7, '05');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (105, 'FUNDAÇÃO', 7, '06');
    insert into tabunidade (codlo, nome, codaudesp) values (2, 'ADMINISTRAÇÃO', '02');
    insert into tabunidade (codlo, nome, codaudesp) values (5, 'FINANÇAS', '05');
    insert into extra (extra, empresa, codlo_ex, balco, descricao, tipo_tce, subtipo_tce, seq_tce)
        values (1, 1, 5, '218810101', 'INSS RETIDO', '01', '002', '001');
    insert into extra (extra, empresa, codlo_ex, balco, descricao, tipo_tce, subtipo_tce, seq_tce)
        values (2, 1, 5, '218840101', 'DEPÓSITOS DE CAUÇÕES', '02', '001', '002');
    insert into extra (extra, empresa, codlo_ex, balco, descricao) values (3, 1, 2, '323710100', 'TRANSFERÊNCIA CONCEDIDA');
    insert into extra (extra, empresa, balco, descricao) values (4, 1, '218810199', 'OUTRAS CONSIGNAÇÕES');
    insert into extra (extra, empresa, balco, descricao) values (5, 1, '321110100', 'RESTOS A PAGAR');
    insert into extra (extra, empresa, codlo_ex, balco, descricao) values (6, 1, 5, '323720100', 'TRANSFERÊNCIA RECEBIDA');
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (10, 1, 'S', '218810101', 1);
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (11, 1, 'S', '218840101', 2);
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (12, 1, 'S', '218810199', 4);
    insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (14, 1, 'S', '323720100', 6);
    insert into desdis (ficha, empresa, extra, balco, ficha_extra) values (20, 1, 'S', '218810101', 1);
    insert into desdis (ficha, empresa, extra, balco, ficha_extra) values (21, 1, 'S', '323710100', 3);
    insert into desdis (ficha, empresa, extra, balco, ficha_extra) values (22, 1, 'S', '321110100', 5);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (1, 1, 2);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (2, 1, 3);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (3, 1, 4);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (4, 1, 5);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (5, 1, 105);
    insert into transfentidade (transfentidade, entidadeorigem, entidadedestino) values (6, 5, 1);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (20, 20, 1, '2017-03-01', 1000);
    insert into despes (pkemp, ficha, nempg, datae, vadem, transfentidade) values (21, 21, 2, '2017-03-01', 5000, 1);
    insert into despes (pkemp, ficha, nempg, datae, vadem, transfentidade) values (22, 21, 3, '2017-03-01', 100, 2);
    insert into despes (pkemp, ficha, nempg, datae, vadem, transfentidade) values (23, 21, 4, '2017-03-01', 200, 3);
    insert into despes (pkemp, ficha, nempg, datae, vadem, transfentidade) values (24, 21, 5, '2017-03-01', 300, 4);
    insert into despes (pkemp, ficha, nempg, datae, vadem, transfentidade) values (25, 21, 6, '2017-03-01', 400, 5);
    insert into despes (pkemp, ficha, nempg, datae, vadem) values (26, 22, 7, '2016-03-01', 999);
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml, codlocc) values (1, '001', '0123', '45678', 'X', 5);
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (1, 1, '111110201', '1', '00', '000');
    insert into descon (conta, banco, agencia_xml, conta_xml, dv_conta_xml) values (2, '104', '0456', '10020', '3');
    insert into descon_detalhe (conta, contad, balco_tce, fongrupo, foncodigo, vingrupo) values (2, 1, '111110201', '2', '01', '005');
)";

// March's movements and April's. Received: a withholding of a commitment (101), a payroll
// withholding (102), a deposit on the account without unit (103), the item without unit's
// (104), one on an account that does not exist (105), and a transfer and its return (106, 107).
// Paid: the INSS in two lines of one order on one account (701), and transfers to each kind of
// entity (702 to 706) and a return (707); a carried-over commitment's payment (708) belongs to
// the payment-order files.
const char* const kMovimentos = R"(
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad, pkemp) values (101, 10, '2017-03-05', 300, 1, 1, 20);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (102, 10, '2017-03-06', 200, 1, 1);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (103, 11, '2017-03-07', 500, 2, 1);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (104, 12, '2017-03-08', 50, 1, 1);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (105, 10, '2017-03-09', 10, 9, 1);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad, transfentidade) values (106, 14, '2017-03-10', 1000, 1, 1, 6);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad, transfentidade) values (107, 14, '2017-03-11', -100, 1, 1, 6);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (108, 10, '2017-04-01', 77, 1, 1);
    insert into ordpag (ordpg, ordpgseq) values (1, 701);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, numsub, dtlan, valor, conta, contad)
        values (201, 1, 20, 701, 1, '2017-03-20', 600, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, numsub, dtlan, valor, conta, contad)
        values (202, 1, 20, 701, 1, '2017-03-20', 400, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (203, 2, 21, 702, '2017-03-21', 5000, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (204, 3, 22, 703, '2017-03-21', 100, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (205, 4, 23, 704, '2017-03-21', 200, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (206, 5, 24, 705, '2017-03-21', 300, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (207, 6, 25, 706, '2017-03-21', 400, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (208, 7, 21, 707, '2017-03-22', -50, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad) values (209, 8, 26, 708, '2017-03-23', 999, 1, 1);
)";

// March's annulments: of the deposit, naming it (111); of a withholding, not naming it (112); of a
// withholding of a commitment (113); of a payment whose liquidation annuls one that order 701
// paid (210), and of one whose liquidation annuls nothing (211).
const char* const kAnulacoes = R"(
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad, nlanc_anula) values (111, 11, '2017-03-20', -120, 2, 1, 103);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (112, 10, '2017-03-21', -30, 1, 1);
    insert into receit (nlanc, ficha, dtlan, varec, conta, contad, pkemp) values (113, 10, '2017-03-22', -40, 1, 1, 20);
    insert into dessub (pkemp, numsub, datae, vadem) values (20, 1, '2017-03-19', 1000);
    insert into dessub (pkemp, numsub, numsuba, datae, vadem) values (20, 2, 1, '2017-03-25', -150);
    insert into subord (ordpg, pkemp, numsub) values (1, 20, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, numsub, dtlan, valor, conta, contad)
        values (210, 9, 20, 709, 2, '2017-03-25', -150, 1, 1);
    insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, numsub, dtlan, valor, conta, contad)
        values (211, 10, 20, 710, 3, '2017-03-26', -60, 1, 1);
)";

const QString kConta1 = QStringLiteral("05") + "001" + "0123" + "000000045678" + "X" + "01";
const QString kConta2 = QStringLiteral("00") + "104" + "0456" + "000000010020" + "3" + "01";

// What opens every record: entity, unit, category, type, sub-type, unfolding and number.
QString abertura(const char* tipo, const char* unidade, int categoria, const char* classificacao, int numero)
{
    return QString::fromLatin1(tipo) + "01" + QLatin1StringView(unidade) + QString::number(categoria) +
           QLatin1StringView(classificacao) + QString::number(numero).rightJustified(6, u'0');
}

// A movement's three records, from line `linha` on.
QStringList movimento(const char* unidade, int categoria, const char* classificacao, int numero, const char* descricao,
                      const char* valor, const QString& conta, const char* fonte, int linha)
{
    return {abertura("10", unidade, categoria, classificacao, numero) + s(descricao, 50) + v(valor) + seq(linha),
            abertura("11", unidade, categoria, classificacao, numero) + conta + v(valor) + brancos(26) + seq(linha + 1),
            abertura("12", unidade, categoria, classificacao, numero) + conta + QLatin1StringView(fonte) + v(valor) +
                brancos(20) + seq(linha + 2)};
}

QStringList anulacao(int categoria, const char* classificacao, int numero, const char* data, const char* valor,
                     const QString& conta, const char* fonte, int linha)
{
    auto inicio = [&](const char* tipo) -> QString {
        return abertura(tipo, "05", categoria, classificacao, numero) + data;
    };
    return {inicio("10") + v(valor) + brancos(30) + seq(linha),
            inicio("11") + conta + v(valor) + brancos(6) + seq(linha + 1),
            inicio("12") + conta + QLatin1StringView(fonte) + v(valor) + seq(linha + 2)};
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QStringLiteral("03"), 1);
}

} // namespace

class TesteExtraOrcamentarias : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kBase) + QString::fromUtf8(kMovimentos) + QString::fromUtf8(kAnulacoes));
    }

    // Every kind of movement, in the order of unit and unfolding: the item without unit first,
    // logged; the transfers granted, classified by the kind of the receiving entity, the one of
    // code 105 by its last two digits; the finance unit's transfer received and its return, the
    // withholdings (the commitment's without account), the INSS paid and the deposit.
    void ext()
    {
        const ArquivoGerado r = gerar(*m_amb, "EXT");
        QCOMPARE(r.nome, QStringLiteral("EXT0317.txt"));
        QStringList esperadas;
        esperadas << movimento("00", 0, "00000000", 104, "OUTRAS CONSIGNAÇÕES", "50,00", kConta1, "100000", 1)
                  << movimento("02", 1, "04002000", 703, "TRANSFERÊNCIA CONCEDIDA", "100,00", kConta1, "100000", 4)
                  << movimento("02", 1, "04905000", 705, "TRANSFERÊNCIA CONCEDIDA", "300,00", kConta1, "100000", 7)
                  << movimento("02", 1, "04905000", 706, "TRANSFERÊNCIA CONCEDIDA", "400,00", kConta1, "100000", 10)
                  << movimento("02", 0, "04001001", 707, "TRANSFERÊNCIA CONCEDIDA", "50,00", kConta1, "100000", 13)
                  << movimento("02", 1, "04001001", 702, "TRANSFERÊNCIA CONCEDIDA", "5000,00", kConta1, "100000", 16)
                  << movimento("02", 1, "04003002", 704, "TRANSFERÊNCIA CONCEDIDA", "200,00", kConta1, "100000", 19)
                  << movimento("05", 0, "04901000", 106, "TRANSFERÊNCIA RECEBIDA", "1000,00", kConta1, "100000", 22)
                  << movimento("05", 1, "04901000", 107, "TRANSFERÊNCIA RECEBIDA", "100,00", kConta1, "100000", 25)
                  << abertura("10", "05", 0, "01002001", 101) + s("INSS RETIDO", 50) + v("300,00") + seq(28)
                  << movimento("05", 0, "01002001", 102, "INSS RETIDO", "200,00", kConta1, "100000", 29)
                  << movimento("05", 1, "01002001", 701, "INSS RETIDO", "1000,00", kConta1, "100000", 32)
                  << movimento("05", 0, "02001002", 103, "DEPÓSITOS DE CAUÇÕES", "500,00", kConta2, "201005", 35)
                  << "99" + brancos(82) + seq(38);
        QCOMPARE(r.linhas, esperadas);
        QCOMPARE(r.codigosLog(), (QStringList{"M.EXT.0001", "M.EXT.0002", "M.EXT.0003", "M.EXT.0004", "M.EXT.0006"}));
        const EntradaLog& semUnidade = r.log[0];
        QCOMPARE(semUnidade.descricao, QStringLiteral("Campo Código da Unidade Inválido"));
        QCOMPARE(semUnidade.problema, QStringLiteral("Campo \"Código da Unidade\" não pode ser vazio"));
        QCOMPARE(semUnidade.solucao, QStringLiteral("Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa > "
                                                    "3 - Ficha Extra e informe para a Ficha Extra 4"));
        QCOMPARE(semUnidade.linha, 1);
        const QString configuracao = QStringLiteral(
            "Entre no Módulo Gerador TXT > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
        const struct {
            const char* descricao;
            const char* problema;
        } classificacao[] = {
            {"Campo Tipo de Lançamento Inválido", "Campo \"Tipo de Lançamento\" não pode ser vazio"},
            {"Campo SubTipo Inválido", "Campo \"SubTipo\" não pode ser vazio"},
            {"Campo Desdobro do SubTipo Inválido", "Campo \"Desdobro do SubTipo\" não pode ser vazio"},
        };
        for (int i = 0; i < 3; ++i) {
            const EntradaLog& e = r.log[i + 1];
            QCOMPARE(e.descricao, QString::fromUtf8(classificacao[i].descricao));
            QCOMPARE(e.problema, QString::fromUtf8(classificacao[i].problema));
            QCOMPARE(e.solucao, configuracao);
            QCOMPARE(e.linha, 1);
            QCOMPARE(e.tipo, QStringLiteral("E"));
            QCOMPARE(e.arquivo, QStringLiteral("EXT0317.txt"));
        }
        // Entities 5 and 105 both receive as "905": the court cannot tell their transfers apart,
        // which is told once, at the second destination's first movement.
        const EntradaLog& mesmoSubtipo = r.log[4];
        QCOMPARE(mesmoSubtipo.tipo, QStringLiteral("A"));
        QCOMPARE(mesmoSubtipo.linha, 10);
        QCOMPARE(mesmoSubtipo.descricao, QStringLiteral("SubTipo de Transferência Repetido"));
        QCOMPARE(mesmoSubtipo.problema,
                 QStringLiteral("As transferências para as entidades 5 e 105 têm o mesmo SubTipo 905"));
        QCOMPARE(mesmoSubtipo.solucao,
                 QStringLiteral("O SubTipo das transferências para estas entidades é \"9\" seguido dos dois últimos "
                                "dígitos do código da entidade de destino: confira com o ZOR como informá-las"));
    }

    // A payment is the month's by its own date, whatever its commitment's: the lines of the
    // month's first and last days are reported, those of the days around it are not.
    void pagamentosNosLimitesDoMes()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QStringLiteral(R"(
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (27, 20, 8, '2017-02-10', 100);
            insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad)
                values (220, 20, 27, 720, '2017-02-28', 11, 1, 1);
            insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad)
                values (221, 21, 27, 721, '2017-03-01', 12, 1, 1);
            insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad)
                values (222, 22, 27, 722, '2017-03-31', 13, 1, 1);
            insert into rateio_pagamento (id, ordpg, pkemp, ordpgseq, dtlan, valor, conta, contad)
                values (223, 23, 27, 723, '2017-04-01', 14, 1, 1);
        )"));
        const ArquivoGerado r = gerar(amb, "EXT");
        amb.sql(QStringLiteral("delete from rateio_pagamento where id between 220 and 223; "
                               "delete from despes where pkemp = 27;"));
        QCOMPARE(r.linhas.size(), 38 + 6);
        QCOMPARE(r.linhas.mid(31, 12),
                 movimento("05", 1, "01002001", 701, "INSS RETIDO", "1000,00", kConta1, "100000", 32) +
                     movimento("05", 1, "01002001", 721, "INSS RETIDO", "12,00", kConta1, "100000", 35) +
                     movimento("05", 1, "01002001", 722, "INSS RETIDO", "13,00", kConta1, "100000", 38) +
                     movimento("05", 0, "02001002", 103, "DEPÓSITOS DE CAUÇÕES", "500,00", kConta2, "201005", 41));
    }

    // An item whose unit the court has no code for, or whose unit does not exist, is logged like
    // an item without unit, and its movements are written under unit "00".
    void unidadeSemCodigoDoZor()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QStringLiteral(R"(
            insert into tabunidade (codlo, nome) values (8, 'ALMOXARIFADO');
            insert into extra (extra, empresa, codlo_ex, balco, descricao, tipo_tce, subtipo_tce, seq_tce)
                values (7, 1, 8, '218810103', 'PENSÃO ALIMENTÍCIA', '01', '003', '001');
            insert into extra (extra, empresa, codlo_ex, balco, descricao, tipo_tce, subtipo_tce, seq_tce)
                values (8, 1, 99, '218810104', 'SINDICATO', '01', '004', '001');
            insert into recdis (ficha, empresa, extra, balco, ficha_extra) values (15, 1, 'S', '218810103', 7);
            insert into receit (nlanc, ficha, dtlan, varec, conta, contad) values (120, 15, '2017-03-12', 80, 1, 1);
        )"));
        const ArquivoGerado r = gerar(amb, "EXT");
        amb.sql(QStringLiteral("delete from receit where nlanc = 120; delete from recdis where ficha = 15; "
                               "delete from extra where extra in (7, 8); delete from tabunidade where codlo = 8;"));
        QCOMPARE(r.linhas.mid(3, 3),
                 movimento("00", 0, "01003001", 120, "PENSÃO ALIMENTÍCIA", "80,00", kConta1, "100000", 4));
        QCOMPARE(r.codigosLog().mid(0, 3), (QStringList{"M.EXT.0001", "M.EXT.0005", "M.EXT.0005"}));
        const EntradaLog& semCodigo = r.log[1];
        QCOMPARE(semCodigo.linha, 1);
        QCOMPARE(semCodigo.tipo, QStringLiteral("E"));
        QCOMPARE(semCodigo.descricao, QStringLiteral("Código do ZOR da Unidade Inválido"));
        QCOMPARE(semCodigo.problema,
                 QStringLiteral("Código do ZOR não informado para a Unidade 8-ALMOXARIFADO da Ficha Extra 7"));
        QCOMPARE(semCodigo.solucao,
                 QStringLiteral("Clique no botão Configurações e informe o Código do ZOR da Unidade 8"));
        QCOMPARE(r.log[2].problema, QStringLiteral("Código do ZOR não informado para a Unidade 99 da Ficha Extra 8"));
    }

    // The annulments, with the number of what they annul: the posting named, else their own; the
    // order that paid the liquidation annulled, else their own. A withholding's annulment has no
    // account records; transfers' annulments are not reported here.
    void aex()
    {
        const ArquivoGerado r = gerar(*m_amb, "AEX");
        QCOMPARE(r.nome, QStringLiteral("AEX0317.txt"));
        QStringList esperadas;
        esperadas << anulacao(0, "02001002", 103, "20032017", "120,00", kConta2, "201005", 1)
                  << anulacao(0, "01002001", 112, "21032017", "30,00", kConta1, "100000", 4)
                  << anulacao(0, "01002001", 113, "22032017", "40,00", kConta1, "100000", 7).first()
                  << anulacao(1, "01002001", 701, "25032017", "150,00", kConta1, "100000", 8)
                  << anulacao(1, "01002001", 710, "26032017", "60,00", kConta1, "100000", 11)
                  << "99" + brancos(70) + seq(14);
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }
};

QTEST_GUILESS_MAIN(TesteExtraOrcamentarias)
#include "tst_extra_orcamentarias.moc"
