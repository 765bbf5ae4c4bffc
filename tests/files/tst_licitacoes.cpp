#include "campos_teste.h"
#include "gerador_teste.h"
#include "licitacoes_teste.h"

#include <QDate>
#include <QTest>

namespace {

// ABL record 10 of the default process; each test changes what it shows.
struct Abl10 {
    QString chave = ::chave();
    QString modalidade = QStringLiteral("6");
    QString nroModalidade = n(7, 10);
    QString natureza = QStringLiteral("1");
    QString dtAbertura = QStringLiteral("20022017");
    QString dtEdital = QStringLiteral("01022017");
    QString dtPublicacao = QStringLiteral("04022017");
    QString tipoLicitacao = QStringLiteral("1");
    QString naturezaObjeto = QStringLiteral("2");
    QString objeto = QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE");
    QString regime = QStringLiteral("0");
    QString convidados = QStringLiteral("000");
    QString unidadePrazo = QStringLiteral("2");
    QString prazo = QStringLiteral("0012");
    QString formaPagamento = QStringLiteral("EM ATÉ 30 DIAS");
    QString criterio = QStringLiteral("Menor Preco Unitario");
    int seq = 1;

    QString linha() const
    {
        return QStringLiteral("10") + chave + modalidade + nroModalidade + natureza + dtAbertura + dtEdital +
               dtPublicacao + dtAbertura + tipoLicitacao + naturezaObjeto + s(objeto, 500) + regime + convidados +
               s(QStringLiteral("Não"), 250) + unidadePrazo + prazo + s(formaPagamento, 100) + s(criterio, 100) + u'1' +
               ::seq(seq);
    }
};

// A lot or item of ABL: its record 11 and its record 12.
struct LoteItem {
    QString lote;
    QString item;
    QString data;
    QString descricao;
    QString valor;
    QString quantidade;
    QString unidade;
};

QStringList abl11e12(const LoteItem& l, int seq, const QString& ch = chave())
{
    return {QStringLiteral("11") + ch + n(l.lote, 4) + n(l.item, 4) + l.data + s(l.descricao, 250) + v(l.valor) +
                v(l.quantidade) + l.unidade + v(QStringLiteral("0,00")) + brancos(699) + ::seq(seq),
            QStringLiteral("12") + ch + n(l.lote, 4) + n(l.item, 4) + s(l.descricao, 250) + v(l.valor) + brancos(735) +
                ::seq(seq + 1)};
}

// ABL record 13 on the fixture's budget line (04 122 0001 2001, element 339030, detail 01).
QString abl13(const QString& fonte, const QString& valor, int seq, const QString& ch = chave())
{
    return QStringLiteral("13") + ch + QStringLiteral("04") + QStringLiteral("122") + QStringLiteral("0001") +
           QStringLiteral("2") + QStringLiteral("001") + QStringLiteral("339030") + QStringLiteral("01") + n(fonte, 6) +
           v(valor) + brancos(966) + ::seq(seq);
}

QString trailerABL(int seq)
{
    return trailer(1034, seq);
}

// The default process 10 judged per item: two items of meeting 2 (meeting 1 is superseded), two
// requests, three publications of which the second is the first notice.
QString processoPorItem()
{
    return licitacao(10).sql() + processo(10) +
           itens(10, 1, {}) + // an earlier meeting, whose status rows are not reported
           status(10, 1, 1, 1) + itens(10, 2, {{1, "001", nullptr, 2.5, 100, 1}, {2, "002", nullptr, 30, 20, 2}}) +
           status(10, 2, 1, 1) + status(10, 2, 2, 2) +
           pedido(100, QDate(2017, 1, 10), {{1, nullptr, 250, 10, 1}, {2, "101", 600, 10, 2}}) +
           pedido(101, QDate(2017, 1, 5), {{1, nullptr, 100, 10, 1}}) + publicacao(10, 1, QDate(2017, 2, 2), "N") +
           publicacao(10, 3, QDate(2017, 2, 6), "S") + publicacao(10, 2, QDate(2017, 2, 4), "S");
}

ArquivoGerado gerar(AmbienteTeste& amb, const char* codigo, int entidade = 1)
{
    return gerarArquivo(amb, QStringLiteral("MENSAL"), QString::fromLatin1(codigo), QStringLiteral("03"), entidade);
}

// RPL record 10 of MARIA DA SILVA (fixture person 20) for the default process.
QString rpl10Maria(const QString& tipo, int seq, const QString& ch = chave())
{
    return QStringLiteral("10") + ch + tipo + QStringLiteral("12345678909") + s(QStringLiteral("MARIA DA SILVA"), 100) +
           s(QStringLiteral("PREGOEIRA"), 50) + s(QStringLiteral("RUA DAS FLORES, 10"), 50) +
           s(QStringLiteral("CENTRO"), 20) + s(QStringLiteral("VALE DO TRELM"), 20) + QStringLiteral("GO") +
           QStringLiteral("75800000") + QStringLiteral("6499991234") + s(QStringLiteral("maria@trelm.go.gov.br"), 80) +
           QStringLiteral("04") + brancos(15) + ::seq(seq);
}

// The city hall's address as the commission members' records carry it.
const QString kEnderecoPrefeitura = s(QStringLiteral("RUA DO PAÇO, 100"), 50) + s(QStringLiteral("CENTRO"), 20) +
                                    s(QStringLiteral("VALE DO TRELM"), 20) + QStringLiteral("GO") +
                                    QStringLiteral("75800000") + QStringLiteral("6436311000") +
                                    s(QStringLiteral("compras@trelm.go.gov.br"), 80);

// A commission of the fixture: permanent ("P ") act 12/2017.
QString comissao(int codigo, const char* tipo)
{
    return LinhaTeste(QStringLiteral("comissao"), {{"codcomiss", codigo},
                                                   {"empresa", 1},
                                                   {"tipo", QString::fromLatin1(tipo)},
                                                   {"portaria", QStringLiteral("12/2017")},
                                                   {"data", QDate(2017, 1, 2)},
                                                   {"dt_ini_pi", QDate(2017, 1, 2)},
                                                   {"dt_fim_pi", QDate(2017, 12, 31)}})
        .sql();
}

QString membro(int comissao, const char* cpf, const char* nome, const char* cargo, const char* cargotp)
{
    return LinhaTeste(QStringLiteral("membros"), {{"codcomiss", comissao},
                                                  {"cpf", QString::fromLatin1(cpf)},
                                                  {"nome", QString::fromUtf8(nome)},
                                                  {"cargo", QString::fromUtf8(cargo)},
                                                  {"cargo_entidade", QStringLiteral("ANALISTA")},
                                                  {"cargotp", QString::fromUtf8(cargotp)}})
        .sql();
}

QString rpl20(const QString& tipoComissao, const QString& atribuicao, const char* cpf, const char* nome,
              const QString& natureza, int seq, const QString& ch = chave())
{
    return QStringLiteral("20") + ch + tipoComissao + atribuicao + n(QString::fromLatin1(cpf), 11) + u'1' +
           QStringLiteral("00122017") + QStringLiteral("02012017") + QStringLiteral("02012017") +
           QStringLiteral("31122017") + s(QString::fromUtf8(nome), 80) + s(QStringLiteral("ANALISTA"), 50) + natureza +
           kEnderecoPrefeitura + QStringLiteral("04") + ::seq(seq);
}

} // namespace

