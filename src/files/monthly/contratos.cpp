/*
 * Writes the court's CON file for the run's entity. One selection unites the contracts that start
 * in the month with the month's amendments, and each amendment row carries its contract's columns.
 * Three detail sets (works, extensions and cancellations) are opened once and narrowed to each
 * row's contract key. Each row is checked, with every missing field logged, and then written as
 * record 10 followed by its records 11, 21 and 23. The legal basis and the procurement process are
 * worked out in steps and then turned into padded digit strings with typed-in years removed.
 */
#include "contratos.h"

#include "contrato.h"
#include "credor.h"
#include "funcoes.h"
#include "licitacao.h"
#include "selecao.h"
#include "tdmarqs.h"

#include <QStringList>

namespace {

// What a contract `c` is reported with: its entity, its unit (which the court may not know), its
// party, the procurement it came from (if any) and its first publication.
const char* const kJuncoesContrato = R"(
          join tabempresa e on e.empresa = c.empresa
          left join tabunidade u on u.codlo = c.codloco
          join desfor f on f.codif = c.codif
          left join cadlicitacao li on li.nlicitacao = c.numlic
          left join cadlic cl on cl.numlic = li.numlic
          left join (select contrato, min(dtpub) as dtpub
                       from contratos_publicacoes
                      group by contrato) pub on pub.contrato = c.codigo)";

// The columns of the contract in both branches of the record-10 selection. Its key travels with
// every row, so that its works, extensions and cancellations are found by it and by nothing the
// file writes.
QString colunasContrato()
{
    // %1 takes the SQL expression from sqlNumeroContrato() as the nrocontrato column, while record
    // 10's own number is built in CON by NumeroContrato. The contract's own publication date wins;
    // otherwise the earliest date from the grouped publications subquery is used.
    return QStringLiteral(R"(c.codigo, e.codaudesp as codorgao, u.codaudesp as codunidade, c.contratonum, c.ano,
               %1 as nrocontrato, f.nome, f.estrangeiro, f.estrangeiro_doc, f.codtip, f.insmf,
               coalesce(c.dtpubl, pub.dtpub) as dtpubl, c.modali, c.inciso, cl.licit as licit_processo,
               cl.artigo_inciso, c.proclic, c.nproli, c.seqtce, c.assunto)")
        .arg(sqlNumeroContrato());
}

// The contracts of the run's entity that start in the month, and the amendments of the month,
// each with its contract.
QString selecaoContratosEAditamentos()
{
    // Both branches must give the same columns in the same order for the union. The contract
    // branch casts a null to integer so its aditamento column has a type, and it tags itself
    // tipocontrato 1 against the amendments' 2. A contract's signing and start dates are both its
    // vigeni, and between includes both ends of the month.
    const QString contratos = QStringLiteral(R"(
        select %1, cast(null as integer) as aditamento, 1 as tipocontrato, c.vigeni as datafirmatura,
               c.vigeni as datainicio, c.vigenf as datafinal, c.objeto, c.valcon as valor
          from contratos c %2
         where c.empresa = :entidade and c.vigeni between :inicioMes and :fimMes)")
                                  .arg(colunasContrato(), QLatin1StringView(kJuncoesContrato));
    // An amendment's object is its justification unless that is null or only blanks, in which case
    // the contract's object stands. Its signing and start dates are both its dtlan, so it is
    // picked by its own date even when its contract started in an earlier month.
    const QString aditamentos = QStringLiteral(R"(
        select %1, a.codigo as aditamento, 2 as tipocontrato, a.dtlan as datafirmatura, a.dtlan as datainicio,
               a.dataencerramento as datafinal,
               case when trim(coalesce(a.justif, '')) = '' then c.objeto else a.justif end as objeto,
               a.valor as valor
          from contratosaditamento a
          join contratos c on c.codigo = a.contrato %2
         where c.empresa = :entidade and a.dtlan between :inicioMes and :fimMes)")
                                    .arg(colunasContrato(), QLatin1StringView(kJuncoesContrato));
    // Every column named in the list exists in both branches, aditamento included through the null
    // cast in the contract branch.
    return sqlUniao({contratos, aditamentos},
                    QStringLiteral("codunidade, nrocontrato, ano, tipocontrato, codigo, aditamento"));
}

