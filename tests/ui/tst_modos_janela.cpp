/*
 * Tests the two form modes from modos_janela: desabilita for browsing and abilita for editing.
 * Janela builds one form with a control of each kind the modes tell apart. Some controls are bound
 * to fields by vincularCampo or vincularPesquisa, and some are tagged by definirTag. preparar puts
 * every control into the state opposite the mode under test. verificar then checks each control
 * against a table of Esperado rows. The table must have exactly one row per control, so adding a
 * control to Janela means adding a row to both tests.
 */
#include "campo_data.h"
#include "grupo_opcoes.h"
#include "lista_codigos.h"
#include "modos_janela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A window with a control of every kind the modes tell apart, in several tags, some of them inside
// containers (a tab page, a group box) to be reached through them.
struct Janela {
    // Parent of every control; the controls are owned through Qt's parent chain.
    QWidget form;
    // Controls keyed by their label, which is also the text used in the table rows and in failure
    // messages.
    QHash<QString, QWidget*> w;

    // Creates a T under pai and names it nome, or the label when nome is null. It sets a tag only
    // when tag is nonzero, so tag 0 means definirTag is never called. It adds the control to pai's
    // layout, so pai must already have one; that is why pagina and grupo get a QVBoxLayout first.
    template <typename T> T* criar(const QString& rotulo, QWidget* pai, int tag = 0, const char* nome = nullptr)
    {
        auto* c = new T(pai);
        c->setObjectName(nome ? QString::fromLatin1(nome) : rotulo);
        if (tag)
            definirTag(c, tag);
        pai->layout()->addWidget(c);
        w.insert(rotulo, c);
        return c;
    }

