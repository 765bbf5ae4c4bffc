/*
 * Data-driven tests of the functions that turn the text of procurement fields into the court's
 * numeric codes, given back as strings. Each _data slot fills a table, through colunas and linhas
 * or through columns of its own. The slot of the same name then fetches each row and compares the
 * function's result. The rows hold every text the table lists, near misses in case, accent and
 * blanks, and the empty text, whose code shows each function's fallback.
 */
#include "codigos_licitacao.h"
#include "licitante.h"

#include <QTest>

// The court's code tables of the procurement files, each as the table lists it, its near misses
// (case, accents, blanks) and its last line.
class TesteCodigosLicitacao : public QObject {
    Q_OBJECT

    static void colunas()
    {
        // Declares the two columns shared by the single-text tables; it must run before linhas
        // adds rows.
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("codigo");
    }
    static void linhas(std::initializer_list<std::pair<const char*, const char*>> casos)
    {
        // Rows are named by the text in quotes, so the empty text shows as "". The text is read as
        // UTF-8 to keep its accents, the code as Latin-1.
        for (const auto& [texto, codigo] : casos)
            QTest::addRow("\"%s\"", texto) << QString::fromUtf8(texto) << QString::fromLatin1(codigo);
    }

private Q_SLOTS:
    void modalidade_data()
    {
        colunas();
        // Only the exact upper-case modality texts map, two of them to each of the first three
        // codes; lower case and unknown texts give 0.
        linhas({{"CCO2", "1"},
                {"CCO5", "1"},
                {"TOM3", "2"},
                {"TOM6", "2"},
                {"CON4", "3"},
                {"CON7", "3"},
                {"CS01", "4"},
                {"PP01", "5"},
                {"PE01", "6"},
                {"LEIL", "7"},
                {"pe01", "0"},
                {"DI01", "0"},
                {"", "0"}});
    }
    void modalidade()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(CodigoModalidadeLicitacao(texto), codigo);
        // ModalidadeConvite holds for exactly the rows whose code is 1, which are CCO2 and CCO5.
        QCOMPARE(ModalidadeConvite(texto), codigo == u"1");
    }

    void tipoLicitacao_data()
    {
        colunas();
        // Texts match exactly as written, without accents. "Menor Preço Global" with ç, a
        // lower-case form and a trailing blank all give 0. Code 4 gathers six texts.
        linhas({{"Menor Preco Unitario", "1"},
                {"Menor Preco Global", "1"},
                {"Melhor Tecnica", "2"},
                {"Melhor Tecnica Global", "2"},
                {"Tecnica e Preco", "3"},
                {"Tecnica e Preco Global", "3"},
                {"Maior Desconto", "4"},
                {"Maior Desconto Global", "4"},
                {"Menor Acrescimo", "4"},
                {"Menor Acrescimo Global", "4"},
                {"Maior Preco Unitario", "4"},
                {"Maior Preco Global", "4"},
                {"menor preco global", "0"},
                {"Menor Preço Global", "0"},
                {"Menor Preco Global ", "0"},
                {"", "0"}});
    }
    void tipoLicitacao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(TipoLicitacao(texto), codigo);
    }

    void regimeExecucao_data()
    {
        colunas();
        // Here the accented spelling is the one that maps: "Empreitada por Preco Global" without
        // accents gives 0, as do regimes that have no code here.
        linhas({{"Empreitada por Preço Global", "1"},
                {"Empreitada por Preço Unitário", "2"},
                {"Empreitada Integral", "3"},
                {"Tarefa", "4"},
                {"Execução Direta", "5"},
                {"Contratação Integrada(RDC)", "0"},
                {"Concessao Publica com Obra de Engenharia", "0"},
                {"Não se aplica", "0"},
                {"Empreitada por Preco Global", "0"},
                {"", "0"}});
    }
    void regimeExecucao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(RegimeExecucaoObras(texto), codigo);
    }

    void naturezaProcedimento_data()
    {
        QTest::addColumn<QString>("registroPreco");
        QTest::addColumn<QString>("chamadaPublica");
        QTest::addColumn<QString>("codigo");
        // Only an upper-case S counts. Registro de preços wins over chamada pública, giving 2 when
        // both are S; neither, empty or lower case gives 1.
        QTest::newRow("registro de preços") << "S"
                                            << "N"
                                            << "2";
        QTest::newRow("chamada pública") << "N"
                                         << "S"
                                         << "3";
        QTest::newRow("registro de preços antes da chamada") << "S"
                                                             << "S"
                                                             << "2";
        QTest::newRow("nenhum") << "N"
                                << "N"
                                << "1";
        QTest::newRow("nulos") << ""
                               << ""
                               << "1";
        QTest::newRow("minúsculas") << "s"
                                    << "s"
                                    << "1";
    }
    void naturezaProcedimento()
    {
        QFETCH(QString, registroPreco);
        QFETCH(QString, chamadaPublica);
        QFETCH(QString, codigo);
        QCOMPARE(NaturezaProcedimento(registroPreco, chamadaPublica), codigo);
    }

    void tipoResponsabilidade_data()
    {
        colunas();
        // The code is the number before the dash, read after leading blanks and without leading
        // zeros: "02 - Adjudicação" gives 2 and " 3 - Julgamento" gives 3. Blanks around the dash
        // are optional and two digits are read whole. A text that does not start with a number
        // gives 0.
        linhas({{"1 - Abertura", "1"},
                {"2 - Adjudicação", "2"},
                {"02 - Adjudicação", "2"},
                {"7-Homologação", "7"},
                {" 3 - Julgamento", "3"},
                {"10 - Outra fase", "10"},
                {"Fase 2", "0"},
                {"", "0"}});
    }
    void tipoResponsabilidade()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(TipoResponsabilidade(texto), codigo);
    }

    void atribuicao_data()
    {
        colunas();
        // Surrounding blanks are trimmed, so "  Pregoeiro  " gives 6, but case and accents must
        // match. "Secretário" and "presidente" fall to the default 2, which Membro also has and
        // every unknown or empty text gets.
        linhas({{"Leiloeiro", "1"},
                {"Membro", "2"},
                {"Presidente", "3"},
                {"Secretario", "4"},
                {"Servidor Designado", "5"},
                {"Pregoeiro", "6"},
                {"  Pregoeiro  ", "6"},
                {"Equipe de Apoio", "2"},
                {"Técnico", "2"},
                {"Autoridade Competente", "2"},
                {"Suplente", "2"},
                {"Secretário", "2"},
                {"presidente", "2"},
                {"", "2"}});
    }
    void atribuicao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(CodigoAtribuicao(texto), codigo);
    }

    void naturezaCargo_data()
    {
        colunas();
        // No text gives code 4. Blanks are trimmed, but the accent is required, so "Cargo
        // Comissao" falls to the default 6, as does the empty text.
        linhas({{"Servidor Efetivo", "1"},
                {"Emprego Temporário", "2"},
                {"Cargo Comissão", "3"},
                {"Agente Político", "5"},
                {" Agente Político ", "5"},
                {"Outra", "6"},
                {"Cargo Comissao", "6"},
                {"", "6"}});
    }
    void naturezaCargo()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(NaturezaCargo(texto), codigo);
    }

    // A bidder's document by its registration kind alone, foreign or not.
    void documentoLicitante_data()
    {
        QTest::addColumn<QString>("codtip");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("documento");
        QTest::newRow("empresa") << "01"
                                 << "2"
                                 << "12.345.678/0001-95";
        QTest::newRow("pessoa física") << "02"
                                       << "1"
                                       << "12.345.678/0001-95";
        QTest::newRow("com brancos") << " 02 "
                                     << "1"
                                     << "12.345.678/0001-95";
        QTest::newRow("outro") << "03"
                               << "3"
                               << "AR-30-7123";
        QTest::newRow("sem tipo") << ""
                                  << "3"
                                  << "AR-30-7123";
    }
    void documentoLicitante()
    {
        QFETCH(QString, codtip);
        QFETCH(QString, tipo);
        QFETCH(QString, documento);
        // Kind 01 gives type 2 and kind 02 gives type 1, both with the first document; any other
        // kind, empty included, gives 3 and the second document. The kind is trimmed before
        // matching.
        QCOMPARE(TipoDocumentoLicitante(codtip), tipo);
        QCOMPARE(DocumentoLicitante(codtip, QStringLiteral("12.345.678/0001-95"), QStringLiteral("AR-30-7123")),
                 documento);
    }

    void tipoParecer_data()
    {
        colunas();
        // Blanks are trimmed, but a lower-case letter, an unknown letter and the empty text all
        // fall to 1, the code of T.
        linhas({{"T", "1"}, {"E", "2"}, {"J", "3"}, {"O", "4"}, {" J ", "3"}, {"j", "1"}, {"X", "1"}, {"", "1"}});
    }
    void tipoParecer()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(TipoParecer(texto), codigo);
    }

    void modalidadeAdesao_data()
    {
        colunas();
        // CON4 and CON7 give 1, PP01 and PE01 give 2; any other modality and the empty text give
        // 0.
        linhas({{"CON4", "1"}, {"CON7", "1"}, {"PP01", "2"}, {"PE01", "2"}, {"TOM3", "0"}, {"", "0"}});
    }
    void modalidadeAdesao()
    {
        QFETCH(QString, texto);
        QFETCH(QString, codigo);
        QCOMPARE(CodigoModalidadeAdesao(texto), codigo);
    }

    void tipoProcessoDispensa_data()
    {
        QTest::addColumn<QString>("modalidade");
        QTest::addColumn<QString>("chamada");
        QTest::addColumn<QString>("codigo");
        // DI01 and DI02 give 1 with chamada N or empty and 4 with S; IN01 gives 2 with N or empty
        // and 3 with S. Any other chamada, lower-case s included, gives 0, and so does any other
        // modality.
        const char* const casos[][3] = {
            {"DI01", "N", "1"}, {"DI02", "N", "1"}, {"DI01", "", "1"},  {"IN01", "N", "2"}, {"IN01", "", "2"},
            {"IN01", "S", "3"}, {"DI01", "S", "4"}, {"DI02", "S", "4"}, {"DI01", "X", "0"}, {"IN01", "s", "0"},
            {"PE01", "N", "0"}, {"PE01", "S", "0"}, {"", "", "0"},
        };
        // Row names show the modality and the chamada in quotes, so an empty chamada stays
        // visible.
        for (const auto& [modalidade, chamada, codigo] : casos)
            QTest::addRow("%s, \"%s\"", modalidade, chamada)
                << QString::fromLatin1(modalidade) << QString::fromLatin1(chamada) << QString::fromLatin1(codigo);
    }
    void tipoProcessoDispensa()
    {
        QFETCH(QString, modalidade);
        QFETCH(QString, chamada);
        QFETCH(QString, codigo);
        QCOMPARE(TipoProcessoDispensa(modalidade, chamada), codigo);
    }
};

// Runs every slot once per row of its _data table, without a GUI application.
QTEST_GUILESS_MAIN(TesteCodigosLicitacao)
#include "tst_codigos_licitacao.moc"
