/*
 * Parses INI text into an ordered list of section, key and value entries. The lookups scan that
 * list linearly, so the first match wins. ler decodes the file as UTF-8, decodes it again as
 * windows-1252 when the UTF-8 decoder reports an error, and hands the text to deTexto.
 */
#include "arquivo_ini.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>

ArquivoIni ArquivoIni::ler(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = f.readAll();
    // The suite writes its settings in the Windows code page; files edited here are UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    if (utf8.hasError())
        texto = QStringDecoder("windows-1252").decode(bytes);
    return deTexto(texto);
}

ArquivoIni ArquivoIni::deTexto(const QString& texto)
{
    ArquivoIni ini;
    QString secao;
    for (QString linha : texto.split(u'\n')) {
        if (linha.endsWith(u'\r'))
            linha.chop(1);
        const QString aparada = linha.trimmed();
        if (aparada.isEmpty() || aparada.startsWith(u';') || aparada.startsWith(u'#'))
            continue;
        // The section applies to every following line; keys before any header go under an empty
        // section name.
        if (aparada.startsWith(u'[') && aparada.endsWith(u']')) {
            secao = aparada.mid(1, aparada.size() - 2).trimmed();
            continue;
        }
        const auto igual = linha.indexOf(u'=');
        // A line without "=" is dropped, and so is one whose very first character is "=".
        if (igual <= 0)
            continue;
        // Blanks around "=" and after the value are the editor's, not the value's.
        ini.m_entradas.push_back({secao, linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
    }
    return ini;
}

bool ArquivoIni::temSecao(QStringView secao) const
{
    // Only entries are stored, so a header with no keys under it does not count as a section.
    return std::any_of(m_entradas.cbegin(), m_entradas.cend(),
                       [&](const Entrada& e) { return e.secao.compare(secao, Qt::CaseInsensitive) == 0; });
}

std::optional<QString> ArquivoIni::valor(QStringView secao, QStringView chave) const
{
    for (const Entrada& e : m_entradas)
        if (e.secao.compare(secao, Qt::CaseInsensitive) == 0 && e.chave.compare(chave, Qt::CaseInsensitive) == 0)
            return e.valor;
    return std::nullopt;
}
