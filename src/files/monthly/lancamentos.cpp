#include "lancamentos.h"

#include "conta_bancaria.h"
#include "fonte_recurso.h"
#include "tdmarqs.h"
#include "tipo_entidade.h"

#include <QStringList>
#include <map>
#include <tuple>

namespace {

// The court file types whose details carry a document key.
const QStringList& tiposComChave()
{
    static const QStringList tipos{"01", "02", "03", "04", "05", "06", "07", "08",
                                   "09", "10", "11", "12", "13", "14", "15"};
    return tipos;
}

// A type's number; any other type (and "00", a movement without a type) is type 0 here: no key,
// nothing to check.
int numeroTipo(const QString& tipoArquivo)
{
    return static_cast<int>(tiposComChave().indexOf(tipoArquivo)) + 1;
}

const char* const kTipoArquivo = "coalesce(c.evtce, '00')";

// The month's rows of the run's entity, of alias `c`. Entries of kind 30 and above close the
// exercise: only December reports them.
QString sqlDoMes(const ContextoGeracao& ctx)
{
    QString s = QStringLiteral("c.ug = :entidade and ") + sqlNoMes(QStringLiteral("c.datae"));
    if (ctx.mes() != u"12")
        s += QStringLiteral(" and c.ie >= 0 and c.ie < 30");
    return s;
}

// ---- Detail queries ----------------------------------------------------------------------------

// A column of a detail query: its name in the dataset and the SQL expression behind it.
struct Coluna {
    QString nome;
    QString expressao;
};
using Colunas = QList<Coluna>;

Colunas orgaoEUnidade()
{
    return {{"codorgao", "e.codaudesp"}, {"codunidade", "c.uo"}};
}

Colunas dotacao()
{
    return orgaoEUnidade() + Colunas{{"cdprograma", "c.cdprograma"},
                                     {"cdfuncao", "c.cdfuncao"},
                                     {"cdsubfuncao", "c.cdsubfuncao"},
                                     {"cdprojativ", "c.cdprojativ"}};
}

Colunas empenho()
{
    return dotacao() + Colunas{{"cdcatec", "c.cdcatec"}, {"ndoc", "c.ndoc"}};
}

Colunas liquidacao()
{
    return empenho() + Colunas{{"dtref", "c.dtref"}, {"numliq", "c.numliq"}, {"data_xml", "c.data_xml"}};
}

Colunas pagamento()
{
    return empenho() + Colunas{{"ordpgseq", "c.ordpgseq"}};
}

// An extra-budget movement is classified by its item, found through the movement's expense or
// revenue line. Transfers to other entities (items of account "3237") are classified by the kind
// of the entity that receives them instead.
Colunas extraOrcamentaria()
{
    const QString transferencia = QStringLiteral("x.balco starting with '3237'");
    return orgaoEUnidade() +
           Colunas{
               {"ndoc_tipo", "c.ndoc_tipo"},
               {"nrextra", "coalesce(c.receit, c.ordpgseq)"},
               {"tipolancamento", QStringLiteral("(case when %1 then '04' else x.tipo_tce end)").arg(transferencia)},
               {"subtipo", QStringLiteral("(case when %1 then (case ed.tipo when 2 then '001' when 4 then '002' "
                                          "when 12 then '003' else '9' || right('00' || te.entidadedestino, 2) end) "
                                          "else x.subtipo_tce end)")
                               .arg(transferencia)},
               {"desdobrasubtipo", QStringLiteral("(case when %1 then (case ed.tipo when 2 then '001' "
                                                  "when 12 then '002' else '000' end) else x.seq_tce end)")
                                       .arg(transferencia)}};
}

const char* const kJuncoesExtraOrcamentaria = R"(
          left join desdis dd on dd.ficha = c.ficha_des
          left join recdis rd on rd.ficha = c.ficha_rec
          left join extra x on x.extra = coalesce(dd.ficha_extra, rd.ficha_extra) and x.empresa = c.ug
          left join receit r on r.nlanc = c.receit
          left join despes dp on dp.pkemp = c.pkemp
          left join transfentidade te on te.transfentidade = coalesce(r.transfentidade, dp.transfentidade)
          left join tabempresa ed on ed.empresa = te.entidadedestino)";

