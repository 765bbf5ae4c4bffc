/*
 * Small text, date and number helpers: they extract digits, pad, give month names and month
 * lengths, strip accents, count a file's lines and build version and environment strings. Each
 * works only on its arguments, except QuantasLin, which reads a file, and the last two, which read
 * the build's version macro or the environment. UltimoDiaDoMes and RETORNA_MES throw ErroConversao
 * on text that is not a number, and QuantasLin throws ErroArquivo when the file cannot be opened.
 */
#include "funcoes.h"

#include "decimal.h"
#include "erros.h"

#include <QFile>
#include <cstring>

QString Peganumero(QStringView x)
{
    // The buffer is sized for the worst case, filled only with digits, then cut to what was
    // written: "12.345-6" gives "123456", and text without digits gives "".
    QString r(x.size(), Qt::Uninitialized);
    QChar* p = r.data();
    for (QChar c : x)
        if (c >= u'0' && c <= u'9')
            *p++ = c;
    r.truncate(p - r.constData());
    return r;
}

bool Empty(QStringView inString)
{
    // all_of is true on an empty range, so an empty view counts as empty. Only the space counts as
    // blank; a tab or line break makes the text non-empty.
    return std::all_of(inString.begin(), inString.end(), [](QChar c) { return c == u' '; });
}

bool IsDigit(QStringView campo)
{
    return !campo.isEmpty() && QStringView(u"0123456789").contains(campo);
}

QString Replic(int qtd, QChar carac)
{
    // A zero or negative count gives an empty string.
    return qtd > 0 ? QString(qtd, carac) : QString();
}

QString Right(const QString& inString, int numChars)
{
    return inString.size() <= numChars ? inString : inString.right(numChars);
}

QString StrZero(QStringView texto, int casas)
{
    if (casas <= 0)
        return {};
    // rightJustified pads but never cuts, so right() is what cuts: "1/23" with 5 places gives
    // "00123", and "1234567" with 4 places keeps the last digits, "4567".
    return Peganumero(texto).rightJustified(casas, u'0').right(casas);
}

QString UltimoDiaDoMes(QStringView mesAno)
{
    const QStringView mes = mesAno.left(2);
    static const QStringView trintaEUm[] = {u"01", u"03", u"05", u"07", u"08", u"10", u"12"};
    // Any month text outside this list and not "02" gives "30" without further checks; "13" gives
    // "30" too.
    if (std::find(std::begin(trintaEUm), std::end(trintaEUm), mes) != std::end(trintaEUm))
        return QStringLiteral("31");
    if (mes != u"02")
        return QStringLiteral("30");
    bool ok = false;
    // Only February reads the year, from the two characters at positions 4 and 5; "022023" gives
    // 23, 23 % 4 = 3, so "28".
    const int ano = mesAno.mid(4, 2).toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' não é um mês e ano válidos").arg(mesAno));
    return ano % 4 != 0 ? QStringLiteral("28") : QStringLiteral("29");
}

