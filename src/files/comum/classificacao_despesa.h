#pragma once

#include "conjunto_dados.h"
#include "leiaute.h"
#include "tdmarqs.h"

#include <QString>
#include <vector>

// How the court classifies an expenditure: program, function, sub-function, project or activity
// and expense element (category, group, modality, element and detail joined), as the select-list
// columns "programa", "funcao", "subfuncao", "projativ" and "elementodespesa".
struct ColunaClassificacao {
    QString nome;
    QString expressao;
};
using ClassificacaoDespesa = std::vector<ColunaClassificacao>;

// A commitment `p` of the exercise: its budget line `d`'s program and action, and the
// commitment's own classes.
ClassificacaoDespesa classificacaoDaDotacao(const QString& d = QStringLiteral("d"),
                                            const QString& p = QStringLiteral("p"));

// A commitment `p` carried over from an earlier exercise, classified as it was then: cut from the
// texts it kept, cfpro_ant ("04.122.0002.2004": function, sub-function, program, action) and
// catec_ant ("3.3.90.39.01": category, group, modality, element, detail).
ClassificacaoDespesa classificacaoAnterior(const QString& p = QStringLiteral("p"));

// "expressao as nome, ..." for a select list.
QString colunas(const ClassificacaoDespesa& c);

// The classification as the budget-execution files write it, right after the record type: the
// program, the court organ and unit codes, function, sub-function, project or activity and the
// expense element.
const BlocoLeiaute& blocoClassificacaoDespesa();
// Its values, from a row with the columns "programa", "codorgao", "codunidade", "funcao",
// "subfuncao", "projativ" and "elementodespesa".
ValoresBloco valoresClassificacao(const Linha& l);