    Janela()
    {
        auto* raiz = new QVBoxLayout(&form);
        auto* abas = new QTabWidget(&form);
        raiz->addWidget(abas);
        // Created without a parent and given one by addTab, so it ends up under the tab widget in
        // the form.
        auto* pagina = new QWidget;
        new QVBoxLayout(pagina);
        abas->addTab(pagina, QStringLiteral("Cadastro"));
        auto* grupo = new QGroupBox(QStringLiteral("Botões"), &form);
        new QVBoxLayout(grupo);
        raiz->addWidget(grupo);

        vincularCampo(criar<QLineEdit>("dbEdit", pagina), QStringLiteral("NOME"));
        vincularCampo(criar<QLineEdit>("dbEdit99", pagina, 99), QStringLiteral("CARGO"));
        auto* combo = criar<QComboBox>("dbCombo", pagina);
        vincularCampo(combo, QStringLiteral("TIPO"));
        auto* editavel = criar<QComboBox>("dbComboEditavel", pagina);
        editavel->setEditable(true);
        vincularCampo(editavel, QStringLiteral("ESTADO"));
        vincularPesquisa(criar<QComboBox>("dbPesquisa", pagina), QStringLiteral("COD_MUNIC"));
        vincularPesquisa(criar<QComboBox>("dbPesquisa99", pagina, 99), QStringLiteral("EMPRESA"));
        vincularCampo(criar<CampoData>("dbData", pagina), QStringLiteral("DATA_INICIO"));
        vincularCampo(criar<CampoData>("dbData99", pagina, 99), QStringLiteral("DATA_FIM"));
        criar<QDateEdit>("seletorData", pagina);
        vincularCampo(criar<QPlainTextEdit>("dbMemo", pagina), QStringLiteral("OBS"));
        criar<QPlainTextEdit>("memo", pagina);
        criar<QPlainTextEdit>("memo99", pagina, 99);
        criar<QLineEdit>("edit", pagina);
        // conteudo strips '.', '-' and '/', so a masked edit whose digits were cleared reads as
        // empty despite its separators.
        criar<QLineEdit>("mascara", pagina)->setInputMask(QStringLiteral("999.999.999-99"));
        vincularCampo(criar<QCheckBox>("dbCheck", pagina), QStringLiteral("RESP_EMP"));
        vincularCampo(criar<QCheckBox>("dbCheck99", pagina, 99), QStringLiteral("RESP_LIQ"));
        criar<QCheckBox>("check", pagina);
        criar<QCheckBox>("check99", pagina, 99);
        criar<QComboBox>("combo", pagina);
        criar<QComboBox>("combo99", pagina, 99);
        criar<ListaCodigos>("lista", pagina);
        criar<ListaCodigos>("lista99", pagina, 99);
        // Built directly rather than through criar, because GrupoOpcoes takes a title and options.
        // Tags are 0, 98 and 99.
        for (const auto& [rotulo, tag] : {std::pair{"grupo", 0}, {"grupo98", 98}, {"grupo99", 99}}) {
            auto* g = new GrupoOpcoes(QString::fromLatin1(rotulo), {QStringLiteral("A"), QStringLiteral("B")}, pagina);
            if (tag)
                definirTag(g, tag);
            pagina->layout()->addWidget(g);
            w.insert(QString::fromLatin1(rotulo), g);
        }
        // Grids tagged 0, 2 and 55, each with a 2x2 model to hold.
        for (const auto& [rotulo, tag] : {std::pair{"grade", 0}, {"grade2", 2}, {"grade55", 55}}) {
            auto* g = criar<QTableView>(QString::fromLatin1(rotulo), pagina, tag);
            g->setModel(new QStandardItemModel(2, 2, g));
        }

        criar<QToolButton>("speed", grupo);
        criar<QToolButton>("speed99", grupo, 99);
        criar<QToolButton>("spHelpForm", grupo);
        // These buttons differ only in the case of their object names ("BTNOK" and "btnok",
        // "BtnCancel" and "BTNCANCEL") and in tag. The labels stay distinct so each one keeps its
        // own key in w.
        criar<QPushButton>("BTNOK", grupo);
        criar<QPushButton>("btnok minúsculo", grupo, 0, "btnok");
        criar<QPushButton>("BTAUX 2", grupo, 2, "BTAUX");
        criar<QPushButton>("BtnCancel 66", grupo, 66, "BtnCancel");
        criar<QPushButton>("BTNCANCEL 3", grupo, 3, "BTNCANCEL");
        criar<QPushButton>("BtnInserir", grupo);
        criar<QPushButton>("BtnDois", grupo, 2);
        criar<QPushButton>("BtnTres", grupo, 3);
        criar<QPushButton>("BtnSessentaSeis", grupo, 66);
    }

    // Every control filled, enabled as given and painted red, which no mode paints anything.
    void preparar(bool habilitados)
    {
        // Red is set on every control, so any control a mode leaves alone still reads red.
        for (auto i = w.begin(); i != w.end(); ++i) {
            QWidget* c = i.value();
            c->setEnabled(habilitados);
            QPalette p = c->palette();
            p.setColor(QPalette::Base, Qt::red);
            c->setPalette(p);
            if (auto* e = qobject_cast<QLineEdit*>(c))
                e->setText(QStringLiteral("11144477735"));
            if (auto* d = qobject_cast<CampoData*>(c))
                d->setData(QDate(2017, 3, 1));
            if (auto* m = qobject_cast<QPlainTextEdit*>(c)) {
                m->setPlainText(QStringLiteral("texto"));
                m->setReadOnly(false);
            }
            // Combos are filled only when empty, then set to "dois", so a mode that clears them
            // leaves no current item.
            if (auto* cb = qobject_cast<QComboBox*>(c)) {
                if (cb->count() == 0)
                    cb->addItems({QStringLiteral("um"), QStringLiteral("dois")});
                cb->setCurrentIndex(1);
            }
        }
    }
};