// The two bank accounts of a transfer, each with its unit and its own bank details; the source of
// the money is the destination sub-account's.
Colunas transferencia()
{
    Colunas c{{"codorgao", "c.uo"}};
    for (const auto& [sufixo, d, conta, unidade] :
         {std::tuple{"origem", "dor", "cor", "uor"}, std::tuple{"destino", "dde", "cde", "ude"}}) {
        const QString s = QString::fromLatin1(sufixo);
        const QString dd = QString::fromLatin1(d), cc = QString::fromLatin1(conta), uu = QString::fromLatin1(unidade);
        c << Coluna{QStringLiteral("codunidade") + s, uu + QStringLiteral(".codaudesp")}
          << Coluna{QStringLiteral("banco") + s, cc + QStringLiteral(".banco")}
          << Coluna{QStringLiteral("agencia") + s, cc + QStringLiteral(".agencia_xml")}
          << Coluna{QStringLiteral("conta") + s, cc + QStringLiteral(".conta_xml")}
          << Coluna{QStringLiteral("dvconta") + s, cc + QStringLiteral(".dv_conta_xml")}
          << Coluna{QStringLiteral("contatipo") + s, sqlTipoContaTCE(dd + QStringLiteral(".balco_tce"))};
    }
    return c + Colunas{{"fongrupo", "dde.fongrupo"}, {"foncodigo", "dde.foncodigo"}, {"vingrupo", "dde.vingrupo"}};
}

// The movement's key names the transfer by its number; a key that is no number names none.
const char* const kJuncoesTransferencia = R"(
          left join transferencia t on t.ntransf =
                    (case when c.chave similar to '[0-9]{1,9}' then cast(c.chave as integer) end)
          left join descon_detalhe dor on dor.conta = t.contaorigem and dor.contad = t.contadorigem
          left join descon cor on cor.conta = dor.conta
          left join tabunidade uor on uor.codlo = cor.codlocc
          left join descon_detalhe dde on dde.conta = t.contadestino and dde.contad = t.contaddestino
          left join descon cde on cde.conta = dde.conta
          left join tabunidade ude on ude.codlo = cde.codlocc)";

// What a detail of the type is told apart by, besides its account, and the joins that bring it.
struct Detalhamento {
    Colunas colunas;
    QString juncoes;
};

Detalhamento detalhamento(int tipo)
{
    const Coluna datae{"datae", "c.datae"};
    switch (tipo) {
    case 1:
    case 2: return {orgaoEUnidade() << Coluna{"codre", "c.codre"}, {}};
    case 3: return {dotacao(), {}};
    case 4: return {empenho(), {}};
    case 5: return {empenho() << datae, {}};
    case 6: return {liquidacao(), {}};
    case 7: return {liquidacao() << Coluna{"numliqa", "c.numliqa"} << datae, {}};
    case 8: return {extraOrcamentaria(), QString::fromLatin1(kJuncoesExtraOrcamentaria)};
    case 9: return {extraOrcamentaria() << datae, QString::fromLatin1(kJuncoesExtraOrcamentaria)};
    case 10: return {pagamento(), {}};
    case 11: return {pagamento() << datae, {}};
    case 12:
        return {empenho() << Coluna{"data_xml", "c.data_xml"} << Coluna{"nomecredor", "f.nome"},
                QStringLiteral("\n          left join desfor f on f.codif = c.codif")};
    case 13:
        return {orgaoEUnidade() << Coluna{"contrato", "substring(c.contrato from 1 for 4)"}
                                << Coluna{"ano_contrato", "c.ano_contrato"},
                {}};
    case 14:
        return {orgaoEUnidade() << Coluna{"banco", "c.banco"} << Coluna{"agencia", "c.agencia"}
                                << Coluna{"conta_xml", "c.conta_xml"} << Coluna{"dvconta_xml", "c.dvconta_xml"}
                                << Coluna{"conta_tipo", "c.conta_tipo"},
                {}};
    case 15: return {transferencia(), QString::fromLatin1(kJuncoesTransferencia)};
    default: return {};
    }
}

