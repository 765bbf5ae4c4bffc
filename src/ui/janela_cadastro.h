#pragma once

#include "campos_registro.h"
#include "modelo_grade.h"

#include <QDialog>
#include <QHash>
#include <functional>
#include <optional>

class CampoValor;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;
class QToolButton;
class TDM;

// What the module's register windows share: a title, the list of the rows, the record's fields
// beside it and the buttons "&Inserir", "&Alterar", "&Excluir", "&Confirmar", "Cancela&r" and
// "Sair (Esc)". In browse mode the fields show the list's current row and cannot be typed into; in
// edit mode the record is typed and only "&Confirmar" and "Cancela&r" work. Esc cancels in edit
// mode and closes in browse mode; Enter and the Down arrow move to the next field, the Up arrow to
// the previous one.
class JanelaCadastro : public QDialog {
    Q_OBJECT
public:
    ~JanelaCadastro() override;

    QLabel* Titulo = nullptr;
    QTableView* Grade = nullptr;
    QPushButton* BtnInserir = nullptr;
    QPushButton* BtnAlterar = nullptr;
    QPushButton* BtnExcluir = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnSair = nullptr;

    ModeloGrade* modelo() const { return m_modelo; }
    bool emEdicao() const { return m_editando; }
    // The list's current row, -1 when the list is empty.
    int linhaAtual() const;

    void inserir();
    void alterar();
    void excluir();
    void confirmar();
    void cancelar();

protected:
    JanelaCadastro(TDM& dm, const QString& titulo, QList<ColunaGrade> colunas, QWidget* pai);

    // The rows of the list, as read from the database now.
    virtual QList<ModeloGrade::Linha> lerLinhas() = 0;
    // Shows a row of the list in the fields (-1: none).
    virtual void mostrarLinha(int linha) = 0;
    // Fills the fields for a new record and focuses the first one.
    virtual void novoRegistro() = 0;
    // The fields of the current row are about to be typed.
    virtual void editarRegistro() = 0;
    // Checks the typed record (telling the user and focusing the field at the first failure) and
    // saves it; the key of the saved row, or nothing when nothing was saved.
    virtual std::optional<QVariant> gravarRegistroDigitado() = 0;
    virtual bool excluirLinha(int linha) = 0;
    // After a save the list is read again and shows the saved row; a window that keeps its list
    // as it is puts the saved row in it itself.
    virtual void aposGravar(const QVariant& chave) { reabrir(chave); }
    // After a save attempt, successful or not.
    virtual void aposTentarGravar() {}
    // The list's current row changed, or the list was read again.
    virtual void aposMudarLinha() {}

    // Reads the list again and moves to the row of the key (or stays where it was).
    void reabrir(const QVariant& chave = {});
    void mostrarAtual();
    // Places a label above a field in the fields' grid.
    void rotulo(const QString& texto, QWidget* campo, int linha, int coluna, int largura = 1);
    QToolButton* botaoPesquisa(const QString& dica, int linha, int coluna);

    // A field that takes digits only, up to `digitos` of them.
    QLineEdit* campoNumero(const QString& coluna, int digitos);
    QLineEdit* campoTexto(const QString& coluna, int tamanho);
    QComboBox* campoLista(const QString& coluna);

    // A test of a field run when the focus leaves it for another control of this window in edit
    // mode; `teste` tells the user what is wrong and returns false, and the focus goes back to the
    // field. Not when the focus goes to "&Confirmar", which runs the same checks, nor to
    // "Cancela&r", which drops what was typed.
    void testarAoSair(QWidget* campo, std::function<bool()> teste);

    bool eventFilter(QObject* alvo, QEvent* evento) override;

    TDM& m_dm;
    QGridLayout* m_campos = nullptr;
    QVBoxLayout* m_lateral = nullptr; // below the fields
    bool m_editando = false;

private:
    void entrarEdicao();
    void voltarNavegacao();

    void focoMudou(QWidget* anterior, QWidget* atual);

    ModeloGrade* m_modelo = nullptr;
    QHash<QWidget*, std::function<bool()>> m_testesSaida;
    bool m_testandoSaida = false;
};

// Fills a list with items that carry their code, and reads the code back: a code the list does
// not know is still shown, not lost when the record is saved again.
void preencherCodigos(QComboBox* c, const QList<std::pair<QString, QString>>& itens); // (code, text)
void selecionarCodigo(QComboBox* c, const QString& codigo);
QString codigoEscolhido(const QComboBox* c);
// A field of digits as a number; nothing when empty.
std::optional<int> numeroDigitado(const QLineEdit* e);
// What an amount field holds: nothing, an amount, or a text that is no amount.
ValorDigitado valorDigitado(const CampoValor* c);
// The grey of a field that is shown but never typed into.
void campoSomenteLeitura(QWidget* w);
