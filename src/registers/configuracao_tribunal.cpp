/*
 * Reads and writes the court codes kept in the suite's tables through ConfiguracaoTribunal, which
 * holds only the database handle. Each list or single-row read opens a ConjuntoDados on one of the
 * shared selects with its own filter and order. It then maps every row through the matching
 * entidadeDe-style function. Each single change runs through gravar as one statement in its own
 * transaction. The free functions normalise a typed code, compare codes numerically and turn a
 * caught failure into text. configurarAutomatico writes many rows under one transaction.
 */
#include "configuracao_tribunal.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "erros.h"
#include "instalacao.h"
#include "traducao_erros.h"

namespace {

// Unlike the shared textoOuNulo, present text is bound as it is, even when empty; only an absent
// optional binds as null.
QVariant textoOuNulo(const std::optional<QString>& t)
{
    return t ? QVariant(*t) : QVariant(QMetaType(QMetaType::QString));
}

// Uses the same conversion as the shared valorOuNulo: two decimal places and a "." mark.
QVariant valorOuNulo(const std::optional<Decimal>& v)
{
    return v ? QVariant(v->arredondado(2).textoFixo(2).replace(u',', u'.')) : QVariant(QMetaType(QMetaType::QString));
}

// A null column becomes no value rather than zero, which keeps an unset code apart from a code of
// 0.
std::optional<int> inteiroOuNada(const Campo& c)
{
    return c.isNull() ? std::nullopt : std::optional<int>(int(c.inteiro()));
}

std::optional<Decimal> decimalOuNada(const Campo& c)
{
    return c.isNull() ? std::nullopt : std::optional<Decimal>(c.decimal());
}

// One change, in a transaction of its own.
void gravar(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros)
{
    // confirmar is reached only when executar returns, so a statement that throws leaves the
    // transaction unconfirmed.
    GuardaTransacao t(db);
    executar(db, sql, parametros);
    t.confirmar();
}

EntidadeTribunal entidadeDe(const Linha& l)
{
    return {int(l["empresa"].inteiro()), l["nome"].texto(), l["codaudesp"].texto()};
}

UnidadeTribunal unidadeDe(const Linha& l)
{
    // Field order follows UnidadeTribunal, ending with codtce, which stays empty when the column
    // is null.
    return {int(l["codlo"].inteiro()), l["poder"].texto(),     l["orgao"].texto(),        l["unidade"].texto(),
            l["nome"].texto(),         l["codaudesp"].texto(), inteiroOuNada(l["codtce"])};
}

DeducaoTribunal deducaoDe(const Linha& l)
{
    // nomre comes from a left join, so a deduction whose revenue is missing from rectab is still
    // listed.
    return {int(l["id"].inteiro()), l["codre_ref"].texto(), l["nomre"].texto(), decimalOuNada(l["valor"]),
            l["cod_tce"].texto()};
}

ExtraTribunal extraDe(const Linha& l)
{
    return {int(l["empresa"].inteiro()), int(l["extra"].inteiro()), l["balco_tce"].texto(), l["descricao"].texto(),
            l["tipo_tce"].texto(),       l["subtipo_tce"].texto(),  l["seq_tce"].texto()};
}

RestoTribunal restoDe(const Linha& l)
{
    // ano is the year taken from the commitment date. vaoriginal stays optional, while vadem is
    // read as a plain decimal.
    return {int(l["pkemp"].inteiro()),     int(l["empresa"].inteiro()),   int(l["nempg"].inteiro()),
            int(l["ano"].inteiro()),       inteiroOuNada(l["codlo_ant"]), l["cfpro_ant"].texto(),
            l["catec_ant"].texto(),        int(l["ficha"].inteiro()),     l["vadem"].decimal(),
            decimalOuNada(l["vaoriginal"])};
}

const char* const kEntidades = "select empresa, nome, codaudesp from tabempresa";

const char* const kUnidades = "select codlo, poder, orgao, unidade, nome, codaudesp, codtce from tabunidade u";

const char* const kDeducoes = R"(
        select d.id, d.codre_ref, r.nomre, d.valor, d.cod_tce
          from recorc_deducoes d
          left join rectab r on r.codre = d.codre_ref)";

