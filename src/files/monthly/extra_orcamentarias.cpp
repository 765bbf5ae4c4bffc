#include "extra_orcamentarias.h"

#include "conta_bancaria.h"
#include "contexto.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "selecao.h"
#include "tdmarqs.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace {

// A movement is a revenue posting (rc, on its revenue line rd) or a payment line (r, of the
// commitment p on its expenditure line d).
enum class Origem { Receita, Pagamento };

// The movement's extra-budget item x (found by its line, within the line's entity), the line's
// entity e and the item's unit u, and the bank sub-account dd that carried it, with its account c
// and that account's unit uf.
QString juncoes(Origem origem)
{
    const bool receita = origem == Origem::Receita;
    return QStringLiteral(R"(
          from %1
          join extra x on x.extra = %2.ficha_extra and x.empresa = %2.empresa
          join tabempresa e on e.empresa = %2.empresa
          left join tabunidade u on u.codlo = x.codlo_ex
          join descon_detalhe dd on dd.conta = %3.conta and dd.contad = %3.contad
          join descon c on c.conta = %3.conta
          left join tabunidade uf on uf.codlo = c.codlocc)")
        .arg(receita ? QStringLiteral("receit rc\n          join recdis rd on rd.ficha = rc.ficha")
                     : QStringLiteral("rateio_pagamento r\n          join despes p on p.pkemp = r.pkemp\n"
                                      "          join desdis d on d.ficha = p.ficha"),
             receita ? QStringLiteral("rd") : QStringLiteral("d"),
             receita ? QStringLiteral("rc") : QStringLiteral("r"));
}

// A transfer between entities, named by the revenue posting or by the commitment it pays, with
// its destination entity ed and its origin eo.
QString juncoesTransferencia(Origem origem)
{
    return QStringLiteral(R"(
          join transfentidade t on t.transfentidade = %1.transfentidade
          join tabempresa ed on ed.empresa = t.entidadedestino
          join tabempresa eo on eo.empresa = t.entidadeorigem)")
        .arg(origem == Origem::Receita ? QStringLiteral("rc") : QStringLiteral("p"));
}

// The movements of the month of the run's entity's items. A payment is reached from the item's
// lines and their commitments, few, through their indexes: "+ 0" keeps the payment lines' date
// index out, through which the engine would read every payment line of the month, of every
// entity and line, and look up its commitment and line.
QString doMes(Origem origem)
{
    return QStringLiteral("x.empresa = :entidade and ") +
           sqlNoMes(origem == Origem::Receita ? QStringLiteral("rc.dtlan") : QStringLiteral("r.dtlan + 0"));
}

// The account of the movement's line: "3237" transfers between entities, "3211" commitments
// carried over from earlier years, which the payment-order files report.
QString balco(Origem origem)
{
    return origem == Origem::Receita ? QStringLiteral("coalesce(rd.balco, '')")
                                     : QStringLiteral("coalesce(d.balco, '')");
}

// The court's classification: the item's own; a transfer between entities is of type "04", its
// sub-type and unfolding by the kind of the destination entity. Another kind of destination is
// known by "9" and the destination's code; as the accounting-entry file reports the same transfer,
// the code's last two digits, so that a code of 100 or more still fits the field.
const char* const kClassificacaoItem =
    "x.tipo_tce as tipolancamento, x.subtipo_tce as subtipo, x.seq_tce as desdobrasubtipo";
const char* const kClassificacaoTransferencia = R"('04' as tipolancamento,
               case ed.tipo when 2 then '001' when 4 then '002' when 12 then '003'
                    else '9' || right('00' || t.entidadedestino, 2) end as subtipo,
               case ed.tipo when 2 then '001' when 12 then '002' else '000' end as desdobrasubtipo)";

// The destination a transfer's sub-type is made of, when it is made of one: destinations whose
// codes end alike (5 and 105) share a sub-type, which the court cannot tell apart.
const char* const kDestinoDoSubtipo =
    ", case ed.tipo when 2 then null when 4 then null when 12 then null else t.entidadedestino end as destino";
const char* const kSemDestino = ", cast(null as integer) as destino";

// The columns of every movement selection, in this order, then the value ("valor").
const QStringList kColunas = {"codorgao", "codunidade",      "desconto", "categoria", "tipolancamento",
                              "subtipo",  "desdobrasubtipo", "nrextra",  "descricao", "codunidadefinanceiro",
                              "banco",    "agencia",         "conta",    "dvconta",   "tipoconta",
                              "fongrupo", "foncodigo",       "vingrupo"};