// The details of every entry of the month with movements of the type (of type 0: of every type
// without a key): per entry, entry group, document and account, the sum of the debits and the
// sum of the credits, each side only where its sum is above zero to the cent. Details of accounts
// the court's chart lacks are left out. `tipoUnidade` is the court entity-type code.
QString sqlDetalhes(int tipo, const QString& doMes, const QString& tipoUnidade)
{
    const Detalhamento d = detalhamento(tipo);
    QStringList selecao;
    for (const Coluna& c : d.colunas)
        selecao << c.expressao + QStringLiteral(" as ") + c.nome;
    // A movement's own indicator wins over its account's; only balance-sheet accounts have one.
    selecao << QStringLiteral("c.balco")
            << QStringLiteral(
                   "(case when substring(c.balco from 1 for 1) in ('1', '2') then "
                   "(case coalesce(c.isf, p.identificador_sup_finan) when 'F' then '1' when 'P' then '2' end) "
                   "else '0' end) as isf");
    QStringList comChave;
    for (const QString& t : tiposComChave())
        comChave << u'\'' + t + u'\'';
    // A type with a key is never null, so the column itself is compared: the index on the
    // entity, the type and the date then reads only the type's rows of the month.
    const QString doTipo =
        tipo == 0
            ? QStringLiteral("%1 not in (%2)").arg(QLatin1StringView(kTipoArquivo), comChave.join(QStringLiteral(", ")))
            : QStringLiteral("c.evtce = :tipoArquivo");
    // Columns 1 to 5 and 7 onwards, but for the sum, tell the details apart; 6 is the side.
    const int ultima = 6 + static_cast<int>(selecao.size());
    QStringList agrupamento{"1", "2", "3", "4", "5"};
    QStringList ordem{"2", "5", "3", "6 desc"};
    for (int i = 7; i <= ultima; ++i) {
        agrupamento << QString::number(i);
        ordem << QString::number(i);
    }
    ordem << QStringLiteral("4");
    auto lado = [&](const char* natureza, const char* valor) {
        return QStringLiteral(R"(
        select %1 as tipounidade, c.seq_sagres as numcontrole, %2 as tipoarquivomirva,
               coalesce(c.histotce, '00') as chave, c.grupo, '%3' as natureza,
               %4, sum(c.%5) as valor
          from condia_tce c
          join tabempresa e on e.empresa = c.ug
          join conpla_tce p on p.balco = c.balco%6
         where %7 and %8
         group by %9
        having cast(sum(c.%5) as numeric(14, 2)) > 0)")
            .arg(tipoUnidade, QLatin1StringView(kTipoArquivo), QLatin1StringView(natureza),
                 selecao.join(QStringLiteral(", ")), QLatin1StringView(valor), d.juncoes, doMes, doTipo,
                 agrupamento.join(QStringLiteral(", ")));
    };
    return lado("D", "debit") + QStringLiteral("\n        union all") + lado("C", "credi") +
           QStringLiteral("\n         order by ") + ordem.join(QStringLiteral(", "));
}

// ---- Record 11 ---------------------------------------------------------------------------------

// The key that ties a detail to the document the court knows from the other files. Its parts are
// formatted one by one; the record then keeps only their digits.
QString chaveMirva(int tipo, const Linha& d)
{
    using enum TipoCampo;
    auto parte = [](TipoCampo t, const QString& valor, int largura) { return TDMArqs::Ret(t, valor, largura); };
    auto n = [&](const char* coluna, int largura) { return parte(N, d[coluna], largura); };
    auto s = [&](const char* coluna, int largura) { return parte(S, d[coluna], largura); };
    auto data = [&](const char* coluna) { return parte(DSBarra, d[coluna], 8); };
    auto daDotacao = [&]() -> QString {
        return n("cdprograma", 4) + n("codorgao", 2) + n("codunidade", 2) + n("cdfuncao", 2) + n("cdsubfuncao", 3) +
               n("cdprojativ", 4);
    };
    auto doEmpenho = [&]() -> QString { return daDotacao() + n("cdcatec", 8) + n("ndoc", 6); };
    // A liquidation's original allocation is blank, so it leaves no digit in the key; a payment's
    // is zeros, which stay.
    auto daLiquidacao = [&]() -> QString {
        return daDotacao() + n("cdcatec", 8) + parte(S, {}, 21) + n("ndoc", 6) + data("dtref") + n("numliq", 6) +
               data("data_xml");
    };
    auto daExtra = [&]() -> QString {
        return n("codorgao", 2) + n("codunidade", 2) + n("ndoc_tipo", 1) + n("tipolancamento", 2) + n("subtipo", 3) +
               n("desdobrasubtipo", 3) + n("nrextra", 6);
    };
    auto doPagamento = [&]() -> QString {
        return daDotacao() + n("cdcatec", 8) + parte(N, QStringLiteral("0"), 21) + n("ndoc", 6) + n("ordpgseq", 6);
    };
    const QString umaVez = parte(N, QStringLiteral("001"), 3);
    switch (tipo) {
    case 1:
    case 2: return n("codorgao", 2) + n("codunidade", 2) + n("codre", 9);
    case 3: return daDotacao();
    case 4: return doEmpenho();
    case 5: return doEmpenho() + data("datae") + umaVez;
    case 6: return daLiquidacao();
    case 7: return daLiquidacao() + n("numliqa", 6) + data("datae");
    case 8: return daExtra();
    case 9: return daExtra() + data("datae");
    case 10: return doPagamento();
    case 11: return doPagamento() + data("datae") + umaVez;
    case 12:
        return n("codorgao", 2) + parte(N, QStringLiteral("0"), 21) + n("cdprograma", 4) + n("codunidade", 2) +
               n("cdfuncao", 2) + n("cdsubfuncao", 3) + n("cdprojativ", 4) + n("cdcatec", 8) + n("ndoc", 6) +
               data("data_xml") + s("nomecredor", 50);
    case 13:
        return n("codorgao", 2) + n("codunidade", 2) + n("contrato", 20) + n("ano_contrato", 4) +
               parte(N, QStringLiteral("1"), 1);
    case 14:
        return n("codorgao", 2) + n("codunidade", 2) + n("banco", 3) + n("agencia", 4) + n("conta_xml", 12) +
               s("dvconta_xml", 1) + n("conta_tipo", 2);
    case 15:
        return n("codorgao", 2) + n("codunidadeorigem", 2) + n("bancoorigem", 3) + n("agenciaorigem", 4) +
               n("contaorigem", 12) + s("dvcontaorigem", 1) + n("contatipoorigem", 2) +
               parte(N, codFonteRecurso(d), 6) + n("codunidadedestino", 2) + n("bancodestino", 3) +
               n("agenciadestino", 4) + n("contadestino", 12) + s("dvcontadestino", 1) + n("contatipodestino", 2);
    default: return {};
    }
}

