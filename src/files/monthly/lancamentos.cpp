#include "lancamentos.h"

#include "conta_bancaria.h"
#include "fonte_recurso.h"
#include "ordem_banco.h"
#include "tdmarqs.h"
#include "tipo_entidade.h"

#include <QStringList>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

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

// ---- The month's journal ---------------------------------------------------------------------

// A column of the month's rows: its name in the dataset and the SQL expression behind it.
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

// The joins of a type look their rows up only: `%1` is the condition that the row is of the type,
// so that the month's other rows pass through with nulls instead of lookups.
const char* const kJuncoesExtraOrcamentaria = R"(
          left join desdis dd on dd.ficha = (case when %1 then c.ficha_des end)
          left join recdis rd on rd.ficha = (case when %1 then c.ficha_rec end)
          left join extra x on x.extra = coalesce(dd.ficha_extra, rd.ficha_extra) and x.empresa = c.ug
          left join receit r on r.nlanc = (case when %1 then c.receit end)
          left join despes dp on dp.pkemp = (case when %1 then c.pkemp end)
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
                    (case when %1 then (case when c.chave similar to '[0-9]{1,9}' then cast(c.chave as integer) end) end)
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
                QStringLiteral("\n          left join desfor f on f.codif = (case when %1 then c.codif end)")};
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

QString literal(const QString& tipo)
{
    return u'\'' + tipo + u'\'';
}

// Whether the type's document columns come through joins to other tables.
bool comJuncoes(int tipo)
{
    return !detalhamento(tipo).juncoes.isEmpty();
}

QList<int> tiposDoMes(bool juncoes)
{
    QList<int> tipos;
    for (int tipo = 1; tipo <= static_cast<int>(tiposComChave().size()); ++tipo)
        if (comJuncoes(tipo) == juncoes)
            tipos << tipo;
    return tipos;
}

// The rows of the entity dated in the month: what the headers, the file types and the details
// need, the history text, and the document columns of `tipos` under the names the keys read them
// by (where two types take a name from different places, the row's own type chooses). The entry
// kind is filtered afterwards, so that the rows it leaves out still count for the history of
// their entry. The rows' accounts are looked up in the court's chart afterwards (PlanoDoTribunal).
//
// Every row is read once, with the columns of the types that need no join; the few rows of the
// types whose documents come through joins are read again, alone, through the index of their
// type (`soDosTipos`): looked up for every row of the month, the joins would cost several times
// the reading of the month itself.
QString sqlDoMes(const QList<int>& tipos, bool soDosTipos)
{
    Colunas colunas{
        {"id", "c.id"},
        {"numcontrole", "c.seq_sagres"},
        {"datae", "c.datae"},
        {"ie", "c.ie"},
        {"discri", "c.discri"},
        {"tipoarquivomirva", "coalesce(c.evtce, '00')"},
        {"evento", "c.evento"},
        {"grupo", "c.grupo"},
        {"chave", "coalesce(c.histotce, '00')"},
        {"balco", "c.balco"},
        {"isf", "c.isf"},
        {"debit", "c.debit"},
        {"credi", "c.credi"},
    };
    // The types that share a set of joins, in order of their first type.
    QList<std::pair<QString, QStringList>> juncoes;
    QStringList dosTipos;
    for (int tipo : tipos) {
        const QString codigo = literal(tiposComChave().at(tipo - 1));
        dosTipos << codigo;
        const Detalhamento d = detalhamento(tipo);
        for (const Coluna& c : d.colunas) {
            auto it = std::find_if(colunas.begin(), colunas.end(), [&](const Coluna& x) { return x.nome == c.nome; });
            if (it == colunas.end())
                colunas << c;
            else if (it->expressao != c.expressao)
                it->expressao = QStringLiteral("(case when c.evtce = %1 then %2 else %3 end)")
                                    .arg(codigo, c.expressao, it->expressao);
        }
        if (d.juncoes.isEmpty())
            continue;
        auto j = std::find_if(juncoes.begin(), juncoes.end(), [&](const auto& x) { return x.first == d.juncoes; });
        if (j == juncoes.end())
            juncoes.append({d.juncoes, {codigo}});
        else
            j->second << codigo;
    }
    QStringList selecao;
    for (const Coluna& c : colunas)
        selecao << c.expressao + QStringLiteral(" as ") + c.nome;
    QString juncoesDoMes;
    for (const auto& [texto, codigos] : juncoes)
        juncoesDoMes += QString(texto).replace(
            QStringLiteral("%1"), QStringLiteral("c.evtce in (%1)").arg(codigos.join(QStringLiteral(", "))));
    return QStringLiteral(R"(
        select %1
          from condia_tce c
          join tabempresa e on e.empresa = c.ug%2
         where c.ug = :entidade and %3%4)")
        .arg(selecao.join(QStringLiteral(",\n               ")), juncoesDoMes, sqlNoMes(QStringLiteral("c.datae")),
             soDosTipos ? QStringLiteral(" and c.evtce in (%1)").arg(dosTipos.join(QStringLiteral(", "))) : QString());
}

