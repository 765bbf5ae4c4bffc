/*
 * Qt Test cases for the configuration window TFrmConfiguracao, covering its entity, unit,
 * deduction, extra-budget and carried-over commitment grids and the form for responsibles. Each
 * test gets a fresh AmbienteTeste seeded from kBase in init, and cleanup drops it, so no test sees
 * another test's writes. Grid edits go through ModeloGrade::setData and are checked twice:
 * valorNaBase reads through the window's connection object, and valorConfirmado reads from a
 * second connection that sees only committed data. Dialogs opened with F2 or F3 are answered by a
 * callback installed through Resposta, and messages are collected by MensagensCapturadas.
 */
#include "ambiente_teste.h"
#include "campo_data.h"
#include "campos_teste.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "criacao_base.h"
#include "frm_configuracao.h"
#include "frm_loc_rec_fundeb.h"
#include "frm_pesq_tipos.h"
#include "gerador_teste.h"
#include "lista_codigos.h"
#include "mensagens_capturadas.h"
#include "modelo_grade.h"
#include "modos_janela.h"
#include "pesquisas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {

// A municipality with three entities (the health fund without court code), their units, a FUNDEB
// deduction, extra-budget accounts that moved, and a commitment carried over from 2016.
const char* const kBase = R"(
    insert into cadcli (mexer, cod_munic, est, bloqbanco, empresa) values ('2017', '0217', 'GO', 'N', 1);
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (1, 'PREFEITURA MUNICIPAL', 1, '01');
    insert into tabempresa (empresa, nome, tipo, codaudesp) values (2, 'CAMARA MUNICIPAL', 2, '02');
    insert into tabempresa (empresa, nome, tipo) values (3, 'FUNDO DE SAUDE', 4);
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (1, '02', '01', '001', 'GABINETE', '01');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (2, '02', '02', '001', 'ADMINISTRAÇÃO', '02');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (5, '02', '05', '001', 'FINANÇAS', '05');
    insert into tabunidade (codlo, poder, orgao, unidade, nome, codaudesp) values (6, '01', '01', '001', 'CÂMARA', '01');
    insert into desdis (ficha, empresa, codlo, extra) values (1, 1, 1, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (2, 1, 2, 'N');
    insert into desdis (ficha, empresa, codlo, extra) values (3, 2, 6, 'N');
    insert into recdis (ficha, empresa, codlorec, extra) values (1, 1, 5, 'N');
    insert into rectab (codre, nomre) values ('1721.01.02', 'COTA-PARTE DO FPM');
    insert into recorc_deducoes (id, codre, codre_ref, ficha, valor) values (1, '9511', '1721.01.02', 1, 1234.56);
    insert into extra (extra, empresa, balco, balco_tce, descricao) values (1, 1, '218810101', '218810101', 'INSS');
    insert into extra (extra, empresa, balco, balco_tce, descricao) values (2, 1, '218840101', '218840101', 'CAUÇÕES');
    insert into extra (extra, empresa, balco, balco_tce, descricao) values (3, 1, '218810199', '218810199', 'DIVERSAS');
    insert into extra (extra, empresa, balco, balco_tce, descricao) values (4, 2, '218810105', '218810105', 'PENSÃO');
    insert into recdis (ficha, empresa, extra, ficha_extra) values (11, 1, 'S', 1);
    insert into recdis (ficha, empresa, extra, ficha_extra) values (12, 1, 'S', 2);
    insert into recdis (ficha, empresa, extra, ficha_extra) values (13, 1, 'S', 3);
    insert into recdis (ficha, empresa, extra, ficha_extra) values (14, 2, 'S', 4);
    insert into receit (nlanc, ficha, dtlan, varec) values (11, 11, '2017-03-10', 10);
    insert into receit (nlanc, ficha, dtlan, varec) values (12, 12, '2017-03-10', 10);
    insert into receit (nlanc, ficha, dtlan, varec) values (13, 13, '2017-03-10', 10);
    insert into receit (nlanc, ficha, dtlan, varec) values (14, 14, '2017-03-10', 10);
    insert into desdis (ficha, empresa, extra, balco) values (10, 1, 'S', '321110100');
    insert into despes (pkemp, ficha, nempg, datae, vadem, codlo_ant, cfpro_ant, catec_ant)
        values (1, 10, 15, '2016-05-10', 1500, 1, '04.122.0002.2004', '3.3.90.39.01');
)";

// Installs the dialog reply callback for its own lifetime and clears it on destruction, so a later
// dialog does not call a lambda whose captures are gone.
struct Resposta {
    explicit Resposta(RespostaDialogo r) { definirRespostaDialogo(std::move(r)); }
    ~Resposta() { definirRespostaDialogo({}); }
};

// Collects column c from each row. QStringList::value returns an empty string past the end, so a
// short row yields "".
QStringList coluna(const ModeloGrade* m, int c)
{
    QStringList r;
    for (int i = 0; i < m->quantidade(); ++i)
        r << m->linha(i).valores.value(c);
    return r;
}

// Returns the first row whose column 0 equals the text, or -1. Callers pass the result straight to
// index(), where -1 gives an invalid index.
int linhaDe(const ModeloGrade* m, const QString& primeiraColuna)
{
    for (int i = 0; i < m->quantidade(); ++i)
        if (m->linha(i).valores.value(0) == primeiraColuna)
            return i;
    return -1;
}

