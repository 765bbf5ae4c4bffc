/*
 * Tests the annual budget-law (LOA) export: the identification file, the entity file, the unit
 * file, the supplier identification file and a full command-line run. Each test builds a fresh
 * AmbienteTeste, loads kBase and its own rows, generates one file through gerarLOA or
 * gerarArquivo, and compares every line and log entry exactly. Expected records are rebuilt field
 * by field from the shared helpers, so a change of width or order shows up as a mismatch. The
 * command-line test calls liberar on the environment before starting the external program, runs it
 * twice into separate temporary folders and requires identical bytes.
 */
#include "campos_teste.h"
#include "gerador_teste.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Built once when the program starts and placed in the expected IDE record, so the test assumes
// generation happens on the same calendar day.
const QString kHoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));

// The municipality of these tests: a city hall with two units, a council, a FUNDEB fund and an
// institute without budget, each entity with budget with the CPF of its authority.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est) values ('2017', '0217', 'GO');
    insert into tabempresa (empresa, nome, tipo, codaudesp, cpf_autorid)
        values (1, 'PREFEITURA MUNICIPAL', 1, '01', '111.444.777-35');
    insert into tabempresa (empresa, nome, tipo, codaudesp, cpf_autorid)
        values (2, 'CAMARA MUNICIPAL', 2, '02', '22255588846');
    insert into tabempresa (empresa, nome, tipo, codaudesp, cpf_autorid)
        values (4, 'FUNDO MUNICIPAL DO FUNDEB', 4, '04', '44477700068');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (5, 'INSTITUTO DE PREVIDENCIA', 5, '05');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp, codtce)
        values (1, '02', '01', '001', 'GABINETE', '01', 1);
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp, codtce)
        values (3, '02', '03', '001', 'EDUCAÇÃO', '03', 4);
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp, codtce)
        values (4, '02', '04', '001', 'OBRAS', '04', 1);
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp, codtce)
        values (6, '01', '01', '001', 'CÂMARA', '01', 2);
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp, codtce)
        values (9, '02', '09', '001', 'PREVIDÊNCIA', '01', 1);
    insert into desdis (ficha, empresa, codlo, extra) values (1, 1, 1, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (2, 1, 3, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (3, 2, 6, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (4, 4, 3, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (5, 5, 9, 'S');
)";

// The plan law of 2014 to 2017, after a guidelines law of lower key; a later plan law follows.
const char* const kLeiPPA = R"(
    insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, anoini, anofim)
        values (1, 'LDO', 'NV', '1440', '2016-07-01', 2016, 2016);
    insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, anoini, anofim)
        values (2, 'PPA', 'AL', '1390', '2014-06-01', 2013, 2016);
    insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, anoini, anofim)
        values (3, 'PPA', 'NV', '1380', '2013-12-20', 2014, 2017);
    insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, anoini, anofim)
        values (4, 'PPA', 'NV', '1500', '2017-12-20', 2018, 2021);
)";

// Same call as the monthly tests make, but with an empty value where they pass the month "03".
ArquivoGerado gerarLOA(AmbienteTeste& amb, const char* codigo)
{
    return gerarArquivo(amb, QStringLiteral("LOA"), QString::fromLatin1(codigo), {}, 1);
}

} // namespace