// ---- Ordering as the database orders ---------------------------------------------------------

// Two rows' values of a column, as the database orders and groups them.
int compararCelula(const ConjuntoDados& cds, int coluna, int a, int b)
{
    return compararValores(Campo(&cds, coluna, a), Campo(&cds, coluna, b));
}

// ---- The court's chart ---------------------------------------------------------------------------

// The accounts of the court's chart and their financial indicator, read once: a few thousand rows,
// where a lookup in the database for each of the month's rows cost twice the reading of the rows.
class PlanoDoTribunal {
public:
    explicit PlanoDoTribunal(TDMArqs& a)
    {
        ConjuntoDados plano;
        a.Abrir(plano, QStringLiteral("select balco, identificador_sup_finan from conpla_tce"));
        for (const Linha l : plano)
            m_contas.insert(semBrancosAoFim(*l[0].vista()).toString(),
                            l[1].isNull() ? std::nullopt : std::optional(l[1].texto()));
    }

    // Whether the chart has the account (compared as the database compares texts: blanks at the
    // end do not count); its indicator, null when it has none.
    bool tem(QStringView balco) const { return m_contas.contains(chave(balco)); }
    std::optional<QStringView> indicador(QStringView balco) const
    {
        const auto i = m_contas.constFind(chave(balco));
        if (i == m_contas.cend() || !i->has_value())
            return std::nullopt;
        return QStringView(**i);
    }

private:
    static QStringView semBrancosAoFim(QStringView t)
    {
        while (!t.isEmpty() && t.back() == u' ')
            t.chop(1);
        return t;
    }
    static QString chave(QStringView balco)
    {
        const QStringView t = semBrancosAoFim(balco);
        return QString::fromRawData(reinterpret_cast<const QChar*>(t.utf16()), t.size());
    }
    QHash<QString, std::optional<QString>> m_contas;
};

// The financial indicator of a detail: "1" financial, "2" permanent, for balance-sheet accounts
// (classes 1 and 2) only, the movement's own winning over its account's; "0" for other accounts;
// none for a balance-sheet account without a known indicator. As a character, 0 for none.
char16_t indicadorDe(const Campo& balco, const Campo& isfMovimento, const PlanoDoTribunal& plano)
{
    const QStringView conta = balco.isNull() ? QStringView() : *balco.vista();
    if (balco.isNull() || conta.isEmpty() || (conta.front() != u'1' && conta.front() != u'2'))
        return u'0';
    const std::optional<QStringView> isf = isfMovimento.isNull() ? plano.indicador(conta) : isfMovimento.vista();
    if (isf && *isf == u"F")
        return u'1';
    if (isf && *isf == u"P")
        return u'2';
    return 0;
}

// ---- Record 11 ---------------------------------------------------------------------------------

