/*
 * Builds two landscape report models, each listed by creditor name: the annex of commitments still
 * to be paid in the month and the annex of carried-over commitments (restos a pagar). Each annex
 * opens several grouped queries, then walks its main set of commitments. For each one it looks up,
 * by pkemp or by a key of budget line, number and date, what was reinforced, liquidated, paid or
 * annulled. redistribuirPagamentos moves payments between the processed and unprocessed parts of a
 * carried-over commitment so that neither part pays more than was inscribed in it.
 */
#include "apagar.h"

#include "conjunto_dados.h"

#include <QHash>

Decimal valorAbsoluto(const Decimal& d)
{
    return d.negativo() ? -d : d;
}

PagamentosDoResto redistribuirPagamentos(PagamentosDoResto r)
{
    // A commitment with nothing inscribed in either part keeps its payments exactly as they came.
    if (r.processado.zero() && r.nprocessado.zero())
        return r;
    // Payments beyond the processed part move to the unprocessed part, then any excess over the
    // unprocessed part moves back. Example: processado 100, nprocessado 50, pagop 130, pagonp 30.
    // The first step gives pagop 100 and pagonp 60; the second gives pagonp 50 and pagop 110. What
    // exceeds both parts ends on pagop.
    if (r.processado < r.pagop) {
        r.pagonp = r.pagonp + (r.pagop - r.processado);
        r.pagop = r.processado;
    }
    if (r.nprocessado < r.pagonp) {
        r.pagop = r.pagop + (r.pagonp - r.nprocessado);
        r.pagonp = r.nprocessado;
    }
    return r;
}

namespace {

// How the movements of a commitment are found: its budget line, its number and its date. A
// reinforcement or an annulment is found under the commitment it points at.
QString chave(const Campo& ficha, const Campo& nempg, const QDate& data)
{
    return ficha.texto() + u'|' + nempg.texto() + u'|' + data.toString(Qt::ISODate);
}

QString chave(const Linha& l)
{
    return chave(l["ficha"], l["nempg"], l["datae"].data());
}

// Sums by key, every matching row counted.
class Somas {
public:
    // A key seen for the first time starts at its value; later rows add to it.
    void somar(const QString& k, const Decimal& v)
    {
        auto it = m_somas.find(k);
        if (it == m_somas.end())
            m_somas.insert(k, v);
        else
            *it = *it + v;
    }
    // An unseen key gives a default Decimal{}, the same value that somaDe and the balance tests
    // use for nothing.
    Decimal valor(const QString& k) const { return m_somas.value(k); }

private:
    QHash<QString, Decimal> m_somas;
};

} // namespace