// The run year is 2017 (cadcli.mexer) and the municipality code is 0217, so each expected name and
// record ends up with "17" or "0217".
class TesteIdentificacaoLOA : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The years come from the plan law. Row 3 of kLeiPPA is the new law covering 2017, chosen over
    // the amended row 2 (2013 to 2016), the guidelines row 1 and the later row 4 (2018 to 2021).
    // Without any plan law both years are written as zeros.
    void ide_data()
    {
        QTest::addColumn<bool>("comLei");
        QTest::addColumn<QString>("anos");
        QTest::newRow("com a lei do PPA") << true << "20142017";
        QTest::newRow("sem lei do PPA") << false << "00000000";
    }
    // The identification file has a single record and no trailer. A missing plan law is an error
    // on that record, not a reason to drop it.
    void ide()
    {
        QFETCH(bool, comLei);
        QFETCH(QString, anos);
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Only the "com a lei" row loads the plan laws, so the other row shows the fallback.
        if (comLei)
            amb.sql(QString::fromUtf8(kLeiPPA));
        const ArquivoGerado r = gerarLOA(amb, "IDE.TXT");
        // The name is kept upper case and has no year, unlike UOC17.txt and the others.
        QCOMPARE(r.nome, QStringLiteral("IDE.TXT"));
        // One record, no trailer.
        QCOMPARE(r.linhas, QStringList{QStringLiteral("40") + "0217" + "2017" + anos + kHoje + seq(1)});
        // A clean run leaves the log empty and the progress status blank.
        if (comLei) {
            QVERIFY(r.log.empty());
            QCOMPARE(r.linhaProgresso.status, QString());
            return;
        }
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("L.0001")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.linha, 1);
        QCOMPARE(e.arquivo, QStringLiteral("IDE.TXT"));
        QCOMPARE(e.descricao, QStringLiteral("Ano Inicial do PPA não informado"));
        QCOMPARE(e.problema, QStringLiteral("Lei do PPA não Cadastrada"));
        QCOMPARE(e.solucao, QStringLiteral("Entre no Módulo PPA > Menu PPA > 02 - Lei do PPA e informe"));
        // The status counts the "E" entries, here one.
        QCOMPARE(r.linhaProgresso.status, QStringLiteral("1 ERROS!"));
    }

    // Every entity with budget expenditure, whichever the run's: its authority's CPF as digits,
    // its court type (a FUNDEB fund by its name).
    void orgao()
    {
        // Entity 5 has no CPF, but its only expenditure row (ficha 5) has extra = 'S'. It is
        // therefore left out and raises no error.
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        // Blanking the council's CPF makes its record carry eleven zeros and raises the error
        // checked below.
        amb.sql(QStringLiteral("update tabempresa set cpf_autorid = '  ' where empresa = 2;"));
        const ArquivoGerado r = gerarLOA(amb, "ORGAO.TXT");
        QCOMPARE(r.nome, QStringLiteral("ORGAO.TXT"));
        // The CPF '111.444.777-35' loses its punctuation to become 11144477735. Entity 4 has tipo
        // 4, but it is written with court type "03" because of its FUNDEB name. The trailer
        // continues the sequence after the three records.
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + "01" + "11144477735" + "01" + seq(1),
                               QStringLiteral("10") + "02" + "00000000000" + "02" + seq(2),
                               QStringLiteral("10") + "04" + "44477700068" + "03" + seq(3),
                               trailer(23, 4),
                           }));
        QCOMPARE(r.codigosLog(), QStringList{QStringLiteral("L.0002")});
        const EntradaLog& e = r.log[0];
        QCOMPARE(e.linha, 2);
        QCOMPARE(e.tipo, QStringLiteral("E"));
        QCOMPARE(e.descricao, QStringLiteral("CPF do Gestor Inválido"));
        QCOMPARE(e.problema, QStringLiteral("CPF do Gestor não informado"));
        QCOMPARE(e.solucao, QStringLiteral("Entre no \"Módulo Orçamento > 04 - Cadastros Auxiliares > 04.01 - "
                                           "Cadastro de Entidades\" e informe"));
    }

    // The units of the budget without plan actions with their own court type; the units of the
    // plan's actions with their entity's, even when they also have budget lines.
    void uoc()
    {
        // Actions 1 and 2 put EDUCAÇÃO (codtce 4) under entity 1, and action 3 puts OBRAS (codtce
        // 1) under entity 4. OBRAS has no expenditure row at all.
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into ppa_acoes (id, empresa, poder, orgao, unidade) values (1, 1, '02', '03', '001');
            insert into ppa_acoes (id, empresa, poder, orgao, unidade) values (2, 1, '02', '03', '001');
            insert into ppa_acoes (id, empresa, poder, orgao, unidade) values (3, 4, '02', '04', '001');
        )"));
        // The name is built from the code plus the year's two digits: "UOC" becomes UOC17.txt.
        const ArquivoGerado r = gerarLOA(amb, "UOC");
        QCOMPARE(r.nome, QStringLiteral("UOC17.txt"));
        // GABINETE and CÂMARA keep their own codtce ("01" and "02"). EDUCAÇÃO appears once, with
        // entity 1's code and type, despite its two actions and its expenditure under entity 4.
        // OBRAS takes entity 4's "04" and type "03". PREVIDÊNCIA is missing because its only
        // expenditure row is extra.
        QCOMPARE(r.linhas, (QStringList{
                               QStringLiteral("10") + "01" + "01" + s("GABINETE", 50) + "01" + seq(1),
                               QStringLiteral("10") + "01" + "03" + s("EDUCAÇÃO", 50) + "01" + seq(2),
                               QStringLiteral("10") + "02" + "01" + s("CÂMARA", 50) + "02" + seq(3),
                               QStringLiteral("10") + "04" + "04" + s("OBRAS", 50) + "03" + seq(4),
                               trailer(64, 5),
                           }));
        QVERIFY(r.log.empty());
    }

    // The supplier's identification, as the monthly file gives it, then the line number.
    void isi()
    {
        // The monthly ISI for March is generated in the same environment, so both runs see the
        // same supplier rows.
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        const ArquivoGerado anual = gerarLOA(amb, "ISI");
        const ArquivoGerado mensal =
            gerarArquivo(amb, QStringLiteral("MENSAL"), QStringLiteral("ISI"), QStringLiteral("03"), 1);
        QCOMPARE(anual.nome, QStringLiteral("ISI17.txt"));
        QCOMPARE(anual.linhas.size(), 2);
        // The annual record is the first 528 characters of the monthly one followed by its own
        // sequence. If the monthly file were empty, value(0) would give an empty string and the
        // comparison would fail.
        QCOMPARE(anual.linhas[0], mensal.linhas.value(0).left(528) + seq(1));
        QCOMPARE(anual.linhas[1], trailer(534, 2));
        QVERIFY(anual.log.empty());
    }

    // The annual run from the command line, on a municipality whose planning is complete but for
    // two fiscal targets: its eleven files in order, whatever the entity chosen, the targets'
    // warnings and success; the same bytes twice.
    void linhaDeComando()
    {
        // The planning rows give one program, one action with four-year values, the plan and
        // guidelines laws, the budget parameters, and one revenue and one expenditure line.
        // ldo_meta fills only codes 1, 3 and 8.
        AmbienteTeste amb;
        amb.sql(QString::fromUtf8(kBase));
        amb.sql(QStringLiteral(R"(
            insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, tipopub, veicpubl, dtpubl, anoini, anofim)
                values (1, 'PPA', 'NV', '1380', '2013-12-20', 1, 'DIÁRIO OFICIAL', '2013-12-21', 2014, 2017);
            insert into ppa_cadastro (id, modulo, tipo_lanc, lei, dtlei, tipopub, veicpubl, dtpubl)
                values (2, 'LDO', 'NV', '1440', '2016-07-01', 1, 'DIÁRIO OFICIAL', '2016-07-02');
            insert into tabprograma (programa, nome, tipo, objetivo, publico)
                values ('0003', 'EDUCAÇÃO', 'P', 'ENSINAR A TODOS', 'ALUNOS');
            insert into tabprojativ (projativ, nome, indicador, codcadunimedida)
                values ('2005', 'ENSINO', 'ALUNO ATENDIDO', 3);
            insert into ppa_acoes (id, empresa, poder, orgao, unidade, descricao, programa, funcao, subfuncao,
                                   projativ, esfera, inicio)
                values (1, 1, '02', '03', '001', 'ENSINO FUNDAMENTAL', '0003', '12', '361', '2005', '1', '2014-01-01');
            insert into ppa_acoes_valores (id, acao, fongrupo, foncodigo, meta1, meta2, meta3, meta4, ano1, ano2, ano3,
                                           ano4)
                values (1, 1, '1', '01', 100, 110, 120, 130, 1000, 1100, 1200, 1300);
            insert into ldo_meta (cod, vcrra) values (1, 1000);
            insert into ldo_meta (cod, vcrra) values (3, 1000);
            insert into ldo_meta (cod, vcrra) values (8, 50);
            insert into prerec (ficha, pjaneiro, pdezembro) values (1, 500, 500);
            insert into paramorc (id, lei, dtlei, perce, percopcredaro, percopcredint, tipopub_loa, local_publicacao,
                                  dtpublicacao)
                values (1, '1450', '2016-12-15', 20, 5, 5, 1, 'DIÁRIO OFICIAL', '2016-12-16');
            insert into rectab (codre, codre_origem, nomre) values ('1112.02.00', '1112.02.00', 'IPTU');
            insert into recdis (ficha, empresa, codlorec, extra, codre) values (1, 1, 1, 'N', '1112.02.00');
            insert into recorc (ficha, codre, totor, fongrupo, foncodigo, vingrupo)
                values (1, '1112.02.00', 1000, '1', '00', '000');
            insert into desorc (ficha, empresa, poder, orgao, unidade, programa, funcao, subfuncao, projativ,
                                categoria, grupo, modalidade, elemento, fongrupo, foncodigo, vingrupo, dotac)
                values (1, 1, '02', '01', '001', '0001', '04', '122', '2001', '3', 1, '90', '11', '1', '00', '000',
                        1000);
        )"));
        // Called before the external program opens the same environment through arquivoIni.
        amb.liberar();
        const QString programa = QStringLiteral(TRELM_PROGRAMA);
        // Runs "gerar --tipo LOA --entidade 2 --saida <pasta>". It returns the exit code and
        // stores standard output in *out so that a failure can be printed.
        auto rodar = [&](const QString& pasta, QString* out) {
            QProcess p;
            p.start(programa, {QStringLiteral("gerar"), QStringLiteral("--tipo"), QStringLiteral("LOA"),
                               QStringLiteral("--entidade"), QStringLiteral("2"), QStringLiteral("--saida"), pasta,
                               QStringLiteral("--ini"), amb.arquivoIni()});
            // Waits at most 60 seconds. The exit code and output checked below are what the
            // process left by then.
            p.waitForFinished(60000);
            *out = QString::fromUtf8(p.readAllStandardOutput());
            return p.exitCode();
        };
        QTemporaryDir a;
        QTemporaryDir b;
        QString out;
        QCOMPARE(rodar(a.path(), &out), 0);
        QVERIFY2(out.contains(QStringLiteral("Arquivos gerados com Sucesso!!!")), qPrintable(out));
        QStringList ordem;
        // Each progress line holding " linhas " names its file as its first space-separated word.
        // Only the LDO17.txt line may end in the warning suffix, and it must.
        for (const QString& l : out.split(u'\n'))
            if (l.contains(QStringLiteral(" linhas "))) {
                ordem << l.section(u' ', 0, 0);
                QCOMPARE(l.endsWith(QStringLiteral("COM ADVERTÊNCIA!")), l.startsWith(u"LDO17.txt"));
            }
        // All eleven files come out in this fixed order, even though entity 2 was chosen.
        QCOMPARE(ordem, (QStringList{"IDE.TXT", "ORGAO.TXT", "UOC17.txt", "ISI17.txt", "LPP17.txt", "PRO17.txt",
                                     "AMP17.txt", "LDO17.txt", "LOC17.txt", "REC17.txt", "DSP17.txt"}));
        QVERIFY(out.contains(QStringLiteral("L.0029 [A] LDO17.txt linha 3")));
        QVERIFY(out.contains(QStringLiteral("L.0030 [A] LDO17.txt linha 3")));
        // The second run writes into a separate folder and reuses out, whose first contents were
        // already checked.
        QCOMPARE(rodar(b.path(), &out), 0);
        // entryList sorts by name by default, so matching lists mean the same file names in both
        // folders.
        QStringList arquivos = QDir(a.path()).entryList(QDir::Files);
        QCOMPARE(QDir(b.path()).entryList(QDir::Files), arquivos);
        // Byte equality per file proves the output depends only on the data and the day, not on
        // the run.
        for (const QString& nome : arquivos) {
            QFile x(a.filePath(nome));
            QFile y(b.filePath(nome));
            QVERIFY(x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly));
            QCOMPARE(x.readAll(), y.readAll());
        }
    }
};

QTEST_GUILESS_MAIN(TesteIdentificacaoLOA)
#include "tst_identificacao_loa.moc"
