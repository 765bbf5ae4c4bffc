#include "restos_a_pagar.h"

#include "classificacao_despesa.h"
#include "funcoes.h"
#include "tdmarqs.h"

#include <QStringList>

namespace {

// A carried-over commitment `c` (never one of its annulment rows) on a "restos a pagar" line of
// the run's entity, with its creditor, which the court requires, and the unit it had in its own
// exercise, which the court may not know.
const char* const kJuncoesCompromisso = R"(
          join desdis d on d.ficha = %1.ficha
          join tabempresa e on e.empresa = d.empresa
          join desfor f on f.codif = c.codif
          left join tabunidade u on u.codlo = c.codlo_ant)";

const char* const kLinhaDeRestos = "d.balco starting with '3211' and d.empresa = :entidade";

// The columns of the commitment's classification of then, and the order of the records by entity,
// classification and number; the commitment's key settles two alike.
QString colunasCompromisso()
{
    return QStringLiteral("e.codaudesp as codorgao, u.codaudesp as codunidade, c.nempg, c.datae, f.nome, ") +
           colunas(classificacaoAnterior(QStringLiteral("c")));
}

QString ordemCompromissos()
{
    QStringList ordem{QStringLiteral("e.codaudesp")};
    for (const ColunaClassificacao& coluna : classificacaoAnterior(QStringLiteral("c"))) {
        ordem << coluna.expressao;
        if (coluna.nome == u"programa")
            ordem << QStringLiteral("u.codaudesp");
    }
    return ordem.join(QStringLiteral(", ")) + QStringLiteral(", c.nempg, c.pkemp");
}

// The 23 digits of the commitment's budget line of then: program, the unit's court code in two
// digits ("00" when the court does not know the unit), function, sub-function, project or
// activity and element. A short or malformed classification gives the digits it has.
QString dotacaoAnterior(const Linha& l)
{
    const QString unidade = Peganumero(l["codunidade"].texto());
    return l["programa"].texto() + (unidade.isEmpty() ? QStringLiteral("00") : unidade.rightJustified(2, u'0')) +
           l["funcao"].texto() + l["subfuncao"].texto() + l["projativ"].texto() + l["elementodespesa"].texto();
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteRSP()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("RSP"), 157, {
        {QStringLiteral("10"), {
            {"tipoRegistro", N,          2},
            {"CodOrgao",     N,          2},
            {"DotOrigP2001", N,         21},
            {"DotOrigP2002", N,         23},
            {"NroEmpenho",   N,          6},
            {"DtEmpenho",    DSBarra,    8},
            {"NomeCredor",   S,         50},
            {"VlrOriginal",  V,         13},
            {"SldAnterior",  V,         13},
            {"vlrPago",      V,         13},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",   N,          2},
            {"CodOrgao",       N,          2},
            {"DotOrigP2001",   N,         21},
            {"DotOrigP2002",   N,         23},
            {"NroEmpenho",     N,          6},
            {"DtEmpenho",      DSBarra,    8},
            {"NomeCredor",     S,         50},
            {"DtCancel",       DSBarra,    8},
            {"NrCancelamento", N,          3},
            {"VlrCancel",      V,         13},
            {"filler",         S,         15},
            {"Seq",            N,          6},
        }},
    }};
    return l;
}
// clang-format on

void RSP(TDMArqs& a, const ContextoGeracao&)
{
    // Every carried-over commitment, every month, whatever it has left. Its annulment rows point at
    // it by pkempa and count in its balance and original value; what was paid of it is its own
    // payment lines of the month of the exercise.
    ConjuntoDados saldos;
    a.SQL(saldos, QStringLiteral(R"(
        select %1, g.vlroriginal, g.saldo, coalesce(pg.pago, 0) as vlrpago
          from (select coalesce(p.pkempa, p.pkemp) as pkemp, coalesce(sum(p.vaoriginal), 0) as vlroriginal,
                       sum(p.vadem) as saldo
                  from despes p
                  join desdis d on d.ficha = p.ficha
                 where %2
                 group by 1) g
          join despes c on c.pkemp = g.pkemp %3
          left join (select r.pkemp, sum(r.valor) as pago
                       from rateio_pagamento r
                      where r.dtlan between :inicioMes and :fimMes
                      group by r.pkemp) pg on pg.pkemp = c.pkemp
         where %2
         order by %4)")
                      .arg(colunasCompromisso(), QLatin1StringView(kLinhaDeRestos),
                           QString::fromLatin1(kJuncoesCompromisso).arg(QLatin1StringView("c")), ordemCompromissos()));

    // The cancellations of the month, each an annulment row on a carried-over line, reported as
    // the commitment it cancels. Numbered within their day, so the day's order is fixed.
    ConjuntoDados cancelamentos;
    a.Abrir(cancelamentos,
            QStringLiteral(R"(
        select %1, x.datae as dtcancel, -x.vadem as vlrcancel
          from despes x
          join despes c on c.pkemp = x.pkempa %2
         where %3 and x.vadem < 0 and x.datae between :inicioMes and :fimMes
         order by x.datae, c.nempg, x.pkemp)")
                .arg(colunasCompromisso(), QString::fromLatin1(kJuncoesCompromisso).arg(QLatin1StringView("x")),
                     QLatin1StringView(kLinhaDeRestos)));

    for (const Linha l : saldos) {
        if (l["vlroriginal"].decimal().zero())
            a.erro(QStringLiteral("M.RSP.0001"), QStringLiteral("Campo \"Valor Original\" Inválido"),
                   QStringLiteral("Valor Original do Empenho de Resto ") + l["nempg"].texto() + QStringLiteral(" de ") +
                       l["datae"].texto() + QStringLiteral(" não informado"),
                   QStringLiteral("Entre no Módulo Gerador > Botão Configurações > Aba Restos à Pagar e informe"));
        a.gravar(u"10", {l["codorgao"],
                         {},
                         dotacaoAnterior(l),
                         l["nempg"],
                         l["datae"],
                         l["nome"],
                         l["vlroriginal"],
                         l["saldo"],
                         l["vlrpago"]});
    }

    QString diaAnterior;
    int nrCancelamento = 0;
    for (const Linha l : cancelamentos) {
        const QString dia = l["dtcancel"].texto();
        nrCancelamento = dia == diaAnterior ? nrCancelamento + 1 : 1;
        diaAnterior = dia;
        a.gravar(u"11", {l["codorgao"],
                         {},
                         dotacaoAnterior(l),
                         l["nempg"],
                         l["datae"],
                         l["nome"],
                         dia,
                         nrCancelamento,
                         l["vlrcancel"]});
    }
}