QString RETORNA_MES(QStringView mes)
{
    bool ok = false;
    const int n = mes.trimmed().toInt(&ok);
    if (!ok)
        throw ErroConversao(QStringLiteral("'%1' não é um número inteiro válido").arg(mes));
    static const char* const nomes[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                        "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Text that is a number outside 1..12 gives an empty name rather than throwing.
    return n >= 1 && n <= 12 ? QString::fromUtf8(nomes[n - 1]) : QString();
}

double arredonda(double valor, int decimal)
{
    // The value goes through Decimal at the given number of places and back, so the rounding is
    // Decimal's.
    return Decimal::deDouble(valor, decimal).paraDouble();
}

QString TIRAENTER(QStringView sTexto, QStringView sTrocaPor)
{
    // Trims spaces only, at both ends, not tabs.
    auto semBrancos = [](const QString& s) {
        qsizetype i = 0, f = s.size();
        while (i < f && s[i] == u' ')
            ++i;
        while (f > i && s[f - 1] == u' ')
            --f;
        return s.mid(i, f - i);
    };
    QString r;
    for (QChar c : sTexto) {
        // At each CR or LF the text gathered so far loses its end spaces and gets the replacement,
        // so CRLF gives two replacements: "a \r\nb" with "|" gives "a||b". The part after the last
        // break is never trimmed.
        if (c == u'\r' || c == u'\n')
            r = semBrancos(r) + sTrocaPor.toString();
        else
            r += c;
    }
    return r;
}

QString SemAcentos(QStringView str)
{
    // One character for one: the court's readers take plain letters.
    static const struct {
        const char16_t* de;
        char16_t para;
    } tabela[] = {
        {u"*?!@", u' '},  {u"\u2021", u'c'}, {u"&", u'E'},       {u"âãáàäª", u'a'},
        {u"êéèë", u'e'},  {u"îíìï", u'i'},   {u"ôõóòöº°", u'o'}, {u"ûúùü", u'u'},
        {u"ç", u'c'},     {u"ÀÂÃÁÄ", u'A'},  {u"ÊÉÈË", u'E'},    {u"ÍÌÏ", u'I'},
        {u"ÔÕÓÒÖ", u'O'}, {u"ÛÚÙÜ", u'U'},   {u"Ç", u'C'},       {u"#´`¨^~\"><§¢¬£³²¹'\f,", u' '},
    };
    // One character in, one out: the result has the input's length, and characters in no row stay
    // as they are.
    QString r(str.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < str.size(); ++i) {
        QChar c = str[i];
        // The first row whose list holds the character decides, so a character in two rows takes
        // the earlier row's letter.
        for (const auto& linha : tabela) {
            if (std::u16string_view(linha.de).find(c.unicode()) != std::u16string_view::npos) {
                c = QChar(linha.para);
                break;
            }
        }
        r[i] = c;
    }
    return r;
}

bool verifica_vingrupo(int x)
{
    if (x >= 500)
        return true;
    // Inclusive ranges below 500: 18 gives false, 20 gives true, and any negative number gives
    // false.
    static const int faixas[][2] = {{0, 0},   {2, 17},  {19, 21}, {23, 25}, {27, 29}, {31, 32},
                                    {36, 37}, {49, 53}, {56, 59}, {61, 61}, {71, 74}};
    return std::any_of(std::begin(faixas), std::end(faixas), [x](const int* f) { return x >= f[0] && x <= f[1]; });
}

int QuantasLin(const QString& nomeDoArquivo)
{
    QFile f(nomeDoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroArquivo(
            QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(nomeDoArquivo, f.errorString()));
    // Lines after the first: every line break but the one that ends the first line, plus a
    // last line that has no line break of its own.
    qint64 quebras = 0;
    bool vazio = true;
    char ultimo = '\n';
    // A 64 KiB chunk on the stack; the file is read in chunks rather than whole.
    char buf[1 << 16];
    qint64 n;
    while ((n = f.read(buf, sizeof buf)) > 0) {
        vazio = false;
        // Each hit moves p one past the newline found, so the next memchr searches only the rest
        // of the chunk.
        for (const char* p = buf; (p = static_cast<const char*>(std::memchr(p, '\n', buf + n - p))); ++p)
            ++quebras;
        // Only the last byte of the last chunk read decides whether the file ends in a line break.
        ultimo = buf[n - 1];
    }
    if (vazio)
        return 0;
    // "a\nb\nc" has 2 breaks, ends in 'c', so 3 lines and 2 returned; "a\nb\n" gives 2 lines and
    // 1; a file of just "\n" gives 0.
    const qint64 linhas = quebras + (ultimo == '\n' ? 0 : 1);
    return static_cast<int>(std::max<qint64>(0, linhas - 1));
}

QString GetBuildInfo(QStringView desc)
{
    const QString versao = QStringLiteral(TRELM_VERSAO);
    const QStringView d = desc.trimmed();
    // "Relatório" gives "Relatório (" + version + ")"; a blank or empty description gives the
    // version alone.
    return d.isEmpty() ? versao : d.toString() + QStringLiteral(" (") + versao + u')';
}

QString GetEnvVarValue(const QString& varName)
{
    // The name goes through the local 8-bit encoding; an unset variable gives an empty string.
    return qEnvironmentVariable(varName.toLocal8Bit().constData());
}
