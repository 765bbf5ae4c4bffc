/*
 * Builds the financial trial balance's two columns from a fixed sequence of queries in
 * colunasBalancete, then lays them out as a landscape report in anexoBalanceteFinanceiro. In each
 * column the budget rows come first, padded by alinharColunas so both budget parts end together.
 * The extra-budget rows follow and are padded the same way, and the cash-title balances close each
 * column. The commitment sums gathered in step 3 feed the first extra-budget receipt, so the steps
 * must keep their order. Every movement row carries the "->" marker, which each of the report's
 * group levels lists in textosOcultos.
 */
#include "balancete_financeiro.h"

#include "conjunto_dados.h"

#include <QMap>
#include <QSet>

namespace {

const QString kMovimento = QStringLiteral("->");
const QString kOrcamentaria = QStringLiteral("ORÇAMENTÁRIA");
const QString kExtra = QStringLiteral("EXTRA-ORÇAMENTÁRIA");

// A movement row: the month is what the accumulated adds to what came before.
LinhaBalancete movimento(const QString& secao, const QString& subsecao, const QString& codigo, const QString& nome,
                         const Decimal& anterior, const Decimal& total)
{
    // Example: anterior 100 and total 250 give a month of 150 and an accumulated 250. Only the
    // name is uppercased; the code is kept as given.
    return {kMovimento, secao, subsecao, codigo, nome.toUpper(), anterior, total - anterior, total};
}

// All three amounts are empty optionals, so the cells print blank rather than zero. It is used for
// padding and to keep a subsection in the column when it has nothing to list.
LinhaBalancete vazia(const QString& secao, const QString& subsecao, const QString& nome = {})
{
    return {kMovimento, secao, subsecao, {}, nome, {}, {}, {}};
}

bool comecaCom(const QString& balco, const char* prefixo)
{
    return balco.startsWith(QLatin1StringView(prefixo));
}

Decimal soma(const Campo& c)
{
    return c.decimal();
}

} // namespace

QString tituloDaReceita(const QString& prefixo, bool novoEmentario)
{
    return prefixo + (novoEmentario ? QStringLiteral("00.00.0.0.00") : QStringLiteral("00.00.00.00"));
}

QString mensagemTitulosAusentes(const QStringList& titulos)
{
    // Empty input gives an empty message, which anexoBalanceteFinanceiro passes on unchanged.
    if (titulos.isEmpty())
        return {};
    QString m = QStringLiteral("Foram encontradas receitas que o título não foi encontrado na tabela da receita! Isso "
                               "poderá causar problemas no relatório!SOLUÇÃO: Entre nos cadastros auxíliares - tabela "
                               "da receita e cadastre os seguintes Títulos de receita: ");
    for (const QString& t : titulos)
        m += u'\r' + t;
    return m;
}

void alinharColunas(std::vector<LinhaBalancete>& receitas, std::vector<LinhaBalancete>& despesas, int folga,
                    const QString& secao)
{
    // Example: 5 receipts with folga 3 count as 8. Against 10 expenditures the receipts get 2
    // blank rows; against 6 the expenditures get 2. At most one loop runs, and afterwards receipts
    // plus folga equals expenditures.
    const int r = static_cast<int>(receitas.size()) + folga;
    const int d = static_cast<int>(despesas.size());
    for (int i = r; i < d; ++i)
        receitas.push_back(vazia(secao, {}));
    for (int i = d; i < r; ++i)
        despesas.push_back(vazia(secao, {}));
}