// "<nada>" means no row and "<null>" means a null value, so both stay distinct from an empty text.
QString valorNaBase(AmbienteTeste& amb, const QString& sql, const QVariantList& parametros = {})
{
    ConjuntoDados c;
    c.abrir(amb.dm().Conexao, sql, parametros);
    return c.vazio() ? QStringLiteral("<nada>") : (c[0][0].isNull() ? QStringLiteral("<null>") : c[0][0].texto());
}

// What another connection reads: only what was committed.
QString valorConfirmado(AmbienteTeste& amb, const QString& sql)
{
    // The handle lives in an inner scope so that it is destroyed before removeDatabase. Otherwise
    // Qt reports that the connection is still in use.
    const QString nome = QStringLiteral("outra-conexao");
    QString r;
    {
        QSqlDatabase outra = abrirConexaoFirebird(nome, amb.baseSuite(), {});
        ConjuntoDados c;
        c.abrir(outra, sql);
        // Unlike valorNaBase, a null value comes back here as empty text.
        r = c.vazio() ? QStringLiteral("<nada>") : c[0][0].texto();
        outra.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}

void teclar(QTableView* grade, int linha, Qt::Key tecla)
{
    // Setting the current index first makes the key act on that row.
    grade->setCurrentIndex(grade->model()->index(linha, 0));
    QTest::keyClick(grade, tecla);
}

void escolherLinha(QDialog& d, int linha)
{
    // The cast to a reference throws std::bad_cast if the dialog is not a DialogoEscolha.
    auto& dlg = dynamic_cast<DialogoEscolha&>(d);
    dlg.Grade->selectRow(linha);
    dlg.BtnOk->click();
}

// Returns false if the window never becomes active. Focus checks need an active window.
bool mostrar(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// A responsible of type 3 with every field filled in, typed into the record.
void preencher(TFrmConfiguracao& j)
{
    // Type index 2 is saved as "3 - Ordenador de Despesa" and schooling index 5 is saved as 6, as
    // codigosEColunasGravados checks. Dates are typed as bare digits and stored in ISO form.
    j.ComboTipo->setCurrentIndex(2);
    j.EdtCpf->setText(QStringLiteral("11144477735"));
    j.EdtNome->setText(QStringLiteral("JOÃO D'ÁVILA"));
    j.EdtCargo->setText(QStringLiteral("SECRETÁRIO"));
    j.EdtDataInicio->setText(QStringLiteral("01012017"));
    j.EdtDataFim->setText(QStringLiteral("31122020"));
    j.ComboEscolaridade->setCurrentIndex(5);
    j.EdtEmail->setText(QStringLiteral("joao@trelm.go.gov.br"));
    j.ComboProvimento->setCurrentIndex(1);
    j.EdtEndereco->setText(QStringLiteral("RUA DAS FLORES"));
    j.EdtNumero->setText(QStringLiteral("S/N"));
    j.EdtBairro->setText(QStringLiteral("CENTRO"));
    j.EdtCidade->setText(QStringLiteral("VALE DO TRELM"));
    j.ComboUf->setCurrentIndex(j.ComboUf->findText(QStringLiteral("GO")));
    j.EdtCep->setText(QStringLiteral("75800000"));
    j.EdtDdd->setText(QStringLiteral("64"));
    j.EdtFone->setText(QStringLiteral("36211001"));
    j.ChkRespEmp->setChecked(true);
    j.ChkRespPag->setChecked(true);
}

void esvaziar(QWidget* w, const QString& valor)
{
    // A combo is emptied by index -1. A line edit is cleared, or given a partial or blank value to
    // trigger the "incompleto" and blank-name checks. Other widget types are left as they are.
    if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(-1);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        valor.isEmpty() ? e->clear() : e->setText(valor);
}

} // namespace

class TesteFrmConfiguracao : public QObject {
    Q_OBJECT

    std::unique_ptr<AmbienteTeste> amb;

private Q_SLOTS:
    void init()
    {
        // A fresh database per test, so writes to it do not carry over.
        amb = std::make_unique<AmbienteTeste>();
        amb->sql(QString::fromUtf8(kBase));
    }
    void cleanup() { amb.reset(); }

    void abertura()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // The title embeds the build's version macro.
        QCOMPARE(j.windowTitle(), QStringLiteral("TRELM GO (" TRELM_VERSAO ")"));
        QCOMPARE(j.Titulo->text(), QStringLiteral("   CONFIGURAÇÕES"));
        QStringList abas;
        for (int i = 0; i < j.Abas->count(); ++i)
            abas << j.Abas->tabText(i);
        QCOMPARE(abas, (QStringList{"Geral", "Receita de Dedução", "Tipo de Extra-Orçamentária", "Responsáveis",
                                    "Restos à Pagar"}));
        QCOMPARE(j.Abas->currentIndex(), 0);
        QCOMPARE(j.AbasResp->tabText(j.AbasResp->currentIndex()), QStringLiteral("Listagem de Responsáveis"));
        QVERIFY(msgs.mostradas.isEmpty());

        // Browse mode: the record is shown, not edited.
        QVERIFY(j.BtnSair->isEnabled());
        QVERIFY(j.BtnInserir->isEnabled());
        QVERIFY(j.BtnAlterar->isEnabled());
        QVERIFY(!j.BtnOk->isEnabled());
        QVERIFY(!j.BtnCancel->isEnabled());
        QVERIFY(!j.EdtNome->isEnabled());
        QVERIFY(j.ComboEntidadeResp->isEnabled());
        QVERIFY(j.GradeUg->isEnabled());

        // Entities come sorted by name. The health fund has no court code, so its cell is "".
        QCOMPARE(coluna(j.modeloUg(), 1), (QStringList{"CAMARA MUNICIPAL", "FUNDO DE SAUDE", "PREFEITURA MUNICIPAL"}));
        QCOMPARE(coluna(j.modeloUg(), 2), (QStringList{"02", "", "01"}));
        // The units are the first entity's, the council's.
        QCOMPARE(coluna(j.modeloUniExec(), 0), QStringList{"6"});
        QCOMPARE(coluna(j.modeloDed(), 1), QStringList{"COTA-PARTE DO FPM"});
        // The value 1234.56 is shown with a thousands dot and a decimal comma.
        QCOMPARE(coluna(j.modeloDed(), 2), QStringList{"1.234,56"});
        // Every entity's accounts until one is chosen.
        QCOMPARE(coluna(j.modeloExtra(), 1), (QStringList{"1", "2", "3", "4"}));
        // The carried-over commitment's row ends with an empty original value, since vaoriginal is
        // not seeded.
        QCOMPARE(j.modeloResto()->linha(0).valores,
                 (QStringList{"15", "2016", "1", "04.122.0002.2004", "3.3.90.39.01", "10", "1.500,00", ""}));
        // The client record's entity is the responsibles' one.
        QCOMPARE(j.ComboEntidadeResp->codigo(), std::optional<int>(1));
        QCOMPARE(j.ComboEntidadeExtra->currentIndex(), -1);
        QCOMPARE(j.ComboEntidadeResto->count(), 3);
    }

    void entidadeDoClienteDesconhecida()
    {
        amb->sql(QStringLiteral("update cadcli set empresa = null;"));
        TFrmConfiguracao j(amb->dm());
        // With cadcli.empresa null, the responsibles' combo falls on code 2.
        QCOMPARE(j.ComboEntidadeResp->codigo(), std::optional<int>(2));
    }

    void municipios_data()
    {
        // An empty array means no file is written.
        QTest::addColumn<QByteArray>("arquivo"); // empty: no file
        QTest::addColumn<QStringList>("itens");
        // Lists two municipalities, one of them twice for two bodies; the combo shows each name
        // once.
        const QByteArray pacote = R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0"><ROWDATA>
            <ROW CodMunicipio="0101" Municipio="ARRAIAL" codOrgao="01" Orgao="P" Tipo="P" CodTipoOrgao="02"/>
            <ROW CodMunicipio="0217" Municipio="VALE DO TRELM" codOrgao="01" Orgao="P" Tipo="P" CodTipoOrgao="02"/>
            <ROW CodMunicipio="0217" Municipio="VALE DO TRELM" codOrgao="02" Orgao="C" Tipo="C" CodTipoOrgao="01"/>
            </ROWDATA></DATAPACKET>)";
        QTest::newRow("arquivo presente") << pacote << QStringList{"ARRAIAL", "VALE DO TRELM"};
        // With the file missing, or cut to its first 150 bytes, the combo holds only the client's
        // own code and no message is shown.
        QTest::newRow("arquivo ausente") << QByteArray() << QStringList{"0217"};
        QTest::newRow("arquivo quebrado") << pacote.left(150) << QStringList{"0217"};
    }
    void municipios()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QStringList, itens);
        if (!arquivo.isEmpty()) {
            // The file is placed under TABDEF in the environment's folder, where the window reads
            // it.
            QDir().mkpath(amb->pasta() + QStringLiteral("TABDEF"));
            QFile f(amb->pasta() + QStringLiteral("TABDEF/GO_MUNICIPIO_ORGAO.XML"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(arquivo);
        }
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        QStringList obtidos;
        for (int i = 0; i < j.ComboMunicipio->count(); ++i)
            obtidos << j.ComboMunicipio->itemText(i);
        QCOMPARE(obtidos, itens);
        // The client record's municipality is the one shown.
        QCOMPARE(j.ComboMunicipio->currentData().toString(), QStringLiteral("0217"));
        QVERIFY(msgs.mostradas.isEmpty());
    }

    void municipioPreservaOBloqueioDaBase()
    {
        QDir().mkpath(amb->pasta() + QStringLiteral("TABDEF"));
        QFile f(amb->pasta() + QStringLiteral("TABDEF/GO_MUNICIPIO_ORGAO.XML"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(R"(<DATAPACKET><ROWDATA><ROW CodMunicipio="0101" Municipio="ARRAIAL"/>
                   <ROW CodMunicipio="0217" Municipio="VALE DO TRELM"/></ROWDATA></DATAPACKET>)");
        f.close();
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // Meanwhile the suite locks the database from another workstation.
        {
            const QString nome = QStringLiteral("suite");
            {
                QSqlDatabase outra = abrirConexaoFirebird(nome, amb->baseSuite(), {});
                aplicarScript(outra, QStringLiteral("update cadcli set bloqbanco = 'S', bloqnome = 'ANA';"));
                outra.close();
            }
            QSqlDatabase::removeDatabase(nome);
        }
        j.ComboMunicipio->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, so the user's choice is simulated by emitting
        // the signal.
        Q_EMIT j.ComboMunicipio->activated(0);
        QVERIFY(msgs.mostradas.isEmpty());
        // The municipality is saved as 0101, while the other connection's lock survives: "SANA" is
        // flag S followed by name ANA.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select cod_munic from cadcli")), QStringLiteral("0101"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select bloqbanco || bloqnome from cadcli")),
                 QStringLiteral("SANA"));
    }

    void codigosDeEntidade()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        ModeloGrade* m = j.modeloUg();
        const int fundo = linhaDe(m, QStringLiteral("3"));
        const int prefeitura = linhaDe(m, QStringLiteral("1"));
        // "1" is the city hall's "01": refused, naming the city hall, and the fund keeps no code.
        QVERIFY(!m->setData(m->index(fundo, 2), QStringLiteral("1"), Qt::EditRole));
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral(
                                    "Código do ZOR ja informado para a Unidade Gestora \"1-PREFEITURA MUNICIPAL\"!")});
        QCOMPARE(msgs.mostradas[0].tipo, TipoMensagem::Aviso);
        // The refused edit leaves both the cell and the column empty.
        QCOMPARE(m->linha(fundo).valores[2], QString());
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select codaudesp from tabempresa where empresa = 3")),
                 QStringLiteral("<null>"));
        // A code of its own is kept with two digits.
        QVERIFY(m->setData(m->index(fundo, 2), QStringLiteral("3"), Qt::EditRole));
        // "3" is padded to "03" and committed at once.
        QCOMPARE(m->linha(fundo).valores[2], QStringLiteral("03"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select codaudesp from tabempresa where empresa = 3")),
                 QStringLiteral("03"));
        // Emptied, no code at all: the run's checks will tell.
        QVERIFY(m->setData(m->index(fundo, 2), QString(), Qt::EditRole));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select codaudesp from tabempresa where empresa = 3")),
                 QStringLiteral("<null>"));
        QCOMPARE(msgs.mostradas.size(), 1);

        // The city hall's new code is the one the next run writes.
        QVERIFY(m->setData(m->index(prefeitura, 2), QStringLiteral("7"), Qt::EditRole));
        // After the city hall's code becomes 7, the generated ORGAO.TXT for month "03" and entity
        // 1 begins with "1007".
        const ArquivoGerado orgao =
            gerarArquivo(*amb, QStringLiteral("MENSAL"), QStringLiteral("ORGAO.TXT"), QStringLiteral("03"), 1);
        QVERIFY(!orgao.linhas.isEmpty());
        QVERIFY2(orgao.linhas[0].startsWith(QStringLiteral("1007")), qPrintable(orgao.linhas[0]));
    }

    void codigosDeUnidade()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // Moving the cursor to the city hall's row loads its units 1, 2 and 5 into the unit grid.
        j.GradeUg->setCurrentIndex(j.modeloUg()->index(linhaDe(j.modeloUg(), QStringLiteral("1")), 2));
        ModeloGrade* m = j.modeloUniExec();
        QCOMPARE(coluna(m, 0), (QStringList{"1", "2", "5"}));
        // Finance has no expenditure of the city hall: its code may be repeated.
        QVERIFY(m->setData(m->index(linhaDe(m, QStringLiteral("2")), 2), QStringLiteral("5"), Qt::EditRole));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select codaudesp from tabunidade where codlo = 2")),
                 QStringLiteral("05"));
        QVERIFY(msgs.mostradas.isEmpty());
        // The cabinet has: its code may not.
        const int financas = linhaDe(m, QStringLiteral("5"));
        // Unit 5 cannot take "01", because unit 1 has expenditures and already holds that code;
        // the cell keeps "05".
        QVERIFY(!m->setData(m->index(financas, 2), QStringLiteral("01"), Qt::EditRole));
        QCOMPARE(msgs.textos(),
                 QStringList{QStringLiteral("Código do ZOR ja informado para a Unidade Executora \"1-GABINETE\"!")});
        QCOMPARE(m->linha(financas).valores[2], QStringLiteral("05"));
        // The council's unit shares the cabinet's code without harm: it spends the council's budget.
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select codaudesp from tabunidade where codlo = 6")),
                 QStringLiteral("01"));

        // The classification typed, and chosen with F3.
        QVERIFY(m->setData(m->index(financas, 3), QStringLiteral("14"), Qt::EditRole));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select codtce from tabunidade where codlo = 5")),
                 QStringLiteral("14"));
        QString lista;
        // The callback records which list the dialog shows and picks row 9, which is stored as
        // "10".
        Resposta r([&](QDialog& d) {
            lista = dynamic_cast<TFrmPesqTipos&>(d).tipo;
            escolherLinha(d, 9);
        });
        teclar(j.GradeUniExec, linhaDe(m, QStringLiteral("1")), Qt::Key_F3);
        QCOMPARE(lista, QStringLiteral("04"));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select codtce from tabunidade where codlo = 1")),
                 QStringLiteral("10"));
        QCOMPARE(m->linha(linhaDe(m, QStringLiteral("1"))).valores[3], QStringLiteral("10"));
    }

    void deducaoPeloF2()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // A single click and then a double click on row 3 pick the court code in the FUNDEB
        // dialog.
        Resposta r([](QDialog& d) {
            auto& dlg = dynamic_cast<TFrmLocRecFundeb&>(d);
            const QModelIndex i = dlg.Grade->model()->index(3, 0);
            dlg.Grade->setCurrentIndex(i);
            const QPoint ponto = dlg.Grade->visualRect(i).center();
            QTest::mouseClick(dlg.Grade->viewport(), Qt::LeftButton, {}, ponto);
            QTest::mouseDClick(dlg.Grade->viewport(), Qt::LeftButton, {}, ponto);
        });
        // F2 on the first deduction row opens the dialog, and the choice is committed and shown in
        // column 3.
        teclar(j.GradeDed, 0, Qt::Key_F2);
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select cod_tce from recorc_deducoes where id = 1")),
                 QStringLiteral("91722.01.01"));
        QCOMPARE(j.modeloDed()->linha(0).valores[3], QStringLiteral("91722.01.01"));
        QVERIFY(msgs.mostradas.isEmpty());
    }

    void extraPorPrefixo()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        ModeloGrade* m = j.modeloExtra();
        QStringList listas;
        int escolha = 0;
        // Each answered dialog appends its list kind. escolha is read when the dialog opens, so it
        // is changed before each key.
        Resposta r([&](QDialog& d) {
            listas << dynamic_cast<TFrmPesqTipos&>(d).tipo;
            escolherLinha(d, escolha);
        });
        // F2: the deposits and consignments list for "2188101" accounts, the other list elsewhere.
        teclar(j.GradeExtra, linhaDe(m, QStringLiteral("1")) /* 218810101 */, Qt::Key_F2);
        escolha = 2;
        teclar(j.GradeExtra, 1 /* 218840101 */, Qt::Key_F2);
        QCOMPARE(listas, (QStringList{"01", "03"}));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select list(tipo_tce, ',') from (select tipo_tce from extra "
                                                  "where empresa = 1 order by extra)")),
                 QStringLiteral("01,05"));
        // F3 only for "218810" accounts.
        teclar(j.GradeExtra, 1, Qt::Key_F3);
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral(
                                    "Esta opção é permitida apenas para Extra com Plano de Contas 218810xx!!!")});
        QCOMPARE(listas.size(), 2);
        escolha = 3;
        // F3 on 218810199 opens list "02", and row 3 stores subtype "004".
        teclar(j.GradeExtra, 2 /* 218810199 */, Qt::Key_F3);
        QCOMPARE(listas.last(), QStringLiteral("02"));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select subtipo_tce from extra where extra = 3 and empresa = 1")),
                 QStringLiteral("004"));
        // The subtype and its breakdown typed: three digits.
        QVERIFY(m->setData(m->index(2, 5), QStringLiteral("7"), Qt::EditRole));
        QVERIFY(m->setData(m->index(2, 6), QStringLiteral("1"), Qt::EditRole));
        QCOMPARE(m->linha(2).valores.mid(4), (QStringList{"", "007", "001"}));
        // The type is chosen from the list only.
        QVERIFY(!(m->flags(m->index(2, 4)) & Qt::ItemIsEditable));

        // Choosing an entity shows only its accounts.
        j.ComboEntidadeExtra->selecionarCodigo(2);
        QCOMPARE(coluna(m, 1), QStringList{"4"});
    }

    void configuracaoAutomatica()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // Filtered to entity 1, so the council's account is not in the grid and stays untouched.
        j.ComboEntidadeExtra->selecionarCodigo(1);
        j.BtnConfigurarAutomatico->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Configuração Automática efetuada com sucesso!!!")});
        ModeloGrade* m = j.modeloExtra();
        // 218810101 gets 01/002/001, 218840101 is left blank and 218810199 gets 01/005/000.
        QCOMPARE(m->linha(0).valores.mid(4), (QStringList{"01", "002", "001"}));
        QCOMPARE(m->linha(1).valores.mid(4), (QStringList{"", "", ""})); // 218840101
        QCOMPARE(m->linha(2).valores.mid(4), (QStringList{"01", "005", "000"}));
        // The cursor returns to the first row.
        QCOMPARE(j.GradeExtra->currentIndex().row(), 0);
        // The council's account was not in the grid.
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select coalesce(tipo_tce, '-') from extra where empresa = 2")),
                 QStringLiteral("-"));
    }

    void configuracaoAutomaticaQueFalha()
    {
        // The trigger rejects the update of account 3 only, partway through the automatic run.
        amb->sql(QStringLiteral("create exception e_extra 'conta bloqueada';"
                                "set term ^ ; create trigger t_extra for extra before update as begin "
                                "if (new.extra = 3) then exception e_extra; end ^ set term ; ^"));
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        j.BtnConfigurarAutomatico->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY2(msgs.mostradas[0].texto.startsWith(
                     QStringLiteral("Erro ao Gravar: Exceção encontrata no banco de dados. ")),
                 qPrintable(msgs.mostradas[0].texto));
        QCOMPARE(msgs.mostradas[0].tipo, TipoMensagem::Erro);
        // Nothing is committed and the grid shows no type, so the writes to the other accounts
        // were undone as well.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from extra where tipo_tce is not null")),
                 QStringLiteral("0"));
        QCOMPARE(coluna(j.modeloExtra(), 4), (QStringList{"", "", "", ""}));
    }

    void valorOriginalDosRestos()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        ModeloGrade* m = j.modeloResto();
        // "1234,5" is shown as "1.234,50", and the committed number reads back as "1234,5".
        QVERIFY(m->setData(m->index(0, 7), QStringLiteral("1234,5"), Qt::EditRole));
        QCOMPARE(m->linha(0).valores[7], QStringLiteral("1.234,50"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select vaoriginal from despes where pkemp = 1")),
                 QStringLiteral("1234,5"));
        // "1.23" is refused with a message, and the cell keeps the previous value.
        QVERIFY(!m->setData(m->index(0, 7), QStringLiteral("1.23"), Qt::EditRole));
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Número inválido favor redigitá-lo!")});
        QCOMPARE(m->linha(0).valores[7], QStringLiteral("1.234,50"));
        // An empty cell writes null.
        QVERIFY(m->setData(m->index(0, 7), QString(), Qt::EditRole));
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select vaoriginal from despes where pkemp = 1")),
                 QStringLiteral("<null>"));
        // Column 6, the commitment's value, cannot be edited.
        QVERIFY(!(m->flags(m->index(0, 6)) & Qt::ItemIsEditable));
        j.ComboEntidadeResto->selecionarCodigo(2);
        // The council has no carried-over commitments.
        QCOMPARE(m->quantidade(), 0);
    }

    void verificacoesDoResponsavel_data()
    {
        QTest::addColumn<int>("tipo");       // the type's item
        QTest::addColumn<int>("provimento"); // its item, -1 none
        QTest::addColumn<int>("campo");      // the field left out
        QTest::addColumn<QString>("valor");  // what is typed there instead ("" nothing)
        QTest::addColumn<QString>("mensagem");
        using C = CampoResponsavel;
        // Each row gives the type index, the provimento index, the field left out, what is typed
        // in its place and the expected message. The CRC rows use type 3, the OAB rows type 5, and
        // the company rows provimento 3.
        auto linha = [](const char* nome, int tipo, int provimento, C campo, const char* valor, const char* mensagem) {
            QTest::newRow(nome) << tipo << provimento << int(campo) << QString::fromUtf8(valor)
                                << QString::fromUtf8(mensagem);
        };
        linha("tipo", -1, 1, C::Tipo, "", "Campo \"Tipo de Responsável\" Obrigatório!!!");
        linha("cpf", 2, 1, C::Cpf, "", "Campo \"CPF do Responsável\" Obrigatório!!!");
        linha("cpf incompleto", 2, 1, C::Cpf, "1114", "Campo \"CPF do Responsável\" incompleto!!!");
        linha("nome", 2, 1, C::Nome, "", "Campo \"Nome do Responsável\" Obrigatório!!!");
        linha("nome em branco", 2, 1, C::Nome, "   ", "Campo \"Nome do Responsável\" Obrigatório!!!");
        linha("cargo", 2, 1, C::Cargo, "", "Campo \"Cargo do Responsável\" Obrigatório!!!");
        linha("início", 2, 1, C::DataInicio, "", "Campo \"Data de Inicio no Cargo\" Obrigatório!!!");
        linha("início inválido", 2, 1, C::DataInicio, "31022017", "Data inválida, favor redigitá-la.");
        linha("fim", 2, 1, C::DataFim, "", "Campo \"Data Final no Cargo\" Obrigatório!!!");
        linha("escolaridade", 2, 1, C::Escolaridade, "", "Campo \"Escolaridade\" Obrigatório!!!");
        linha("email", 2, 1, C::Email, "", "Campo \"Email do Responsável\" Obrigatório!!!");
        linha("crc", 3, 1, C::Crc, "",
              "Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!");
        linha("uf do crc", 3, 1, C::UfCrc, "",
              "Campo \"UF do CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!");
        linha("oab", 5, 1, C::Oab, "", "Campo \"OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!");
        linha("uf da oab", 5, 1, C::UfOab, "",
              "Campo \"UF da OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!");
        linha("provimento", 6, -1, C::Provimento, "", "Campo \"Provimento\" Obrigatório!!!");
        linha("cnpj da terceirizada", 2, 3, C::CnpjTerc, "", "Campo \"CNPJ Empresa Terceirizada\" Obrigatório!!!");
        linha("razão da terceirizada", 2, 3, C::RazaoTerc, "", "Campo \"Razão Empresa Terceirizada\" Obrigatório!!!");
        linha("logradouro", 2, 1, C::Endereco, "", "Campo \"Logradouro\" Obrigatório!!!");
        linha("número", 2, 1, C::Numero, "", "Campo \"Número do Logradouro\" Obrigatório!!!");
        linha("bairro", 2, 1, C::Bairro, "", "Campo \"Bairro\" Obrigatório!!!");
        linha("cep", 2, 1, C::Cep, "", "Campo \"CEP\" Obrigatório!!!");
        linha("cep incompleto", 2, 1, C::Cep, "758", "Campo \"CEP\" incompleto!!!");
        linha("cidade", 2, 1, C::Municipio, "", "Campo \"Cidade\" Obrigatório!!!");
        linha("uf", 2, 1, C::Estado, "", "Campo \"UF do Logradouro\" Obrigatório!!!");
        linha("ddd", 2, 1, C::Ddd, "", "Campo \"DDD do Telefone\" Obrigatório!!!");
        linha("telefone", 2, 1, C::Fone, "", "Campo \"Telefone\" Obrigatório!!!");
        linha("telefone incompleto", 2, 1, C::Fone, "3621", "Campo \"Telefone\" incompleto!!!");
    }
    void verificacoesDoResponsavel()
    {
        QFETCH(int, tipo);
        QFETCH(int, provimento);
        QFETCH(int, campo);
        QFETCH(QString, valor);
        QFETCH(QString, mensagem);
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // The window must be active for the focus check below.
        QVERIFY(mostrar(j));
        j.BtnInserir->click();
        QVERIFY(j.emEdicao());
        preencher(j);
        // Overrides the type and provimento that preencher set.
        j.ComboTipo->setCurrentIndex(tipo);
        j.ComboProvimento->setCurrentIndex(provimento);
        // Each kind's own fields, filled, so that only the one left out is missing.
        j.EdtCrc->setText(QStringLiteral("GO-012345/O"));
        j.ComboUfCrc->setCurrentIndex(j.ComboUfCrc->findText(QStringLiteral("GO")));
        j.EdtOab->setText(QStringLiteral("12345"));
        j.ComboUfOab->setCurrentIndex(j.ComboUfOab->findText(QStringLiteral("GO")));
        j.EdtCnpjTerc->setText(QStringLiteral("07612345000170"));
        j.EdtRazaoTerc->setText(QStringLiteral("CONTABILIDADE LTDA"));
        QWidget* faltando = j.campo(CampoResponsavel(campo));
        esvaziar(faltando, valor);
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{mensagem});
        // The message must be of the plain kind.
        QVERIFY(msgs.mostradas[0].simples);
        // Focus moves to the missing field.
        QCOMPARE(QApplication::focusWidget(), faltando);
        QVERIFY(j.emEdicao());
        // A refused save leaves the form in edit mode and writes no row.
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select count(*) from responsaveis")), QStringLiteral("0"));
    }

    void contadorPrecisaDeCrc()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        j.BtnInserir->click();
        preencher(j);
        // Type index 3 needs a CRC, which preencher does not fill.
        j.ComboTipo->setCurrentIndex(3); // "4 - Contador"
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(),
                 QStringLiteral("Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!"));
        // Type index 6 with provimento 0 needs no CRC, so the same record saves.
        j.ComboTipo->setCurrentIndex(6); // "7 - Outros"
        j.ComboProvimento->setCurrentIndex(0);
        j.BtnOk->click();
        QCOMPARE(msgs.textos().last(), QStringLiteral("Registro gravado com Sucesso!!!"));
        QVERIFY(!j.emEdicao());
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select tipo_resp from responsaveis")), QStringLiteral("7 - Outros"));
    }

    void provimentoSegueOTipo()
    {
        TFrmConfiguracao j(amb->dm());
        j.BtnInserir->click();
        preencher(j);
        // Provimento index 3 enables the outsourced company fields.
        j.ComboProvimento->setCurrentIndex(3); // "4 - Terceirzado PJ"
        QVERIFY(j.EdtCnpjTerc->isEnabled());
        QVERIFY(j.EdtRazaoTerc->isEnabled());
        j.EdtRazaoTerc->setText(QStringLiteral("X"));
        // A manager has no provimento nor company.
        j.ComboTipo->setCurrentIndex(0);
        QCOMPARE(j.ComboProvimento->currentIndex(), -1);
        QVERIFY(!j.ComboProvimento->isEnabled());
        QVERIFY(!j.EdtRazaoTerc->isEnabled());
        QCOMPARE(j.EdtRazaoTerc->text(), QString());
        QCOMPARE(j.ComboProvimento->palette().color(QPalette::Base), corFaceBotao());
        j.ComboTipo->setCurrentIndex(4);
        QVERIFY(j.ComboProvimento->isEnabled());
        QCOMPARE(j.ComboProvimento->palette().color(QPalette::Base), QColor(Qt::white));
        j.ComboProvimento->setCurrentIndex(0);
        QVERIFY(!j.EdtCnpjTerc->isEnabled());
    }

    void codigosEColunasGravados()
    {
        // Code 7 under entity 2 shows that the next code is counted across all entities.
        amb->sql(QStringLiteral("insert into responsaveis (codigo, empresa, nome) values (7, 2, 'OUTRO');"));
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        j.BtnInserir->click();
        // The code cannot be typed; it is assigned on save.
        QVERIFY(!j.EdtCodigo->isEnabled());
        QCOMPARE(j.AbasResp->currentIndex(), 0);
        preencher(j);
        j.ComboProvimento->setCurrentIndex(3);
        j.EdtCnpjTerc->setText(QStringLiteral("07612345000170"));
        j.EdtRazaoTerc->setText(QStringLiteral("CONTABILIDADE LTDA"));
        j.ChkRespLiq->setChecked(false);
        j.BtnOk->click();
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Registro gravado com Sucesso!!!")});
        // After a save the responsibles' tabs switch to index 1.
        QCOMPARE(j.AbasResp->currentIndex(), 1);
        QVERIFY(!j.emEdicao());
        // The highest code of any entity + 1.
        QCOMPARE(j.EdtCodigo->text(), QStringLiteral("8"));
        // One concatenated value checks every column. CPF and CNPJ are stored formatted and dates
        // in ISO form, schooling index 5 becomes 6, provimento index 3 becomes 4, the null CRC
        // shows as "-", and the flags read SNS because ChkRespLiq was unchecked.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral(R"(
            select codigo || '|' || empresa || '|' || tipo_resp || '|' || cpf || '|' || nome || '|' || cargo || '|' ||
                   data_inicio || '|' || data_fim || '|' || escolaridade || '|' || email || '|' ||
                   coalesce(crc, '-') || '|' || provimento || '|' || cnpj_empresa_terc || '|' || razao_empresa_terc ||
                   '|' || endereco || '|' || numero || '|' || bairro || '|' || municipio || '|' || estado || '|' ||
                   cep || '|' || dddfone || '|' || fone || '|' || resp_emp || resp_liq || resp_pag
              from responsaveis where empresa = 1)")),
                 QStringLiteral("8|1|3 - Ordenador de Despesa|111.444.777-35|JOÃO D'ÁVILA|SECRETÁRIO|2017-01-01|"
                                "2020-12-31|6|joao@trelm.go.gov.br|-|4|07.612.345/0001-70|CONTABILIDADE LTDA|"
                                "RUA DAS FLORES|S/N|CENTRO|VALE DO TRELM|GO|75800000|64|36211001|SNS"));
        QCOMPARE(coluna(j.modeloResp(), 0), QStringList{"JOÃO D'ÁVILA"});
        QCOMPARE(j.modeloResp()->linha(0).valores.mid(3), (QStringList{"S", "N", "S"}));

        // Changed: the same code; the suite's own wording of the kind is kept.
        amb->sql(QStringLiteral("update responsaveis set tipo_resp = '3 - ORDENADOR POR DELEGAÇÃO' where codigo = 8;"));
        j.ComboEntidadeResp->selecionarCodigo(2);
        j.ComboEntidadeResp->selecionarCodigo(1);
        j.BtnAlterar->click();
        QCOMPARE(j.EdtNome->text(), QStringLiteral("JOÃO D'ÁVILA"));
        j.EdtNome->setText(QStringLiteral("JOÃO D'ÁVILA NETO"));
        j.BtnOk->click();
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select codigo || tipo_resp || nome from responsaveis "
                                                      "where empresa = 1")),
                 QStringLiteral("83 - ORDENADOR POR DELEGAÇÃOJOÃO D'ÁVILA NETO"));
    }

    void primeiroCodigoEhUm()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        // On an empty table, two inserts get codes 1 and 2.
        for (int i = 0; i < 2; ++i) {
            j.BtnInserir->click();
            preencher(j);
            j.BtnOk->click();
        }
        QCOMPARE(valorNaBase(*amb, QStringLiteral("select list(codigo, ',') from (select codigo from responsaveis "
                                                  "order by codigo)")),
                 QStringLiteral("1,2"));
    }

    void gravacaoRecusadaDesfazTudo()
    {
        // The constraint refuses the job title that preencher types.
        amb->sql(
            QStringLiteral("alter table responsaveis add constraint ck_resp_cargo check (cargo <> 'SECRETÁRIO');"));
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        j.BtnInserir->click();
        preencher(j);
        j.BtnOk->click();
        QCOMPARE(msgs.mostradas.size(), 1);
        QVERIFY2(msgs.mostradas[0].texto.contains(QStringLiteral("CK_RESP_CARGO")), qPrintable(msgs.textos()[0]));
        QVERIFY(j.emEdicao());
        // The other connection sees no row, and the form stays in edit mode.
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from responsaveis")), QStringLiteral("0"));
        j.BtnCancel->click();
        QVERIFY(!j.emEdicao());

        // Nothing was left open on the connection: a grid's write lands at once, for everyone.
        ModeloGrade* m = j.modeloUg();
        // After the cancel, a grid write is committed at once: "9" becomes "09" for another
        // connection, while responsaveis is still empty.
        QVERIFY(m->setData(m->index(linhaDe(m, QStringLiteral("3")), 2), QStringLiteral("9"), Qt::EditRole));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select codaudesp from tabempresa where empresa = 3")),
                 QStringLiteral("09"));
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select count(*) from responsaveis")), QStringLiteral("0"));
    }

    void fecharGravaACelulaEmDigitacao()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        QVERIFY(mostrar(j));
        const QModelIndex celula = j.modeloUg()->index(linhaDe(j.modeloUg(), QStringLiteral("3")), 2);
        j.GradeUg->setCurrentIndex(celula);
        // An open editor with "4" typed is committed when Sair is clicked, and the saved value is
        // "04".
        j.GradeUg->edit(celula);
        auto* editor = j.GradeUg->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("4"));
        j.BtnSair->click();
        QVERIFY(!j.isVisible());
        QCOMPARE(valorConfirmado(*amb, QStringLiteral("select codaudesp from tabempresa where empresa = 3")),
                 QStringLiteral("04"));
        QVERIFY(msgs.mostradas.isEmpty());
    }

    void escCancelaEDepoisFecha()
    {
        MensagensCapturadas msgs;
        TFrmConfiguracao j(amb->dm());
        QVERIFY(mostrar(j));
        j.BtnInserir->click();
        QCOMPARE(QApplication::focusWidget(), j.ComboTipo);
        // Closing the window does not drop the record being edited.
        j.close();
        QVERIFY(j.isVisible());
        QCOMPARE(msgs.textos(), QStringList{QStringLiteral("Confirme ou cancele o Responsável em edição!!!")});
        // Esc in the form cancels the edit but keeps the window open. A second Esc, from the grid,
        // closes the window.
        QTest::keyClick(j.ComboTipo, Qt::Key_Escape);
        QVERIFY(!j.emEdicao());
        QVERIFY(j.isVisible());
        QVERIFY(!j.BtnCancel->isEnabled());
        j.GradeResp->setFocus();
        QTest::keyClick(j.GradeResp, Qt::Key_Escape);
        QVERIFY(!j.isVisible());
    }
};

QTEST_MAIN(TesteFrmConfiguracao)
#include "tst_frm_configuracao.moc"