class TesteLicitacoes : public QObject {
    Q_OBJECT
    std::unique_ptr<AmbienteTeste> m_amb;

private Q_SLOTS:
    void initTestCase()
    {
        m_amb = std::make_unique<AmbienteTeste>();
        m_amb->sql(QString::fromUtf8(kMunicipioTeste) + QString::fromUtf8(kBaseLicitacoes));
    }
    void init() { m_amb->sql(QString::fromUtf8(kLimpaLicitacoes)); }

    // A process judged per item: its opening, each item of the last meeting with its quotation
    // and estimated value, and the budget lines of its requests by resource source.
    void abertura()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(processoPorItem());
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 e;
        QStringList esperadas{e.linha()};
        // Item 1's first request is the one of lowest number, not the earliest.
        esperadas << abl11e12({"1", "1", "10012017", "CANETA AZUL UN", "2,50", "100,00", "01"}, 2);
        esperadas << abl11e12({"2", "2", "10012017", "PAPEL A4 CX", "30,00", "20,00", "05"}, 4);
        // The line's own link group where the request has none; the request's where it has one.
        esperadas << abl13(QStringLiteral("100100"), QStringLiteral("350,00"), 6)
                  << abl13(QStringLiteral("100101"), QStringLiteral("600,00"), 7) << trailerABL(8);
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
        QCOMPARE(r.nome, QStringLiteral("ABL0317.txt"));
    }

    // Judged globally: a status row with neither item nor lot stands for the whole proposal, one
    // with a lot for that lot. A lot of several items, requested on several dates, is one line
    // dated by its items' first request; "global" in any case takes this way, whereas the judging
    // type compares the text exactly.
    void globalELotes_data()
    {
        QTest::addColumn<QString>("criterio");
        QTest::addColumn<QString>("tipoLicitacao");
        QTest::newRow("Menor Preco Global") << "Menor Preco Global"
                                            << "1";
        QTest::newRow("minúsculas") << "menor preco global"
                                    << "0";
        QTest::newRow("Maior Desconto Global") << "Maior Desconto Global"
                                               << "4";
    }
    void globalELotes()
    {
        QFETCH(QString, criterio);
        QFETCH(QString, tipoLicitacao);
        AmbienteTeste& amb = *m_amb;
        // Process 10: the whole proposal over items without lot. Process 11: lots 1 (items 1
        // and 2, requested apart) and 2 (item 3), and a status row of an item, which a global
        // criterion does not read.
        amb.sql(
            licitacao(10).sql() + processo(10).com("discr7", criterio) +
            itens(10, 1, {{1, "001", nullptr, 2.5, 100, 1}, {2, "002", nullptr, 30, 20, 1}}) + status(10, 1, 1, {}) +
            pedido(100, QDate(2017, 1, 10), {{1, nullptr, 250, 10, 1}}) +
            pedido(99, QDate(2017, 1, 20), {{1, nullptr, 600, 10, 2}}) + publicacao(10, 1, QDate(2017, 2, 4), "S") +
            licitacao(11).com("licitacao", 8) + processo(11).com("discr7", criterio).com("numero", "046/2017") +
            itens(11, 1, {{1, "001", "1", 2.5, 100, 1}, {2, "002", "1", 30, 20, 1}, {3, "003", "2", 0.75, 1000, 1}}) +
            LinhaTeste(QStringLiteral("cadlotelic"),
                       {{"numlic", 11}, {"lotelic", QStringLiteral("1")}, {"descr", QStringLiteral("PAPELARIA")}}) +
            LinhaTeste(QStringLiteral("cadlotelic"),
                       {{"numlic", 11}, {"lotelic", QStringLiteral("2")}, {"descr", QStringLiteral("CONSTRUÇÃO")}}) +
            status(11, 1, 1, {}, QStringLiteral("1")) + status(11, 1, 2, {}, QStringLiteral("2")) +
            status(11, 1, 3, 3) + pedido(200, QDate(2017, 1, 20), {{1, nullptr, 250, 11, 1}}) +
            pedido(201, QDate(2017, 1, 8), {{1, nullptr, 600, 11, 2}, {2, nullptr, 750, 11, 3}}) +
            publicacao(11, 1, QDate(2017, 2, 4), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 e10;
        e10.tipoLicitacao = tipoLicitacao;
        e10.criterio = criterio;
        Abl10 e11 = e10;
        e11.chave = chave("02", "462017");
        e11.nroModalidade = n(8, 10);
        e11.seq = 5;
        QStringList esperadas{e10.linha()};
        esperadas << abl11e12({"1", "1", "20012017", "Proposta para todos os itens", "32,50", "1,00", "01"}, 2);
        esperadas << abl13(QStringLiteral("100100"), QStringLiteral("850,00"), 4);
        esperadas << e11.linha();
        esperadas << abl11e12({"1", "1", "20012017", "PAPELARIA", "32,50", "1,00", "01"}, 6, e11.chave);
        esperadas << abl11e12({"2", "2", "08012017", "CONSTRUÇÃO", "0,75", "1,00", "01"}, 8, e11.chave);
        esperadas << abl13(QStringLiteral("100100"), QStringLiteral("1600,00"), 10, e11.chave) << trailerABL(11);
        QCOMPARE(r.linhas, esperadas);
    }

    // A whole proposal over items of two lots is one line per lot, each valued at the whole
    // process's estimate and dated by its own items' first request, beside a lot's own status row
    // of the same meeting valued at that lot's estimate.
    void globalSobreLotes()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(
            licitacao(10).sql() + processo(10).com("discr7", "Menor Preco Global") +
            itens(10, 1, {{1, "001", "1", 2.5, 100, 1}, {2, "002", "2", 30, 20, 1}, {3, "003", "2", 0.75, 1000, 1}}) +
            lote(10, "1", "PAPELARIA") + lote(10, "2", "CONSTRUÇÃO") + status(10, 1, 1, {}) +
            status(10, 1, 2, {}, QStringLiteral("2")) + pedido(100, QDate(2017, 1, 10), {{1, nullptr, 250, 10, 1}}) +
            pedido(99, QDate(2017, 1, 20), {{1, nullptr, 600, 10, 2}, {2, nullptr, 750, 10, 3}}) +
            publicacao(10, 1, QDate(2017, 2, 4), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 e;
        e.criterio = QStringLiteral("Menor Preco Global");
        QStringList esperadas{e.linha()};
        esperadas << abl11e12({"1", "1", "10012017", "PAPELARIA", "33,25", "1,00", "01"}, 2);
        esperadas << abl11e12({"2", "1", "20012017", "CONSTRUÇÃO", "33,25", "1,00", "01"}, 4);
        esperadas << abl11e12({"2", "2", "20012017", "CONSTRUÇÃO", "30,75", "1,00", "01"}, 6);
        esperadas << abl13(QStringLiteral("100100"), QStringLiteral("1600,00"), 8) << trailerABL(9);
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }

    // Judged per item, an item of a lot is numbered and described by its lot; an item without a
    // unit of measure of the court's takes "01", as one whose unit is not registered.
    void itensComLote()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) +
                itens(10, 1, {{1, "003", nullptr, 0.75, 1000, 1}, {2, "004", "3", 150, 2, 1}}) + status(10, 1, 1, 1) +
                status(10, 1, 2, 2) +
                LinhaTeste(QStringLiteral("cadlotelic"),
                           {{"numlic", 10}, {"lotelic", QStringLiteral("3")}, {"descr", QStringLiteral("SERVIÇOS")}}) +
                publicacao(10, 1, QDate(2017, 2, 4), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        QStringList esperadas{Abl10().linha()};
        esperadas << abl11e12({"1", "1", "00000000", "CIMENTO KG", "0,75", "1000,00", "01"}, 2);
        esperadas << abl11e12({"3", "2", "00000000", "SERVIÇOS", "150,00", "2,00", "01"}, 4);
        esperadas << trailerABL(6);
        QCOMPARE(r.linhas, esperadas);
    }

    // A process without a notice's publication is written with "00000000" and logged at its line.
    void semEdital()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + publicacao(10, 1, QDate(2017, 2, 4), "N") + licitacao(11) +
                processo(11).com("numero", "046/2017") + publicacao(11, 1, QDate(2017, 2, 5), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 e;
        e.dtPublicacao = QStringLiteral("00000000");
        e.chave = chave("00");
        Abl10 outro;
        outro.chave = chave("00", "462017");
        outro.dtPublicacao = QStringLiteral("05022017");
        outro.seq = 2;
        QCOMPARE(r.linhas, (QStringList{e.linha(), outro.linha(), trailerABL(3)}));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.ABL.0010")});
        const EntradaLog& l = r.log[0];
        QCOMPARE(l.descricao, QStringLiteral("Data de publicação do edital no Diário Oficial inválida"));
        QCOMPARE(l.tipo, QStringLiteral("E"));
        QCOMPARE(l.arquivo, QStringLiteral("ABL0317.txt"));
        QCOMPARE(l.linha, 1);
        QCOMPARE(l.problema, QStringLiteral("Campo \"Edital\" não foi selecionado!"));
        QCOMPARE(
            l.solucao,
            QStringLiteral("Entre no Módulo Compras, no menu clique em Licitação > Fase da Licitação > Cadastro da "
                           "Licitação e Localize a licitação de nº 045/2017/17 depois de localizada, clique no "
                           "botão Fases > Publicações > Listagem, Seleciona a publicação e marque a opção Edital."));
    }

    // The problem is logged at the line its process's record 10 takes, after the lines of the
    // processes before it.
    void semEditalDepoisDeOutroProcesso()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + itens(10, 1, {{1, "001", nullptr, 2.5, 100, 1}}) +
                status(10, 1, 1, 1) + publicacao(10, 1, QDate(2017, 2, 4), "S") + licitacao(11) +
                processo(11).com("numero", "046/2017") + publicacao(11, 1, QDate(2017, 2, 5), "N"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 sem;
        sem.chave = chave("00", "462017");
        sem.dtPublicacao = QStringLiteral("00000000");
        sem.seq = 4;
        QStringList esperadas{Abl10().linha()};
        esperadas << abl11e12({"1", "1", "00000000", "CANETA AZUL UN", "2,50", "100,00", "01"}, 2);
        esperadas << sem.linha() << trailerABL(5);
        QCOMPARE(r.linhas, esperadas);
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.ABL.0010")});
        QCOMPARE(r.log[0].linha, 4);
        QVERIFY(r.log[0].solucao.contains(u"licitação de nº 046/2017/17 depois de localizada"));
    }

    // The unit comes from the cost centre of the item of lowest number. A process whose unit has
    // no court code is written with "00" and keeps its lots, items and budget lines; two processes
    // that write the same key keep their own.
    void unidadeDoProcesso()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + itens(10, 1, {{2, "001", nullptr, 2.5, 100, 3}}) +
                status(10, 1, 2, 2) + pedido(100, QDate(2017, 1, 10), {{1, nullptr, 250, 10, 2}}) +
                publicacao(10, 1, QDate(2017, 2, 4), "S") +
                // Process 11: its item 1 (unit "00" by its cost centre without unit) gives the
                // unit, not item 2.
                licitacao(11).sql() + processo(11).com("numero", "046/2017") +
                itens(11, 1, {{2, "002", nullptr, 30, 20, 1}, {1, "001", nullptr, 2.5, 100, 2}}) +
                publicacao(11, 1, QDate(2017, 2, 4), "S") +
                // Process 12 writes the key of process 10.
                licitacao(12).sql() + processo(12) + itens(12, 1, {{1, "002", nullptr, 30, 20, 3}}) +
                status(12, 1, 1, 1) + publicacao(12, 1, QDate(2017, 2, 4), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        const QString semUnidade = chave("00");
        Abl10 p10;
        p10.chave = semUnidade;
        Abl10 p11;
        p11.chave = chave("05", "462017");
        p11.seq = 5;
        Abl10 p12;
        p12.chave = semUnidade;
        p12.seq = 6;
        QStringList esperadas{p10.linha()};
        esperadas << abl11e12({"2", "2", "10012017", "CANETA AZUL UN", "2,50", "100,00", "01"}, 2, semUnidade);
        esperadas << abl13(QStringLiteral("100100"), QStringLiteral("250,00"), 4, semUnidade);
        esperadas << p11.linha() << p12.linha();
        esperadas << abl11e12({"1", "1", "00000000", "PAPEL A4 CX", "30,00", "20,00", "05"}, 7, semUnidade);
        esperadas << trailerABL(9);
        QCOMPARE(r.linhas, esperadas);
    }

    // Exemptions and non-requirements, processes not concluded, of another month, year or entity
    // are not reported; a bidding without modality is, with modality "0".
    void selecao_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("modalidade"); // empty: not reported
        QTest::newRow("DI01") << "modlic" << QVariant(QStringLiteral("DI01")) << "";
        QTest::newRow("DI02") << "modlic" << QVariant(QStringLiteral("DI02")) << "";
        QTest::newRow("IN01") << "modlic" << QVariant(QStringLiteral("IN01")) << "";
        QTest::newRow("sem modalidade") << "modlic" << QVariant() << "0";
        QTest::newRow("COMP 2") << "comp" << QVariant(QStringLiteral("2")) << "";
        QTest::newRow("COMP nulo") << "comp" << QVariant() << "";
        QTest::newRow("março de 2016") << "dthom" << QVariant(QDate(2016, 3, 15)) << "";
        QTest::newRow("abril") << "dthom" << QVariant(QDate(2017, 4, 1)) << "";
        QTest::newRow("último dia de março") << "dthom" << QVariant(QDate(2017, 3, 31)) << "6";
        QTest::newRow("primeiro dia de março") << "dthom" << QVariant(QDate(2017, 3, 1)) << "6";
        QTest::newRow("sem homologação") << "dthom" << QVariant() << "";
        QTest::newRow("câmara") << "empresa" << QVariant(2) << "";
    }
    void selecao()
    {
        QFETCH(QString, coluna);
        QFETCH(QVariant, valor);
        QFETCH(QString, modalidade);
        AmbienteTeste& amb = *m_amb;
        const QByteArray c = coluna.toLatin1();
        LinhaTeste li = licitacao(10);
        LinhaTeste cl = processo(10);
        if (coluna == u"modlic" || coluna == u"empresa")
            li.com(c.constData(), valor);
        else
            cl.com(c.constData(), valor);
        amb.sql(li + cl + publicacao(10, 1, QDate(2017, 2, 4), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 e;
        e.chave = chave("00");
        e.modalidade = modalidade;
        const QStringList esperadas =
            modalidade.isEmpty() ? QStringList{trailerABL(1)} : QStringList{e.linha(), trailerABL(2)};
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }

    // The suppliers invited to an invitation, each counted once however many meetings it
    // attended; other modalities write 0.
    void convidados_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("convidados");
        QTest::newRow("CCO2") << "CCO2"
                              << "1"
                              << "003";
        QTest::newRow("CCO5") << "CCO5"
                              << "1"
                              << "003";
        QTest::newRow("TOM3") << "TOM3"
                              << "2"
                              << "000";
    }
    void convidados()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, codigo);
        QFETCH(QString, convidados);
        AmbienteTeste& amb = *m_amb;
        QString participantes;
        for (const auto& [sessao, codif] : {std::pair{1, 20}, {1, 21}, {2, 20}, {2, 22}})
            participantes +=
                LinhaTeste(QStringLiteral("prolics"), {{"numlic", 10}, {"sessao", sessao}, {"codif", codif}}).sql();
        amb.sql(licitacao(10).com("modlic", modalidade).sql() + processo(10) + participantes +
                publicacao(10, 1, QDate(2017, 2, 4), "S"));
        Abl10 e;
        e.chave = chave("00");
        e.modalidade = codigo;
        e.convidados = convidados;
        QCOMPARE(gerar(amb, "ABL").linhas, (QStringList{e.linha(), trailerABL(2)}));
    }

    // The other fields of the opening, from the process's flags and texts.
    void camposDoProcesso()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).com("chamadapub", "S").sql() +
                processo(10)
                    .com("registropreco", "S")
                    .com("obra", "S")
                    .com("prazoextp", "D")
                    .com("prazoex", 90)
                    .com("discr7", "Tecnica e Preco") +
                itens(10, 1, {{1, "003", nullptr, 10, 5, 1}}) +
                LinhaTeste(QStringLiteral("cadprolic"), {{"numlic", 10},
                                                         {"item", 2},
                                                         {"cadpro", QStringLiteral("003")},
                                                         {"tipoexecucao", QStringLiteral("Tarefa")}}) +
                publicacao(10, 1, QDate(2017, 2, 4), "S") + licitacao(11).com("chamadapub", "S") +
                processo(11).com("numero", "046/2017").com("prazoextp", QVariant()).com("prazoex", QVariant()) +
                publicacao(11, 1, QDate(2017, 2, 4), "S"));
        amb.sql(QStringLiteral("update cadprolic set tipoexecucao = 'Empreitada por Preço Global' where item = 1;"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 obra;
        obra.natureza = QStringLiteral("2");
        obra.naturezaObjeto = QStringLiteral("1");
        obra.tipoLicitacao = QStringLiteral("3");
        obra.criterio = QStringLiteral("Tecnica e Preco");
        obra.regime = QStringLiteral("1");
        obra.unidadePrazo = QStringLiteral("1");
        obra.prazo = QStringLiteral("0090");
        Abl10 chamada;
        chamada.chave = chave("00", "462017");
        chamada.natureza = QStringLiteral("3");
        chamada.unidadePrazo = QStringLiteral("1");
        chamada.prazo = QStringLiteral("0000");
        chamada.seq = 2;
        QCOMPARE(r.linhas, (QStringList{obra.linha(), chamada.linha(), trailerABL(3)}));
    }

    // A quote in a process number, a lot or a description is data like any other.
    void aspas()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(
            licitacao(10).sql() +
            processo(10)
                .com("numero", "045'/2017")
                .com("discr", "CAIXA D'ÁGUA")
                .com("discr7", "Menor Preco Global")
                .com("discr9", "À VISTA'") +
            itens(10, 1, {{1, "001", "1'", 2.5, 100, 1}}) +
            LinhaTeste(QStringLiteral("cadlotelic"),
                       {{"numlic", 10}, {"lotelic", QStringLiteral("1'")}, {"descr", QStringLiteral("LOTE D'ÁGUA")}}) +
            status(10, 1, 1, {}, QStringLiteral("1'")) + publicacao(10, 1, QDate(2017, 2, 4), "S"));
        const ArquivoGerado r = gerar(amb, "ABL");
        Abl10 e;
        e.objeto = QStringLiteral("CAIXA D'ÁGUA");
        e.formaPagamento = QStringLiteral("À VISTA'");
        e.criterio = QStringLiteral("Menor Preco Global");
        QStringList esperadas{e.linha()};
        esperadas << abl11e12({"1", "1", "00000000", "LOTE D'ÁGUA", "2,50", "1,00", "01"}, 2);
        esperadas << trailerABL(4);
        QCOMPARE(r.linhas, esperadas);
    }

    void mesSemProcessos()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10).com("dthom", QDate(2017, 2, 28)));
        for (const char* arquivo : {"ABL", "RPL"}) {
            const ArquivoGerado r = gerar(amb, arquivo);
            QCOMPARE(r.linhas, QStringList{trailer(QByteArrayView(arquivo) == "ABL" ? 1034 : 397, 1)});
            QVERIFY(r.log.empty());
        }
    }

    // The individuals responsible for each phase, numbered by their phase's name (a company is not
    // reported), and the commission members after the first of them, with the entity's address.
    void responsaveis()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + responsavel(10, 20, "2 - Adjudicação") +
                responsavel(10, 21, "1 - Abertura") + responsavel(10, 22, "3 - Homologação") + licitacao(11) +
                processo(11).com("numero", "046/2017") + responsavel(11, 20, "7 - Homologação") + comissao(1, "P ") +
                LinhaTeste(QStringLiteral("licitcomiss"), {{"numlic", 10}, {"codcomiss", 1}}) +
                membro(1, "11111111111", "ANA PRESIDENTE", "Presidente", "Servidor Efetivo") +
                membro(1, "22222222222", "BRUNO APOIO", "Equipe de Apoio", "Cargo Comissão") + comissao(2, "E") +
                LinhaTeste(QStringLiteral("licitcomiss"), {{"numlic", 11}, {"codcomiss", 2}}) +
                membro(2, "33333333333", "CARLA PREGOEIRA", "Pregoeiro", "Outra"));
        const ArquivoGerado r = gerar(amb, "RPL");
        const QString jose = QStringLiteral("10") + chave("00") + u'1' + QStringLiteral("98765432100") +
                             s(QStringLiteral("JOSE PEREIRA"), 100) + brancos(50 + 50 + 20 + 20 + 2) + n(0, 8) +
                             n(0, 10) + brancos(80) + QStringLiteral("04") + brancos(15) + seq(1);
        const QStringList esperadas{
            jose,
            rpl20(QStringLiteral("2"), QStringLiteral("3"), "11111111111", "ANA PRESIDENTE", QStringLiteral("1"), 2,
                  chave("00")),
            rpl20(QStringLiteral("2"), QStringLiteral("2"), "22222222222", "BRUNO APOIO", QStringLiteral("3"), 3,
                  chave("00")),
            rpl20(QStringLiteral("1"), QStringLiteral("6"), "33333333333", "CARLA PREGOEIRA", QStringLiteral("6"), 4,
                  chave("00", "462017")),
            rpl10Maria(QStringLiteral("2"), 5, chave("00")),
            rpl10Maria(QStringLiteral("7"), 6, chave("00", "462017")),
            trailer(397, 7),
        };
        QCOMPARE(r.linhas, esperadas);
        QVERIFY(r.log.empty());
    }

    // A month whose processes have a commission and no individual responsible still reports the
    // members, before the trailer.
    void membrosSemResponsavel()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + responsavel(10, 22, "3 - Homologação") + comissao(1, "P") +
                LinhaTeste(QStringLiteral("licitcomiss"), {{"numlic", 10}, {"codcomiss", 1}}) +
                membro(1, "11111111111", "ANA PRESIDENTE", "Presidente", "Servidor Efetivo"));
        const ArquivoGerado r = gerar(amb, "RPL");
        QCOMPARE(r.linhas, (QStringList{rpl20(QStringLiteral("2"), QStringLiteral("3"), "11111111111", "ANA PRESIDENTE",
                                              QStringLiteral("1"), 1, chave("00")),
                                        trailer(397, 2)}));
    }

    // An entity without its own person row leaves the city and e-mail blank; its CEP, unmasked,
    // is written as it is.
    void enderecoDaEntidade()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(QStringLiteral("update tabempresa set codif = null, cep = '75800000' where empresa = 1;") +
                licitacao(10).sql() + processo(10) + comissao(1, "P") +
                LinhaTeste(QStringLiteral("licitcomiss"), {{"numlic", 10}, {"codcomiss", 1}}) +
                membro(1, "11111111111", "ANA PRESIDENTE", "Presidente", "Servidor Efetivo"));
        const ArquivoGerado r = gerar(amb, "RPL");
        amb.sql(QStringLiteral("update tabempresa set codif = 90, cep = '75800-000' where empresa = 1;"));
        QString esperada = rpl20(QStringLiteral("2"), QStringLiteral("3"), "11111111111", "ANA PRESIDENTE",
                                 QStringLiteral("1"), 1, chave("00"));
        esperada.replace(269, 20, brancos(20)).replace(289, 2, brancos(2)).replace(309, 80, brancos(80));
        QCOMPARE(r.linhas, (QStringList{esperada, trailer(397, 2)}));
    }

    // A phase numbered 10 does not fit its one-digit field: the line is written whole and the
    // writer reports its length.
    void faseDeDoisDigitos()
    {
        AmbienteTeste& amb = *m_amb;
        amb.sql(licitacao(10).sql() + processo(10) + responsavel(10, 20, "10 - Outra fase"));
        const ArquivoGerado r = gerar(amb, "RPL");
        QCOMPARE(r.linhas.size(), 2);
        QCOMPARE(r.linhas[0].size(), 398);
        QCOMPARE(r.linhas[0].mid(22, 2), QStringLiteral("10"));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("R.0001")});
    }
};

QTEST_GUILESS_MAIN(TesteLicitacoes)
#include "tst_licitacoes.moc"
