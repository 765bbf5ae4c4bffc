#pragma once

#include <QString>

class TDMArqs;

// The responsible persons whose term covers the reference month: the term overlaps the month
// (it began by its last day and ends on or after its first day). A term without end is not
// found. An SQL condition over the `responsaveis` table of alias `r`, on the run's :inicioMes
// and :fimMes.
QString sqlResponsavelDoMes(const QString& r = QStringLiteral("r"));

// What a responsible person answers for in a file: the commitments (`responsaveis.resp_emp`) or
// the liquidations (`responsaveis.resp_liq`).
enum class FuncaoResponsavel { Empenho, Liquidacao };

// The responsible of the month (sqlResponsavelDoMes) of the run's entity flagged "S" for
// `funcao`. Of several such persons the one of lowest `codigo` is taken, so a file never repeats
// a record per person. It depends on the month alone, not on the row, so a file reads it once
// for all its rows. Its tax number and name, both empty when there is none (the tax number is
// then written as zeros, the name as blanks).
struct ResponsavelDoMes {
    QString cpf;
    QString nome;
};
ResponsavelDoMes lerResponsavelDoMes(TDMArqs& a, FuncaoResponsavel funcao);