const char* const kExtras = R"(
        select x.empresa, x.extra, x.balco_tce, x.descricao, x.tipo_tce, x.subtipo_tce, x.seq_tce
          from extra x)";

// Each commitment is joined to its budget line through ficha, and the entity is taken from that
// line.
const char* const kRestos = R"(
        select p.pkemp, d.empresa, p.nempg, extract(year from p.datae) as ano, p.codlo_ant, p.cfpro_ant,
               p.catec_ant, p.ficha, p.vadem, p.vaoriginal
          from despes p
          join desdis d on d.ficha = p.ficha)";

// Indexed by ClassificacaoExtra, whose Tipo, Subtipo and Desdobramento map in order to these three
// columns.
const char* const kColunaExtra[] = {"tipo_tce", "subtipo_tce", "seq_tce"};

} // namespace

std::optional<QString> codigoTribunal(const QString& texto, int casas)
{
    // The text is trimmed first, and only ASCII digits pass. With casas 3, " 7" gives "007",
    // "1234" throws for length, and "1a" throws as not a code.
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            throw ErroConversao(QStringLiteral("'%1' não é um código válido").arg(texto));
    if (t.size() > casas)
        throw ErroConversao(QStringLiteral("O código '%1' tem mais de %2 dígitos").arg(texto).arg(casas));
    return t.rightJustified(casas, u'0');
}

bool mesmoCodigo(const QString& a, const QString& b)
{
    // When both sides parse as integers they are compared as numbers, so "007" equals "7".
    // Otherwise the trimmed texts must match exactly.
    bool okA = false, okB = false;
    const qlonglong na = a.trimmed().toLongLong(&okA);
    const qlonglong nb = b.trimmed().toLongLong(&okB);
    if (okA && okB)
        return na == nb;
    return a.trimmed() == b.trimmed();
}

QString textoDaFalha(std::exception_ptr falha)
{
    QStringList textos;
    // Every message box that the translator produces adds its text, and the texts are joined with
    // carriage returns.
    for (const Caixa& c : traduzirExcecao(falha, instalacao()).caixas)
        textos << c.texto;
    return textos.join(u'\r');
}

// ---- cadcli ----------------------------------------------------------------------------------

QString ConfiguracaoTribunal::codigoMunicipio() const
{
    ConjuntoDados c(QStringLiteral("CdsCliente"));
    c.abrir(m_db, QStringLiteral("select cod_munic from cadcli"));
    // Only the first row of cadcli is read, and an empty table gives an empty code.
    return c.vazio() ? QString() : c[0]["cod_munic"].texto();
}

void ConfiguracaoTribunal::gravarCodigoMunicipio(const QString& codigo) const
{
    // Only the code: the suite's lock of the database lives in the same row and is another
    // program's to set.
    gravar(m_db, QStringLiteral("update cadcli set cod_munic = ?"), {codigo});
}

std::optional<int> ConfiguracaoTribunal::entidadeDoCliente() const
{
    ConjuntoDados c(QStringLiteral("CdsCliente"));
    // The join drops a client entity that is missing from tabempresa, so that case also falls back
    // to the first entity by name.
    c.abrir(m_db, QStringLiteral("select c.empresa from cadcli c join tabempresa e on e.empresa = c.empresa"));
    if (!c.vazio())
        return int(c[0]["empresa"].inteiro());
    const QList<EntidadeTribunal> todas = entidades();
    if (todas.isEmpty())
        return std::nullopt;
    // entidades() orders by name and then by number, so among equal names the lowest number is
    // chosen.
    return todas.first().empresa;
}

// ---- tabempresa ------------------------------------------------------------------------------

QList<EntidadeTribunal> ConfiguracaoTribunal::entidades() const
{
    ConjuntoDados c(QStringLiteral("CdsUg"));
    c.abrir(m_db, QString::fromLatin1(kEntidades) + QStringLiteral(" order by nome, empresa"));
    QList<EntidadeTribunal> r;
    for (const Linha l : c)
        r.append(entidadeDe(l));
    return r;
}

