#pragma once

#include "mensagem.h"
#include "tratador_excecoes.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

struct Instalacao;

// One message box of the translator.
struct Caixa {
    QString texto;
    QString titulo = QStringLiteral("Atenção");
    TipoMensagem tipo = TipoMensagem::Informacao;
};

struct Traducao {
    QList<Caixa> caixas;
    bool reconectar = false; // the main connection is to be closed and opened again
};

// What the application's exception handler shows for a failure, in Portuguese. Pure: shows
// nothing and touches no connection.
Traducao traduzirExcecao(std::exception_ptr e, const Instalacao& instalacao);

// The boxes for a row the database refused to write, in the order they are shown. The two
// readings of the lock and parameter tables go through `lerParametro` and `lerBloqueio`, which
// return nothing when their connection fails.
struct LeitorTratarErro {
    virtual ~LeitorTratarErro() = default;
    // VALOR of CONFIG_VARN for module "CONTAS" and the parameter; nothing on failure.
    virtual std::optional<QStringList> parametrosDesconto() = 0;
    // BLOQBANCO, BLOQNOME, BLOQMSG of cadcli; nothing on failure.
    virtual std::optional<QStringList> bloqueio() = 0;
};
QList<Caixa> traduzirTratarErro(const QString& msg, LeitorTratarErro& leitor, bool& encerrar);

// Shows the boxes for a refused row; ends the program on a deadlock. Always true: a box was shown.
bool Tratar_Erro(const QString& msg);
// A line feed and the characters of `msg` from position `i` (from 1) up to and including the
// first double quote at or after it, or to the end.
QString Tratar_Erro_RETORNA(int i, const QString& msg);

// Letters A to Z only: accented letters keep their case, as the suite's texts expect.
QString maiusculasAscii(const QString& s);
