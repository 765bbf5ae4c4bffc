#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// Branches of one selection joined with "union all" and ordered as the records are written
// (`ordem`: the columns of the "order by").
QString sqlUniao(const QStringList& ramos, const QString& ordem);

// Each branch's number and its SQL text (a condition or an expression).
using PorRamo = QList<std::pair<int, QString>>;

// Branches of one selection over the same rows taken in one reading of them: each row read is
// joined to the number of every branch whose condition it meets (column `ramo` of `alias`), so a
// row of two branches comes out twice, as the union of the branches gave it, and no branch reads
// the rows anew. A left join, which the engine keeps after the joins written before it, so that
// the rows are read first and the branch numbers looked up for each; the caller leaves out the
// rows of no branch ("alias.ramo is not null").
QString sqlJuncaoRamos(const PorRamo& condicoes, const QString& alias);

// An expression that differs by branch, for the row's branch: each branch's own (a "case" on
// `alias`.ramo, of the type the union of the branches' columns had), or the expression alone
// when every branch has the same.
QString sqlPorRamo(const PorRamo& expressoes, const QString& alias);

// The rows a selection takes, as the key columns `chaves` (e.g. "p.pkemp") of `deOnde` (its
// "from ... where ...") in the order `ordem`, under `alias`: a derived table for the head of a
// "from". The engine then sorts these narrow rows only; the caller joins the wide columns to
// them after ("left join", by the keys), which keeps the rows in this order.
QString sqlChavesEmOrdem(const QString& chaves, const QString& deOnde, const QString& ordem, const QString& alias);