// The legal basis: the contract's own inciso for an exemption or an inexigibility, even an empty
// one; else the procurement's article by the inciso table; else 0.
QString fundamentoLegal(const Linha& l, const QString& modali)
{
    // The test is isNull, not emptiness. An inciso stored as an empty string is still returned and
    // the procurement's article is not consulted; only a null inciso falls through.
    if (DispensaOuInexigibilidade(modali) && !l["inciso"].isNull())
        return l["inciso"].texto();
    const QString doInciso = CodigoFundamentoInciso(l["licit_processo"].texto(), l["artigo_inciso"].texto());
    // An empty code from CodigoFundamentoInciso becomes the text "0", so the basis is never blank.
    return doInciso.isEmpty() ? QStringLiteral("0") : doInciso;
}

// Number and year are both kept as text; a missing part is an empty string or "0".
struct ProcessoLicitatorio {
    QString numero;
    QString ano;
};

// The procurement process as the register gives it: the process "nnnnnn/yy" when there is one;
// else, for an exemption or an inexigibility, the administrative process in the contract's year;
// else none (0).
ProcessoLicitatorio processoSelecionado(const Linha& l, const QString& modali)
{
    const QString proclic = l["proclic"].texto();
    // A register value that starts with a blank counts as no process. From "000123/yy", the first
    // six characters give the number and the two after the slash at index 6, prefixed with "20",
    // give the year: "000123" and "20yy". The shape is not checked, so a shorter value gives
    // shorter or empty parts.
    if (!proclic.isEmpty() && proclic[0] != u' ')
        return {proclic.left(6), QStringLiteral("20") + proclic.mid(7, 2)};
    if (DispensaOuInexigibilidade(modali)) {
        const QString nproli = l["nproli"].texto();
        // The year is the contract's only when nproli is not null; a null administrative process
        // leaves the year empty.
        return {nproli, l["nproli"].isNull() ? QString() : l["ano"].texto()};
    }
    // Neither a register process nor an exemption or inexigibility: number and year are both the
    // text "0".
    return {QStringLiteral("0"), QStringLiteral("0")};
}

// A year the number ends with is the process's year typed into it, not part of its number.
QString semAnoAoFim(const QString& numero, QStringView ano)
{
    // Only one trailing occurrence is removed: "1232017" with "2017" gives "123", and a number
    // that is exactly "2017" becomes empty.
    return numero.endsWith(ano) ? numero.chopped(ano.size()) : numero;
}

// The process number and year the court receives. An exemption or inexigibility without a
// process number takes its administrative process, as a number without leading zeros, in the
// contract's year. Numbers are digit strings throughout: an administrative process of any length
// passes (too long a number makes the record too long, which the writer logs).
ProcessoLicitatorio processoInformado(const ProcessoLicitatorio& selecionado, bool dispensaInexig,
                                      const QString& procAdm, const QString& anoContrato)
{
    // rightJustified pads to at least 8 and 4 characters without truncating, so "123" becomes
    // "00000123" while a longer string keeps its length.
    ProcessoLicitatorio p{Peganumero(selecionado.numero).rightJustified(8, u'0'),
                          Peganumero(selecionado.ano).rightJustified(4, u'0')};
    // Only an exemption or inexigibility whose padded number NumeroZerado accepts is replaced by
    // the administrative process; every other contract keeps the register's number.
    if (dispensaInexig && NumeroZerado(p.numero)) {
        // Padding to 20 and then stripping zeros leaves the digits without leading zeros but keeps
        // at least one character: "000045" gives "45", and an empty string becomes twenty zeros
        // and then "0".
        QString digitos = Peganumero(procAdm).rightJustified(20, u'0');
        while (digitos.size() > 1 && digitos.front() == u'0')
            digitos.remove(0, 1);
        // A trailing "2017" typed into the administrative process is dropped here, so "452017"
        // gives "45"; the loop below may then strip one more year.
        p.numero = semAnoAoFim(digitos, u"2017");
        // The contract's year, padded to four, replaces whatever year the register gave.
        p.ano = Peganumero(anoContrato).rightJustified(4, u'0');
    }
    // Every number, replaced or not, loses at most one trailing year, tried in the order 2018,
    // 2017, 2016: "00122018" becomes "0012". The result can be shorter than the eight characters
    // padded above.
    for (const QStringView ano : {QStringView(u"2018"), QStringView(u"2017"), QStringView(u"2016")})
        if (p.numero.endsWith(ano)) {
            p.numero = semAnoAoFim(p.numero, ano);
            break;
        }
    return p;
}

} // namespace

