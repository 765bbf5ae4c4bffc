#pragma once

#include "dialogo_escolha.h"
#include "fornecedores.h"

#include <QSqlDatabase>

class GrupoOpcoes;
class QLineEdit;

// The supplier search: by code, company name or trade name, beginning with or containing the
// typed text (always in upper case); a click on a column title sorts the list by it.
class TFrmPesqFornecedor : public DialogoEscolha {
    Q_OBJECT
public:
    explicit TFrmPesqFornecedor(const QSqlDatabase& db, QWidget* pai = nullptr);

    QLineEdit* EdtPesquisa = nullptr;
    GrupoOpcoes* OpcoesPesquisa = nullptr; // "&1- Código", "&2- Razão Social", "&3- Nome Fantasia"
    GrupoOpcoes* Filtro = nullptr;         // "&4- Começa com", "&5- Contém"
    QPushButton* BtnPesquisar = nullptr;

    // Lists the suppliers that match the search box and moves to the grid.
    void pesquisar();
    // Sorts the list by a column, as a click on its title does, and moves to the first row.
    void ordenarPor(int coluna);

    std::optional<Fornecedor> escolhido() const;

private:
    QSqlDatabase m_db;
    QList<Fornecedor> m_fornecedores;
};
