#include "windows1252.h"

#include <cstring>

namespace {

// The characters Windows-1252 places at 0x80..0x9F (five of those bytes hold none); every other
// byte is the character of the same number, as in Latin-1.
constexpr char16_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The byte of a character, or 0 when Windows-1252 has none for it (NUL itself is never written).
char byteDe(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (int i = 0; i < 32; ++i)
        if (kAlto[i] == c)
            return static_cast<char>(0x80 + i);
    return 0;
}

} // namespace

bool gravavelComoEsta(QStringView t)
{
    // Below the combining marks every text is already in composed form and, but for 0x80..0x9F
    // and beyond 0xFF, written as it is: the common case costs one pass and no copy. A record's
    // line is a thousand characters or more, so they are checked four at a time, as the 16-bit
    // lanes of a 64-bit word: no lane may have a high byte, and none may be 0x80..0x9F.
    constexpr quint64 kAltos = 0xFF00FF00FF00FF00ull;
    constexpr quint64 kTresBits = 0x00E000E000E000E0ull; // a low byte's bits 5..7
    constexpr quint64 kControle = 0x0080008000800080ull; // their value in 0x80..0x9F
    constexpr quint64 kUns = 0x0001000100010001ull;
    constexpr quint64 kSinais = 0x8000800080008000ull;
    const char16_t* c = t.utf16();
    const qsizetype n = t.size();
    qsizetype i = 0;
    quint64 fora = 0;
    for (; i + 4 <= n; i += 4) {
        quint64 w;
        std::memcpy(&w, c + i, sizeof w);
        // A lane of `x` is zero where the character is a C1 control; the usual test for a zero
        // lane may also flag lanes above a true one, which only matters when there is one.
        const quint64 x = (w & kTresBits) ^ kControle;
        fora |= (w & kAltos) | ((x - kUns) & ~x & kSinais);
    }
    bool restoFora = false;
    for (; i < n; ++i)
        restoFora |= c[i] >= 0x80 && (c[i] < 0xA0 || c[i] > 0xFF);
    return fora == 0 && !restoFora;
}

QString textoGravavel(QStringView texto)
{
    if (gravavelComoEsta(texto))
        return texto.toString();
    const QString nfc = texto.toString().normalized(QString::NormalizationForm_C);
    QString r;
    r.reserve(nfc.size());
    for (qsizetype i = 0; i < nfc.size(); ++i) {
        const QChar c = nfc[i];
        if (c.isHighSurrogate() && i + 1 < nfc.size() && nfc[i + 1].isLowSurrogate()) {
            r += u'?';
            ++i;
        } else if (c.unicode() != 0 && byteDe(c.unicode()) == 0) {
            r += u'?';
        } else {
            r += c;
        }
    }
    return r;
}

QByteArray paraWindows1252(QStringView texto)
{
    // Such a text's bytes are its characters' own numbers, as Latin-1 gives them.
    if (gravavelComoEsta(texto))
        return texto.toLatin1();
    QByteArray b;
    b.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            b += '?';
            ++i;
            continue;
        }
        const char byte = byteDe(c.unicode());
        b += byte != 0 || c.unicode() == 0 ? byte : '?';
    }
    return b;
}