// The key that ties a detail to the document the court knows from the other files. Its parts are
// formatted one by one; the record then keeps only their digits.
QString chaveMirva(int tipo, const Linha& d)
{
    using enum TipoCampo;
    QString k;
    auto parte = [&](TipoCampo t, QStringView valor, int largura) { TDMArqs::acrescentar(k, t, valor, largura); };
    auto campo = [&](TipoCampo t, const char* coluna, int largura) {
        const Campo c = d[coluna];
        if (const auto v = c.vista())
            parte(t, *v, largura);
        else
            parte(t, c.texto(), largura);
    };
    auto n = [&](const char* coluna, int largura) { campo(N, coluna, largura); };
    auto s = [&](const char* coluna, int largura) { campo(S, coluna, largura); };
    auto data = [&](const char* coluna) { campo(DSBarra, coluna, 8); };
    auto daDotacao = [&] {
        n("cdprograma", 4);
        n("codorgao", 2);
        n("codunidade", 2);
        n("cdfuncao", 2);
        n("cdsubfuncao", 3);
        n("cdprojativ", 4);
    };
    auto doEmpenho = [&] {
        daDotacao();
        n("cdcatec", 8);
        n("ndoc", 6);
    };
    // A liquidation's original allocation is blank, so it leaves no digit in the key; a payment's
    // is zeros, which stay.
    auto daLiquidacao = [&] {
        daDotacao();
        n("cdcatec", 8);
        parte(S, {}, 21);
        n("ndoc", 6);
        data("dtref");
        n("numliq", 6);
        data("data_xml");
    };
    auto daExtra = [&] {
        n("codorgao", 2);
        n("codunidade", 2);
        n("ndoc_tipo", 1);
        n("tipolancamento", 2);
        n("subtipo", 3);
        n("desdobrasubtipo", 3);
        n("nrextra", 6);
    };
    auto doPagamento = [&] {
        daDotacao();
        n("cdcatec", 8);
        parte(N, u"0", 21);
        n("ndoc", 6);
        n("ordpgseq", 6);
    };
    auto umaVez = [&] { parte(N, u"001", 3); };
    switch (tipo) {
    case 1:
    case 2:
        n("codorgao", 2);
        n("codunidade", 2);
        n("codre", 9);
        break;
    case 3: daDotacao(); break;
    case 4: doEmpenho(); break;
    case 5:
        doEmpenho();
        data("datae");
        umaVez();
        break;
    case 6: daLiquidacao(); break;
    case 7:
        daLiquidacao();
        n("numliqa", 6);
        data("datae");
        break;
    case 8: daExtra(); break;
    case 9:
        daExtra();
        data("datae");
        break;
    case 10: doPagamento(); break;
    case 11:
        doPagamento();
        data("datae");
        umaVez();
        break;
    case 12:
        n("codorgao", 2);
        parte(N, u"0", 21);
        n("cdprograma", 4);
        n("codunidade", 2);
        n("cdfuncao", 2);
        n("cdsubfuncao", 3);
        n("cdprojativ", 4);
        n("cdcatec", 8);
        n("ndoc", 6);
        data("data_xml");
        s("nomecredor", 50);
        break;
    case 13:
        n("codorgao", 2);
        n("codunidade", 2);
        n("contrato", 20);
        n("ano_contrato", 4);
        parte(N, u"1", 1);
        break;
    case 14:
        n("codorgao", 2);
        n("codunidade", 2);
        n("banco", 3);
        n("agencia", 4);
        n("conta_xml", 12);
        s("dvconta_xml", 1);
        n("conta_tipo", 2);
        break;
    case 15:
        n("codorgao", 2);
        n("codunidadeorigem", 2);
        n("bancoorigem", 3);
        n("agenciaorigem", 4);
        n("contaorigem", 12);
        s("dvcontaorigem", 1);
        n("contatipoorigem", 2);
        parte(N, codFonteRecurso(d), 6);
        n("codunidadedestino", 2);
        n("bancodestino", 3);
        n("agenciadestino", 4);
        n("contadestino", 12);
        s("dvcontadestino", 1);
        n("contatipodestino", 2);
        break;
    default: break;
    }
    return k;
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
void verificarDetalhe(TDMArqs& a, int tipo, const Linha& d, const std::vector<int>& obrigatorias)
{
    for (int coluna : obrigatorias) {
        const Campo c = d[coluna];
        const auto v = c.vista();
        if (!(v ? *v : QStringView(c.texto())).trimmed().isEmpty())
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

namespace {

// Where the columns of the month's rows are, found once, and what the court's chart says of each
// row's account.
struct ColunasDoMes {
    ColunasDoMes(const ConjuntoDados& c, const QList<int>& tipos, const PlanoDoTribunal& plano)
        : id(c.coluna("id"))
        , numControle(c.coluna("numcontrole"))
        , datae(c.coluna("datae"))
        , ie(c.coluna("ie"))
        , discri(c.coluna("discri"))
        , tipoArquivo(c.coluna("tipoarquivomirva"))
        , evento(c.coluna("evento"))
        , grupo(c.coluna("grupo"))
        , chave(c.coluna("chave"))
        , balco(c.coluna("balco"))
        , isf(c.coluna("isf"))
        , debito(c.coluna("debit"))
        , credito(c.coluna("credi"))
    {
        // A type's details are told apart, in the order they are written in, by the entry group,
        // the type's document columns, the account and its indicator, and the history code.
        for (int tipo : QList<int>{0} + tipos) {
            std::vector<int>& d = detalhe[tipo];
            d.push_back(grupo);
            for (const Coluna& coluna : detalhamento(tipo).colunas)
                d.push_back(c.coluna(coluna.nome));
            d.insert(d.end(), {balco, kIndicador, chave});
            for (const QString& coluna : colunasObrigatorias(tipo))
                obrigatorias[tipo].push_back(c.coluna(coluna));
        }
        noPlano.reserve(c.quantidade());
        indicador.reserve(c.quantidade());
        for (int i = 0; i < c.quantidade(); ++i) {
            const Campo conta(&c, balco, i);
            noPlano.push_back(!conta.isNull() && plano.tem(*conta.vista()));
            indicador.push_back(indicadorDe(conta, Campo(&c, isf, i), plano));
        }
    }
    // In a detail's key, the row's financial indicator.
    static constexpr int kIndicador = -1;
    int id, numControle, datae, ie, discri, tipoArquivo, evento, grupo, chave, balco, isf, debito, credito;
    std::vector<bool> noPlano;       // by row: the court's chart has its account
    std::vector<char16_t> indicador; // by row: its financial indicator (indicadorDe)
    QString indicadorTexto(int linha) const { return indicador[linha] ? QString(QChar(indicador[linha])) : QString(); }
    std::vector<int> detalhe[16];
    std::vector<int> obrigatorias[16]; // the columns `colunasObrigatorias` names, by type
};

// Two rows in the order of a type's details (`colunas`, the type's key); rows that compare equal
// make one detail.
int compararLinhas(const ConjuntoDados& cds, const ColunasDoMes& cf, const std::vector<int>& colunas, int a, int b)
{
    for (int c : colunas) {
        const int r = c == ColunasDoMes::kIndicador ? comparar(cf.indicador[a], cf.indicador[b]) // none first
                                                    : compararCelula(cds, c, a, b);
        if (r != 0)
            return r;
    }
    return 0;
}

// A control number; the rows without one make an entry of their own, first.
constexpr qint64 kSemNumero = std::numeric_limits<qint64>::min();

qint64 numeroDe(const Campo& c)
{
    return c.isNull() ? kSemNumero : c.inteiro();
}

// The entry kind class: 1 for kinds 0 and 1, 2 below 30, 3 from 30; none for no or a negative kind.
int classeDe(const Campo& ie)
{
    if (ie.isNull() || ie.inteiro() < 0)
        return 0;
    const qint64 k = ie.inteiro();
    return k <= 1 ? 1 : (k < 30 ? 2 : 3);
}

// A court file type of an entry: its first event and group place it among the entry's types.
struct TipoDoLancamento {
    QString tipo;
    int numero = 0;       // numeroTipo(tipo)
    int linhaEvento = -1; // the row with the least event, if any has one
    std::optional<qint64> grupo;
    // The type's rows of the entry that its details are made of, in the order of the dataset
    // they come from (the month's rows, or the rows of the types read with their joins).
    std::vector<int> linhas;
};

struct Lancamento {
    int primeira = -1; // the month's row of the least id
    qint64 menorId = 0;
    std::optional<std::pair<qint64, QString>> primeiraDeFora; // the least id dated outside the month
    std::vector<TipoDoLancamento> tipos;
};

struct Cabecalho {
    qint64 numero;
    qint64 dia;
    int classe;
    int linha;
    auto chave() const { return std::tuple{numero, dia, classe}; }
};

// One detail of a type: its rows' sums by side, each written only above zero.
struct Detalhe {
    int linha;
    std::optional<Decimal> debito, credito;
};

void somar(std::optional<Decimal>& soma, const Campo& valor)
{
    if (!valor.isNull())
        soma = soma ? *soma + valor.decimal() : valor.decimal();
}

bool positivo(const std::optional<Decimal>& soma)
{
    return soma && Decimal{} < *soma;
}

// The entries' rows of the same control numbers dated outside the month: one of them may be the
// first row of its entry, whose text is the entry's history. The numbers go as ranges of
// consecutive numbers, a few dozen a statement.
void historicosDeFora(TDMArqs& a, std::map<qint64, Lancamento>& lancamentos, const std::set<qint64>& numeros)
{
    std::vector<std::pair<qint64, qint64>> faixas;
    for (qint64 n : numeros) {
        if (!faixas.empty() && faixas.back().second + 1 == n)
            faixas.back().second = n;
        else
            faixas.emplace_back(n, n);
    }
    constexpr std::size_t kFaixasPorComando = 40;
    for (std::size_t inicio = 0; inicio < faixas.size(); inicio += kFaixasPorComando) {
        const std::size_t fim = std::min(faixas.size(), inicio + kFaixasPorComando);
        QStringList condicoes;
        Parametros parametros;
        for (std::size_t i = inicio; i < fim; ++i) {
            const QString de = QStringLiteral("de%1").arg(i - inicio), ate = QStringLiteral("ate%1").arg(i - inicio);
            condicoes << QStringLiteral("x.seq_sagres between :%1 and :%2").arg(de, ate);
            parametros.insert(de, faixas[i].first);
            parametros.insert(ate, faixas[i].second);
        }
        // "+ 0" keeps the date index out: through it the engine would read the whole year
        // outside the month for each range instead of the few rows of these numbers.
        ConjuntoDados fora;
        a.Abrir(fora,
                QStringLiteral(R"(
        select x.seq_sagres, x.id, x.discri
          from condia_tce x
         where x.ug = :entidade and (%1)
           and (x.datae + 0 < :inicioMes or x.datae + 0 > :fimMes or x.datae is null))")
                    .arg(condicoes.join(QStringLiteral(" or "))),
                parametros);
        for (const Linha l : fora) {
            auto& primeira = lancamentos.at(l[0].inteiro()).primeiraDeFora;
            if (!primeira || l[1].inteiro() < primeira->first)
                primeira = std::pair{l[1].inteiro(), l[2].texto()};
        }
    }
}

} // namespace

void LNC(TDMArqs& a, const ContextoGeracao& ctx)
{
    ConjuntoDados linhas;
    a.SQL(linhas, sqlDoMes(tiposDoMes(false), false));
    const PlanoDoTribunal plano(a);
    const ColunasDoMes col(linhas, tiposDoMes(false), plano);
    ConjuntoDados documentos;
    a.Abrir(documentos, sqlDoMes(tiposDoMes(true), true));
    const ColunasDoMes colDocumentos(documentos, tiposDoMes(true), plano);
    // The entity's kind is the same on all its rows: worked out once from its name, not per row.
    ConjuntoDados entidade;
    a.Abrir(entidade, QStringLiteral("select %1 as tipounidade from tabempresa e where e.empresa = :entidade")
                          .arg(sqlTipoEntidadeTCE(QStringLiteral("e"))));
    const QString tipoUnidade = entidade.vazio() ? QString() : entidade.primeira()["tipounidade"].texto();
    const bool dezembro = ctx.mes() == u"12";
    bool juncoes[16]{};
    for (int tipo : tiposDoMes(true))
        juncoes[tipo] = true;
    // Entries of kind 30 and above close the exercise: only December reports them.
    auto doMes = [dezembro](const Campo& ie) {
        return dezembro || !(ie.isNull() || ie.inteiro() < 0 || ie.inteiro() >= 30);
    };

    // One walk over the month's rows: the entries with the row of their least id, the distinct
    // headers, and each entry's file types among its rows of accounts the court's chart has.
    std::map<qint64, Lancamento> lancamentos;
    std::set<std::tuple<qint64, qint64, int>> vistos;
    std::vector<Cabecalho> cabecalhos;
    for (int i = 0; i < linhas.quantidade(); ++i) {
        const Linha l = linhas.linha(i);
        const qint64 numero = numeroDe(l[col.numControle]);
        Lancamento& lancamento = lancamentos[numero];
        const qint64 id = l[col.id].inteiro();
        if (lancamento.primeira < 0 || id < lancamento.menorId) {
            lancamento.primeira = i;
            lancamento.menorId = id;
        }
        const Campo ie = l[col.ie];
        if (!doMes(ie))
            continue;
        const Cabecalho cabecalho{numero, l[col.datae].data().toJulianDay(), classeDe(ie), i};
        if (vistos.insert(cabecalho.chave()).second)
            cabecalhos.push_back(cabecalho);
        if (!col.noPlano[i])
            continue;
        const QString tipo = l[col.tipoArquivo].texto();
        auto t = std::find_if(lancamento.tipos.begin(), lancamento.tipos.end(),
                              [&](const TipoDoLancamento& x) { return x.tipo == tipo; });
        if (t == lancamento.tipos.end())
            t = lancamento.tipos.insert(t, TipoDoLancamento{tipo, numeroTipo(tipo), -1, std::nullopt, {}});
        if (!juncoes[t->numero])
            t->linhas.push_back(i);
        if (!l[col.evento].isNull() &&
            (t->linhaEvento < 0 || compararCelula(linhas, col.evento, i, t->linhaEvento) < 0))
            t->linhaEvento = i;
        if (!l[col.grupo].isNull() && (!t->grupo || l[col.grupo].inteiro() < *t->grupo))
            t->grupo = l[col.grupo].inteiro();
    }
    // The rows of the types read with their joins go to their entries' types in one walk too.
    for (int i = 0; i < documentos.quantidade(); ++i) {
        const Linha d = documentos.linha(i);
        if (!colDocumentos.noPlano[i] || !doMes(d[colDocumentos.ie]))
            continue;
        const auto lancamento = lancamentos.find(numeroDe(d[colDocumentos.numControle]));
        if (lancamento == lancamentos.end())
            continue;
        const QString tipo = d[colDocumentos.tipoArquivo].texto();
        auto& tipos = lancamento->second.tipos;
        const auto t =
            std::find_if(tipos.begin(), tipos.end(), [&](const TipoDoLancamento& x) { return x.tipo == tipo; });
        if (t != tipos.end() && juncoes[t->numero])
            t->linhas.push_back(i);
    }

    // Headers by control number; one number of more than one date or class (which its numbering
    // never gives) writes a header for each, by date and class.
    std::sort(cabecalhos.begin(), cabecalhos.end(),
              [](const Cabecalho& x, const Cabecalho& y) { return x.chave() < y.chave(); });

    std::set<qint64> numeros;
    for (const Cabecalho& h : cabecalhos)
        if (h.numero != kSemNumero)
            numeros.insert(h.numero);
    historicosDeFora(a, lancamentos, numeros);

    for (const Cabecalho& h : cabecalhos) {
        const Linha l(&linhas, h.linha);
        Lancamento& lancamento = lancamentos.at(h.numero);
        // The history is the text of the entry's first row, in whatever month that row falls.
        ValorCampo historico;
        if (h.numero != kSemNumero) {
            historico = lancamento.primeiraDeFora && lancamento.primeiraDeFora->first < lancamento.menorId
                            ? ValorCampo(lancamento.primeiraDeFora->second)
                            : ValorCampo(Linha(&linhas, lancamento.primeira)[col.discri]);
        }
        const QDate data = l[col.datae].data();
        const QString dataTexto = l[col.datae].texto();
        a.gravar(u"10", {tipoUnidade, l[col.numControle], QString::number(data.month()), dataTexto,
                         h.classe == 0 ? QString() : QString::number(h.classe), dataTexto, historico});

        // The entry's file types in the order of their first event, then of their first group.
        std::sort(lancamento.tipos.begin(), lancamento.tipos.end(),
                  [&](const TipoDoLancamento& x, const TipoDoLancamento& y) {
                      const int e = x.linhaEvento < 0 || y.linhaEvento < 0
                                        ? comparar(x.linhaEvento >= 0, y.linhaEvento >= 0)
                                        : compararCelula(linhas, col.evento, x.linhaEvento, y.linhaEvento);
                      if (e != 0)
                          return e < 0;
                      if (x.grupo != y.grupo)
                          return x.grupo < y.grupo; // no group first
                      return compararTexto(x.tipo, y.tipo) < 0;
                  });
        for (TipoDoLancamento& t : lancamento.tipos) {
            const int tipo = t.numero;
            const ConjuntoDados& fonte = juncoes[tipo] ? documentos : linhas;
            const ColunasDoMes& cf = juncoes[tipo] ? colDocumentos : col;
            const std::vector<int>& chave = cf.detalhe[tipo];
            // The type's rows of the entry, in the order of their details; rows that compare
            // equal make one detail. Sorted in place: another header of the same number (one
            // per date or class) sorts them again to the same order.
            std::vector<int>& doTipo = t.linhas;
            std::stable_sort(doTipo.begin(), doTipo.end(),
                             [&](int x, int y) { return compararLinhas(fonte, cf, chave, x, y) < 0; });
            std::vector<Detalhe> detalhes;
            for (int r : doTipo) {
                if (detalhes.empty() || compararLinhas(fonte, cf, chave, detalhes.back().linha, r) != 0)
                    detalhes.push_back({r, {}, {}});
                somar(detalhes.back().debito, Campo(&fonte, cf.debito, r));
                somar(detalhes.back().credito, Campo(&fonte, cf.credito, r));
            }
            // Within each entry group the debits, then the credits.
            for (std::size_t g = 0; g < detalhes.size();) {
                std::size_t fimGrupo = g;
                while (fimGrupo < detalhes.size() &&
                       compararCelula(fonte, cf.grupo, detalhes[g].linha, detalhes[fimGrupo].linha) == 0)
                    ++fimGrupo;
                for (const auto& [natureza, soma] :
                     {std::pair{"D", &Detalhe::debito}, std::pair{"C", &Detalhe::credito}}) {
                    for (std::size_t k = g; k < fimGrupo; ++k) {
                        const std::optional<Decimal>& valor = detalhes[k].*soma;
                        if (!positivo(valor))
                            continue;
                        const Linha d(&fonte, detalhes[k].linha);
                        verificarDetalhe(a, tipo, d, cf.obrigatorias[tipo]);
                        a.gravar(u"11",
                                 {tipoUnidade, d[cf.numControle], d[cf.balco], cf.indicadorTexto(detalhes[k].linha),
                                  natureza, valor->texto(), d[cf.tipoArquivo], chaveMirva(tipo, d)});
                    }
                }
                g = fimGrupo;
            }
        }
    }
}