std::optional<EntidadeTribunal> ConfiguracaoTribunal::entidade(int empresa) const
{
    ConjuntoDados c(QStringLiteral("CdsUg"));
    c.abrir(m_db, QString::fromLatin1(kEntidades) + QStringLiteral(" where empresa = ?"), {empresa});
    if (c.vazio())
        return std::nullopt;
    return entidadeDe(c[0]);
}

std::optional<EntidadeTribunal> ConfiguracaoTribunal::titularDoCodigoEntidade(int empresa, const QString& codigo) const
{
    ConjuntoDados c(QStringLiteral("CdsUg"));
    // Codes are compared in code with mesmoCodigo rather than in SQL, so "01" and "1" collide. The
    // entity with the lowest number among the matches is returned.
    c.abrir(m_db,
            QString::fromLatin1(kEntidades) +
                QStringLiteral(" where empresa <> ? and codaudesp is not null order by empresa"),
            {empresa});
    for (const Linha l : c)
        if (mesmoCodigo(l["codaudesp"].texto(), codigo))
            return entidadeDe(l);
    return std::nullopt;
}

void ConfiguracaoTribunal::gravarCodigoEntidade(int empresa, const std::optional<QString>& codigo) const
{
    // A null code clears the column.
    gravar(m_db, QStringLiteral("update tabempresa set codaudesp = ? where empresa = ?"),
           {textoOuNulo(codigo), empresa});
}

// ---- tabunidade ------------------------------------------------------------------------------

QList<UnidadeTribunal> ConfiguracaoTribunal::unidades(int empresa) const
{
    ConjuntoDados c(QStringLiteral("CdsUniExec"));
    // Units whose poder is 99 are left out. A unit is listed when any of the five exists clauses
    // ties it to the entity, and the one named :empresa value serves them all.
    c.abrir(m_db, QString::fromLatin1(kUnidades) + QStringLiteral(R"(
         where coalesce(u.poder, '') <> '99'
           and (exists (select 1 from desdis d where d.codlo = u.codlo and d.extra = 'N' and d.empresa = :empresa)
             or exists (select 1 from ppa_acoes a
                         where a.poder = u.poder and a.orgao = u.orgao and a.unidade = u.unidade
                           and a.empresa = :empresa)
             or exists (select 1 from despes p join desdis d on d.ficha = p.ficha
                         where p.codlo_ant = u.codlo and d.balco starting with '3211' and d.empresa = :empresa)
             or exists (select 1 from recdis r where r.codlorec = u.codlo and r.extra = 'N' and r.empresa = :empresa)
             or exists (select 1 from descon b where b.codlocc = u.codlo and b.empresa = :empresa))
         order by u.poder, u.orgao, u.unidade, u.codlo)"),
            Parametros{{QStringLiteral("empresa"), empresa}});
    QList<UnidadeTribunal> r;
    for (const Linha l : c)
        r.append(unidadeDe(l));
    return r;
}

std::optional<UnidadeTribunal> ConfiguracaoTribunal::unidade(int codlo) const
{
    ConjuntoDados c(QStringLiteral("CdsUniExec"));
    c.abrir(m_db, QString::fromLatin1(kUnidades) + QStringLiteral(" where u.codlo = ?"), {codlo});
    if (c.vazio())
        return std::nullopt;
    return unidadeDe(c[0]);
}

std::optional<UnidadeTribunal> ConfiguracaoTribunal::titularDoCodigoUnidade(int empresa, int codlo,
                                                                            const QString& codigo) const
{
    ConjuntoDados c(QStringLiteral("CdsUniExec"));
    // Only the entity's budget expenditure lines (extra = 'N') count here. This filter, unlike the
    // one in unidades(), does not exclude poder 99.
    c.abrir(m_db, QString::fromLatin1(kUnidades) + QStringLiteral(R"(
         where u.codlo <> ? and u.codaudesp is not null
           and exists (select 1 from desdis d where d.codlo = u.codlo and d.extra = 'N' and d.empresa = ?)
         order by u.codlo)"),
            {codlo, empresa});
    for (const Linha l : c)
        if (mesmoCodigo(l["codaudesp"].texto(), codigo))
            return unidadeDe(l);
    return std::nullopt;
}