// clang-format off
const LeiauteArquivo& leiauteCON()
{
    using namespace leiaute;
    // The layout is built on the first call and then shared by reference. In every record the
    // widths add up to 939; record 21, for example, is 2+2+2+20+4+1+4+8+4+886+6, and the fillers
    // make up the shorter records.
    static const LeiauteArquivo l{QStringLiteral("CON"), 939, {
        {QStringLiteral("10"), {
            {"tipoRegistro",          N,          2},
            {"CodOrgao",              N,          2},
            {"CodUnidade",            N,          2},
            {"nrocontrato",           N,         20},
            {"anocontrato",           N,          4},
            {"TipoAjuste",            N,          1},
            {"CPFCNPJ",               N,         14},
            {"DataFirmaturaContrato", DSBarra,    8},
            {"dtpubl",                DSBarra,    8},
            {"datainicio",            DSBarra,    8},
            {"datafinal",             DSBarra,    8},
            {"TipoContrato",          N,          1},
            {"objeto",                S,        255},
            {"vlrContrato",           V,         13},
            {"NomeCredor",            S,         50},
            {"TipoPessoa",            N,          1},
            {"ModalidadeLicitacao",   N,          2},
            {"FundamentoLegal",       N,          2},
            {"TextoFundamento1",      S,        250},
            {"TextoFundamento2",      S,        245},
            {"nroProcLicitacao",      N,          8},
            {"anoProcLicitacao",      N,          4},
            {"ProcAdm",               N,         20},
            {"nroInstrContrato",      N,          3},
            {"assunto",               N,          2},
            {"Seq",                   N,          6},
        }},
        {QStringLiteral("11"), {
            {"tipoRegistro",           N,          2},
            {"CodOrgao",               N,          2},
            {"CodUnidade",             N,          2},
            {"nrcontrato",             N,         20},
            {"anocontrato",            N,          4},
            {"TipoAjuste",             N,          1},
            {"subassunto",             N,          2},
            {"CodObra",                N,          4},
            {"anoObra",                N,          4},
            {"detalhamentosubassunto", S,        200},
            {"filler",                 S,        692},
            {"Seq",                    N,          6},
        }},
        {QStringLiteral("21"), {
            {"tipoRegistro", N,          2},
            {"CodOrgao",     N,          2},
            {"CodUnidade",   N,          2},
            {"NroContrato",  N,         20},
            {"anoContrato",  N,          4},
            {"TipoAjuste",   N,          1},
            {"Termo",        N,          4},
            {"dtFirmatura",  DSBarra,    8},
            {"Prazo",        N,          4},
            {"filler",       S,        886},
            {"Seq",          N,          6},
        }},
        {QStringLiteral("23"), {
            {"tipoRegistro",    N,          2},
            {"CodOrgao",        N,          2},
            {"CodUnidade",      N,          2},
            {"NroContrato",     N,         20},
            {"anoContrato",     N,          4},
            {"TipoAjuste",      N,          1},
            {"Termo",           N,          4},
            {"dtanula",         DSBarra,    8},
            {"empty date",      DSBarra,    8},
            {"zero value",      V,         13},
            {"VrlCancelamento", V,         13},
            {"filler",          S,        856},
            {"Seq",             N,          6},
        }},
    }};
    return l;
}
// clang-format on

