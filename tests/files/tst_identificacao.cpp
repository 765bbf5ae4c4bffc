/*
 * Tests for the generator's identification files: IDE, ORGAO, ISI, UOC and EFP. Each test builds
 * its own AmbienteTeste and loads kBase or its own rows through sql(). It then calls gerarArquivo
 * with a generation kind, a file code, a month and an entity, and compares the lines, name and log
 * it gets back against fixed-width strings built with s() and brancos(). responsavel turns one
 * person into an insert, so tests can vary the role and the term dates. The data-driven tests pair
 * an _data slot with the slot of the same name through QTest columns.
 */
#include "campos_teste.h"
#include "gerador_teste.h"
#include "instalacao.h"

#include <QDate>
#include <QTest>

namespace {

// Taken from the clock once, at program start, because the IDE record carries the day of
// generation and the expected line at 386 must match it.
const QString kHoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));

// The client record, a city hall with two units and its people; each test adds what it shows.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp, cgc, link_portaltransp)
        values (1, 'PREFEITURA MUNICIPAL', 1, '01', '01.612.345/0001-10', 'https://transparencia.gov.br');
    insert into tabunidade (codlo, nome, codaudesp, codtce) values (1, 'GABINETE', '01', 1);
    insert into tabunidade (codlo, nome, codaudesp, codtce) values (2, 'EDUCAÇÃO', '03', 4);
    insert into desdis (ficha, empresa, codlo, extra, balco, grupo, programa, funcao, subfuncao, projativ)
        values (1, 1, 1, 'N', '321110100', 1, '0001', '04', '122', '2001');
)";

QString responsavel(int codigo, const char* tipo, const char* cpf, const char* nome, const char* inicio,
                    const char* fim)
{
    // Each arg call fills the lowest-numbered placeholders still left, so the order matters: %1
    // everywhere first, then %2 to %4 (role, CPF, name), then the dates as %5 and %6.
    return QStringLiteral(
               "insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, cargo, endereco, numero, bairro, "
               "municipio, estado, cep, dddfone, fone, email, crc, uf_crc, oab, ufoab, provimento, "
               "cnpj_empresa_terc, razao_empresa_terc, escolaridade, data_inicio, data_fim) values "
               "(%1, 1, '%2', '%3', '%4', 'CARGO %1', 'RUA %1', %1, 'CENTRO', 'VALE', 'GO', '75800-000', '64', "
               "'3621000%1', 'p%1@x.gov.br', 'GO-1/O', 'GO', '1234%1', 'GO', 1, '11.222.333/0001-44', "
               "'ESCRITORIO', 8, %5, %6);")
        .arg(codigo)
        .arg(QString::fromUtf8(tipo), QString::fromUtf8(cpf), QString::fromUtf8(nome))
        .arg(inicio ? QStringLiteral("'%1'").arg(QLatin1StringView(inicio)) : QStringLiteral("null"),
             fim ? QStringLiteral("'%1'").arg(QLatin1StringView(fim)) : QStringLiteral("null"));
}

} // namespace

