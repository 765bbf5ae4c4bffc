#pragma once

#include "campos_registro.h"
#include "listas_tribunal.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The consolidated-debt register: one row per debt (`zorgo_dic`) and its movements month by month
// (`zorgo_dic_detalhe`), which the DIC file reports.

// The debt kinds and movement kinds the windows offer: the two-digit code and the item's text.
QList<ItemTipo> tiposDivida();
QList<ItemTipo> tiposMovimento();

struct Divida {
    int coddic = 0; // 0: not saved yet; the database numbers it
    QString descricao;
    std::optional<int> empresa;
    QString poder;
    QString orgao;
    QString unidade;
    QString tplancamento; // the code, empty for none
    std::optional<int> lei;
    // Nothing: not typed; an invalid date: typed, but no date.
    std::optional<QDate> dtlei;
    std::optional<int> codif;
    ValorDigitado vlcontrato;
    ValorDigitado vlsaldoant;
};

// The fields of a debt, in the order they are checked.
enum class CampoDivida { Empresa, Poder, Lei, DataLei, Credor, ValorContrato, SaldoAnterior, Descricao };

struct FalhaDivida {
    CampoDivida campo;
    QString mensagem;
};

// The first check the debt fails, with its message; the entity, the unit and the creditor must
// exist in the suite's tables.
std::optional<FalhaDivida> verificarDivida(const QSqlDatabase& db, const Divida& d);

// Every debt, newest first.
QList<Divida> lerDividas(const QSqlDatabase& db);

// The balance of a debt over all the months of the register.
struct SaldoDivida {
    int coddic = 0;
    std::optional<Decimal> saldoAnt;
    Decimal amortizacao;
    Decimal cancelamento;
    Decimal encampacao;
    Decimal atualizacao;
    Decimal saldoAtual;
};
// Nothing for a code with no debt (-1 when none is selected).
std::optional<SaldoDivida> lerSaldoDivida(const QSqlDatabase& db, int coddic);

// Saves the debt through the data-entry windows' save routine (which tells the user why, when it
// fails): a new one goes in with code 0 and the database numbers it. The code it was saved under,
// or nothing.
std::optional<int> gravarDivida(const QSqlDatabase& db, const Divida& d);
// Deletes the debt; the database refuses it while the debt has movements.
bool excluirDivida(const QSqlDatabase& db, int coddic);

// A movement of a debt. Two equal movements are legitimate: each has a key of its own, never
// shown.
struct MovimentoDivida {
    int id = 0; // 0: not saved yet
    std::optional<int> coddic;
    QString descricao; // the debt's, for the list only: never written
    QString mesref;    // "01".."12", empty for none
    QString tpdetalhe; // the code, empty for none
    ValorDigitado vlrdetalhe;
};

enum class CampoMovimento { Divida, Mes, Tipo, Valor };

struct FalhaMovimento {
    CampoMovimento campo;
    QString mensagem;
};

// The first check the movement fails, the debt's existence last.
std::optional<FalhaMovimento> verificarMovimento(const QSqlDatabase& db, const MovimentoDivida& m);

// Every movement with its debt's description, by debt and month.
QList<MovimentoDivida> lerMovimentos(const QSqlDatabase& db);

// Saves the movement (its own columns only) through the save routine; the key it was saved
// under, or nothing.
std::optional<int> gravarMovimento(const QSqlDatabase& db, const MovimentoDivida& m);
bool excluirMovimento(const QSqlDatabase& db, int id);