void CON(TDMArqs& a, const ContextoGeracao&)
{
    // The main selection goes through a.SQL and the three detail sets through a.Abrir. Each detail
    // set is opened once before the loop and narrowed per contract inside it.
    ConjuntoDados cds;
    a.SQL(cds, selecaoContratosEAditamentos());

    // The details of the contracts of the run's entity: the works of the works contracts that
    // start in the month, and the extensions and cancellations of the month.
    ConjuntoDados obras;
    // Works are selected only for type '03' contracts that start in the month. They are ordered by
    // contract and work, so one contract's records 11 come out in work order.
    a.Abrir(obras, QStringLiteral(R"(
        select c.codigo, c.tipocoobra as subassunto, c.numobra, o.ano as anoobra, c.objeti
          from contratos_obra co
          join contratos c on c.codigo = co.contrato
          join cadobra o on o.sequencial = co.codobra
         where c.empresa = :entidade and c.tipoco = '03' and c.vigeni between :inicioMes and :fimMes
         order by c.codigo, co.codobra)"));
    ConjuntoDados prorrogacoes;
    // substring from 2 for 4 takes the second to fifth characters of the term, so "00012/yy" gives
    // "0012" for the four-digit Termo. Prazo is the amendment's end date minus the contract's end
    // date. An amendment is kept only if its history mentions PRORROG in any case and its term is
    // not the cancellation term; a null term becomes '' and is kept.
    a.Abrir(prorrogacoes, QStringLiteral(R"(
        select c.codigo, substring(a.termo from 2 for 4) as termo, a.dtlan, a.dataencerramento - c.vigenf as prazo
          from contratosaditamento a
          join contratos c on c.codigo = a.contrato
         where c.empresa = :entidade and upper(a.tipohist) containing 'PRORROG'
           and a.dtlan between :inicioMes and :fimMes and coalesce(a.termo, '') <> '00000/00'
         order by c.codigo, a.dtlan, a.codigo)"));
    ConjuntoDados cancelamentos;
    // A cancellation is a negative amendment with the term '00000/00', and its value is negated so
    // the record carries a positive amount. Term and date come from the contract's numanu and
    // dtanula, so every cancellation row of one contract repeats them.
    a.Abrir(cancelamentos, QStringLiteral(R"(
        select c.codigo, c.numanu, c.dtanula, -a.valor as vlrcancelamento
          from contratosaditamento a
          join contratos c on c.codigo = a.contrato
         where c.empresa = :entidade and a.valor < 0 and a.termo = '00000/00'
           and a.dtlan between :inicioMes and :fimMes
         order by c.codigo, a.dtlan, a.codigo)"));

    // One instruction text serves every record 10 check and the works check; the "numero/ano"
    // label is appended to each problem text, not to this one.
    const QString solucao =
        QStringLiteral("Entre no Módulo Contas > Menu Cadastros Auxiliares > 11 - Contratos e informe");
    for (const Linha l : cds) {
        const QString numero = NumeroContrato(l["contratonum"].texto(), l["codigo"].texto());
        const QString ano = l["ano"].texto();
        const QString contrato = numero + u'/' + ano;
        const QString modali = l["modali"].texto();
        const QString modalidade = ModalidadeLicitacao(modali, TabelaModalidade::Contrato);
        // This flag follows the reported modality code ("10" or "11"). fundamentoLegal and
        // processoSelecionado instead test the raw modali with DispensaOuInexigibilidade, so the
        // two tests are separate.
        const bool dispensaInexig = modalidade == u"10" || modalidade == u"11";
        const QString fundamento = fundamentoLegal(l, modali);
        const ProcessoLicitatorio selecionado = processoSelecionado(l, modali);
        const QString nproli = l["nproli"].texto();
        // The administrative process is nproli, or the register's proclic when nproli is empty.
        // The same value is checked by M.CON.0006 and written to ProcAdm.
        const QString procAdm = Empty(nproli) ? l["proclic"].texto() : nproli;
        // One flag feeds two checks, so a contract without an object logs both M.CON.0002 and
        // M.CON.0003.
        const bool semObjeto = Empty(l["objeto"].texto());

        // Each entry pairs a condition with its error code and texts. Entries are logged in the
        // array's order, which puts M.CON.0005 before M.CON.0004.
        const struct {
            bool falta;
            const char* codigo;
            const char* descricao;
            const char* problema;
        } verificacoes[] = {
            {Empty(l["codunidade"].texto()), "M.CON.0001", "Campo \"Unidade\" Inválido",
             "Unidade Orçamentária não informada para o Contrato "},
            {semObjeto, "M.CON.0002", "Campo \"objeto\" Inválido", "Campo Objeto não informado para o Contrato "},
            {semObjeto, "M.CON.0003", "Campo \"Objeto\" Inválido", "Campo Objeto não informado para o Contrato "},
            {!dispensaInexig && Empty(selecionado.numero), "M.CON.0005", "Campo \"N.Processo Licitatório\" Inválido",
             "Campo \"N.Processo Licitatório não informado para o Contrato "},
            // A missing basis reads "0", and is as much missing as an empty one.
            {dispensaInexig && NumeroZerado(fundamento), "M.CON.0004", "Campo \"Inciso\" Inválido",
             "Campo Inciso não informado para o Contrato "},
            {Empty(procAdm), "M.CON.0006", "Campo \"Processo Administrativo\" Inválido",
             "Campo Processo Administrativo não informado para o Contrato "},
            {Empty(l["assunto"].texto()), "M.CON.0007", "Campo \"Assunto\" Inválido",
             "Campo Assunto não informado para o Contrato "},
        };
        // Every failed check is logged and the record is still written; no check skips a contract.
        for (const auto& v : verificacoes)
            if (v.falta)
                a.erro(QString::fromUtf8(v.codigo), QString::fromUtf8(v.descricao),
                       QString::fromUtf8(v.problema) + contrato, solucao);

        // Only an exemption or inexigibility gets a basis text, and the same text fills both
        // TextoFundamento1 and TextoFundamento2.
        const QString texto = dispensaInexig ? TextoFundamentoLegal(fundamento) : QString();
        const ProcessoLicitatorio processo = processoInformado(selecionado, dispensaInexig, procAdm, ano);
        const QString estrangeiro = l["estrangeiro"].texto();
        // The values follow record 10's fields from CodOrgao to assunto: the literal "1" is
        // TipoAjuste and seqtce goes into nroInstrContrato. An amendment row is written with its
        // contract's number and year and tipocontrato 2.
        a.gravar(u"10", {l["codorgao"],
                         l["codunidade"],
                         numero,
                         ano,
                         "1",
                         DocumentoCredor(estrangeiro, l["estrangeiro_doc"].texto(), l["insmf"].texto()),
                         l["datafirmatura"],
                         l["dtpubl"],
                         l["datainicio"],
                         l["datafinal"],
                         l["tipocontrato"],
                         l["objeto"],
                         l["valor"],
                         l["nome"],
                         TipoCredor(estrangeiro, l["codtip"].texto()),
                         modalidade,
                         fundamento,
                         texto,
                         texto,
                         processo.numero,
                         processo.ano,
                         procAdm,
                         l["seqtce"],
                         l["assunto"]});

        // The contract's works, extensions and cancellations follow each of its records 10.
        const ValoresBloco chave{l["codorgao"], l["codunidade"], numero, ano, QStringLiteral("1")};
        // chave holds the five key fields, TipoAjuste "1" included, which records 11, 21 and 23
        // share. Each detail set is narrowed to the contract's codigo before its loop, and an
        // amendment row shares that codigo with its contract.
        obras.filtrar({"codigo"}, {l["codigo"]});
        for (const Linha o : obras) {
            const QString subassunto = o["subassunto"].texto();
            // A missing subassunto is logged, yet the record 11 is still written with the empty
            // value.
            if (Empty(subassunto))
                a.erro(QStringLiteral("M.CON.0008"), QStringLiteral("Campo \"SubAssunto\" Inválido"),
                       QStringLiteral("Campo SubAssunto não informado para o Contrato ") + contrato, solucao);
            // The detail text is the contract's objeti only when the trimmed subassunto is 99; any
            // other subassunto leaves detalhamentosubassunto empty.
            a.gravar(u"11", {chave, subassunto, o["numobra"], o["anoobra"],
                             subassunto.trimmed() == u"99" ? o["objeti"].texto() : QString()});
        }
        prorrogacoes.filtrar({"codigo"}, {l["codigo"]});
        // Each extension gives Termo, dtFirmatura from its dtlan, and Prazo.
        for (const Linha p : prorrogacoes)
            a.gravar(u"21", {chave, p["termo"], p["dtlan"], p["prazo"]});
        cancelamentos.filtrar({"codigo"}, {l["codigo"]});
        // The two empty values fill the layout's "empty date" and "zero value" fields between
        // dtanula and VrlCancelamento.
        for (const Linha c : cancelamentos)
            a.gravar(u"23", {chave, c["numanu"], c["dtanula"], {}, {}, c["vlrcancelamento"]});
    }
}