// What a detail of the type must carry, in the order it is checked. Check digits and dates of
// the entry are never required.
QStringList colunasObrigatorias(int tipo)
{
    const QStringList daDotacao{"cdprograma", "codorgao", "codunidade", "cdfuncao", "cdsubfuncao", "cdprojativ"};
    const QStringList doEmpenho = daDotacao + QStringList{"cdcatec", "ndoc"};
    switch (tipo) {
    case 1:
    case 2: return {"codorgao", "codunidade", "codre"};
    case 3: return daDotacao;
    case 4:
    case 5: return doEmpenho;
    case 6: return doEmpenho + QStringList{"dtref", "numliq", "data_xml"};
    case 7: return doEmpenho + QStringList{"dtref", "numliq", "numliqa", "data_xml"};
    case 8:
    case 9: return {"codorgao", "codunidade", "ndoc_tipo", "tipolancamento", "subtipo", "desdobrasubtipo", "nrextra"};
    case 10:
    case 11:
        return {"cdprograma", "codorgao", "codunidade", "cdsubfuncao", "cdprojativ",
                "cdcatec",    "ndoc",     "ordpgseq",   "cdfuncao"};
    case 12:
        return {"cdprograma", "codorgao", "codunidade", "cdsubfuncao", "cdprojativ",
                "cdcatec",    "ndoc",     "data_xml",   "nomecredor",  "cdfuncao"};
    case 13: return {"codorgao", "codunidade", "contrato", "ano_contrato"};
    case 14: return {"codorgao", "codunidade", "banco", "agencia", "conta_xml", "conta_tipo"};
    case 15:
        return {"codorgao",         "codunidadeorigem",  "bancoorigem",  "agenciaorigem",  "contaorigem",
                "contatipoorigem",  "codunidadedestino", "bancodestino", "agenciadestino", "contadestino",
                "contatipodestino", "fongrupo",          "foncodigo",    "vingrupo"};
    default: return {};
    }
}

// One log entry for a detail that lacks part of its document, at the line its record takes. The
// codes follow the type's number: "M.LNC.0001" for type "01" up to "M.LNC.0015" for type "15".
void verificarDetalhe(TDMArqs& a, int tipo, const Linha& d)
{
    for (const QString& coluna : colunasObrigatorias(tipo)) {
        if (!d[coluna].texto().trimmed().isEmpty())
            continue;
        const QString numero = QStringLiteral("%1").arg(tipo, 2, 10, QChar(u'0'));
        a.erro(QStringLiteral("M.LNC.00") + numero, QStringLiteral("Detalhamento Contábil"),
               QStringLiteral("Detalhamento Contábil (%1) Incompleto").arg(numero),
               QStringLiteral("Verifique os eventos contábeis para o lançamento ") + d["numcontrole"].texto());
        return;
    }
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteLNC()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("LNC"), 1042, {
        {QStringLiteral("10"), {
            {"tipoRegistro",   N,          2},
            {"TipoUnidade",    N,          2},
            {"NumControle",    N,         13},
            {"MesReferencia",  N,          2},
            {"DataRegistro",   DSBarra,    8},
            {"TipoLancamento", N,          1},
            {"DataTransacao",  DSBarra,    8},
            {"Historico",      S,       1000},
            {"Seq",            N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",     N,          2},
            {"TipoUnidade",      N,          2},
            {"NumControle",      N,         13},
            {"balco",            ND,        30},
            {"isf",              N,          1},
            {"Natureza",         S,          1},
            {"Valor",            V,         13},
            {"TipoArquivoMirva", N,          2},
            {"ChaveMirva",       N,        150},
            {"filler",           S,        822},
            {"Seq",              N,          6},
        }},
    }};
    return l;
}
// clang-format on

