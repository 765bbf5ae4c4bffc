#include "empenhos.h"

#include "credor.h"
#include "fonte_recurso.h"
#include "funcoes.h"
#include "licitacao.h"
#include "responsavel_mes.h"
#include "tdmarqs.h"

#include <QDate>

namespace {

// The budget classification and number that open every record of both files.
const char* const kColunasClassificacao =
    R"(p.pkemp, d.programa, e.codaudesp as codorgao, u.codaudesp as codunidade,
               d.funcao, d.subfuncao, d.projativ, p.categoria, p.grupo, p.modalidade, p.elemento, p.desdobro, p.nempg)";

const char* const kColunasCredor = "f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf";

const char* const kTiposEmpenho = "('OR', 'GL', 'ES', 'AD')";

QString elementoDespesa(const Linha& l)
{
    return l["categoria"].texto() + l["grupo"].texto() + l["modalidade"].texto() + l["elemento"].texto() +
           l["desdobro"].texto();
}

Registro classificacao(const char* tipoRegistro, const Linha& l)
{
    return Registro()
        .N(QString::fromLatin1(tipoRegistro), 2)
        .N(l["programa"], 4)
        .N(l["codorgao"], 2)
        .N(l["codunidade"], 2)
        .N(l["funcao"], 2)
        .N(l["subfuncao"], 3)
        .N(l["projativ"], 4)
        .N(elementoDespesa(l), 8)
        .N(l["nempg"], 6);
}

// The rows of the month of the run's entities, on budget expenditure lines. `p` is the row of
// `despes`; the caller adds what else it joins, then the condition.
QString juncoesDespesa()
{
    return QStringLiteral(R"(
          from despes p
          join desdis d on d.ficha = p.ficha
          join tabempresa e on e.empresa = d.empresa
          join tabunidade u on u.codlo = d.codlo)");
}

QString condicaoDoMes(const TDMArqs& a, const QString& mes)
{
    return QStringLiteral("d.extra = 'N' and d.empresa in (%1) and extract(month from p.datae) = %2")
        .arg(a.TodasEntidades, QString::number(mes.toInt()));
}

// ---- EMP

// The commitments of the month, of the types the court takes, with their creditor.
QString selecaoEMP(const TDMArqs& a, const QString& mes, const QString& outrasJuncoes)
{
    return juncoesDespesa() + QStringLiteral(R"(
          join desfor f on f.codif = p.codif)") +
           outrasJuncoes +
           QStringLiteral(R"(
         where %1 and p.tpem in %2 and p.vadem > 0)")
               .arg(condicaoDoMes(a, mes), QLatin1StringView(kTiposEmpenho));
}