void ConfiguracaoTribunal::gravarCodigoUnidade(int codlo, const std::optional<QString>& codigo) const
{
    gravar(m_db, QStringLiteral("update tabunidade set codaudesp = ? where codlo = ?"), {textoOuNulo(codigo), codlo});
}

void ConfiguracaoTribunal::gravarTipoUnidade(int codlo, std::optional<int> tipo) const
{
    // With no type, the column is set to a null integer.
    gravar(m_db, QStringLiteral("update tabunidade set codtce = ? where codlo = ?"),
           {tipo ? QVariant(*tipo) : QVariant(QMetaType(QMetaType::Int)), codlo});
}

// ---- recorc_deducoes -------------------------------------------------------------------------

QList<DeducaoTribunal> ConfiguracaoTribunal::deducoes() const
{
    ConjuntoDados c(QStringLiteral("CdsDed"));
    c.abrir(m_db, QString::fromLatin1(kDeducoes) + QStringLiteral(" order by d.codre_ref, d.id"));
    QList<DeducaoTribunal> r;
    for (const Linha l : c)
        r.append(deducaoDe(l));
    return r;
}

std::optional<DeducaoTribunal> ConfiguracaoTribunal::deducao(int id) const
{
    ConjuntoDados c(QStringLiteral("CdsDed"));
    c.abrir(m_db, QString::fromLatin1(kDeducoes) + QStringLiteral(" where d.id = ?"), {id});
    if (c.vazio())
        return std::nullopt;
    return deducaoDe(c[0]);
}

void ConfiguracaoTribunal::gravarCodigoDeducao(int id, const QString& codigo) const
{
    // The code is bound as given, and empty text is not turned into null.
    gravar(m_db, QStringLiteral("update recorc_deducoes set cod_tce = ? where id = ?"), {codigo, id});
}

// ---- extra -----------------------------------------------------------------------------------

