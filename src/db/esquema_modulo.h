#pragma once

#include "erros.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The module's own tables in the suite's database (the registers it keeps) are made and changed
// by the ordered steps of db/module, compiled into the program. The database records each step it
// received in ZORGO_ESQUEMA, by number and file.
//
// A step runs whole, in one transaction that also records its number: it is never applied twice
// and never left half done, so a failure (a lost connection, a user without the right to change
// the structure) leaves the database as it was and the next start tries again. A new structure is
// a new step; a step that has been released is never edited.

struct PassoEsquema {
    int versao = 0; // its number, the prefix of its file name ("001_...sql" is 1)
    QString nome;   // the file, for the messages
    QString script;
};

// The program's steps, in order. Their numbers run 1, 2, 3... without gaps.
const QList<PassoEsquema>& passosEsquemaModulo();
// The structure this program works with: the number of its last step.
int versaoEsquemaModulo();

// The structure recorded in a database: 0 when the module has never made its tables there.
int versaoEsquemaBase(const QSqlDatabase& db);

// The database cannot be used by this program: its structure is newer, or it could not be brought
// up to the program's. The text is the message the user reads.
class ErroEsquemaModulo : public ErroTrelm {
public:
    enum class Motivo { BaseMaisNova, FalhaAtualizacao };
    ErroEsquemaModulo(Motivo motivo, QString texto) : ErroTrelm(std::move(texto)), m_motivo(motivo) {}
    Motivo motivo() const { return m_motivo; }

private:
    Motivo m_motivo;
};

// Applies to the database the steps it lacks, in order. A database already at the program's
// structure is only read, so a user without the right to change the structure still works; a
// newer one is refused before anything is written.
void atualizarEsquemaModulo(const QSqlDatabase& db);
// The same with other steps (the tests'); `passos` in order, numbered 1, 2, 3...
void atualizarEsquema(const QSqlDatabase& db, const QList<PassoEsquema>& passos);