ColunasBalancete colunasBalancete(const ContextoAnexo& c)
{
    // p is a separate object, so the keys inserted below stay out of c's parameters.
    Parametros p = c.parametros();
    ColunasBalancete b;

    // 1. The titles of the first two characters of the revenue codes in use.
    p.insert(QStringLiteral("sufixo"), tituloDaReceita({}, c.novoEmentario));
    ConjuntoDados titulos;
    // Pairs each distinct two-character prefix of the entity's budget revenue codes with its count
    // of matching rectab rows. A zero count marks a missing title, and the order by keeps the
    // titles in code order.
    titulos.abrir(c.db, QStringLiteral(R"(
        select distinct substring(r.codre from 1 for 2) || cast(:sufixo as varchar(20)) as titulo,
               (select count(*) from rectab t
                 where t.codre = substring(r.codre from 1 for 2) || cast(:sufixo as varchar(20))) as existe
          from recdis r
         where r.empresa = :entidade and r.extra = 'N' and r.codre is not null
         order by 1)"),
                  p);
    for (const Linha l : titulos)
        if (l["existe"].inteiro() == 0)
            b.titulosAusentes << l["titulo"].texto();

    // 2. Budget receipts by level: the second of current, capital and intra-budget revenue, the
    // first of the deductions.
    ConjuntoDados niveis;
    // Only fichas above 0 that belong to the entity are read.
    niveis.abrir(c.db, QStringLiteral(R"(
        select n.n1, n.nome1, n.n2, n.nome2, n.anterior, n.atual
          from receita_nivel(:inicioMes, :fimMes) n
          join recdis r on r.ficha = n.ficha
         where r.empresa = :entidade and n.ficha > 0)"),
                 p);
    struct Nivel {
        QString nome;
        Decimal anterior;
        Decimal total;
    };
    // Subsection, then level code: the order they are printed in.
    const QStringList subsecoes{QStringLiteral("RECEITAS CORRENTES"), QStringLiteral("RECEITAS DE CAPITAL"),
                                QStringLiteral("RECEITAS INTRA-ORÇAMENTÁRIAS"), QStringLiteral("DEDUÇÕES")};
    // The QMap orders its keys by subsection index, then by code, so rows come out in the
    // subsecoes order. Rows that share a key add their amounts and keep the last name read.
    QMap<std::pair<int, QString>, Nivel> receitas;
    for (const Linha l : niveis) {
        const QString n2 = l["n2"].texto();
        const QString n1 = l["n1"].texto();
        int subsecao = -1;
        QString codigo;
        QString nome;
        // n2 is tested first, so a row whose n2 starts with 1, 2, 7 or 8 never reaches the
        // deductions, whatever n1 is. Example: n2 "21" goes to capital (index 1); n2 "45" with n1
        // "9" goes to deductions keyed by n1; n2 "45" with n1 "4" is skipped.
        if (n2.startsWith(u'1') || n2.startsWith(u'2') || n2.startsWith(u'7') || n2.startsWith(u'8')) {
            subsecao = n2.startsWith(u'1') ? 0 : n2.startsWith(u'2') ? 1 : 2;
            codigo = n2;
            nome = l["nome2"].texto();
        } else if (n1.startsWith(u'9')) {
            subsecao = 3;
            codigo = n1;
            nome = l["nome1"].texto();
        } else {
            continue;
        }
        Nivel& x = receitas[{subsecao, codigo}];
        x.nome = nome;
        x.anterior = x.anterior + l["anterior"].decimal();
        x.total = x.total + l["atual"].decimal();
    }
    for (auto it = receitas.cbegin(); it != receitas.cend(); ++it) {
        // A level is dropped only when both sums are exactly zero.
        if (it->anterior.zero() && it->total.zero())
            continue;
        // The key keeps the full level code, but the row prints only its first two characters.
        b.receitas.push_back(movimento(kOrcamentaria, subsecoes[it.key().first], it.key().second.left(2), it->nome,
                                       it->anterior, it->total));
    }

    // 3. Budget expenditures: the commitments of each function.
    ConjuntoDados funcoes;
    // Sums each function's commitments (vadem) up to fimMes, with anterior taking only those dated
    // before inicioMes.
    funcoes.abrir(c.db, QStringLiteral(R"(
        select d.funcao, max(f.nome) as nome, sum(iif(p.datae < :inicioMes, p.vadem, 0)) as anterior,
               sum(p.vadem) as total
          from despes p
          join desdis d on d.ficha = p.ficha
          left join tabfuncao f on f.funcao = d.funcao
         where d.empresa = :entidade and d.extra = 'N' and p.datae <= :fimMes
         group by d.funcao
         order by d.funcao)"),
                  p);
    Decimal empenhadoAntes;
    Decimal empenhado;
    for (const Linha l : funcoes) {
        const Decimal anterior = soma(l["anterior"]);
        const Decimal total = soma(l["total"]);
        // Every function counts toward the totals, including those whose row is left out below.
        // The row needs one strictly positive sum, so a function with only negative sums is hidden
        // but still lowers the totals.
        empenhadoAntes = empenhadoAntes + anterior;
        empenhado = empenhado + total;
        if (Decimal{} < anterior || Decimal{} < total)
            b.despesas.push_back(movimento(kOrcamentaria, {}, l["funcao"].texto(), l["nome"].texto(), anterior, total));
    }

    // 4. The two budget sections end on the same line: the receipts print one more header per
    // subsection, one more still for the FUNDEB fund's.
    const int folga = 3 + (c.textoEntidade.contains(QStringLiteral("FUNDEB"), Qt::CaseInsensitive) ? 1 : 0);
    // This call leaves receipts plus folga equal to expenditures. The later call with kExtra
    // therefore pads just the extra-budget rows to equal counts: 7 extra receipts against 5 extra
    // payments add 2 blank payment rows.
    alinharColunas(b.receitas, b.despesas, folga, kOrcamentaria);

    // 5 and 6. Extra-budget receipts and expenditures. Accounts that neither received nor paid
    // anything up to the month's end are left out.
    ConjuntoDados paradas;
    // Collects the extra accounts with no receipt and no payment up to fimMes. Accounts under 3237
    // or 3211 never enter the set, so their rows are kept even without movement.
    paradas.abrir(c.db, QStringLiteral(R"(
        select x.extra
          from extra x
         where x.empresa = :entidade
           and not (coalesce(x.balco, '') starting with '3237') and not (coalesce(x.balco, '') starting with '3211')
           and not exists (select 1 from receit l join recdis r on r.ficha = l.ficha
                            where r.empresa = x.empresa and r.ficha_extra = x.extra and l.dtlan <= :fimMes)
           and not exists (select 1 from rateio_pagamento rp join despes e on e.pkemp = rp.pkemp
                             join desdis d on d.ficha = e.ficha
                            where d.empresa = x.empresa and d.ficha_extra = x.extra and rp.dtlan <= :fimMes))"),
                  p);
    QSet<qint64> semMovimento;
    for (const Linha l : paradas)
        semMovimento.insert(l["extra"].inteiro());

    ConjuntoDados receitasExtras;
    // Every extra receipt ficha appears, with zero sums when it had no receipt up to fimMes,
    // because of the left join and coalesce.
    receitasExtras.abrir(c.db, QStringLiteral(R"(
        select r.ficha, r.ficha_extra, r.balco, max(x.descricao) as descricao,
               coalesce(sum(iif(l.dtlan < :inicioMes, l.varec, 0)), 0) as anterior, coalesce(sum(l.varec), 0) as total
          from recdis r
          left join extra x on x.extra = r.ficha_extra and x.empresa = r.empresa
          left join receit l on l.ficha = r.ficha and l.dtlan <= :fimMes
         where r.empresa = :entidade and r.extra = 'S'
         group by r.ficha, r.ficha_extra, r.balco
         order by r.ficha)"),
                         p);
    ConjuntoDados pagamentos;
    // Reads all the entity's expenditure fichas, budget and extra, with payments taken from
    // rateio_pagamento up to fimMes.
    pagamentos.abrir(c.db, QStringLiteral(R"(
        select d.ficha, d.extra, d.ficha_extra, d.balco, max(x.descricao) as descricao,
               coalesce(sum(iif(rp.dtlan < :inicioMes, rp.valor, 0)), 0) as anterior, coalesce(sum(rp.valor), 0) as total
          from desdis d
          left join extra x on x.extra = d.ficha_extra and x.empresa = d.empresa
          left join despes e on e.ficha = d.ficha
          left join rateio_pagamento rp on rp.pkemp = e.pkemp and rp.dtlan <= :fimMes
         where d.empresa = :entidade
         group by d.ficha, d.extra, d.ficha_extra, d.balco
         order by d.ficha)"),
                     p);

    const QString divida = QStringLiteral("DIVIDA FLUTUANTE");
    const QString depositos = QStringLiteral("DEPÓSITOS E CONSIGNAÇÕES");
    const QString ativo = QStringLiteral("ATIVO REALIZÁVEL");
    const QString transferencias = QStringLiteral("TRANSFERÊNCIAS FINANCEIRAS");

    // The step-3 commitments reappear as the first extra-budget receipt, under the floating debt,
    // with the same split between before and accumulated.
    b.receitas.push_back(
        movimento(kExtra, divida, {}, QStringLiteral(" DESPESA A PAGAR-CONTRAPARTIDA"), empenhadoAntes, empenhado));
    b.receitas.push_back(vazia(kExtra, divida));
    std::vector<LinhaBalancete> transferidas;
    // Rows under 3237 are held apart so they print after the ATIVO row. Other rows are kept unless
    // their ficha_extra is in semMovimento; a null ficha_extra always keeps the row.
    for (const Linha l : receitasExtras) {
        const QString balco = l["balco"].texto();
        const LinhaBalancete x =
            movimento(kExtra, comecaCom(balco, "3237") ? transferencias : depositos, l["ficha"].texto(),
                      l["descricao"].texto(), soma(l["anterior"]), soma(l["total"]));
        if (comecaCom(balco, "3237"))
            transferidas.push_back(x);
        else if (!semMovimento.contains(l["ficha_extra"].inteiro()) || l["ficha_extra"].isNull())
            b.receitas.push_back(x);
    }
    b.receitas.push_back(vazia(kExtra, ativo, QStringLiteral("APLICAÇÃO FINANCEIRAS")));
    // Without any transfer row, a blank one keeps the transfer subsection in the column.
    if (transferidas.empty())
        transferidas.push_back(vazia(kExtra, transferencias));
    b.receitas.insert(b.receitas.end(), transferidas.begin(), transferidas.end());

    Decimal pagoOrcamentoAntes, pagoOrcamento, pagoRestosAntes, pagoRestos;
    std::vector<LinhaBalancete> depositosPagos;
    transferidas.clear();
    // The branches are tested in order, so a budget ficha ('N') counts as budget payment whatever
    // its balco. Only extra fichas are split into restos (3211), transfers (3237) and deposits.
    for (const Linha l : pagamentos) {
        const QString balco = l["balco"].texto();
        const Decimal anterior = soma(l["anterior"]);
        const Decimal total = soma(l["total"]);
        if (l["extra"].texto() == u"N") {
            pagoOrcamentoAntes = pagoOrcamentoAntes + anterior;
            pagoOrcamento = pagoOrcamento + total;
        } else if (comecaCom(balco, "3211")) {
            pagoRestosAntes = pagoRestosAntes + anterior;
            pagoRestos = pagoRestos + total;
        } else if (comecaCom(balco, "3237")) {
            transferidas.push_back(
                movimento(kExtra, transferencias, l["ficha"].texto(), l["descricao"].texto(), anterior, total));
        } else if (!semMovimento.contains(l["ficha_extra"].inteiro()) || l["ficha_extra"].isNull()) {
            depositosPagos.push_back(
                movimento(kExtra, depositos, l["ficha"].texto(), l["descricao"].texto(), anterior, total));
        }
    }
    // Budget and restos payments each print as one summary row, ahead of the deposit rows.
    b.despesas.push_back(movimento(kExtra, divida, {}, QStringLiteral(" DESPESA A PAGAR - PAGAMENTO"),
                                   pagoOrcamentoAntes, pagoOrcamento));
    b.despesas.push_back(
        movimento(kExtra, divida, {}, QStringLiteral(" RESTOS A PAGAR - PAGAMENTO"), pagoRestosAntes, pagoRestos));
    b.despesas.insert(b.despesas.end(), depositosPagos.begin(), depositosPagos.end());
    b.despesas.push_back(vazia(kExtra, ativo, QStringLiteral("APLICAÇÃO FINANCEIRAS")));
    if (transferidas.empty())
        transferidas.push_back(vazia(kExtra, transferencias));
    b.despesas.insert(b.despesas.end(), transferidas.begin(), transferidas.end());

    // 7. The two extra-budget sections end on the same line too.
    alinharColunas(b.receitas, b.despesas, folga, kExtra);

    // 8. The cash titles' balances, all titles in one reading: the entity's bank sub-accounts kept
    // under each title's first four digits. The balance that opens January takes the movements of
    // 1 January, the balances of last year.
    Parametros q = p;
    // Example: in January inicioMes is 1 January, so the limit is 2 January and abertura takes the
    // movements of 1 January. In any other month the limit is inicioMes, so abertura equals antes.
    q.insert(QStringLiteral("limiteAnterior"), c.mes == 1 ? c.inicioMes().addDays(1) : c.inicioMes());
    ConjuntoDados saldos;
    // Reads the titles under 311 or 312 whose code ends in 00 but not 000. Each sums the initial
    // balance and the credit-minus-debit movements of the entity's sub-accounts whose balco_varn
    // starts with the title's first four digits.
    saldos.abrir(c.db, QStringLiteral(R"(
        select t.balco, max(t.titco) as titco, coalesce(sum(s.saldoinicial), 0) as inicial,
               coalesce(sum(m.antes), 0) as antes, coalesce(sum(m.abertura), 0) as abertura,
               coalesce(sum(m.ate), 0) as ate
          from conpla t
          left join (descon_detalhe s join descon c on c.conta = s.conta and c.empresa = :entidade)
                 on s.balco_varn starting with substring(t.balco from 1 for 4)
          left join (select o.conta, o.contad,
                            sum(iif(o.dtlan < :inicioMes, coalesce(o.credi, 0) - coalesce(o.debit, 0), 0)) as antes,
                            sum(iif(o.dtlan < :limiteAnterior, coalesce(o.credi, 0) - coalesce(o.debit, 0), 0))
                                as abertura,
                            sum(coalesce(o.credi, 0) - coalesce(o.debit, 0)) as ate
                       from ordcai o
                      where o.dtlan <= :fimMes
                      group by o.conta, o.contad) m on m.conta = s.conta and m.contad = s.contad
         where (t.balco starting with '311' or t.balco starting with '312')
           and t.balco like '%00' and t.balco not like '%000'
         group by t.balco
         order by t.balco)"),
                 q);
    // True when all three amounts are zero after arredondado(2).
    auto zerado = [](const Decimal& a, const Decimal& m, const Decimal& t) {
        return a.arredondado(2).zero() && m.arredondado(2).zero() && t.arredondado(2).zero();
    };
    for (const Linha l : saldos) {
        const QString balco = l["balco"].texto();
        // Titles under 3112 and 3114 print both balance rows even when every amount is zero.
        const bool sempre = comecaCom(balco, "3112") || comecaCom(balco, "3114");
        const QString nome = l["titco"].texto().toUpper();
        const Decimal inicial = soma(l["inicial"]);
        const Decimal abertura = soma(l["abertura"]);
        const Decimal antes = soma(l["antes"]);
        const Decimal ate = soma(l["ate"]);
        // The opening row appears when inicial or abertura is nonzero after rounding. Its three
        // cells carry inicial, abertura and inicial.
        if (sempre || !zerado(inicial, abertura, inicial))
            b.receitas.push_back(
                {QStringLiteral("SALDO DO EXERCÍCIO ANTERIOR"), {}, {}, balco, nome, inicial, abertura, inicial});
        // The closing row appears when antes or ate is nonzero after rounding. A zero antes leaves
        // the ANTERIOR cell empty.
        if (sempre || !zerado(antes, ate, ate))
            b.despesas.push_back({QStringLiteral("SALDOS PARA O MÊS SEGUINTE"),
                                  {},
                                  {},
                                  balco,
                                  nome,
                                  antes.zero() ? std::optional<Decimal>() : antes,
                                  ate,
                                  ate});
    }
    return b;
}

