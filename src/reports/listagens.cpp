/*
 * Builds four monthly listing annexes, each from one main query filtered by entity and month and
 * turned into one section whose cells follow the column order. The payment and personnel listings
 * cover budget lines and lines whose balco begins with "3211". The commitment listing takes budget
 * lines only and completes each commitment from two grouped side queries looked up by pkemp.
 * dotacao builds the printed classification from the four classification fields each of those
 * three queries selects.
 */
#include "listagens.h"

#include "conjunto_dados.h"
#include "dotacao_orcamentaria.h"

namespace {

// The lines whose payments and commitments the listings take: budget lines and the lines of the
// commitments carried over from earlier exercises.
const char* const kLinhasOrcamentariasERestos = "(d.extra = 'N' or d.balco starting with '3211')";

// Expects the row to carry cfpro_ant, cfpro, catec_ant and catec.
QString dotacao(const Linha& l, int corteFuncional = 0, int corteEconomica = 0)
{
    return dotacaoOrcamentaria(l["cfpro_ant"].texto(), l["cfpro"].texto(), l["catec_ant"].texto(), l["catec"].texto(),
                               corteFuncional, corteEconomica);
}

} // namespace

ResultadoAnexo anexoListagemPagamentos(const ContextoAnexo& c)
{
    ConjuntoDados cds;
    // Payments of kind 'P' dated in the chosen month; the grouping sums several payments of one
    // commitment on one date into a single row.
    cds.abrir(c.db,
              QStringLiteral(R"(
        select v.ficha, p.cfpro_ant, d.cfpro, p.catec_ant, p.catec, p.nempg, f.nome as fornecedor,
               v.datapagamento, p.datae as dataempenho, sum(v.vapag) as valorpago
          from viewvapag v
          join despes p on p.pkemp = v.pkemp
          join desdis d on d.ficha = v.ficha
          left join desfor f on f.codif = p.codif
         where d.empresa = :entidade and %1 and v.tipo = 'P'
           and extract(month from v.datapagamento) = :mes
         group by v.ficha, p.cfpro_ant, d.cfpro, p.catec_ant, p.catec, p.nempg, f.nome, v.datapagamento, p.datae
         order by v.ficha, p.nempg, v.datapagamento, f.nome)")
                  .arg(QLatin1StringView(kLinhasOrcamentariasERestos)),
              c.parametros());

    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("LISTAGEM ANALÍTICA DE PAGAMENTOS")), {}};
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("CÓDIGO"), 7),     colunaTexto(QStringLiteral("DOT. ORCAMENTARIA "), 26),
                 colunaTexto(QStringLiteral("EMP. "), 8),      colunaTexto(QStringLiteral("FORNECEDOR"), 28, true),
                 colunaTexto(QStringLiteral("DT. PAGTO"), 10), colunaTexto(QStringLiteral("DT. EMP."), 10),
                 colunaValor(QStringLiteral("VALOR"), 13)};
    s.rotuloResumo = QStringLiteral("TOTAL");
    // Seven cells, one per column, in the order the query gives them.
    for (const Linha l : cds)
        s.linhas.push_back({{},
                            {l["ficha"].texto(), dotacao(l), l["nempg"].texto(), l["fornecedor"].texto(),
                             l["datapagamento"].texto(), l["dataempenho"].texto(), l["valorpago"].decimal()}});
    r.modelo.secoes.push_back(std::move(s));
    return r;
}