struct Ramo {
    Origem origem;
    QString desconto;  // 'S': a withholding tied to a commitment, reported without its account
    QString categoria; // 0 received, 1 paid
    QString classificacao;
    QString numero;
    QString valor;
    QString condicao;
    bool transferencia = false;
    QString aMais = {}; // further columns, after the value
};

QString selecao(const Ramo& r)
{
    return QStringLiteral(R"(
        select e.codaudesp as codorgao, u.codaudesp as codunidade, %1 as desconto, %2 as categoria, %3,
               %4 as nrextra, x.descricao, uf.codaudesp as codunidadefinanceiro, %5, dd.fongrupo, dd.foncodigo,
               dd.vingrupo, %6 as valor%7 %8%9
         where %10 and %11)")
        .arg(r.desconto, r.categoria, r.classificacao, r.numero,
             sqlChaveContaTCE(QStringLiteral("dd"), QStringLiteral("c")).colunas(), r.valor, r.aMais, juncoes(r.origem),
             r.transferencia ? juncoesTransferencia(r.origem) : QString(), doMes(r.origem), r.condicao);
}

// The classification and number every record of a movement opens with.
ValoresBloco movimento(const Linha& l)
{
    return {l["codorgao"], l["codunidade"],      l["categoria"], l["tipolancamento"],
            l["subtipo"],  l["desdobrasubtipo"], l["nrextra"]};
}

const QString kDeReceita = QStringLiteral("case when rc.pkemp is not null then 'S' else 'N' end");

} // namespace

// clang-format off
const LeiauteArquivo& leiauteEXT()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("EXT"), 90, {
        {QStringLiteral("10"), {
            {"tipoRegistro",        N,          2},
            {"CodOrgao",            N,          2},
            {"CodUnidade",          N,          2},
            {"Categoria",           N,          1},
            {"TipoLancamento",      N,          2},
            {"SubTipo",             N,          3},
            {"DesdobraSubTipo",     N,          3},
            {"nrExtraOrcamentaria", N,          6},
            {"desExtraOrc",         S,         50},
            {"Valor",               V,         13},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",         N,          2},
            {"CodOrgao",             N,          2},
            {"CodUnidade",           N,          2},
            {"Categoria",            N,          1},
            {"TipoLancamento",       N,          2},
            {"SubTipo",              N,          3},
            {"DesdobraSubTipo",      N,          3},
            {"nrExtraOrcamentaria",  N,          6},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"valor",                V,         13},
            {"filler",               S,         26},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            {"CodOrgao",             N,          2},
            {"CodUnidade",           N,          2},
            {"Categoria",            N,          1},
            {"TipoLancamento",       N,          2},
            {"SubTipo",              N,          3},
            {"DesdobraSubTipo",      N,          3},
            {"nrExtraOrcamentaria",  N,          6},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"codFonteRecurso",    N,          6},
            {"valor",                V,         13},
            {"filler",               S,         20},
            {"Seq",                  N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteAEX()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("AEX"), 78, {
        {QStringLiteral("10"), {
            {"tipoRegistro",        N,          2},
            {"CodOrgao",            N,          2},
            {"CodUnidade",          N,          2},
            {"Categoria",           N,          1},
            {"TipoLancamento",      N,          2},
            {"SubTipo",             N,          3},
            {"DesdobraSubTipo",     N,          3},
            {"nrExtraOrcamentaria", N,          6},
            {"dtAnula",             DSBarra,    8},
            {"Valor",               V,         13},
            {"filler",              S,         30},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",         N,          2},
            {"CodOrgao",             N,          2},
            {"CodUnidade",           N,          2},
            {"Categoria",            N,          1},
            {"TipoLancamento",       N,          2},
            {"SubTipo",              N,          3},
            {"DesdobraSubTipo",      N,          3},
            {"nrExtraOrcamentaria",  N,          6},
            {"dtAnula",              DSBarra,    8},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"valor",                V,         13},
            {"filler",               S,          6},
            {"Seq",                  N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",         N,          2},
            {"CodOrgao",             N,          2},
            {"CodUnidade",           N,          2},
            {"Categoria",            N,          1},
            {"TipoLancamento",       N,          2},
            {"SubTipo",              N,          3},
            {"DesdobraSubTipo",      N,          3},
            {"nrExtraOrcamentaria",  N,          6},
            {"dtAnula",              DSBarra,    8},
            {"codUnidadeFinanceiro", N,          2},
            blocoContaTCE(),
            {"codFonteRecurso",    N,          6},
            {"Valor",                V,         13},
            {"Seq",                  N,          6},
        }},
    }};
    return l;
}
// clang-format on

