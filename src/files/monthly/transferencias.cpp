/*
 * Writes the month's transfers between bank accounts (TRB) and between fund sources of one account
 * (TFR). Each file first sums the transfers per origin for its records 10. It then sums them per
 * origin and destination for its records 11. somaTransferencias builds both queries from the
 * origin and destination column sets. Each writer walks the origin rows in order, writes a record
 * 10, narrows the destination dataset to that origin with filtrarPelaOrigem, and writes its
 * records 11 below it.
 */
#include "transferencias.h"

#include "conta_bancaria.h"
#include "contexto.h"
#include "fonte_recurso.h"
#include "tdmarqs.h"

namespace {

// A transfer's origin as the court knows it: the entity and unit of its account, the key of its
// sub-account and the sub-account's fund source. The destination is named alike.
const char* const kOrigem = "codorgaoorigem, codunidadeorigem, bancoorigem, agenciaorigem, contaorigem, "
                            "dvcontaorigem, tipocontaorigem, frgorigem, frcorigem, vgorigem";
// The same ten columns with the suffix "destino"; they exist in a query only when its destination
// is joined.
const char* const kDestino = "codorgaodestino, codunidadedestino, bancodestino, agenciadestino, contadestino, "
                             "dvcontadestino, tipocontadestino, frgdestino, frcdestino, vgdestino";

// The key's missing agency, number and check digit take the bank-account file's defaults, so
// that the court matches each transfer's accounts with that file's.
QString colunasDe(const QString& detalhe, const QString& conta, const QString& empresa, const QString& unidade,
                  const QString& sufixo)
{
    // Every alias ends in `sufixo`, e.g. "Origem" gives codorgaoOrigem, frgOrigem, frcOrigem and
    // vgOrigem, so one builder serves both sides. The account key's columns take the same suffix.
    return QStringLiteral("%1.codaudesp as codorgao%5, %2.codaudesp as codunidade%5, %3, %4.fongrupo as frg%5, "
                          "%4.foncodigo as frc%5, %4.vingrupo as vg%5")
        .arg(empresa, unidade, sqlChaveContaTCE(detalhe, conta, DadosAusentes::Padroes).colunas(sufixo), detalhe,
             sufixo);
}

// The origin's sub-account, account and entity must all exist or the transfer is dropped; the unit
// is optional, leaving a null court unit code. The origin account's entity is the one compared
// with :entidade.
const char* const kJuncoesOrigem = R"(
                  join descon_detalhe o on o.conta = t.contaorigem and o.contad = t.contadorigem
                  join descon co on co.conta = t.contaorigem
                  join tabempresa eo on eo.empresa = co.empresa
                  left join tabunidade uo on uo.codlo = co.codlocc)";
// Same shape for the destination; its entity is joined but not restricted to the run's entity.
const char* const kJuncoesDestino = R"(
                  join descon_detalhe d on d.conta = t.contadestino and d.contad = t.contaddestino
                  join descon cd on cd.conta = t.contadestino
                  join tabempresa ed on ed.empresa = cd.empresa
                  left join tabunidade ud on ud.codlo = cd.codlocc)";

// Whether somaTransferencias adds the destination's columns and joins (Juntado) or leaves them out
// (Ausente).
enum class Destino { Ausente, Juntado };

// The month's transfers out of the run's entity's accounts that `condicao` keeps, their values
// summed per `colunas` (which also order them). Without its destination joined, a transfer
// counts whether or not its destination sub-account still exists.
QString somaTransferencias(const QString& condicao, Destino destino, const QString& colunas)
{
    // The origin columns are always selected, so every result can be filtered by origin.
    QString selecao = colunasDe(QStringLiteral("o"), QStringLiteral("co"), QStringLiteral("eo"), QStringLiteral("uo"),
                                QStringLiteral("Origem"));
    QString juncoes = QString::fromLatin1(kJuncoesOrigem);
    // Only with the destination joined do the destination column names exist for `colunas` to use.
    if (destino == Destino::Juntado) {
        selecao += QStringLiteral(", ") + colunasDe(QStringLiteral("d"), QStringLiteral("cd"), QStringLiteral("ed"),
                                                    QStringLiteral("ud"), QStringLiteral("Destino"));
        juncoes += QString::fromLatin1(kJuncoesDestino);
    }
    // `colunas` is both the grouping and the ordering, so each distinct origin, or origin and
    // destination, gives one summed row, and rows with one origin come together.
    return QStringLiteral(R"(
        select %1, sum(valor) as vlrtransf
          from (select %2, t.valor
                  from transferencia t%3
                 where co.empresa = :entidade
                   and %4
                   and %5)
         group by %1
         order by %1)")
        .arg(colunas, selecao, juncoes, sqlNoMes(QStringLiteral("t.dtlan")), condicao);
}

