/*
 * Tests the court-configuration code against a seeded test database: parsing and comparing court
 * codes, reading the municipalities XML file, picking the client's entity, listing units and
 * extra-budget accounts, and classifying those accounts automatically. The helpers in the
 * anonymous namespace seed accounts with movement (contasExtra), read back what was stored
 * (classificacoes) and write the XML into a temporary directory for lerMunicipios (escrever). Each
 * database test builds its own AmbienteTeste, seeds it, and only then constructs
 * ConfiguracaoTribunal on its connection. In entidadeDoCliente the same object sees later updates,
 * so its answers are read at call time.
 */
#include "ambiente_teste.h"
#include "campos_teste.h"
#include "conexao.h"
#include "configuracao_tribunal.h"
#include "conjunto_dados.h"
#include "erros.h"
#include "municipios.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Extra-budget accounts of the city hall, each with a revenue posting so that the configuration
// lists them, in this order of number.
// Each account as "number|court account|type|subtype|breakdown".
void contasExtra(AmbienteTeste& amb, const QStringList& contas)
{
    // The script starts from the municipality seed so the accounts belong to an existing entity 1;
    // every insert is appended and the whole text runs as one call at the end.
    QString sql = QString::fromUtf8(kMunicipioTeste);
    for (const QString& conta : contas) {
        // Each spec must have five fields: "1|218810101|||" splits into number 1, court account
        // 218810101 and three empty classification fields.
        const QStringList c = conta.split(u'|');
        const int numero = c[0].toInt();
        const QString &balcoTce = c[1], &tipo = c[2], &subtipo = c[3], &seq = c[4];
        // Empty fields become null columns, so an unclassified account reads back as e.g. "1=//".
        auto nulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
        sql += insercao(QStringLiteral("extra"), {{"extra", numero},
                                                  {"empresa", 1},
                                                  {"balco", balcoTce},
                                                  {"balco_tce", balcoTce},
                                                  {"descricao", QStringLiteral("CONTA %1").arg(numero)},
                                                  {"tipo_tce", nulo(tipo)},
                                                  {"subtipo_tce", nulo(subtipo)},
                                                  {"seq_tce", nulo(seq)}});
        // The revenue distribution row (ficha 100 + number, so 101 for account 1) points back to
        // the account with extra = 'S'. The posting of 10 gives it movement, and only accounts
        // that moved are listed.
        sql += insercao(QStringLiteral("recdis"),
                        {{"ficha", 100 + numero}, {"empresa", 1}, {"extra", "S"}, {"ficha_extra", numero}});
        sql += insercao(QStringLiteral("receit"),
                        {{"nlanc", 100 + numero}, {"ficha", 100 + numero}, {"dtlan", "2017-03-10"}, {"varec", 10}});
    }
    amb.sql(sql);
}

// "number=type/subtype/breakdown" of every account, as kept.
QStringList classificacoes(AmbienteTeste& amb)
{
    ConjuntoDados c;
    // Ordered by account number so the list lines up with the expected lists in the data rows.
    c.abrir(amb.dm().Conexao, QStringLiteral("select extra, tipo_tce, subtipo_tce, seq_tce from extra order by extra"));
    QStringList r;
    // Null columns come out as empty text, which is what the "n=//" expectations rely on.
    for (const Linha l : c)
        r << l["extra"].texto() + u'=' + l["tipo_tce"].texto() + u'/' + l["subtipo_tce"].texto() + u'/' +
                 l["seq_tce"].texto();
    return r;
}

QString escrever(const QTemporaryDir& dir, const QByteArray& conteudo)
{
    // The name is fixed, so each call overwrites the previous file in the same directory and later
    // reads see only the latest content.
    const QString caminho = dir.filePath(QStringLiteral("GO_MUNICIPIO_ORGAO.XML"));
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

// Three rows, two for municipality 0217 (city hall and chamber) and one for 0101. The character
// and named entity references check decoding. The rows also carry attributes that the METADATA
// fields do not declare.
const QByteArray kPacote = R"(<?xml version="1.0" standalone="yes"?>
<DATAPACKET Version="2.0"><METADATA><FIELDS>
<FIELD attrname="CodMunicipio" fieldtype="string" WIDTH="4"/><FIELD attrname="Municipio" fieldtype="string" WIDTH="60"/>
</FIELDS><PARAMS/></METADATA><ROWDATA>
<ROW CodMunicipio="0217" Municipio="VALE DO TRELM" codOrgao="01" Orgao="PREFEITURA" Tipo="PREFEITURA" CodTipoOrgao="02"/>
<ROW CodMunicipio="0217" Municipio="VALE DO TRELM" codOrgao="02" Orgao="C&#194;MARA" Tipo="C&#194;MARA" CodTipoOrgao="01"/>
<ROW CodMunicipio="0101" Municipio="ARRAIAL D&apos;OESTE" codOrgao="01" Orgao="PREFEITURA" Tipo="PREFEITURA" CodTipoOrgao="02"/>
</ROWDATA></DATAPACKET>)";

} // namespace