void EXT(TDMArqs& a, const ContextoGeracao&)
{
    // Items the court must know the unit of: without a unit, or with one the court has no code
    // for; either way their movements are written all the same, under unit "00".
    ConjuntoDados semUnidade;
    a.Abrir(semUnidade, QStringLiteral(R"(
        select x.extra, x.codlo_ex, u.nome
          from extra x
          left join tabunidade u on u.codlo = x.codlo_ex
         where x.empresa = :entidade and coalesce(x.balco, '') not starting with '3211'
           and (x.codlo_ex is null or trim(coalesce(u.codaudesp, '')) = '')
         order by x.extra)"));
    for (const Linha x : semUnidade) {
        if (x["codlo_ex"].isNull()) {
            a.erro(QStringLiteral("M.EXT.0001"), QStringLiteral("Campo Código da Unidade Inválido"),
                   QStringLiteral("Campo \"Código da Unidade\" não pode ser vazio"),
                   QStringLiteral("Entre no Módulo Contas > Menu Despesa > 5 - Fichas da Despesa > 3 - Ficha Extra e "
                                  "informe para a Ficha Extra ") +
                       x["extra"].texto());
            continue;
        }
        const QString unidade =
            x["codlo_ex"].texto() + (x["nome"].isNull() ? QString() : QStringLiteral("-") + x["nome"].texto());
        a.erro(QStringLiteral("M.EXT.0005"), QStringLiteral("Código do ZOR da Unidade Inválido"),
               QStringLiteral("Código do ZOR não informado para a Unidade %1 da Ficha Extra %2")
                   .arg(unidade, x["extra"].texto()),
               QStringLiteral("Clique no botão Configurações e informe o Código do ZOR da Unidade ") +
                   x["codlo_ex"].texto());
    }

    const QString receita = balco(Origem::Receita);
    const QString pagamento = balco(Origem::Pagamento);
    const QString item = QString::fromLatin1(kClassificacaoItem);
    const QString transferencia = QString::fromLatin1(kClassificacaoTransferencia);
    const QString listaColunas = kColunas.join(QStringLiteral(", "));
    // A revenue posting needs a bank account of its own; a payment is summed per order and
    // account.
    ConjuntoDados movimentos;
    a.SQL(
        movimentos,
        sqlUniao(
            {
                selecao({Origem::Receita, kDeReceita, QStringLiteral("0"), item, QStringLiteral("rc.nlanc"),
                         QStringLiteral("rc.varec"),
                         QStringLiteral("rd.extra = 'S' and %1 not starting with '3237' and rc.varec > 0").arg(receita),
                         false, QString::fromLatin1(kSemDestino)}),
                QStringLiteral("\n        select %1, sum(valor) as valor%3 from (%2\n        ) group by %1")
                    .arg(listaColunas,
                         selecao({Origem::Pagamento, QStringLiteral("'N'"), QStringLiteral("1"), item,
                                  QStringLiteral("r.ordpgseq"), QStringLiteral("r.valor"),
                                  QStringLiteral("d.extra = 'S' and %1 not starting with '3237' and %1 not starting "
                                                 "with '3211' and r.valor > 0")
                                      .arg(pagamento)}),
                         QString::fromLatin1(kSemDestino)),
                selecao(
                    {Origem::Receita, QStringLiteral("'N'"), QStringLiteral("case when rc.varec > 0 then 0 else 1 end"),
                     transferencia, QStringLiteral("rc.nlanc"), QStringLiteral("abs(rc.varec)"),
                     receita + QStringLiteral(" starting with '3237'"), true, QString::fromLatin1(kDestinoDoSubtipo)}),
                selecao({Origem::Pagamento, QStringLiteral("'N'"),
                         QStringLiteral("case when r.valor > 0 then 1 else 0 end"), transferencia,
                         QStringLiteral("r.ordpgseq"), QStringLiteral("abs(r.valor)"),
                         pagamento + QStringLiteral(" starting with '3237'"), true,
                         QString::fromLatin1(kDestinoDoSubtipo)}),
            },
            QStringLiteral("codunidade, desdobrasubtipo, categoria, tipolancamento, subtipo, nrextra, banco, agencia, "
                           "conta, fongrupo, foncodigo, vingrupo")));

    const QString configuracao =
        QStringLiteral("Entre no Módulo Gerador TXT > Menu Configurações > Aba \"Tipo Extra Orçamentário\" e informe");
    // Sub-types made of a destination's code, with the destinations seen under each.
    QHash<QString, QList<qint64>> destinos;
    for (const Linha l : movimentos) {
        if (!l["destino"].isNull()) {
            const QString subtipo = l["subtipo"].texto();
            QList<qint64>& doSubtipo = destinos[subtipo];
            const qint64 destino = l["destino"].inteiro();
            if (!doSubtipo.contains(destino)) {
                if (!doSubtipo.isEmpty())
                    a.advertencia(
                        QStringLiteral("M.EXT.0006"), QStringLiteral("SubTipo de Transferência Repetido"),
                        QStringLiteral("As transferências para as entidades %1 e %2 têm o mesmo SubTipo %3")
                            .arg(QString::number(doSubtipo.first()), QString::number(destino), subtipo),
                        QStringLiteral("O SubTipo das transferências para estas entidades é \"9\" seguido dos dois "
                                       "últimos dígitos do código da entidade de destino: confira com o ZOR como "
                                       "informá-las"));
                doSubtipo.append(destino);
            }
        }
        if (Empty(l["tipolancamento"].texto()))
            a.erro(QStringLiteral("M.EXT.0002"), QStringLiteral("Campo Tipo de Lançamento Inválido"),
                   QStringLiteral("Campo \"Tipo de Lançamento\" não pode ser vazio"), configuracao);
        if (Empty(l["subtipo"].texto()))
            a.erro(QStringLiteral("M.EXT.0003"), QStringLiteral("Campo SubTipo Inválido"),
                   QStringLiteral("Campo \"SubTipo\" não pode ser vazio"), configuracao);
        if (Empty(l["desdobrasubtipo"].texto()))
            a.erro(QStringLiteral("M.EXT.0004"), QStringLiteral("Campo Desdobro do SubTipo Inválido"),
                   QStringLiteral("Campo \"Desdobro do SubTipo\" não pode ser vazio"), configuracao);
        a.gravar(u"10", {movimento(l), l["descricao"], l["valor"]});
        if (l["desconto"].texto() == u"S")
            continue;
        a.gravar(u"11", {movimento(l), l["codunidadefinanceiro"], valoresContaTCE(l), l["valor"]});
        a.gravar(u"12", {movimento(l), l["codunidadefinanceiro"], valoresContaTCE(l), codFonteRecurso(l), l["valor"]});
    }
}

void AEX(TDMArqs& a, const ContextoGeracao&)
{
    // An annulment is known by the movement it annuls: the posting it names, else its own; for a
    // payment, the order that paid the liquidation its own liquidation annuls, else its own.
    const QString ordemAnulada = QStringLiteral(R"(coalesce((select min(o.ordpgseq) from dessub ds
                     join subord s on s.pkemp = ds.pkemp and s.numsub = ds.numsuba
                     join ordpag o on o.ordpg = s.ordpg
                    where ds.pkemp = r.pkemp and ds.numsub = r.numsub), r.ordpgseq))");
    ConjuntoDados anulacoes;
    a.SQL(anulacoes,
          sqlUniao(
              {
                  selecao({Origem::Receita, kDeReceita, QStringLiteral("0"), QString::fromLatin1(kClassificacaoItem),
                           QStringLiteral("coalesce(rc.nlanc_anula, rc.nlanc)"), QStringLiteral("-rc.varec"),
                           QStringLiteral("rd.extra = 'S' and %1 not starting with '3237' and rc.varec < 0")
                               .arg(balco(Origem::Receita)),
                           false, QStringLiteral(", rc.dtlan as dtanula")}),
                  selecao({Origem::Pagamento, QStringLiteral("'N'"), QStringLiteral("1"),
                           QString::fromLatin1(kClassificacaoItem), ordemAnulada, QStringLiteral("-r.valor"),
                           QStringLiteral("d.extra = 'S' and %1 not starting with '3237' and %1 not starting with "
                                          "'3211' and r.valor < 0")
                               .arg(balco(Origem::Pagamento)),
                           false, QStringLiteral(", r.dtlan as dtanula")}),
              },
              QStringLiteral("codunidade, categoria, nrextra, dtanula, banco, agencia, conta, fongrupo, foncodigo, "
                             "vingrupo")));

    for (const Linha l : anulacoes) {
        a.gravar(u"10", {movimento(l), l["dtanula"], l["valor"]});
        if (l["desconto"].texto() == u"S")
            continue;
        a.gravar(u"11", {movimento(l), l["dtanula"], l["codunidadefinanceiro"], valoresContaTCE(l), l["valor"]});
        a.gravar(u"12", {movimento(l), l["dtanula"], l["codunidadefinanceiro"], valoresContaTCE(l), codFonteRecurso(l),
                         l["valor"]});
    }
}
