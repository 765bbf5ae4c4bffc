/*
 * Maps a procurement's modality text and article text to the court's codes by case-sensitive
 * substring tests. ModalidadeLicitacao first checks the pattern of the modality that does not
 * apply, then walks kModalidades in order. CodigoFundamentoInciso walks the exemption table
 * through citaInciso, which reads the Roman numeral after each "inciso". TextoFundamentoLegal pads
 * one-digit codes before looking up their text.
 */
#include "licitacao.h"

#include "tdmarqs.h"

namespace {

// Order decides: the first pattern the text contains wins, so a text holding two patterns takes
// the earlier one's code.
const struct {
    const char16_t* contem;
    const char* codigo;
} kModalidades[] = {
    {u"MAT / SERV - CONVITE", "03"},
    {u"OBRA CONVITE", "04"},
    {u"MAT / SERV - TOMADA", "05"},
    {u"OBRA TOMADA", "06"},
    {u"MAT / SERV - CONCORRENCIA", "07"},
    {u"OBRA CONCORRENCIA", "08"},
    {u"LEILÃO", "09"},
    {u"DISPENSA", "10"},
    {u"INEXIG", "11"},
    {u"CONCURSO", "12"},
    {u"PREGÃO", "13"},
};

// The incisos of the exemption article the court codes; the others have no code.
const struct {
    // Tried in table order. A numeral absent here, such as VI or IX, yields no code.
    const char16_t* numeral;
    const char* codigo;
} kIncisosDispensa[] = {
    {u"I", "1"},      {u"II", "2"},     {u"III", "3"},   {u"IV", "4"},     {u"V", "5"},     {u"VII", "7"},
    {u"VIII", "8"},   {u"X", "10"},     {u"XI", "11"},   {u"XIV", "14"},   {u"XVI", "15"},  {u"XVII", "17"},
    {u"XVIII", "18"}, {u"XXI", "21"},   {u"XXII", "22"}, {u"XXIII", "23"}, {u"XXIV", "24"}, {u"XXV", "25"},
    {u"XXVI", "26"},  {u"XXVII", "27"}, {u"XXX", "30"},  {u"XXXI", "31"},
};

bool algarismoRomano(QChar c)
{
    return QStringView(u"IVXLCDM").contains(c);
}

// Whether the text names the inciso by the word "inciso" and exactly this numeral: "inciso II"
// names II, not I nor III.
bool citaInciso(const QString& texto, QStringView numeral)
{
    const QStringView palavra = u"inciso";
    // Every occurrence of "inciso" is tried, each search restarting one past the last, so a text
    // citing several incisos matches any of them.
    for (qsizetype i = texto.indexOf(palavra); i >= 0; i = texto.indexOf(palavra, i + 1)) {
        qsizetype p = i + palavra.size();
        while (p < texto.size() && texto[p] == u' ')
            ++p;
        qsizetype fim = p;
        // Takes the whole run of Roman letters, so "inciso XIV," reads "XIV" and never matches "X"
        // or "XI".
        while (fim < texto.size() && algarismoRomano(texto[fim]))
            ++fim;
        if (fim > p && QStringView(texto).mid(p, fim - p) == numeral)
            return true;
    }
    return false;
}

} // namespace

QString ModalidadeLicitacao(const QString& licit, TabelaModalidade tabela)
{
    // For a commitment "OUTRO" also matches the longer contract text, and either check runs before
    // the table, so "00" beats any other pattern.
    if (licit.contains(tabela == TabelaModalidade::Empenho ? QStringView(u"OUTRO")
                                                           : QStringView(u"OUTRO NÃO APLICÁVEL")))
        return QStringLiteral("00");
    for (const auto& m : kModalidades)
        if (licit.contains(QStringView(m.contem)))
            return QString::fromLatin1(m.codigo);
    return {};
}

QString CodigoFundamentoInciso(const QString& licit, const QString& artigoInciso)
{
    // The first table numeral cited wins, not the first in the text: "inciso IV e inciso II" gives
    // "2".
    if (licit.contains(u"DISPENSA"))
        for (const auto& inciso : kIncisosDispensa)
            if (citaInciso(artigoInciso, QStringView(inciso.numeral)))
                return QString::fromLatin1(inciso.codigo);
    if (licit.contains(u"INEXIG")) {
        if (artigoInciso.endsWith(u"inciso I"))
            return QStringLiteral("71");
        if (artigoInciso.endsWith(u"inciso II"))
            return QStringLiteral("72");
        if (artigoInciso.contains(u"inciso III"))
            return QStringLiteral("73");
        if (artigoInciso.contains(u"caput"))
            return QStringLiteral("79");
    }
    return {};
}

QString TextoFundamentoLegal(const QString& codigo)
{
    // "5" is looked up as "05"; "10" and "" are unchanged.
    return TDMArqs::Retorna_fundamento_legal(codigo.size() == 1 ? u'0' + codigo : codigo);
}

bool NumeroZerado(const QString& numero)
{
    // Only a digit 1-9 makes the number non-zero; other characters are ignored, so "", "000000"
    // and "0/0" read as zero.
    for (const QChar c : numero)
        if (c >= u'1' && c <= u'9')
            return false;
    return true;
}

bool DispensaOuInexigibilidade(const QString& licit)
{
    return licit.contains(u"INEXIG") || licit.contains(u"DISPENSA");
}