// Each private slot is run as a test by QTEST_GUILESS_MAIN; a slot ending in _data supplies the
// rows of the slot with the same name.
class TesteIdentificacao : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows of entity name, tabempresa.tipo and the two-digit code the IDE record is expected to
    // carry for them.
    void ide_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("FUNDEB pelo nome") << "FUNDO DO FUNDEB"
                                          << "4"
                                          << "03";
        // Tipo 1 alone gives "01", but the FUNDEF name wins and gives "03", as FUNDEB does with
        // tipo 4.
        QTest::newRow("FUNDEF pelo nome") << "FUNDEF ANTIGO"
                                          << "1"
                                          << "03";
        QTest::newRow("tipo 1") << "PREFEITURA"
                                << "1"
                                << "01";
        QTest::newRow("tipo 9") << "AUTARQUIA"
                                << "9"
                                << "08";
        QTest::newRow("tipo 8") << "EMPRESA"
                                << "8"
                                << "09";
        QTest::newRow("tipo 16") << "CONSORCIO"
                                 << "16"
                                 << "14";
        // A kind with no rule and a missing kind both end up as "00".
        QTest::newRow("tipo 3 sem regra") << "OUTRA"
                                          << "3"
                                          << "00";
        // The text "null" is spliced unquoted into the insert at 380, so the column becomes SQL
        // null.
        QTest::newRow("sem tipo") << "OUTRA"
                                  << "null"
                                  << "00";
    }
    void ide()
    {
        QFETCH(QString, nome);
        QFETCH(QString, tipo);
        QFETCH(QString, codigo);
        AmbienteTeste amb;
        // cod_munic is stored as '217', yet the expected line has "0217": the generator pads it to
        // four digits.
        amb.sql(QStringLiteral("insert into cadcli (mexer, cod_munic) values ('2017', '217');"
                               "insert into tabempresa (empresa, nome, tipo, codaudesp) values (4, '%1', %2, '04');")
                    .arg(nome, tipo));
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("IDE.TXT"), QStringLiteral("03"), 4);
        QCOMPARE(r.nome, QStringLiteral("IDE.TXT"));
        // A single record with no "99" trailer; the code in it comes from the name and kind, not
        // from codaudesp '04'.
        QCOMPARE(r.linhas, QStringList{QStringLiteral("10") + "0217" + codigo + "2017" + "03" + kHoje + "000001"});
        QVERIFY(r.log.empty());
    }

    // Four people: only JOÃO is a manager whose term covers February 2017, because the other
    // manager's term ended in 2016.
    void orgaoComDoisGestores()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Inserted out of code order, with a contador among them, to show which roles get records.
        amb.sql(responsavel(2, "2 - ORDENADOR", "529.982.247-25", "HELENA", "2017-01-01", "2020-12-31") +
                responsavel(1, "1 - GESTOR", "111.444.777-35", "JOÃO", "2017-01-01", "2020-12-31") +
                responsavel(3, "4 - CONTADOR", "098.765.432-98", "PAULO", "2017-01-01", "2020-12-31") +
                responsavel(4, "1 - GESTOR", "222.555.888-46", "ANTIGO", "2013-01-01", "2016-12-31"));
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ORGAO.TXT"), QStringLiteral("02"), 1);
        // The manager, the ordenador and the trailer; the contador gets no record.
        QCOMPARE(r.linhas.size(), 3);
        // The CPF and the CEP lose their punctuation, the period runs 01/02 to 28/02, and street
        // and number are joined as "RUA 1,1". DDD and phone are concatenated.
        QCOMPARE(r.linhas[0], QStringLiteral("10") + "01" + "11144477735" + "0102201728022017" +
                                  s("PREFEITURA MUNICIPAL", 50) + "01" + "01612345000110" + s("JOÃO", 50) +
                                  s("CARGO 1", 50) + s("RUA 1,1", 50) + s("CENTRO", 20) + s("VALE", 20) + "GO" +
                                  "75800000" + "6436210001" + s("p1@x.gov.br", 100) + "000001");
        // The second record is the ordenador HELENA's, checked only by its opening and its width.
        QVERIFY(r.linhas[1].startsWith(QStringLiteral("100152998224725")));
        QCOMPARE(r.linhas[1].size(), 413);
        // The trailer has the same width, 2 + 405 + 6 = 413, and numbers itself 3.
        QCOMPARE(r.linhas[2], QStringLiteral("99") + brancos(405) + "000003");
        QVERIFY(r.log.empty());
    }

    // A manager with no end date and a person of another role: the test expects no manager to be
    // found for March.
    void orgaoSemGestor()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(responsavel(1, "1 - GESTOR", "111.444.777-35", "SEM FIM", "2017-01-01", nullptr) +
                responsavel(2, "3 - DELEGADO", "529.982.247-25", "OUTRO TIPO", "2017-01-01", "2017-12-31"));
        // value(0) yields an empty string instead of failing when nothing was written.
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ORGAO.TXT"), QStringLiteral("03"), 1);
        // No person: the manager's fields, address included, stay blank.
        QCOMPARE(r.linhas.value(0), QStringLiteral("10") + "01" + "00000000000" + "0103201731032017" +
                                        s("PREFEITURA MUNICIPAL", 50) + "01" + "01612345000110" + brancos(50) +
                                        brancos(50) + brancos(50) + brancos(20) + brancos(20) + brancos(2) +
                                        "00000000" + "0000000000" + brancos(100) + "000001");
        // Exactly one log entry, raised for the record left without a manager.
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("M.ORGAO.0001")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.descricao, QStringLiteral("Gestor do Orgão inválido"));
        QCOMPARE(e.problema, QStringLiteral("Campo \"Gestor do Orgão\" não foi informado"));
        QCOMPARE(e.solucao,
                 QStringLiteral(
                     "Entre no Módulo Gerador TXT, clique no botão configurações e Informe os devidos responsáveis"));
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.arquivo, QStringLiteral("ORGAO.TXT"));
        QCOMPARE(e.linha, 1);
    }

    // Terms that cross a year, and terms that touch the month only at one edge. A term counts when
    // it overlaps the month by at least one day.
    void mandatoQueAtravessaOAno_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<bool>("achado");
        QTest::newRow("julho de 2016 a junho de 2018, em março") << "2016-07-01"
                                                                 << "2018-06-30"
                                                                 << "03" << true;
        QTest::newRow("novembro a março, em janeiro") << "2016-11-01"
                                                      << "2017-03-31"
                                                      << "01" << true;
        QTest::newRow("novembro a março, em abril") << "2016-11-01"
                                                    << "2017-03-31"
                                                    << "04" << false;
        QTest::newRow("começa no último dia do mês") << "2017-03-31"
                                                     << "2017-12-31"
                                                     << "03" << true;
        // Ending on 1 March still overlaps March, so the manager is found.
        QTest::newRow("termina no primeiro dia do mês") << "2017-01-01"
                                                        << "2017-03-01"
                                                        << "03" << true;
        QTest::newRow("começa no mês seguinte") << "2017-04-01"
                                                << "2017-12-31"
                                                << "03" << false;
    }
    // Runs with one manager and checks whether the generated record names them for the given
    // month.
    void mandatoQueAtravessaOAno()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mes);
        QFETCH(bool, achado);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(responsavel(1, "1 - GESTOR", "111.444.777-35", "JOÃO", qPrintable(inicio), qPrintable(fim)));
        const ArquivoGerado r = gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ORGAO.TXT"), mes, 1);
        // Characters 4 to 14 hold the CPF, after "10" and the entity "01"; a manager who is not
        // found leaves zeros there.
        QCOMPARE(r.linhas.value(0).mid(4, 11), achado ? QStringLiteral("11144477735") : QStringLiteral("00000000000"));
        // A log entry appears exactly when no manager is found.
        QCOMPARE(r.log.empty(), achado);
    }

    // February's last day depends on the year: 29 in 2016, 28 in 2017.
    void periodoDeFevereiro_data()
    {
        QTest::addColumn<QString>("exercicio");
        QTest::addColumn<QString>("periodo");
        QTest::newRow("2016 bissexto") << "2016"
                                       << "0102201629022016";
        QTest::newRow("2017 comum") << "2017"
                                    << "0102201728022017";
    }
    void periodoDeFevereiro()
    {
        QFETCH(QString, exercicio);
        QFETCH(QString, periodo);
        // The environment is built for the year under test, not the default 2017.
        AmbienteTeste amb(exercicio.toInt());
        // '2017' in quotes appears only in the cadcli row of kBase, so this changes only the
        // client's year.
        amb.sql(QString::fromUtf8(kBase).replace(QStringLiteral("'2017'"), u'\'' + exercicio + u'\''));
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ORGAO.TXT"), QStringLiteral("02"), 1);
        // The period starts at offset 15, after "10", "01" and the 11-digit CPF, and spans two
        // eight-digit dates.
        QCOMPARE(r.linhas.value(0).mid(15, 16), periodo);
    }

    void isi()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        const FornecedorSistema f;
        // The supplier part comes from FornecedorSistema; the version number drops its dots and is
        // padded to 10 characters.
        const QString fornecedor = QStringLiteral("10") + f.cnpj + "2" + s(f.nome, 100) + s(f.logradouro, 50) +
                                   s(f.setor, 20) + s(f.cidade, 20) + f.uf + s(f.cep, 8) + s(f.fone, 10) +
                                   s(f.email, 80) + s(f.cpfResponsavel, 11) + s(f.nomeResponsavel, 50) +
                                   s(f.emailResponsavel, 100) + s(f.nomeSistema, 50) +
                                   s(QString(QStringLiteral(TRELM_VERSAO)).remove(u'.'), 10) + "1";
        const ArquivoGerado comLink =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ISI"), QStringLiteral("03"), 1);
        QCOMPARE(comLink.nome, QStringLiteral("ISI0317.txt"));
        // The portal link, "111" and the sequence follow; the trailer pads 630 blanks to the same
        // width.
        QCOMPARE(comLink.linhas, (QStringList{fornecedor + s("https://transparencia.gov.br", 100) + "111" + "000001",
                                              QStringLiteral("99") + brancos(630) + "000002"}));
        QVERIFY(comLink.log.empty());

        // A link of spaces alone counts as empty: the field goes blank and M.ISI.0001 is logged.
        // The same environment is reused after the update.
        amb.sql(QStringLiteral("update tabempresa set link_portaltransp = '   ';"));
        const ArquivoGerado semLink =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ISI"), QStringLiteral("03"), 1);
        QCOMPARE(semLink.linhas.value(0), fornecedor + brancos(100) + "111" + "000001");
        QCOMPARE(semLink.codigosLog(), QStringList{QStringLiteral("M.ISI.0001")});
        QCOMPARE(semLink.log[0].descricao, QStringLiteral("Link Portal Transparência inválido"));
        QCOMPARE(semLink.log[0].problema, QStringLiteral("Campo \"Link Portal Transparência\" não pode ser vazio"));
        QCOMPARE(semLink.log[0].solucao,
                 QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 13 - Entidades Contábeis"));
    }

    void uoc()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into tabunidade (codlo, nome, codaudesp, codtce) values (3, 'RECEITA', '05', 1);
            insert into tabunidade (codlo, nome, codaudesp, codtce) values (4, 'SO TRANSFERENCIA', '06', 1);
            insert into tabunidade (codlo, nome, codaudesp, codtce) values (5, 'EXTRA', '07', 1);
            insert into tabunidade (codlo, nome, codaudesp, codtce) values (6, 'UNIDADE ANTERIOR', '08', 1);
            insert into recdis (ficha, empresa, codlorec, extra) values (1, 1, 3, 'N');
            insert into extra (extra, empresa, codlo_ex, balco) values (1, 1, 4, '323710100');
            insert into extra (extra, empresa, codlo_ex, balco) values (2, 1, 5, '218810101');
            insert into desdis (ficha, empresa, codlo, extra, balco) values (2, 1, 2, 'N', '321110100');
            insert into despes (pkemp, ficha, nempg, datae, vadem, codlo_ant) values (1, 2, 1, '2017-03-01', 10, 6);
        )"));
        // Inserted in reverse code order; the records still come out as manager, ordenador,
        // delegado, contador, control and legal.
        amb.sql(responsavel(6, "6 - JURIDICO", "741.852.963-08", "ADVOGADO", "2017-01-01", "2020-12-31") +
                responsavel(5, "5 - CONTROLE", "321.654.987-91", "CONTROLE", "2017-01-01", "2020-12-31") +
                responsavel(4, "4 - CONTADOR", "098.765.432-98", "CONTADOR", "2017-01-01", "2020-12-31") +
                responsavel(3, "3 - DELEGADO", "153.509.460-56", "DELEGADO", "2017-01-01", "2020-12-31") +
                responsavel(2, "2 - ORDENADOR", "529.982.247-25", "ORDENADOR", "2017-01-01", "2020-12-31") +
                responsavel(1, "1 - GESTOR", "111.444.777-35", "PREFEITO", "2017-01-01", "2020-12-31"));
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("UOC"), QStringLiteral("03"), 1);
        // Keeps only the first six characters, the record type plus entity and unit, to check the
        // order of the records.
        QStringList registros;
        for (const QString& l : r.linhas)
            registros << l.left(6);
        // Units 01, 03 (consolidated 53), 05 (revenue), 07 (extra-budget), 08 (the commitment's
        // original unit); unit 06, used only by a "3237" extra-budget account, is left out.
        const QStringList pessoas{"11", "11", "11", "12", "13", "14"};
        QStringList esperados;
        // Each unit reported gets a 10 record followed by the six person records, in the order
        // given by pessoas.
        for (const char* u : {"0101", "0103", "0105", "0107", "0108"}) {
            esperados << QStringLiteral("10") + QLatin1StringView(u);
            for (const QString& p : pessoas)
                esperados << p + QLatin1StringView(u);
        }
        // The trailer's first six characters are "99" and four blanks.
        esperados << QStringLiteral("99    ");
        QCOMPARE(registros, esperados);
        QCOMPARE(r.linhas[0], QStringLiteral("10") + "01" + "01" + s("GABINETE", 50) + "00" + brancos(326) + "000001");
        QCOMPARE(r.linhas[7], QStringLiteral("10") + "01" + "03" + s("EDUCAÇÃO", 50) + "53" + brancos(326) + "000008");
        // The term is clipped to March: 01032017, "1", 31032017. The email takes 80 characters
        // here, not 100 as in ORGAO, and "08" is the escolaridade 8 in two digits.
        QCOMPARE(r.linhas[1], QStringLiteral("11") + "0101" + "11144477735" + "01032017" + "1" + "31032017" +
                                  s("PREFEITO", 50) + s("CARGO 1", 50) + s("RUA 1,1", 50) + s("CENTRO", 20) +
                                  s("VALE", 20) + "GO" + "75800000" + "6436210001" + s("p1@x.gov.br", 80) + "08" +
                                  brancos(58) + "000002");
        // The ordenador and the delegado follow the manager, also as 11 records.
        QVERIFY(r.linhas[2].mid(6, 11) == QStringLiteral("52998224725") &&
                r.linhas[3].mid(6, 11) == QStringLiteral("15350946056"));
        QCOMPARE(r.linhas[4], QStringLiteral("12") + "0101" + "09876543298" + "01032017" + "31032017" +
                                  s("CONTADOR", 50) + s("GO-1/O", 11) + "GO" + "01" + "11222333000144" +
                                  s("ESCRITORIO", 80) + s("RUA 4,4", 50) + s("CENTRO", 20) + s("VALE", 20) + "GO" +
                                  "75800000" + "6436210004" + s("p4@x.gov.br", 80) + "08" + "000005");
        QCOMPARE(r.linhas[5], QStringLiteral("13") + "0101" + "32165498791" + "01032017" + "31032017" +
                                  s("CONTROLE", 50) + s("RUA 5,5", 50) + s("CENTRO", 20) + s("VALE", 20) + "GO" +
                                  "75800000" + "6436210005" + s("p5@x.gov.br", 80) + "08" + brancos(109) + "000006");
        // The OAB '12346' is zero-padded to eight digits.
        QCOMPARE(r.linhas[6], QStringLiteral("14") + "0101" + "74185296308" + "01032017" + "31032017" +
                                  s("ADVOGADO", 50) + "00012346" + "GO" + "01" + "11222333000144" +
                                  s("ESCRITORIO", 80) + s("RUA 6,6", 50) + s("CENTRO", 20) + s("VALE", 20) + "GO" +
                                  "75800000" + "6436210006" + s("p6@x.gov.br", 80) + brancos(5) + "000007");
        // Every record, the trailer included, is 390 characters wide.
        for (const QString& l : r.linhas)
            QCOMPARE(l.size(), 390);
        QVERIFY(r.log.empty());
    }

    // Without responsible people the unit's 10 record is written alone, followed only by the
    // trailer.
    void uocSemResponsaveis()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("UOC"), QStringLiteral("03"), 1);
        QCOMPARE(r.linhas.size(), 2);
        QVERIFY(r.linhas[0].startsWith(QStringLiteral("100101GABINETE")));
    }

    // Commitments of March on ficha 1 with classification and a positive value; commitments 3 to 6
    // are absent from the expected lines.
    void efp()
    {
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into desdis (ficha, empresa, codlo, extra, grupo, programa, funcao, subfuncao, projativ)
                values (2, 1, 2, 'N', 3, '0003', '12', '361', '2006');
            insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro)
                values (1, 1, 12, '2017-03-20', 1234.5, '3', '1', '90', '11', '01');
            insert into despes (pkemp, ficha, nempg, datae, vadem, categoria, grupo, modalidade, elemento, desdobro)
                values (2, 1, 7, '2017-03-28', 99.99, '3', '1', '90', '11', '02');
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (3, 1, 8, '2017-03-10', 0);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (4, 1, 9, '2017-03-10', -5);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (5, 2, 10, '2017-03-10', 300);
            insert into despes (pkemp, ficha, nempg, datae, vadem) values (6, 1, 11, '2017-04-01', 300);
        )"));
        const ArquivoGerado r =
            gerarArquivo(amb, QStringLiteral("FOLHA"), QStringLiteral("EFP"), QStringLiteral("03"), 1);
        QCOMPARE(r.nome, QStringLiteral("EFP0317.txt"));
        // Commitment 7 comes before 12 even though its date is later. Values use a decimal comma
        // padded to 13 characters: 1234.5 becomes "0000001234,50". "319011" joins category, group,
        // modality and element.
        QCOMPARE(r.linhas, (QStringList{QStringLiteral("10") + "0001" + "01" + "01" + "04" + "122" + "2" + "001" +
                                            "319011" + "02" + "000007" + "28032017" + "0000000099,99" + "000001",
                                        QStringLiteral("10") + "0001" + "01" + "01" + "04" + "122" + "2" + "001" +
                                            "319011" + "01" + "000012" + "20032017" + "0000001234,50" + "000002",
                                        QStringLiteral("99") + brancos(52) + "000003"}));
        // May has no commitments: only the trailer, numbered 000001, and the progress line reports
        // SemInformacao.
        const ArquivoGerado vazio =
            gerarArquivo(amb, QStringLiteral("FOLHA"), QStringLiteral("EFP"), QStringLiteral("05"), 1);
        QCOMPARE(vazio.linhas, QStringList{QStringLiteral("99") + brancos(52) + "000001"});
        QCOMPARE(vazio.linhaProgresso.estado, EstadoArquivo::SemInformacao);
    }
};

// The class is declared in this .cpp, so the moc output for Q_OBJECT has to be included after the
// class.
QTEST_GUILESS_MAIN(TesteIdentificacao)
#include "tst_identificacao.moc"