void LNC(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString doMes = sqlDoMes(ctx);
    const QString tipoUnidade = sqlTipoEntidadeTCE(QStringLiteral("e"));

    // One header per control number. Its history is the text of the entry's first row, in
    // whatever month that row falls. ("x.id + 0": ordering by the key itself would have the
    // engine walk the whole journal in key order for every header, instead of sorting the
    // entry's few rows found by (ug, seq_sagres).)
    ConjuntoDados cabecalhos;
    a.SQL(cabecalhos, QStringLiteral(R"(
        select h.tipounidade, h.numcontrole, h.mesreferencia, h.dataregistro, h.tipolancamento, h.datatransacao,
               (select first 1 x.discri from condia_tce x
                 where x.ug = h.ug and x.seq_sagres = h.numcontrole
                 order by x.id + 0) as historico
          from (select distinct c.ug, %1 as tipounidade, c.seq_sagres as numcontrole,
                       extract(month from c.datae) as mesreferencia, c.datae as dataregistro,
                       (case when c.ie in (0, 1) then 1 when c.ie > 1 and c.ie < 30 then 2 when c.ie >= 30 then 3 end)
                           as tipolancamento,
                       c.datae as datatransacao
                  from condia_tce c
                  join tabempresa e on e.empresa = c.ug
                 where %2) h
         order by h.tipounidade, h.numcontrole)")
                          .arg(tipoUnidade, doMes));

    // The court file types of each entry, each once however many history codes its rows carry,
    // in the order of the entry's groups.
    ConjuntoDados tipos;
    a.Abrir(tipos, QStringLiteral(R"(
        select %1 as tipounidade, c.seq_sagres as numcontrole, %2 as tipoarquivomirva
          from condia_tce c
          join tabempresa e on e.empresa = c.ug
          join conpla_tce p on p.balco = c.balco
         where %3
         group by 1, 2, 3
         order by 2, min(c.evento), min(c.grupo), 3)")
                       .arg(tipoUnidade, QLatin1StringView(kTipoArquivo), doMes));

    // The details of each type present in the month, for every entry at once.
    std::map<int, ConjuntoDados> detalhes;
    for (const Linha t : tipos) {
        const int tipo = numeroTipo(t["tipoarquivomirva"].texto());
        if (detalhes.count(tipo) != 0)
            continue;
        Parametros parametros;
        if (tipo != 0)
            parametros.insert(QStringLiteral("tipoArquivo"), tiposComChave().at(tipo - 1));
        a.Abrir(detalhes[tipo], sqlDetalhes(tipo, doMes, tipoUnidade), parametros);
    }

    for (const Linha h : cabecalhos) {
        a.gravar(u"10", {h["tipounidade"], h["numcontrole"], h["mesreferencia"], h["dataregistro"], h["tipolancamento"],
                         h["datatransacao"], h["historico"]});

        tipos.filtrar({"tipounidade", "numcontrole"}, {h["tipounidade"], h["numcontrole"]});
        for (const Linha t : tipos) {
            const int tipo = numeroTipo(t["tipoarquivomirva"].texto());
            ConjuntoDados& cds = detalhes.at(tipo);
            cds.filtrar({"tipounidade", "numcontrole", "tipoarquivomirva"},
                        {t["tipounidade"], t["numcontrole"], t["tipoarquivomirva"]});
            for (const Linha d : cds) {
                verificarDetalhe(a, tipo, d);
                a.gravar(u"11", {h["tipounidade"], d["numcontrole"], d["balco"], d["isf"], d["natureza"], d["valor"],
                                 d["tipoarquivomirva"], chaveMirva(tipo, d)});
            }
        }
    }
}