class TesteConfiguracaoTribunal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codigos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("casas");
        // casas is the number of places the code is padded to; the two sentinel words stand for
        // the non-value outcomes.
        QTest::addColumn<QString>("guardado"); // "null": no code; "erro": refused
        QTest::newRow("um dígito") << "1" << 2 << "01";
        QTest::newRow("dois dígitos") << "01" << 2 << "01";
        QTest::newRow("brancos em volta") << " 7 " << 2 << "07";
        QTest::newRow("vazio") << "" << 2 << "null";
        QTest::newRow("em branco") << "   " << 2 << "null";
        // A code wider than its places is refused rather than cut, while the same "123" with three
        // places is kept.
        QTest::newRow("longo demais") << "123" << 2 << "erro";
        QTest::newRow("letra") << "a1" << 2 << "erro";
        QTest::newRow("sinal") << "-1" << 2 << "erro";
        QTest::newRow("subtipo") << "5" << 3 << "005";
        QTest::newRow("subtipo inteiro") << "123" << 3 << "123";
    }
    void codigos()
    {
        QFETCH(QString, texto);
        QFETCH(int, casas);
        QFETCH(QString, guardado);
        // Refusals are checked through the exception, so the value path never runs for them.
        if (guardado == u"erro") {
            QVERIFY_THROWS_EXCEPTION(ErroConversao, codigoTribunal(texto, casas));
            return;
        }
        const auto c = codigoTribunal(texto, casas);
        // value_or turns an absent code into the "null" sentinel for comparison.
        QCOMPARE(c.value_or(QStringLiteral("null")), guardado);
    }

    void mesmoCodigoComoNumero()
    {
        // Digit-only codes compare as numbers, so padding and surrounding blanks do not matter,
        // while "10" and "01" still differ.
        QVERIFY(mesmoCodigo(QStringLiteral("1"), QStringLiteral("01")));
        QVERIFY(mesmoCodigo(QStringLiteral("001"), QStringLiteral(" 1")));
        QVERIFY(!mesmoCodigo(QStringLiteral("10"), QStringLiteral("01")));
        // Codes with letters compare as text: "A1" matches only itself.
        QVERIFY(mesmoCodigo(QStringLiteral("A1"), QStringLiteral("A1")));
        QVERIFY(!mesmoCodigo(QStringLiteral("A1"), QStringLiteral("1")));
    }

    void arquivoDeMunicipios()
    {
        QTemporaryDir dir;
        // Present: the six attributes of each row, entities decoded.
        const QList<Municipio> linhas = lerMunicipios(escrever(dir, kPacote));
        QCOMPARE(linhas.size(), 3);
        QCOMPARE(linhas[1].CodMunicipio, QStringLiteral("0217"));
        QCOMPARE(linhas[1].Municipio, QStringLiteral("VALE DO TRELM"));
        QCOMPARE(linhas[1].codOrgao, QStringLiteral("02"));
        QCOMPARE(linhas[1].Orgao, QStringLiteral("CÂMARA"));
        QCOMPARE(linhas[1].Tipo, QStringLiteral("CÂMARA"));
        QCOMPARE(linhas[1].CodTipoOrgao, QStringLiteral("01"));
        QCOMPARE(linhas[2].Municipio, QStringLiteral("ARRAIAL D'OESTE"));
        // One entry per CodMunicipio in order of first appearance: 0217, then 0101.
        const QList<Municipio> distintos = municipiosDistintos(linhas);
        QCOMPARE(distintos.size(), 2);
        QCOMPARE(distintos[0].CodMunicipio, QStringLiteral("0217"));
        QCOMPARE(distintos[1].CodMunicipio, QStringLiteral("0101"));

        // Missing, broken, or declaring a document type: no list at all.
        QVERIFY(lerMunicipios(dir.filePath(QStringLiteral("NAO_EXISTE.XML"))).isEmpty());
        // Cutting the last 40 bytes breaks the closing tags; the reader gives no rows at all
        // rather than the rows it got through.
        QVERIFY(lerMunicipios(escrever(dir, kPacote.left(kPacote.size() - 40))).isEmpty());
        QVERIFY(lerMunicipios(escrever(dir, QByteArray("isto não é xml"))).isEmpty());
        QByteArray comDtd = kPacote;
        // A document type declaration with an external entity, then used in a row value; the whole
        // file must be refused.
        comDtd.replace("<DATAPACKET", "<!DOCTYPE DATAPACKET [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<DATAPACKET");
        comDtd.replace("VALE DO TRELM", "&x;");
        QVERIFY(lerMunicipios(escrever(dir, comDtd)).isEmpty());
    }

    void entidadeDoCliente()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kMunicipioTeste));
        const ConfiguracaoTribunal cfg(amb.dm().Conexao);
        // None named: the first entity by name.
        QCOMPARE(cfg.entidadeDoCliente(), std::optional<int>(2));
        amb.sql(QStringLiteral("update cadcli set empresa = 1;"));
        QCOMPARE(cfg.entidadeDoCliente(), std::optional<int>(1));
        // One that does not exist is none.
        amb.sql(QStringLiteral("update cadcli set empresa = 77;"));
        QCOMPARE(cfg.entidadeDoCliente(), std::optional<int>(2));
    }

    void unidadesPelosCincoUsos()
    {
        AmbienteTeste amb;
        // The units cover the five ways a unit is used: expenditure (desdis codlo 1), revenue
        // (recdis codlorec 5), plan action matched by poder/orgao/unidade (6), carried-over
        // commitment (despes codlo_ant 7) and bank account (descon codlocc 8). Unit 2 is used only
        // by an extra-budget line, 9 is a "99" unit and 10 belongs to entity 2.
        amb.sql(QString::fromUtf8(kMunicipioTeste) + QStringLiteral(R"(
            update tabunidade set poder = '02', orgao = '01', unidade = '001' where codlo = 1;
            update tabunidade set poder = '02', orgao = '02', unidade = '001' where codlo = 2;
            update tabunidade set poder = '02', orgao = '05', unidade = '001' where codlo = 5;
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (6, '02', '06', '001', 'PLANO');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (7, '02', '07', '001', 'RESTOS');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (8, '02', '08', '001', 'BANCO');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (9, '99', '99', '999', 'SINTÉTICA');
            insert into tabunidade (codlo, poder, orgao, unidade, nome) values (10, '01', '01', '001', 'DA CÂMARA');
            insert into desdis (ficha, empresa, codlo, extra) values (1, 1, 1, 'N');
            insert into desdis (ficha, empresa, codlo, extra) values (2, 1, 9, 'N');
            insert into desdis (ficha, empresa, codlo, extra) values (3, 2, 10, 'N');
            insert into desdis (ficha, empresa, codlo, extra) values (4, 1, 2, 'S');
            insert into recdis (ficha, empresa, codlorec, extra) values (1, 1, 5, 'N');
            insert into ppa_acoes (id, empresa, poder, orgao, unidade) values (1, 1, '02', '06', '001');
            insert into desdis (ficha, empresa, extra, balco) values (5, 1, 'S', '321110100');
            insert into despes (pkemp, ficha, vadem, codlo_ant) values (1, 5, 10, 7);
            insert into descon (conta, empresa, codlocc) values (1, 1, 8);
        )"));
        const ConfiguracaoTribunal cfg(amb.dm().Conexao);
        QList<int> codlos;
        for (const UnidadeTribunal& u : cfg.unidades(1))
            codlos << u.codlo;
        // Expenditure, revenue, the plan's action, a carried-over commitment and a bank account; never
        // an extra-budget line's unit, a "99" unit or another entity's.
        QCOMPARE(codlos, (QList<int>{1, 5, 6, 7, 8}));
        codlos.clear();
        // Entity 2 uses only unit 10, through expenditure ficha 3.
        for (const UnidadeTribunal& u : cfg.unidades(2))
            codlos << u.codlo;
        QCOMPARE(codlos, QList<int>{10});
    }

    void configuracaoAutomatica_data()
    {
        QTest::addColumn<QStringList>("contas");
        QTest::addColumn<QList<int>>("linhas"); // the grid's rows handed over
        QTest::addColumn<QStringList>("esperado");
        // 218810101 gets the fixed 01/002/001. The other two get the next free subtypes from 005
        // on, in account order, with breakdown 000.
        QTest::newRow("as três contas") << QStringList{"1|218810101|||", "2|218810199|||", "3|218810105|||"}
                                        << QList<int>{1, 2, 3}
                                        << QStringList{"1=01/002/001", "2=01/005/000", "3=01/006/000"};
        // Each of these court accounts has a fixed classification of its own.
        QTest::newRow("as fixas do tribunal")
            << QStringList{"1|218810102|||", "2|218810104|||", "3|218810108|||"} << QList<int>{1, 2, 3}
            << QStringList{"1=01/001/001", "2=01/003/001", "3=01/004/001"};
        // Account 1 already has a breakdown and is left as it is. Account 3's court account gets
        // no classification, so it stays "3=//".
        QTest::newRow("configurada fica como está")
            << QStringList{"1|218810199|||001", "2|218810150|||", "3|218840101|||"} << QList<int>{1, 2, 3}
            << QStringList{"1=//001", "2=01/005/000", "3=//"};
        // Account 1's subtype 007 is taken, so the grid's accounts 2 and 3 get 008 and 009.
        QTest::newRow("depois de 007 vem 008")
            << QStringList{"1|218810150|01|007|000", "2|218810160|||", "3|218810170|||"} << QList<int>{2, 3}
            << QStringList{"1=01/007/000", "2=01/008/000", "3=01/009/000"};
        // The only subtype in use is 001, but new subtypes start at 005.
        QTest::newRow("nunca abaixo de 5") << QStringList{"1|218810102|01|001|001", "2|218810160|||"} << QList<int>{2}
                                           << QStringList{"1=01/001/001", "2=01/005/000"};
        // Account 1 is not in the grid and is not touched, even though it would qualify.
        QTest::newRow("só as linhas da grade")
            << QStringList{"1|218810150|||", "2|218810160|||"} << QList<int>{2} << QStringList{"1=//", "2=01/005/000"};
    }
    void configuracaoAutomatica()
    {
        QFETCH(QStringList, contas);
        QFETCH(QList<int>, linhas);
        QFETCH(QStringList, esperado);
        AmbienteTeste amb;
        contasExtra(amb, contas);
        const ConfiguracaoTribunal cfg(amb.dm().Conexao);
        // Only the listed accounts whose numbers are in the row's set are handed over, standing in
        // for the rows shown on the grid.
        QList<ExtraTribunal> grade;
        for (const ExtraTribunal& x : cfg.extras())
            if (linhas.contains(x.extra))
                grade << x;
        cfg.configurarAutomatico(grade);
        QCOMPARE(classificacoes(amb), esperado);
    }

    void configuracaoAutomaticaQueFalhaNaoGravaNada()
    {
        AmbienteTeste amb;
        contasExtra(amb, {"1|218810101|||", "2|218810199|||", "3|218810105|||"});
        // The trigger refuses the update of account 3, which comes after accounts 1 and 2 in
        // order.
        amb.sql(QStringLiteral("create exception e_extra 'conta bloqueada';"
                               "set term ^ ; create trigger t_extra for extra before update as begin "
                               "if (new.extra = 3) then exception e_extra; end ^ set term ; ^"));
        const ConfiguracaoTribunal cfg(amb.dm().Conexao);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, cfg.configurarAutomatico(cfg.extras()));
        // No account keeps a classification, so the updates to 1 and 2 were undone with the
        // failure of 3.
        QCOMPARE(classificacoes(amb), (QStringList{"1=//", "2=//", "3=//"}));
    }

    void contasExtraListadas()
    {
        AmbienteTeste amb;
        contasExtra(amb, {"1|218810101|||"});
        // Account 2 moves through a revenue line on a transfer account. Account 3 never moves.
        // Account 4 is entity 2's with an expenditure. Account 5 has an expenditure on a
        // carried-over commitment account.
        amb.sql(QStringLiteral(R"(
            insert into extra (extra, empresa, balco) values (2, 1, '323710100');
            insert into recdis (ficha, empresa, extra, ficha_extra) values (202, 1, 'S', 2);
            insert into receit (nlanc, ficha, varec) values (202, 202, 5);
            insert into extra (extra, empresa, balco) values (3, 1, '218840101');
            insert into extra (extra, empresa, balco) values (4, 2, '218840101');
            insert into desdis (ficha, empresa, extra, ficha_extra) values (204, 2, 'S', 4);
            insert into despes (pkemp, ficha, vadem) values (204, 204, 5);
            insert into extra (extra, empresa, balco) values (5, 1, '321110100');
            insert into desdis (ficha, empresa, extra, ficha_extra) values (205, 1, 'S', 5);
            insert into despes (pkemp, ficha, vadem) values (205, 205, 5);
        )"));
        QStringList contas;
        // Each listed account as "entity/account", covering every entity.
        for (const ExtraTribunal& x : ConfiguracaoTribunal(amb.dm().Conexao).extras())
            contas << QStringLiteral("%1/%2").arg(x.empresa).arg(x.extra);
        // The transfers between entities, the carried-over commitments and an account that never
        // moved are left out.
        QCOMPARE(contas, (QStringList{"1/1", "2/4"}));
    }
};

QTEST_MAIN(TesteConfiguracaoTribunal)
#include "tst_configuracao_tribunal.moc"