// The ten origin fields that open both records of TRB and TFR.
ValoresBloco origem(const Linha& l)
{
    // Missing agency, number or check digit take the defaults, as in colunasDe's query, so the
    // written key is filled the same way. The three source parts collapse into the one six-digit
    // field.
    return ValoresBloco{l["codorgaoorigem"], l["codunidadeorigem"]} +
           valoresContaTCE(l, QStringLiteral("Origem"), DadosAusentes::Padroes) +
           ValoresBloco{codFonteRecurso(l["frgorigem"], l["frcorigem"], l["vgorigem"])};
}

// Narrows the destinations to those of the origin of `l`.
void filtrarPelaOrigem(ConjuntoDados& destinos, const Linha& l)
{
    // All ten origin columns take part, check digit and fund source included, so two origins that
    // differ in any of them get separate destination lists.
    destinos.filtrar({"codorgaoorigem", "codunidadeorigem", "bancoorigem", "agenciaorigem", "contaorigem",
                      "dvcontaorigem", "tipocontaorigem", "frgorigem", "frcorigem", "vgorigem"},
                     {l["codorgaoorigem"], l["codunidadeorigem"], l["bancoorigem"], l["agenciaorigem"],
                      l["contaorigem"], l["dvcontaorigem"], l["tipocontaorigem"], l["frgorigem"], l["frcorigem"],
                      l["vgorigem"]});
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteTRB()
{
    using namespace leiaute;
    // Each record is 77 wide: record 10 gives 2+2+2+3+4+12+1+2+6 = 34 for type and origin, plus 13
    // for the value, 24 filler and 6 Seq. Record 11 spends the 24 on the destination's unit and
    // account key (2+3+4+12+1+2) instead, with no destination organ.
    static const LeiauteArquivo l{QStringLiteral("TRB"), 77, {
        {QStringLiteral("10"), {
            {"tipoRegistro",           N,          2},
            {"CodOrgaoOrigem",         N,          2},
            {"CodUnidadeOrigem",       N,          2},
            {"bancoOrigem",            N,          3},
            {"AgenciaOrigem",          N,          4},
            {"ContaOrigem",            N,         12},
            {"dvContaOrigem",          S,          1},
            {"tipocontaOrigem",        N,          2},
            {"origin resource source", N,          6},
            {"vlrTransf",              V,         13},
            {"filler",                 S,         24},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",           N,          2},
            {"CodOrgaoOrigem",         N,          2},
            {"CodUnidadeOrigem",       N,          2},
            {"bancoOrigem",            N,          3},
            {"AgenciaOrigem",          N,          4},
            {"ContaOrigem",            N,         12},
            {"dvContaOrigem",          S,          1},
            {"tipocontaOrigem",        N,          2},
            {"origin resource source", N,          6},
            {"CodUnidadeDestino",      N,          2},
            {"bancoDestino",           N,          3},
            {"AgenciaDestino",         N,          4},
            {"ContaDestino",           N,         12},
            {"dvContaDestino",         S,          1},
            {"tipocontaDestino",       N,          2},
            {"vlrTransf",              V,         13},
            {"Seq",                    N,          6},
        }},
    }};
    // Built once on first call and returned by reference for every later one.
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteTFR()
{
    using namespace leiaute;
    // Record 10 has 34 type-and-origin characters, 13 of value, 6 filler and 6 Seq, 59 in all.
    // Record 11 has the destination's source code (6) in place of the filler.
    static const LeiauteArquivo l{QStringLiteral("TFR"), 59, {
        {QStringLiteral("10"), {
            {"tipoRegistro",           N,          2},
            {"CodOrgaoOrigem",         N,          2},
            {"CodUnidadeOrigem",       N,          2},
            {"bancoOrigem",            N,          3},
            {"AgenciaOrigem",          N,          4},
            {"ContaOrigem",            N,         12},
            {"dvContaOrigem",          S,          1},
            {"tipocontaOrigem",        N,          2},
            {"origin resource source", N,          6},
            {"vlrTransf",              V,         13},
            {"filler",                 S,          6},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",                N,          2},
            {"CodOrgaoOrigem",              N,          2},
            {"CodUnidadeOrigem",            N,          2},
            {"bancoOrigem",                 N,          3},
            {"AgenciaOrigem",               N,          4},
            {"ContaOrigem",                 N,         12},
            {"dvContaOrigem",               S,          1},
            {"tipocontaOrigem",             N,          2},
            {"origin resource source",      N,          6},
            {"destination resource source", N,          6},
            {"vlrTransf",                   V,         13},
            {"Seq",                         N,          6},
        }},
    }};
    // Built once on first call and returned by reference for every later one.
    return l;
}
// clang-format on

void TRB(TDMArqs& a, const ContextoGeracao&)
{
    // Transfers between two accounts; the sub-accounts of one account are TFR's.
    const QString entreContas = QStringLiteral("t.contaorigem <> t.contadestino");
    // The origin columns are the grouping of the records 10; the records 11 add the destination's
    // to them.
    const QString origens = QString::fromLatin1(kOrigem);
    ConjuntoDados saidas;
    // Summed with no destination join, so a transfer whose destination sub-account is missing
    // still counts in its origin's record 10.
    a.SQL(saidas, somaTransferencias(entreContas, Destino::Ausente, origens));
    ConjuntoDados destinos;
    // Opened rather than run once and then filtered per origin inside the loop below.
    a.Abrir(destinos,
            somaTransferencias(entreContas, Destino::Juntado, origens + u", " + QString::fromLatin1(kDestino)));

    for (const Linha l : saidas) {
        const ValoresBloco deOrigem = origem(l);
        // The origin block is built once and reused at the head of each of its records 11.
        a.gravar(u"10", {deOrigem, l["vlrtransf"]});
        // The check digit is part of the origin: two accounts that differ only in it are two
        // origins, each with its own destinations.
        filtrarPelaOrigem(destinos, l);
        // Walks only the rows left by the origin filter just set.
        for (const Linha d : destinos) {
            // The source's group and code must match; the link group may change on the way.
            if (d["frgorigem"].texto() != d["frgdestino"].texto() || d["frcorigem"].texto() != d["frcdestino"].texto())
                a.erro(QStringLiteral("M.TRB.0001"), QStringLiteral("Transferência Inválida"),
                       QStringLiteral("A transferência da Conta Bancária ") + l["contaorigem"].texto() +
                           QStringLiteral(" para a Conta Bancária ") + d["contadestino"].texto() +
                           QStringLiteral(" está em Fonte diferente "),
                       QStringLiteral("Entre no Módulo Contas > Menu Conta Corrente > 2 - Transferência > 1 - Entre "
                                      "Conta Corrente e efetue o acerto"));
            // The mismatch is only reported; the record 11 is still written with the destination
            // as it is.
            a.gravar(u"11", {deOrigem, d["codunidadedestino"],
                             valoresContaTCE(d, QStringLiteral("Destino"), DadosAusentes::Padroes), d["vlrtransf"]});
        }
    }
}

// Same scheme as TRB, but origin and destination share one account, so only the fund source tells
// destinations apart.
void TFR(TDMArqs& a, const ContextoGeracao&)
{
    // A change of fund source inside one account; money that leaves the account is TRB's.
    const QString naConta = QStringLiteral("t.contaorigem = t.contadestino");
    const QString origens = QString::fromLatin1(kOrigem);
    ConjuntoDados saidas;
    // Here the totals of the records 10 use the joined destination too. A transfer whose
    // destination sub-account is missing then counts in neither record.
    a.SQL(saidas, somaTransferencias(naConta, Destino::Juntado, origens));
    ConjuntoDados destinos;
    // The destinations are keyed by the origin plus the destination's source group, code and link
    // group alone, since the account is the origin's.
    a.Abrir(destinos, somaTransferencias(naConta, Destino::Juntado,
                                         origens + QStringLiteral(", frgdestino, frcdestino, vgdestino")));

    for (const Linha l : saidas) {
        const ValoresBloco deOrigem = origem(l);
        // The record 10 comes before its records 11, so each origin's destinations follow it in
        // the file.
        a.gravar(u"10", {deOrigem, l["vlrtransf"]});
        filtrarPelaOrigem(destinos, l);
        for (const Linha d : destinos)
            a.gravar(u"11",
                     {deOrigem, codFonteRecurso(d["frgdestino"], d["frcdestino"], d["vgdestino"]), d["vlrtransf"]});
    }
}