ResultadoAnexo anexoPagamentoPessoal(const ContextoAnexo& c)
{
    ConjuntoDados cds;
    // Positive commitments of the month whose economic classification begins with "3.1", using the
    // earlier one when it is not blank, or whose folha_ctrl_id is set.
    cds.abrir(c.db,
              QStringLiteral(R"(
        select p.ficha, p.cfpro_ant, d.cfpro, p.catec_ant, p.catec, p.nempg, f.nome as fornecedor,
               p.datae as dataempenho, p.reffolha, sum(p.vadem) as valor
          from despes p
          join desdis d on d.ficha = p.ficha
          left join desfor f on f.codif = p.codif
         where d.empresa = :entidade and %1 and p.vadem > 0
           and extract(month from p.datae) = :mes
           and (coalesce(nullif(trim(p.catec_ant), ''), p.catec) starting with '3.1' or p.folha_ctrl_id is not null)
         group by p.ficha, p.cfpro_ant, d.cfpro, p.catec_ant, p.catec, p.nempg, f.nome, p.datae, p.reffolha
         order by p.ficha, p.nempg, p.datae)")
                  .arg(QLatin1StringView(kLinhasOrcamentariasERestos)),
              c.parametros());

    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("LISTAGEM ANALÍTICA DE PESSOAL")), {}};
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("CÓDIGO"), 7),   colunaTexto(QStringLiteral("DOT. ORCAMENTARIA "), 26),
                 colunaTexto(QStringLiteral("EMP. "), 8),    colunaTexto(QStringLiteral("FORNECEDOR"), 28, true),
                 colunaTexto(QStringLiteral("DT. EMP"), 10), colunaTexto(QStringLiteral("REF."), 10),
                 colunaValor(QStringLiteral("VALOR"), 13)};
    s.rotuloResumo = QStringLiteral("TOTAL");
    for (const Linha l : cds) {
        // Without the payroll's own reference, the commitment's month and year.
        QString referencia = l["reffolha"].texto().trimmed();
        if (referencia.isEmpty()) {
            // For example, month 3 padded by comZeros to two places gives "03/" followed by the
            // year.
            const QDate data = l["dataempenho"].data();
            referencia = comZeros(data.month(), 2) + u'/' + QString::number(data.year());
        }
        s.linhas.push_back({{},
                            {l["ficha"].texto(), dotacao(l), l["nempg"].texto(), l["fornecedor"].texto(),
                             l["dataempenho"].texto(), referencia, l["valor"].decimal()}});
    }
    r.modelo.secoes.push_back(std::move(s));
    r.modelo.textosFinais = {QStringLiteral("DECLARAMOS PARA OS DEVIDOS FINS QUE AS FOLHAS DE PAGAMENTO SUPRA "
                                            "RELACIONADAS FORAM EMPENHADAS NESTE MÊS. ")};
    return r;
}

ResultadoAnexo anexoRelacaoEmpenhos(const ContextoAnexo& c)
{
    const Parametros p = c.parametros();
    // The month's commitments, compared as amounts of two decimals; a reinforcement is counted
    // with the commitment it reinforces, never as a row of its own.
    ConjuntoDados empenhos;
    // Unlike the other two listings, this takes only budget lines (extra 'N') and leaves out those
    // whose balco begins with "3211".
    empenhos.abrir(c.db, QStringLiteral(R"(
        select p.pkemp, p.ficha, p.nempg, p.datae, p.vadem, p.cfpro_ant, d.cfpro, p.catec_ant, p.catec,
               d.fongrupo, d.foncodigo, f.nome as fornecedor
          from despes p
          join desdis d on d.ficha = p.ficha
          left join desfor f on f.codif = p.codif
         where d.empresa = :entidade and d.extra = 'N' and extract(month from p.datae) = :mes
           and cast(p.vadem as numeric(15, 2)) > 0 and coalesce(trim(p.reforco), '') = ''
         order by p.ficha, p.nempg, p.pkemp)"),
                   p);
    // The month's reinforcements, by the commitment they reinforce.
    ConjuntoDados reforcos;
    // pkempa is renamed pkemp, so somaDe finds each reinforcement under the commitment it
    // reinforces; the grouping leaves at most one row per commitment.
    reforcos.abrir(c.db, QStringLiteral(R"(
        select r.pkempa as pkemp, sum(r.vadem) as valor
          from despes r
          join despes p on p.pkemp = r.pkempa
          join desdis d on d.ficha = p.ficha
         where d.empresa = :entidade and r.reforco = 'S' and extract(month from r.datae) = :mes
         group by r.pkempa)"),
                   p);
    // The month's liquidations of each commitment: its own, and those made on its annulments of
    // kind "DA".
    ConjuntoDados liquidacoes;
    // A positive commitment that is not a reinforcement counts its liquidations under its own
    // pkemp. A negative one of kind "DA" counts them under pkempa, so both land on the same
    // listing row.
    liquidacoes.abrir(c.db, QStringLiteral(R"(
        select iif(a.vadem < 0, a.pkempa, a.pkemp) as pkemp, sum(l.vadem) as valor
          from viewliq l
          join despes a on a.pkemp = l.pkemp
          join desdis d on d.ficha = a.ficha
         where d.empresa = :entidade and extract(month from l.datae) = :mes
           and ((a.vadem > 0 and coalesce(trim(a.reforco), '') = '') or (a.vadem < 0 and a.tpem = 'DA'))
         group by 1)"),
                      p);

    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("RELAÇÃO ANALÍTICA DE EMPENHOS ")), {}};
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("FICHA"), 6),        colunaTexto(QStringLiteral("EMP. "), 8),
                 colunaTexto(QStringLiteral("DATA"), 10),        colunaTexto(QStringLiteral("DOT. ORCAMENTARIA "), 20),
                 colunaTexto(QStringLiteral("FONTE"), 6),        colunaTexto(QStringLiteral("FORNECEDOR"), 26, true),
                 colunaValor(QStringLiteral("PROCESSADAS"), 12), colunaValor(QStringLiteral("N.PROCESSADAS"), 12)};
    s.rotuloResumo = QStringLiteral("TOTAL.:");
    // Refilters the shared set by pkemp and reads its single grouped row, or returns zero when
    // there is none.
    auto somaDe = [](ConjuntoDados& cds, const Campo& pkemp) {
        cds.filtrar({"pkemp"}, {pkemp});
        return cds.vazio() ? Decimal{} : cds.primeira()["valor"].decimal();
    };
    for (const Linha l : empenhos) {
        const Decimal liquidado = somaDe(liquidacoes, l["pkemp"]);
        // For example, a commitment of 1000 with reinforcements of 200 and liquidations of 700
        // gives PROCESSADAS 700 and N.PROCESSADAS 500.
        const Decimal naoLiquidado = l["vadem"].decimal() + somaDe(reforcos, l["pkemp"]) - liquidado;
        // Ficha and commitment number go through comZeros with widths 4 and 7, the classification
        // is cut to 16 and 9 characters, and the source is fongrupo followed by foncodigo.
        s.linhas.push_back({{},
                            {comZeros(l["ficha"].inteiro(), 4), comZeros(l["nempg"].inteiro(), 7), l["datae"].texto(),
                             dotacao(l, 16, 9), QString(l["fongrupo"].texto() + l["foncodigo"].texto()),
                             l["fornecedor"].texto(), liquidado, naoLiquidado}});
    }
    r.modelo.secoes.push_back(std::move(s));
    r.modelo.textosFinais = {
        QStringLiteral("CERTIFICAMOS PARA OS DEVIDOS FINS QUE OS EMPENHOS SUPRA DESCRITOS, FORAM DEVIDAMENTE EMITIDOS"),
        QStringLiteral("E OS COMPROVANTES ENCONTRAM-SE ARQUIVADOS SOB A GUARDA DESTE CONTROLE INTERNO. ")};
    return r;
}