// Text of the control for the emptied check. Controls with no text give "-", which verificar
// skips. A combo with no current item gives an empty string. "111.444.777-35" with the mask gives
// "11144477735".
QString conteudo(QWidget* c)
{
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text().remove(u'.').remove(u'-').remove(u'/');
    if (auto* m = qobject_cast<QPlainTextEdit*>(c))
        return m->toPlainText();
    if (auto* cb = qobject_cast<QComboBox*>(c))
        return cb->currentIndex() < 0 ? QString() : cb->currentText();
    return QStringLiteral("-");
}

// What a control is after a mode: enabled, read-only (multi-line text), emptied, and its
// background (an invalid colour: not looked at).
struct Esperado {
    const char* rotulo;
    bool habilitado;
    bool somenteLeitura;
    bool limpo;
    QColor cor;
};

// Background expected for fields a mode greys out.
const QColor cinza(232, 232, 232);
const QColor branco(Qt::white);
const QColor intocado(Qt::red);
const QColor naoVisto;

// The table size is compared first, so a control without a row, or a row without a control, fails
// before any value is looked at.
void verificar(Janela& j, const QList<Esperado>& tabela)
{
    QCOMPARE(tabela.size(), j.w.size());
    const QColor face = corFaceBotao();
    for (const Esperado& e : tabela) {
        QWidget* c = j.w.value(QString::fromUtf8(e.rotulo));
        QVERIFY2(c, e.rotulo);
        const QByteArray onde = QByteArray(e.rotulo);
        QVERIFY2(c->isEnabled() == e.habilitado, QByteArray(onde + " habilitado").constData());
        const auto* m = qobject_cast<QPlainTextEdit*>(c);
        // The read-only flag counts only for QPlainTextEdit; every other control must have
        // somenteLeitura false.
        QVERIFY2((m && m->isReadOnly()) == e.somenteLeitura, QByteArray(onde + " somente leitura").constData());
        const QString texto = conteudo(c);
        if (texto != u"-")
            QVERIFY2(texto.isEmpty() == e.limpo, QByteArray(onde + " limpo: " + texto.toUtf8()).constData());
        if (e.cor.isValid()) {
            // Rows marked faceBotao compare against corFaceBotao(), the style's real button face.
            const QColor esperada = e.cor == QColor(Qt::blue) ? face : e.cor;
            QVERIFY2(c->palette().color(QPalette::Base) == esperada,
                     QByteArray(onde + " cor " + c->palette().color(QPalette::Base).name().toLatin1()).constData());
        }
    }
}

// The button face, which depends on the style, stands in the tables as blue.
const QColor faceBotao(Qt::blue);

} // namespace

