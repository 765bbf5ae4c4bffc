#pragma once

#include "ambiente_teste.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "execucao_modal.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

// What the tests of the data-entry windows share.

// Shows the window and makes it the active one, so that the focus moves as a user's would.
inline bool mostrarAtiva(QWidget& w)
{
    w.show();
    QApplication::setActiveWindow(&w);
    return QTest::qWaitForWindowActive(&w);
}

// While it lives, the modal dialogs the window opens are answered by `resposta`.
struct RespostaModal {
    explicit RespostaModal(RespostaDialogo resposta) { definirRespostaDialogo(std::move(resposta)); }
    ~RespostaModal() { definirRespostaDialogo({}); }
};

// The first value of a query as another connection reads it: only what was committed ("<nada>"
// when there is no row, "<null>" for null).
inline QString valorConfirmado(AmbienteTeste& amb, const QString& sql)
{
    const QString nome = QStringLiteral("outra-conexao");
    QString r;
    {
        QSqlDatabase outra = abrirConexaoFirebird(nome, amb.baseSuite(), {});
        ConjuntoDados c;
        c.abrir(outra, sql);
        r = c.vazio() ? QStringLiteral("<nada>") : (c[0][0].isNull() ? QStringLiteral("<null>") : c[0][0].texto());
        outra.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return r;
}