QList<ExtraTribunal> ConfiguracaoTribunal::extras() const
{
    ConjuntoDados c(QStringLiteral("CdsExtra"));
    // Accounts whose balco begins with 3237 or 3211 are left out, while a null balco counts as
    // empty and stays in. An account is listed only when a revenue or expenditure line of the same
    // entity points to it through ficha_extra.
    c.abrir(m_db, QString::fromLatin1(kExtras) + QStringLiteral(R"(
         where coalesce(x.balco, '') not starting with '3237' and coalesce(x.balco, '') not starting with '3211'
           and (exists (select 1 from receit rc join recdis rd on rd.ficha = rc.ficha
                         where rd.ficha_extra = x.extra and rd.empresa = x.empresa)
             or exists (select 1 from despes p join desdis dd on dd.ficha = p.ficha
                         where dd.ficha_extra = x.extra and dd.empresa = x.empresa))
         order by x.extra, x.empresa)"));
    QList<ExtraTribunal> r;
    for (const Linha l : c)
        r.append(extraDe(l));
    return r;
}

std::optional<ExtraTribunal> ConfiguracaoTribunal::extra(int empresa, int numero) const
{
    ConjuntoDados c(QStringLiteral("CdsExtra"));
    c.abrir(m_db, QString::fromLatin1(kExtras) + QStringLiteral(" where x.empresa = ? and x.extra = ?"),
            {empresa, numero});
    if (c.vazio())
        return std::nullopt;
    return extraDe(c[0]);
}

void ConfiguracaoTribunal::gravarClassificacaoExtra(int empresa, int numero, ClassificacaoExtra coluna,
                                                    const std::optional<QString>& valor) const
{
    // The column name is spliced in from kColunaExtra because a column cannot be a bound
    // parameter. The value and the keys are bound.
    gravar(m_db,
           QStringLiteral("update extra set %1 = ? where extra = ? and empresa = ?")
               .arg(QLatin1StringView(kColunaExtra[int(coluna)])),
           {textoOuNulo(valor), numero, empresa});
}

QList<ExtraTribunal> ConfiguracaoTribunal::configurarAutomatico(const QList<ExtraTribunal>& linhas) const
{
    // The court's own subtypes of its accounts; any other "218810" account gets a number of its
    // own, after every number given so far.
    const struct {
        const char* balco;
        const char* subtipo;
    } fixos[] = {{"218810101", "002"}, {"218810102", "001"}, {"218810104", "003"}, {"218810108", "004"}};

    // The transaction is held across the subtype scan and every update, so they are confirmed
    // together or not at all.
    GuardaTransacao t(m_db);
    ConjuntoDados dados(QStringLiteral("CdsExtra"));
    dados.abrir(m_db, QStringLiteral("select subtipo_tce from extra where balco_tce starting with '218810'"));
    // Numbering starts at 5, past the fixed subtypes 001 to 004. Each numeric subtype n already on
    // file raises it to n+1: with 002 and 007 on file, the next new subtype is 008. Subtypes that
    // are not numbers are ignored.
    int proximo = 5;
    for (const Linha l : dados) {
        bool ok = false;
        const int n = l["subtipo_tce"].texto().trimmed().toInt(&ok);
        if (ok && n + 1 > proximo)
            proximo = n + 1;
    }
    QList<ExtraTribunal> alteradas;
    for (ExtraTribunal x : linhas) {
        // Rows holding any of the three fields are skipped, as are accounts outside 218810. Each
        // row is a copy, so the caller's list is not changed.
        if (x.configurada() || !x.balcoTce.startsWith(u"218810"))
            continue;
        x.tipoTce = QStringLiteral("01");
        x.subtipoTce.clear();
        for (const auto& f : fixos)
            if (x.balcoTce == QLatin1StringView(f.balco))
                x.subtipoTce = QString::fromLatin1(f.subtipo);
        // A fixed account gets its subtype with sequence 001. Any other account gets the next
        // number padded to three digits with sequence 000, so 5 becomes "005" and proximo moves to
        // 6.
        if (x.subtipoTce.isEmpty()) {
            x.subtipoTce = QString::number(proximo++).rightJustified(3, u'0');
            x.seqTce = QStringLiteral("000");
        } else {
            x.seqTce = QStringLiteral("001");
        }
        executar(m_db,
                 QStringLiteral(
                     "update extra set tipo_tce = ?, subtipo_tce = ?, seq_tce = ? where extra = ? and empresa = ?"),
                 {x.tipoTce, x.subtipoTce, x.seqTce, x.extra, x.empresa});
        // The returned rows hold the values just written.
        alteradas.append(x);
    }
    // Reached only when every update has returned; a throw skips it and leaves the transaction
    // unconfirmed.
    t.confirmar();
    return alteradas;
}

// ---- despes ----------------------------------------------------------------------------------

QList<RestoTribunal> ConfiguracaoTribunal::restos() const
{
    ConjuntoDados c(QStringLiteral("CdsResto"));
    // Only commitments of 3211 lines with a positive vadem are listed.
    c.abrir(m_db, QString::fromLatin1(kRestos) + QStringLiteral(R"(
         where d.balco starting with '3211' and p.vadem > 0
         order by d.empresa, p.nempg, p.pkemp)"));
    QList<RestoTribunal> r;
    for (const Linha l : c)
        r.append(restoDe(l));
    return r;
}

std::optional<RestoTribunal> ConfiguracaoTribunal::resto(int pkemp) const
{
    ConjuntoDados c(QStringLiteral("CdsResto"));
    c.abrir(m_db, QString::fromLatin1(kRestos) + QStringLiteral(" where p.pkemp = ?"), {pkemp});
    if (c.vazio())
        return std::nullopt;
    return restoDe(c[0]);
}

void ConfiguracaoTribunal::gravarValorOriginal(int pkemp, const std::optional<Decimal>& valor) const
{
    // The entity is the budget line's: only the commitment's own value is written.
    gravar(m_db, QStringLiteral("update despes set vaoriginal = ? where pkemp = ?"), {valorOuNulo(valor), pkemp});
}