class TesteModosJanela : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void navegacao()
    {
        Janela j;
        j.preparar(true);
        // Browsing from all enabled. Bound fields keep their text but turn disabled and grey.
        // Unbound edits, memos, combos and lists are emptied. Most controls tagged 99 keep their
        // prepared state. dbMemo stays enabled but read-only. The OK and Cancel buttons and those
        // tagged 2 or 66 are disabled, while BTAUX (tag 2), BtnInserir and BtnTres stay enabled.
        desabilita(&j.form);
        verificar(j, {
                         {"dbEdit", false, false, false, cinza},
                         {"dbEdit99", false, false, false, cinza},
                         {"dbCombo", false, false, false, cinza},
                         {"dbComboEditavel", false, false, false, cinza},
                         {"dbPesquisa", false, false, false, cinza},
                         {"dbPesquisa99", true, false, false, intocado},
                         {"dbData", false, false, false, cinza},
                         {"dbData99", true, false, false, intocado},
                         {"seletorData", false, false, false, cinza},
                         {"dbMemo", true, true, false, cinza},
                         {"memo", false, false, true, cinza},
                         {"memo99", true, false, false, intocado},
                         {"edit", false, false, true, cinza},
                         {"mascara", false, false, true, cinza},
                         {"dbCheck", false, false, false, naoVisto},
                         {"dbCheck99", true, false, false, naoVisto},
                         {"check", false, false, false, naoVisto},
                         {"check99", true, false, false, naoVisto},
                         {"combo", false, false, true, cinza},
                         {"combo99", true, false, false, intocado},
                         {"lista", false, false, true, cinza},
                         {"lista99", true, false, false, branco},
                         {"grupo", false, false, false, naoVisto},
                         {"grupo98", true, false, false, naoVisto},
                         {"grupo99", true, false, false, naoVisto},
                         {"grade", true, false, false, branco},
                         {"grade2", false, false, false, faceBotao},
                         {"grade55", true, false, false, faceBotao},
                         {"speed", false, false, false, naoVisto},
                         {"speed99", true, false, false, naoVisto},
                         {"spHelpForm", true, false, false, intocado},
                         {"BTNOK", false, false, false, naoVisto},
                         {"btnok minúsculo", false, false, false, naoVisto},
                         {"BTAUX 2", true, false, false, naoVisto},
                         {"BtnCancel 66", false, false, false, naoVisto},
                         {"BTNCANCEL 3", false, false, false, naoVisto},
                         {"BtnInserir", true, false, false, naoVisto},
                         {"BtnDois", false, false, false, naoVisto},
                         {"BtnTres", true, false, false, naoVisto},
                         {"BtnSessentaSeis", false, false, false, naoVisto},
                     });
    }

    void edicao()
    {
        Janela j;
        j.preparar(false);
        // Editing from all disabled. Bound and untagged controls become enabled and white. Most
        // controls tagged 99 stay disabled, except dbEdit99, dbCheck99, grupo99 and speed99. Edits
        // and memos are emptied but combos keep their item. dbMemo is disabled yet no longer
        // read-only. grade turns to the button face, while grade2 becomes enabled and white.
        abilita(&j.form);
        verificar(j, {
                         {"dbEdit", true, false, false, branco},
                         {"dbEdit99", true, false, false, branco},
                         {"dbCombo", true, false, false, branco},
                         {"dbComboEditavel", true, false, false, branco},
                         {"dbPesquisa", true, false, false, branco},
                         {"dbPesquisa99", false, false, false, intocado},
                         {"dbData", true, false, false, branco},
                         {"dbData99", false, false, false, intocado},
                         {"seletorData", true, false, false, branco},
                         {"dbMemo", false, false, false, branco},
                         {"memo", true, false, true, branco},
                         {"memo99", false, false, false, intocado},
                         {"edit", true, false, true, branco},
                         {"mascara", true, false, true, branco},
                         {"dbCheck", true, false, false, naoVisto},
                         {"dbCheck99", true, false, false, naoVisto},
                         {"check", true, false, false, naoVisto},
                         {"check99", false, false, false, naoVisto},
                         {"combo", true, false, false, branco},
                         {"combo99", false, false, false, intocado},
                         {"lista", true, false, false, branco},
                         {"lista99", false, false, false, cinza},
                         {"grupo", true, false, false, naoVisto},
                         {"grupo98", false, false, false, naoVisto},
                         {"grupo99", true, false, false, naoVisto},
                         {"grade", false, false, false, faceBotao},
                         {"grade2", true, false, false, branco},
                         {"grade55", false, false, false, branco},
                         {"speed", true, false, false, naoVisto},
                         {"speed99", true, false, false, naoVisto},
                         {"spHelpForm", false, false, false, intocado},
                         {"BTNOK", true, false, false, naoVisto},
                         {"btnok minúsculo", true, false, false, naoVisto},
                         {"BTAUX 2", false, false, false, naoVisto},
                         {"BtnCancel 66", true, false, false, naoVisto},
                         {"BTNCANCEL 3", true, false, false, naoVisto},
                         {"BtnInserir", false, false, false, naoVisto},
                         {"BtnDois", true, false, false, naoVisto},
                         {"BtnTres", true, false, false, naoVisto},
                         {"BtnSessentaSeis", true, false, false, naoVisto},
                     });
    }
};

QTEST_MAIN(TesteModosJanela)
#include "tst_modos_janela.moc"