ResultadoAnexo anexoBalanceteFinanceiro(const ContextoAnexo& c)
{
    // The missing titles gathered while building the columns become the result's message.
    const ColunasBalancete b = colunasBalancete(c);
    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("BALANCETE FINANCEIRO")),
                     mensagemTitulosAusentes(b.titulosAusentes)};
    r.modelo.orientacao = QPageLayout::Landscape;

    // The three levels match grupo, grupo2 and grupo3 of each row. The top level closes with a
    // "TOTAL " footer and the section with "SOMA ". Only the section level sets rodapeSemTexto to
    // false.
    NivelGrupo grupo{{}, true, QStringLiteral("TOTAL "), true};
    grupo.textosOcultos = {kMovimento};
    NivelGrupo secao{{}, true, QStringLiteral("SOMA "), true};
    secao.textosOcultos = {kMovimento};
    secao.rodapeSemTexto = false;
    NivelGrupo subsecao{{}, true, {}, false};
    subsecao.textosOcultos = {kMovimento};
    // Builds one side of the report; both sides share the same columns, group levels and summary
    // label.
    auto coluna = [&](const QString& titulo, const std::vector<LinhaBalancete>& linhas) {
        SecaoRelatorio s;
        s.titulo = titulo;
        s.colunas = {colunaTexto(QStringLiteral("CÓDIGO"), 12), colunaTexto(QStringLiteral("ESPECIFICAÇÃO"), 34, true),
                     colunaValor(QStringLiteral("ANTERIOR"), 18), colunaValor(QStringLiteral("PERÍODO"), 18),
                     colunaValor(QStringLiteral("ACUMULADO"), 18)};
        s.grupos = {grupo, secao, subsecao};
        s.rotuloResumo = QStringLiteral("TOTAL GERAL");
        for (const LinhaBalancete& l : linhas) {
            // Empty optionals become empty cells, so padding rows and a zero antes print blank
            // instead of 0.
            auto valor = [](const std::optional<Decimal>& v) { return v ? CelulaRelatorio(*v) : CelulaRelatorio(); };
            s.linhas.push_back(
                {{l.grupo, l.grupo2, l.grupo3}, {l.codigo, l.nome, valor(l.anterior), valor(l.mes), valor(l.total)}});
        }
        return s;
    };
    r.modelo.secoes.push_back(coluna(QStringLiteral("RECEITAS"), b.receitas));
    SecaoRelatorio despesas = coluna(QStringLiteral("DESPESAS"), b.despesas);
    // Only the expenditures are marked aoLado, and they are pushed after the receipts.
    despesas.aoLado = true;
    r.modelo.secoes.push_back(std::move(despesas));
    return r;
}