// A number the court reads as zero: "0", "000000", or nothing at all.
bool zerado(const QString& numero)
{
    for (const QChar c : numero)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

bool dispensaOuInexigibilidade(const QString& licit)
{
    return licit.contains(u"INEXIG") || licit.contains(u"DISPENSA");
}

struct ProcessoLicitatorio {
    QString numero;
    QString ano;
};

ProcessoLicitatorio processoLicitatorio(const Linha& l, const QString& licit)
{
    const QString proclic = l["proclic"].texto();
    if (!proclic.isEmpty() && proclic[0] != u' ')
        return {proclic.left(6), QStringLiteral("20") + proclic.mid(7, 2)};
    if (dispensaOuInexigibilidade(licit)) {
        const QDate data = l["datae"].data();
        return {l["proc"].texto(), data.isValid() ? QString::number(data.year()) : QString()};
    }
    return {QStringLiteral("0"), QStringLiteral("0")};
}

QString fundamentoLegal(const Linha& l, const QString& licit)
{
    const QString tipoFundamento = l["tipo_fundmt"].texto();
    if (dispensaOuInexigibilidade(licit) && !Empty(tipoFundamento))
        return tipoFundamento;
    const QString doInciso = CodigoFundamentoInciso(l["licit_processo"].texto(), l["artigo_inciso"].texto());
    return doInciso.isEmpty() ? QStringLiteral("0") : doInciso;
}

QString assunto(const Linha& l, const QString& licit)
{
    const QString doContrato = l["assunto"].texto();
    if (licit.contains(u"OUTRO") || Empty(doContrato))
        return QStringLiteral("99");
    return doContrato;
}

QString tipoEmpenho(const Linha& l)
{
    const QString elemento = l["elemento"].texto();
    return elemento == u"21" || elemento == u"22" || elemento == u"71" ? QStringLiteral("2") : QStringLiteral("1");
}

// A resource group the court accepts; a blank or non-numeric one is not.
bool grupoDeFonteValido(const QString& vingrupo)
{
    bool ok = false;
    const int grupo = vingrupo.trimmed().toInt(&ok);
    return ok && verifica_vingrupo(grupo);
}

void logEMP(TDMArqs& a, const char* codigo, const QString& descricao, const QString& problema, const QString& solucao)
{
    a.Log(QString::fromLatin1(codigo), descricao, QStringLiteral("E"), a.Arq, problema, solucao, a.Seq);
}

// ---- ANL

QString selecaoANL(const TDMArqs& a, const QString& mes, const QString& outrasJuncoes)
{
    return juncoesDespesa() + QStringLiteral(R"(
          join despes a on a.pkemp = p.pkempa)") +
           outrasJuncoes +
           QStringLiteral(R"(
         where %1 and p.vadem < 0 and a.tpem in %2)")
               .arg(condicaoDoMes(a, mes), QLatin1StringView(kTiposEmpenho));
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteEMP()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("EMP"), 979, {
        {QStringLiteral("10"), {
            {"tipoRegistro",        N,          2},
            {"CodPrograma",         N,          4},
            {"codOrgao",            N,          2},
            {"codUnidade",          N,          2},
            {"codFuncao",           N,          2},
            {"codSubFuncao",        N,          3},
            {"nroProjativ",         N,          4},
            {"ElementoDespesa",     N,          8},
            {"nroEmpenho",          N,          6},
            {"ModalidadeLicitacao", N,          2},
            {"FundamentoLegal",     N,          2},
            {"TextoFundamento1",    S,        213},
            {"TextoFundamento2",    S,        282},
            {"nroProcLicit",        N,          8},
            {"anoProcLicit",        N,          4},
            {"nroProcAdm",          N,         20},
            {"nroContratoSeq",      N,          3},
            {"Assunto",             N,          2},
            {"TpEmpenho",           N,          2},
            {"DtEmpenho",           DSBarra,    8},
            {"VlBruto",             V,         13},
            {"NomeCredor",          S,         50},
            {"TipoCredor",          N,          1},
            {"CPFCNPJ",             N,         14},
            {"Especificacao",       S,        255},
            {"CPFRESPEempenho",     N,         11},
            {"NOMERESPempenho",     S,         50},
            {"Seq",                 N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"codOrgao",        N,          2},
            {"codUnidade",      N,          2},
            {"codFuncao",       N,          2},
            {"codSubFuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          8},
            {"nroEmpenho",      N,          6},
            {"codFonteRecurso", N,          6},
            {"VlrEmp",          V,         13},
            {"filler",          S,        921},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"codOrgao",        N,          2},
            {"codUnidade",      N,          2},
            {"codFuncao",       N,          2},
            {"codSubFuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          8},
            {"nroEmpenho",      N,          6},
            {"CodUniObra",      N,          2},
            {"codobra",         N,          4},
            {"anoobra",         N,          4},
            {"vlrempenho",      V,         13},
            {"filler",          S,        917},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

// clang-format off
const LeiauteArquivo& leiauteANL()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("ANL"), 349, {
        {QStringLiteral("10"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"codOrgao",        N,          2},
            {"codUnidade",      N,          2},
            {"codFuncao",       N,          2},
            {"codSubFuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          8},
            {"nroEmpenho",      N,          6},
            {"dtAnulacao",      DSBarra,    8},
            {"NrAnulacao",      N,          3},
            {"DataEmpenho",     DSBarra,    8},
            {"VlrOriginal",     V,         13},
            {"VlrAnulacao",     V,         13},
            {"NomeCredor",      S,         50},
            {"TipoCredor",      N,          1},
            {"CPFCNPJ",         N,         14},
            {"Especificacao",   S,        200},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"codOrgao",        N,          2},
            {"codUnidade",      N,          2},
            {"codFuncao",       N,          2},
            {"codSubFuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          8},
            {"nroEmpenho",      N,          6},
            {"dtAnulacao",      DSBarra,    8},
            {"NrAnulacao",      N,          3},
            {"codFonteRecurso", N,          6},
            {"vlEmpFonte",      V,         13},
            {"vlAnulacaoFonte", V,         13},
            {"filler",          S,        267},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("12"), {
            {"tipoRegistro",    N,          2},
            {"CodPrograma",     N,          4},
            {"codOrgao",        N,          2},
            {"codUnidade",      N,          2},
            {"codFuncao",       N,          2},
            {"codSubFuncao",    N,          3},
            {"nroProjativ",     N,          4},
            {"ElementoDespesa", N,          8},
            {"nroEmpenho",      N,          6},
            {"dtAnulacao",      DSBarra,    8},
            {"NrAnulacao",      N,          3},
            {"CodUnidadeObra",  N,          2},
            {"CodObra",         N,          4},
            {"AnoObra",         N,          4},
            {"vlAnulacaoObra",  V,         13},
            {"filler",          S,        276},
            {"Seq",             N,          6},
        }},
        {QStringLiteral("13"), {
            {"tipoRegistro",       N,          2},
            {"CodPrograma",        N,          4},
            {"codOrgao",           N,          2},
            {"codUnidade",         N,          2},
            {"codFuncao",          N,          2},
            {"codSubFuncao",       N,          3},
            {"nroProjativ",        N,          4},
            {"ElementoDespesa",    N,          8},
            {"nroEmpenho",         N,          6},
            {"dtAnulacao",         DSBarra,    8},
            {"NrAnulacao",         N,          3},
            {"CodUnidadeContrato", N,          2},
            {"NroContrato",        N,         20},
            {"AnoContrato",        N,          4},
            {"TipoAjuste",         N,          1},
            {"vlAnulacaoContrato", V,         13},
            {"filler",             S,        259},
            {"Seq",                N,          6},
        }},
    }};
    return l;
}
// clang-format on

void EMP(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString& mes = ctx.mes();
    const QString responsavel =
        sqlJuncaoResponsavelDoMes(FuncaoResponsavel::Empenho, {mes, a.Exerc}, QStringLiteral("d.empresa"));
    a.SQL(QStringLiteral(R"(
        select %1, p.datae, p.vadem, p.licit, p.tipo_fundmt, p.proclic, p.proc, p.produ,
               c.seqtce, c.assunto, cl.licit as licit_processo, cl.artigo_inciso, %2,
               rm.cpf as cpfresp, rm.nome as nomeresp
        %3
         order by e.codaudesp, u.codaudesp, p.nempg, p.pkemp)")
              .arg(QString::fromUtf8(kColunasClassificacao), QString::fromUtf8(kColunasCredor),
                   selecaoEMP(a, mes, QStringLiteral(R"(
          left join contratos c on c.codigo = p.contrato
          left join cadlicitacao li on li.nlicitacao = p.numlic
          left join cadlic cl on cl.numlic = li.numlic
          )") + responsavel)));
    a.Abrir(
        a.CdsSql2,
        QStringLiteral("select p.pkemp, d.fongrupo, d.foncodigo, p.vingrupo, p.vadem %1").arg(selecaoEMP(a, mes, {})));
    a.Abrir(a.CdsSql3,
            QStringLiteral("select p.pkemp, uo.codaudesp as coduniobra, p.codobra, o.ano as anoobra, p.vadem %1")
                .arg(selecaoEMP(a, mes, QStringLiteral(R"(
          join cadobra o on o.numero = p.codobra
          join tabunidade uo on uo.codlo = o.codlo)"))));

    for (const Linha l : a.CdsSql) {
        const QString nroEmpenho = l["nempg"].texto();
        const QString licit = l["licit"].texto();
        const QString modalidade = ModalidadeLicitacao(licit);
        const bool dispensaInexig = modalidade == u"10" || modalidade == u"11";
        const QString fundamento = fundamentoLegal(l, licit);
        const QString texto = dispensaInexig ? TextoFundamentoLegal(fundamento) : QString();
        const ProcessoLicitatorio processo = processoLicitatorio(l, licit);

        if (modalidade.isEmpty())
            logEMP(a, "M.EMP.0001", QStringLiteral("Modalidade de Licitação Inválida"),
                   QStringLiteral("Campo \"Modalidade de Licitação\" não pode ser vazio"),
                   QStringLiteral(
                       "Entre no Módulo Contas > Despesa > 1 - Empenho e informe a Modalidade para o Empenho ") +
                       nroEmpenho);
        // A missing number is written as zeros just as a "0" is, and is as much a fault.
        if (modalidade == u"11" && zerado(processo.numero))
            logEMP(a, "M.EMP.0002", QStringLiteral("Número do Processo Licitatóro Inválido"),
                   QStringLiteral("O número do Processo Licitatório deve ser informado quando a modalidade "
                                  "for inexigibilidade"),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Processo "
                                  "Licitatório para o Empenho ") +
                       nroEmpenho);
        if (dispensaInexig && zerado(fundamento))
            logEMP(a, "M.EMP.0003", QStringLiteral("Fundamento Legal Inválido"),
                   QStringLiteral(
                       "O Fundamento Legal deve ser informado quando a modalidade for Dispensa/Inexigibilidade"),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o Fundamento Legal "
                                  "para o Empenho ") +
                       nroEmpenho);

        const QString proc = l["proc"].texto();
        a.GravaLinha(classificacao("10", l)
                         .N(modalidade, 2)
                         .N(fundamento, 2)
                         .S(texto, 213)
                         .S(texto, 282)
                         .N(processo.numero, 8)
                         .N(processo.ano, 4)
                         .N(Empty(proc) ? l["proclic"].texto() : proc, 20)
                         .N(l["seqtce"], 3)
                         .N(assunto(l, licit), 2)
                         .N(tipoEmpenho(l), 2)
                         .DSBarra(l["datae"])
                         .V(l["vadem"], 13)
                         .S(l["nome"], 50)
                         .N(TipoCredor(l["estrangeiro"], l["codtip"]), 1)
                         .N(DocumentoCredor(l["estrangeiro"], l["estrangeiro_doc"], l["insmf"]), 14)
                         .S(l["produ"], 255)
                         .N(l["cpfresp"], 11)
                         .S(l["nomeresp"], 50)
                         .N(a.Seq, 6));

        a.CdsSql2.filtrar({"pkemp"}, {l["pkemp"]});
        for (const Linha f : a.CdsSql2) {
            if (!grupoDeFonteValido(f["vingrupo"]))
                logEMP(
                    a, "M.EMP.0004",
                    QStringLiteral("Destinação da Fonte de Recurso (Grupo Código de Aplicação) Inválido"),
                    QStringLiteral("O Código da Destinação da Fonte de Recurso (Vingrupo) não existe na tabela do ZOR"),
                    QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe um Grupo do Código de "
                                   "Aplicação válido  para o Empenho ") +
                        nroEmpenho);
            a.GravaLinha(classificacao("11", l).N(codFonteRecurso(f), 6).V(f["vadem"], 13).S({}, 921).N(a.Seq, 6));
        }

        a.CdsSql3.filtrar({"pkemp"}, {l["pkemp"]});
        if (elementoDespesa(l).mid(4, 2) == u"51" && a.CdsSql3.vazio())
            logEMP(a, "M.EMP.0005", QStringLiteral("Obra Inválida"),
                   QStringLiteral("Não foi informado o código da Obra quando o Elemento de despesa é igual a 51"),
                   QStringLiteral("Entre no Módulo Contas > Despesa > 1 - Empenho e informe o n.º da Obra "
                                  "para o Empenho ") +
                       nroEmpenho);
        for (const Linha o : a.CdsSql3)
            a.GravaLinha(classificacao("12", l)
                             .N(o["coduniobra"], 2)
                             .N(o["codobra"], 4)
                             .N(o["anoobra"], 4)
                             .V(o["vadem"], 13)
                             .S({}, 917)
                             .N(a.Seq, 6));
    }
    a.CdsSql2.fechar();
    a.CdsSql3.fechar();
}

void ANL(TDMArqs& a, const ContextoGeracao& ctx)
{
    const QString& mes = ctx.mes();
    // Annulments are numbered in the order of date, court codes and commitment number; the
    // commitment key only settles the order of two annulments alike in all four.
    a.SQL(QStringLiteral(R"(
        select %1, p.datae, -p.vadem as vlranulacao, p.produ, a.datae as dataempenho, a.vadem as vlroriginal, %2
        %3
         order by p.datae, e.codaudesp, u.codaudesp, p.nempg, p.pkemp)")
              .arg(QString::fromUtf8(kColunasClassificacao), QString::fromUtf8(kColunasCredor),
                   selecaoANL(a, mes, QStringLiteral(R"(
          join desfor f on f.codif = p.codif)"))));
    a.Abrir(a.CdsSql2, QStringLiteral(R"(
        select p.pkemp, d.fongrupo, d.foncodigo, p.vingrupo, a.vadem as vlroriginal, -p.vadem as vlranulacao %1)")
                           .arg(selecaoANL(a, mes, {})));
    a.Abrir(a.CdsSql3, QStringLiteral(R"(
        select p.pkemp, uo.codaudesp as coduniobra, o.numero, o.ano, -p.vadem as vlranulacao %1)")
                           .arg(selecaoANL(a, mes, QStringLiteral(R"(
          join cadobra o on o.numero = p.codobra
          left join tabunidade uo on uo.codlo = o.codlo)"))));
    a.Abrir(a.CdsSql4, QStringLiteral(R"(
        select p.pkemp, uc.codaudesp as codunicontrato, c.contratonum, c.codigo, c.ano, -p.vadem as vlranulacao %1)")
                           .arg(selecaoANL(a, mes, QStringLiteral(R"(
          join contratos c on c.codigo = p.contrato
          left join tabunidade uc on uc.codlo = c.codloco)"))));

    QString anterior;
    int nrAnulacao = 0;
    for (const Linha l : a.CdsSql) {
        const QString dtAnulacao = l["datae"].texto();
        const QString chave =
            dtAnulacao + u'|' + l["nempg"].texto() + u'|' + l["codorgao"].texto() + u'|' + l["codunidade"].texto();
        nrAnulacao = chave == anterior ? nrAnulacao + 1 : 1;
        anterior = chave;
        // Every record of the annulment opens with its classification, date and number.
        auto anulacao = [&](const char* tipo) { return classificacao(tipo, l).DSBarra(dtAnulacao).N(nrAnulacao, 3); };

        a.GravaLinha(anulacao("10")
                         .DSBarra(l["dataempenho"])
                         .V(l["vlroriginal"], 13)
                         .V(l["vlranulacao"], 13)
                         .S(l["nome"], 50)
                         .N(TipoCredor(l["estrangeiro"], l["codtip"]), 1)
                         .N(DocumentoCredor(l["estrangeiro"], l["estrangeiro_doc"], l["insmf"]), 14)
                         .S(l["produ"], 200)
                         .N(a.Seq, 6));

        a.CdsSql2.filtrar({"pkemp"}, {l["pkemp"]});
        for (const Linha f : a.CdsSql2)
            a.GravaLinha(anulacao("11")
                             .N(codFonteRecurso(f), 6)
                             .V(f["vlroriginal"], 13)
                             .V(f["vlranulacao"], 13)
                             .S({}, 267)
                             .N(a.Seq, 6));
        a.CdsSql3.filtrar({"pkemp"}, {l["pkemp"]});
        for (const Linha o : a.CdsSql3)
            a.GravaLinha(anulacao("12")
                             .N(o["coduniobra"], 2)
                             .N(o["numero"], 4)
                             .N(o["ano"], 4)
                             .V(o["vlranulacao"], 13)
                             .S({}, 276)
                             .N(a.Seq, 6));
        a.CdsSql4.filtrar({"pkemp"}, {l["pkemp"]});
        for (const Linha c : a.CdsSql4) {
            const QString numero = c["contratonum"].texto();
            a.GravaLinha(anulacao("13")
                             .N(c["codunicontrato"], 2)
                             .N(Empty(numero) ? c["codigo"].texto().left(4) : numero, 20)
                             .N(c["ano"], 4)
                             .N(QStringLiteral("1"), 1)
                             .V(c["vlranulacao"], 13)
                             .S({}, 259)
                             .N(a.Seq, 6));
        }
    }
    a.CdsSql2.fechar();
    a.CdsSql3.fechar();
    a.CdsSql4.fechar();
}