ResultadoAnexo anexoReceitasDespesasExtras(const ContextoAnexo& c)
{
    ConjuntoDados cds;
    // Returns one row per extra account of the entity, with what it collected and paid in the
    // month. Revenue comes through recdis.ficha_extra, and expense through the payment split rows
    // of commitments whose line has a ficha_extra. Accounts whose balco begins with "3211" are
    // left out, and so are those with nothing in either amount; both amounts are cast to two
    // decimals and read zero when absent.
    cds.abrir(c.db, QStringLiteral(R"(
        select x.extra, x.descricao,
               cast(coalesce(rc.valor, 0) as numeric(15, 2)) as valorreceita,
               cast(coalesce(dp.valor, 0) as numeric(15, 2)) as valordespesa
          from extra x
          left join (select rd.ficha_extra, sum(l.varec) as valor
                       from receit l
                       join recdis rd on rd.ficha = l.ficha
                      where rd.empresa = :entidade and extract(month from l.dtlan) = :mes
                      group by rd.ficha_extra) rc on rc.ficha_extra = x.extra
          left join (select dd.ficha_extra, sum(rp.valor) as valor
                       from rateio_pagamento rp
                       join despes p on p.pkemp = rp.pkemp
                       join desdis dd on dd.ficha = p.ficha
                      where dd.empresa = :entidade and extract(month from rp.dtlan) = :mes
                      group by dd.ficha_extra) dp on dp.ficha_extra = x.extra
         where x.empresa = :entidade and not (coalesce(x.balco, '') starting with '3211')
           and (coalesce(rc.valor, 0) <> 0 or coalesce(dp.valor, 0) <> 0)
         order by x.descricao, x.extra)"),
              c.parametros());

    // This listing carries neither the signature block nor the logo.
    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("RELAÇÃO DAS RECEITAS E DESPESAS EXTRA-ORÇAMENTÁRIA"), false), {}};
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("Ficha Extra"), 10), colunaTexto(QStringLiteral("Descrição"), 54, true),
                 colunaValor(QStringLiteral("Receita"), 18), colunaValor(QStringLiteral("Despesa"), 18)};
    s.rotuloResumo = QStringLiteral("Total Geral:");
    // Four cells matching the four columns.
    for (const Linha l : cds)
        s.linhas.push_back(
            {{},
             {l["extra"].texto(), l["descricao"].texto(), l["valorreceita"].decimal(), l["valordespesa"].decimal()}});
    r.modelo.secoes.push_back(std::move(s));
    return r;
}