ResultadoAnexo anexoDespesaAPagar(const ContextoAnexo& c)
{
    const Parametros p = c.parametros();
    // 1. The commitments of the exercise up to the month's end, with what reinforced them and
    // what was liquidated of them, their "DA" annulments' liquidations included.
    ConjuntoDados empenhos;
    // Selects only positive commitments that are not themselves reinforcements, on non-extra
    // lines, so each row is one original commitment. They are ordered by pkemp, and the stable
    // sort below keeps that order among equal names.
    empenhos.abrir(c.db, QStringLiteral(R"(
        select p.pkemp, p.ficha, p.nempg, p.datae, p.vadem, p.catec, p.vingrupo, d.cfpro, d.fongrupo, d.foncodigo,
               f.nome
          from despes p
          join desdis d on d.ficha = p.ficha
          join desfor f on f.codif = p.codif
         where d.empresa = :entidade and d.extra = 'N' and p.datae <= :fimMes
           and cast(p.vadem as numeric(15, 2)) > 0 and coalesce(trim(p.reforco), '') = ''
         order by p.pkemp)"),
                   p);
    ConjuntoDados reforcos;
    // Each reinforcement is summed under the commitment it points at through pkempa, giving one
    // row per reinforced commitment.
    reforcos.abrir(c.db, QStringLiteral(R"(
        select r.pkempa as pkemp, sum(r.vadem) as valor
          from despes r
          join despes p on p.pkemp = r.pkempa
          join desdis d on d.ficha = p.ficha
         where d.empresa = :entidade and r.reforco = 'S' and r.datae <= :fimMes
         group by r.pkempa)"),
                   p);
    ConjuntoDados liquidacoes;
    // A liquidation of a "DA" annulment (negative vadem) counts under the commitment that the
    // annulment points at, while a commitment's own liquidation counts under itself. "group by 1"
    // groups on that computed pkemp.
    liquidacoes.abrir(c.db, QStringLiteral(R"(
        select iif(a.vadem < 0, a.pkempa, a.pkemp) as pkemp, sum(l.vadem) as valor
          from viewliq l
          join despes a on a.pkemp = l.pkemp
          join desdis d on d.ficha = a.ficha
         where d.empresa = :entidade and l.datae <= :fimMes
           and ((a.vadem > 0 and coalesce(trim(a.reforco), '') = '') or (a.vadem < 0 and a.tpem = 'DA'))
         group by 1)"),
                      p);
    // 2. What was committed in the month, reinforcements under the commitment they reinforce.
    ConjuntoDados doMes;
    // The left join finds an original only for a reinforcement, and coalesce then gives the
    // original's key; a plain commitment keeps its own key. Both land in the same noMes sum.
    doMes.abrir(c.db, QStringLiteral(R"(
        select coalesce(o.ficha, p.ficha) as ficha, coalesce(o.nempg, p.nempg) as nempg,
               coalesce(o.datae, p.datae) as datae, p.vadem as valor
          from despes p
          join desdis d on d.ficha = p.ficha
          left join despes o on o.pkemp = p.pkempa and p.reforco = 'S'
         where d.empresa = :entidade and d.extra = 'N' and p.vadem > 0
           and p.datae between :inicioMes and :fimMes)"),
                p);
    // 3 and 4. What was paid or annulled up to the month's end, and when: payments (type "P") and
    // annulments (type "A", made positive) under the commitment they belong to.
    ConjuntoDados baixas;
    // The annulment branch negates the negative vadem, so annulments add positive amounts just as
    // payments do.
    baixas.abrir(c.db, QStringLiteral(R"(
        select coalesce(o.ficha, p.ficha) as ficha, coalesce(o.nempg, p.nempg) as nempg,
               coalesce(o.datae, p.datae) as datae, coalesce(o.pkemp, p.pkemp) as pkemp, v.datapagamento as quando,
               v.vapag as valor, v.tipo
          from viewvapag v
          join despes p on p.pkemp = v.pkemp
          join desdis d on d.ficha = p.ficha
          left join despes o on o.pkemp = p.pkempa and p.reforco = 'S'
         where d.empresa = :entidade and d.extra = 'N' and v.tipo = 'P' and v.datapagamento <= :fimMes
        union all
        select o.ficha, o.nempg, o.datae, o.pkemp, a.datae, -a.vadem, 'A'
          from despes a
          join despes o on o.pkemp = a.pkempa
          join desdis d on d.ficha = o.ficha
         where d.empresa = :entidade and d.extra = 'N' and a.vadem < 0 and a.datae <= :fimMes)"),
                 p);

    Somas noMes;
    for (const Linha l : doMes)
        noMes.somar(chave(l), l["valor"].decimal());
    Somas baixaMes;
    Somas acumulado;
    QHash<qint64, Decimal> anuladoNoMes;
    for (const Linha l : baixas) {
        // Every row is up to the month's end and counts in acumulado. Only rows dated from the
        // first of the month also count in baixaMes.
        const QString k = chave(l);
        const Decimal v = l["valor"].decimal();
        acumulado.somar(k, v);
        if (l["quando"].data() >= c.inicioMes()) {
            baixaMes.somar(k, v);
            // The month's annulments are also kept per pkemp, so that they can come off the
            // unprocessed balance.
            if (l["tipo"].texto() == u"A")
                anuladoNoMes[l["pkemp"].inteiro()] = anuladoNoMes.value(l["pkemp"].inteiro()) + v;
        }
    }
    // filtrar narrows the set in place, which is why the reference is non-const. Each of these
    // queries is grouped by pkemp, so the first row is the only one; no row gives Decimal{}.
    auto somaDe = [](ConjuntoDados& cds, const Campo& pkemp) {
        cds.filtrar({"pkemp"}, {pkemp});
        return cds.vazio() ? Decimal{} : cds.primeira()["valor"].decimal();
    };

    struct Linha5 {
        QString nome;
        qint64 pkemp;
        LinhaRelatorio linha;
    };
    std::vector<Linha5> linhas;
    for (const Linha l : empenhos) {
        // 5. Each commitment with what moved under it.
        const Decimal total = l["vadem"].decimal() + somaDe(reforcos, l["pkemp"]);
        const Decimal processado = somaDe(liquidacoes, l["pkemp"]);
        const QString k = chave(l);
        const Decimal acumuladoMes = acumulado.valor(k);
        // Example: vadem 1000 with 200 reinforced gives total 1200. With 800 liquidated, and 500
        // paid plus 100 annulled up to the month (100 of it this month), saldoP = |800 − 600| =
        // 200 and saldoNP = |1200 − 800| − 100 = 300.
        const Decimal saldoP = valorAbsoluto(processado - acumuladoMes);
        const Decimal saldoNP = valorAbsoluto(total - processado) - anuladoNoMes.value(l["pkemp"].inteiro());
        // A commitment stays listed while either balance is above zero; when both are zero or
        // negative, it is dropped.
        if (!(Decimal{} < saldoP) && !(Decimal{} < saldoNP))
            continue;
        // Example: cfpro "0412…", catec "3390", fongrupo "1", foncodigo "00" and vingrupo "110"
        // give "04.3390 / 100.110".
        const QString dotacao = l["cfpro"].texto().left(2) + u'.' + l["catec"].texto() + QStringLiteral(" / ") +
                                l["fongrupo"].texto() + l["foncodigo"].texto() + u'.' + l["vingrupo"].texto();
        // The cells follow the thirteen columns below in order. "NÃO PROCES." shows total −
        // processado, not saldoNP.
        linhas.push_back(
            {l["nome"].texto(),
             l["pkemp"].inteiro(),
             {{},
              {l["ficha"].texto(), l["nempg"].texto(), l["datae"].texto(), dotacao, l["nome"].texto(), processado,
               total - processado, total, noMes.valor(k), baixaMes.valor(k), acumuladoMes, saldoP, saldoNP}}});
    }
    // 6. By creditor name (then in the order the commitments were made).
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Linha5& a, const Linha5& b) { return QString::compare(a.nome, b.nome) < 0; });

    // The full header, with logo and signatures, is used; landscape leaves room for the thirteen
    // columns.
    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("RELAÇÃO DE DESPESAS A PAGAR - PAGAMENTOS E CONTRAPARTIDA")), {}};
    r.modelo.orientacao = QPageLayout::Landscape;
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("FICHA"), 5),
                 colunaTexto(QStringLiteral("EMP"), 6),
                 colunaTexto(QStringLiteral("DATA"), 8),
                 colunaTexto(QStringLiteral("DOTAÇÃO"), 17),
                 colunaTexto(QStringLiteral("CREDOR"), 19, true),
                 colunaValor(QStringLiteral("PROCESSADO"), 9),
                 colunaValor(QStringLiteral("NÃO PROCES."), 9),
                 colunaValor(QStringLiteral("TOTAL INSCRITO \nTOTAL"), 9),
                 colunaValor(QStringLiteral("NO MÊS "), 9),
                 colunaValor(QStringLiteral("BAIXA MÊS"), 9),
                 colunaValor(QStringLiteral("ACUM."), 9),
                 colunaValor(QStringLiteral("SALDO ATUAL\nPROCESSADO"), 9),
                 colunaValor(QStringLiteral("SALDO ATUAL\nNÃO PROCES."), 9)};
    // The section's summary line carries the label "TOTAL".
    s.rotuloResumo = QStringLiteral("TOTAL");
    for (Linha5& l : linhas)
        s.linhas.push_back(std::move(l.linha));
    r.modelo.secoes.push_back(std::move(s));
    return r;
}

