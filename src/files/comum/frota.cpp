/*
 * Maps fleet data to the court's vehicle and fuel codes through ordered rule tables. Texts are
 * trimmed and case-folded on both sides. Vehicle kinds and fuel descriptions match by substring,
 * and the vehicle link matches by whole-text equality. The first matching rule decides, each
 * function has its own fallback, and no state is shared.
 */
#include "frota.h"

namespace {

QString dobrado(const QString& texto)
{
    // Case folding lets "Veículo de Passeio" match "veículo de passeio", but accents must still
    // agree, so "veiculo" without its accent does not match.
    return texto.trimmed().toCaseFolded();
}

bool contem(const QString& texto, const char* parte)
{
    // The table texts are UTF-8 literals with accents, so they are decoded with fromUtf8 and
    // folded the same way as the input.
    return texto.contains(QString::fromUtf8(parte).toCaseFolded());
}

enum class Fonte { TituloConta, DescricaoTipo };

// The court's table, in its order: the first rule that applies wins.
const struct {
    Fonte fonte;
    const char* texto;
    const char* tipo;
    const char* subtipo;
} kRegrasVeiculo[] = {
    {Fonte::TituloConta, "AERONAVES", "01", "01"},
    {Fonte::TituloConta, "EMBARCAÇÕES", "02", "01"},
    {Fonte::TituloConta, "VEÍCULOS", "03", "01"},
    {Fonte::TituloConta, "TRAÇÃO MECÂNICA", "04", "01"},
    {Fonte::DescricaoTipo, "aeronaves", "01", "01"},
    {Fonte::DescricaoTipo, "embarcações", "02", "01"},
    {Fonte::DescricaoTipo, "veículo de passeio", "03", "01"},
    {Fonte::DescricaoTipo, "utilitário", "03", "02"},
    {Fonte::DescricaoTipo, "camionete", "03", "02"},
    {Fonte::DescricaoTipo, "ônibus", "03", "03"},
    {Fonte::DescricaoTipo, "caminhão", "03", "04"},
    {Fonte::DescricaoTipo, "motocicleta", "03", "05"},
    {Fonte::DescricaoTipo, "van", "03", "06"},
    {Fonte::DescricaoTipo, "trator de esteira", "04", "01"},
    {Fonte::DescricaoTipo, "trator de pneu", "04", "02"},
    {Fonte::DescricaoTipo, "motoniveladora", "04", "03"},
    {Fonte::DescricaoTipo, "pá-carregadeira", "04", "04"},
    {Fonte::DescricaoTipo, "retro escavadeira", "04", "05"},
    {Fonte::DescricaoTipo, "mini-carregadeira", "04", "06"},
    {Fonte::DescricaoTipo, "escavadeira", "04", "07"},
    {Fonte::DescricaoTipo, "empilhadeira", "04", "08"},
    {Fonte::DescricaoTipo, "compactador", "04", "09"},
    {Fonte::DescricaoTipo, "máquina de corte de asfalto", "04", "10"},
    {Fonte::DescricaoTipo, "corte de asfalto", "04", "10"},
    {Fonte::DescricaoTipo, "gerador", "99", "01"},
    {Fonte::DescricaoTipo, "motobomba", "99", "02"},
    {Fonte::DescricaoTipo, "roçadeira", "99", "03"},
    {Fonte::DescricaoTipo, "motossera", "99", "04"},
    {Fonte::DescricaoTipo, "pulverizador", "99", "05"},
    {Fonte::DescricaoTipo, "compactador de mão", "99", "06"},
    {Fonte::DescricaoTipo, "oficina", "99", "07"},
    {Fonte::DescricaoTipo, "motor de popa", "99", "08"},
};

const struct {
    const char* vinculo;
    const char* situacao;
} kSituacoes[] = {{"PRÓPRIO", "01"}, {"LOCADO", "02"}, {"CEDIDO", "03"}, {"OUTROS VINCULOS", "01"}};

// A fuel's sub-type by its code or its description, a lubricant's by its description; the first
// rule that applies wins.
const struct {
    char tipopro;
    const char* tipocomb; // nullptr: the rule reads the description
    const char* descricao;
    const char* subtipo;
} kSubtiposCombustivel[] = {
    {'C', "A", nullptr, "01"},
    {'C', "G", nullptr, "02"},
    {'C', nullptr, "gás natural", "03"},
    {'C', nullptr, "gás", "03"},
    {'C', "D", nullptr, "04"},
    {'C', nullptr, "querosene", "05"},
    {'L', nullptr, "óleo lubrificante", "01"},
    {'L', nullptr, "óleo", "01"},
    {'L', nullptr, "lubrificante", "01"},
    {'L', nullptr, "graxa", "02"},
};

} // namespace

TipoVeiculoTCE tipoVeiculoTCE(const QString& tituloConta, const QString& descricaoTipo)
{
    const QString titulo = dobrado(tituloConta);
    const QString descricao = dobrado(descricaoTipo);
    for (const auto& r : kRegrasVeiculo)
        if (contem(r.fonte == Fonte::TituloConta ? titulo : descricao, r.texto))
            return {QString::fromLatin1(r.tipo), QString::fromLatin1(r.subtipo)};
    // This is the fallback when nothing matches, including empty inputs, since an empty text
    // contains none of the table's words.
    return {QStringLiteral("03"), QStringLiteral("01")};
}

QString situacaoVeiculoTCE(const QString& vinculo)
{
    const QString v = dobrado(vinculo);
    for (const auto& s : kSituacoes)
        if (v == QString::fromUtf8(s.vinculo).toCaseFolded())
            return QString::fromLatin1(s.situacao);
    return QStringLiteral("01");
}

QString tipoCombustivelTCE(const QString& tipopro)
{
    const QString t = tipopro.trimmed();
    if (t == u"C")
        return QStringLiteral("01");
    if (t == u"L")
        return QStringLiteral("02");
    return {};
}

QString subTipoCombustivelTCE(const QString& tipopro, const QString& tipocomb, const QString& descricao)
{
    const QString tipo = tipopro.trimmed();
    const QString comb = tipocomb.trimmed();
    const QString desc = dobrado(descricao);
    for (const auto& r : kSubtiposCombustivel) {
        // Rules of the other product kind are skipped. A tipopro other than "C" or "L" matches no
        // rule and returns empty, as tipoCombustivelTCE does.
        if (tipo != QLatin1Char(r.tipopro))
            continue;
        if (r.tipocomb ? comb == QLatin1StringView(r.tipocomb) : contem(desc, r.descricao))
            return QString::fromLatin1(r.subtipo);
    }
    return {};
}

QString tipoDeslocamentoTCE(const QString& horimetro)
{
    // Only a trimmed "S" counts as hour-meter use and gives "02"; an empty or any other text gives
    // "01".
    return horimetro.trimmed() == u"S" ? QStringLiteral("02") : QStringLiteral("01");
}