ResultadoAnexo anexoRestosAPagar(const ContextoAnexo& c)
{
    const Parametros p = c.parametros();
    // 1. What the carried-over commitments owed: those of earlier years as the exercise began,
    // those of the exercise at the month's end; on the entity's carried-over lines only.
    const QString colunas = QStringLiteral(R"(
        select a.pkemp, a.nempg, a.processado, a.nprocessado, p.datae, p.codif, f.nome, p.cfpro_ant, d.cfpro,
               p.catec_ant, p.catec, p.frg, p.frc, d.fongrupo, d.foncodigo, p.vingrupo
          from calcula_apagar(%1) a
          join despes p on p.pkemp = a.pkemp
          join desdis d on d.ficha = a.ficha
          left join desfor f on f.codif = p.codif
         where d.empresa = :entidade and d.balco starting with '3211' and d.extra = 'S'
           and extract(year from p.datae) %2 :exercicio)");
    ConjuntoDados restos;
    // %1 and %2 fill the same select twice: earlier years use :inicioExercicio with "<", and the
    // exercise itself uses :fimMes with "=". The lambda adds :exercicio to a copy because p is
    // const.
    restos.abrir(c.db,
                 colunas.arg(QStringLiteral(":inicioExercicio"), QStringLiteral("<")) +
                     QStringLiteral("\n        union all") +
                     colunas.arg(QStringLiteral(":fimMes"), QStringLiteral("=")),
                 [&] {
                     Parametros q = p;
                     q.insert(QStringLiteral("exercicio"), c.exercicio);
                     return q;
                 }());
    // 2. What was paid and cancelled of them, and the payments split by the kind of the line
    // and the date of the liquidation they paid.
    ConjuntoDados situacao;
    // Gives one row per carried-over commitment: what was paid (baixap) and what was annulled, as
    // calcula_situacao_com_anulacao returns them at the month's end.
    situacao.abrir(c.db, QStringLiteral(R"(
        select s.pkemp, sum(s.vapag) as baixap, sum(s.vademanula) as anulado
          from calcula_situacao_com_anulacao(:fimMes) s
          join despes p on p.pkemp = s.pkemp
          join desdis d on d.ficha = p.ficha
         where d.empresa = :entidade and d.balco starting with '3211' and d.extra = 'S'
         group by s.pkemp)"),
                   p);
    ConjuntoDados pagos;
    // A payment on a line with rproc 'S' counts as pagop when subem is zero or null, or when the
    // liquidation it paid predates the exercise. A payment on a line with rproc 'N' counts as
    // pagonp when subem is zero or null, or when that liquidation falls in the exercise.
    pagos.abrir(c.db, QStringLiteral(R"(
        select r.pkemp,
               sum(iif(d.rproc = 'S' and (coalesce(p.subem, 0) = 0 or l.datae < :inicioExercicio), r.valor, 0)) as pagop,
               sum(iif(d.rproc = 'N' and (coalesce(p.subem, 0) = 0 or l.datae >= :inicioExercicio), r.valor, 0))
                   as pagonp
          from rateio_pagamento r
          join despes p on p.pkemp = r.pkemp
          join desdis d on d.ficha = p.ficha
          left join dessub s on s.pkemp = r.pkemp and s.numsub = r.numsub
          left join dessub l on l.pkemp = s.pkemp and l.numsub = s.numliq
         where d.empresa = :entidade and d.balco starting with '3211' and d.extra = 'S' and r.dtlan <= :fimMes
         group by r.pkemp)"),
                p);

    struct Resto {
        QString nome;
        LinhaRelatorio linha;
    };
    std::vector<Resto> linhas;
    auto campo = [](ConjuntoDados& cds, const Campo& pkemp, const char* coluna) {
        cds.filtrar({"pkemp"}, {pkemp});
        return cds.vazio() ? Decimal{} : cds.primeira()[coluna].decimal();
    };
    for (const Linha l : restos) {
        // 3. The payments split as far as each inscribed part allows, and the balance.
        PagamentosDoResto r{l["processado"].decimal(), l["nprocessado"].decimal(), campo(pagos, l["pkemp"], "pagop"),
                            campo(pagos, l["pkemp"], "pagonp")};
        // Redistribution changes only pagop and pagonp, so inscrito below is the inscribed total
        // that calcula_apagar gave.
        r = redistribuirPagamentos(r);
        const Decimal inscrito = r.processado + r.nprocessado;
        const Decimal anulado = campo(situacao, l["pkemp"], "anulado");
        // Example: processado 300 and nprocessado 200 give inscrito 500; with 350 paid and anulado
        // −50, that leaves 500 − 350 − 50 = 100. anulado is printed as it comes, and the balance
        // as an absolute value.
        const Decimal saldo = inscrito - campo(situacao, l["pkemp"], "baixap") - valorAbsoluto(anulado);

        // The earlier-year program and element are preferred when not blank, and are then cut to
        // 16 and 12 characters.
        auto primeiro = [](const QString& a, const QString& b) { return a.trimmed().isEmpty() ? b : a; };
        // The pair frg+frc replaces fongrupo+foncodigo whenever frg is not blank.
        const bool fonteAnterior = !l["frg"].texto().trimmed().isEmpty();
        const QString dotacao =
            primeiro(l["cfpro_ant"].texto(), l["cfpro"].texto()).trimmed().left(16) + u'.' +
            primeiro(l["catec_ant"].texto(), l["catec"].texto()).trimmed().left(12) + QStringLiteral(" / ") +
            (fonteAnterior ? l["frg"].texto() + l["frc"].texto() : l["fongrupo"].texto() + l["foncodigo"].texto()) +
            u'.' + l["vingrupo"].texto();
        // The cells follow the twelve columns below in order: pkemp padded to four digits under
        // EMP (37 gives "0037"), then the date, then nempg under the untitled column.
        linhas.push_back({l["nome"].texto(),
                          {{},
                           {comZeros(l["pkemp"].inteiro(), 4), l["datae"].texto(), l["nempg"].texto(),
                            QString(l["codif"].texto() + QStringLiteral(" - ") + l["nome"].texto()), dotacao,
                            r.processado, r.nprocessado, inscrito, r.pagop, r.pagonp, anulado, valorAbsoluto(saldo)}}});
    }
    // 4. By creditor name.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const Resto& a, const Resto& b) { return QString::compare(a.nome, b.nome) < 0; });

    // The full header, with logo and signatures, is used; landscape leaves room for the twelve
    // columns.
    ResultadoAnexo res{modeloAnexo(c, QStringLiteral("RELAÇÃO DE RESTOS A PAGAR")), {}};
    res.modelo.orientacao = QPageLayout::Landscape;
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("EMP"), 5),
                 colunaTexto(QStringLiteral("DATA"), 8),
                 colunaTexto(QString(), 5),
                 colunaTexto(QStringLiteral("CREDOR"), 19, true),
                 colunaTexto(QStringLiteral("DOTAÇÃO/FONTE"), 22, true),
                 colunaValor(QStringLiteral("PROCES."), 9),
                 colunaValor(QStringLiteral("N.PROCES."), 9),
                 colunaValor(QStringLiteral("TOTAL INSCRITO "), 9),
                 colunaValor(QStringLiteral("TOTAL BAIXADO\nPROCES."), 9),
                 colunaValor(QStringLiteral("TOTAL BAIXADO\nN.PROCES."), 9),
                 colunaValor(QStringLiteral("CANCELADO"), 9),
                 colunaValor(QStringLiteral("SALDO ATUAL"), 9)};
    s.rotuloResumo = QStringLiteral("TOTAL");
    for (Resto& l : linhas)
        s.linhas.push_back(std::move(l.linha));
    res.modelo.secoes.push_back(std::move(s));
    return res;
}
