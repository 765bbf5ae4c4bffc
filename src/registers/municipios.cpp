/*
 * Reads municipality rows from an XML file with QXmlStreamReader and reduces them to one row per
 * municipality code.
 */
#include "municipios.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

QString arquivoMunicipios()
{
    return QStringLiteral("GO_MUNICIPIO_ORGAO.XML");
}

QList<Municipio> lerMunicipios(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&f);
    QList<Municipio> linhas;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isDTD())
            return {};
        // Only ROW start elements count, at any depth; an attribute that a row lacks comes back as
        // an empty string.
        if (!xml.isStartElement() || xml.name() != u"ROW")
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        linhas.append(
            {a.value(QLatin1StringView("CodMunicipio")).toString(), a.value(QLatin1StringView("Municipio")).toString(),
             a.value(QLatin1StringView("codOrgao")).toString(), a.value(QLatin1StringView("Orgao")).toString(),
             a.value(QLatin1StringView("Tipo")).toString(), a.value(QLatin1StringView("CodTipoOrgao")).toString()});
    }
    // A broken file is no list: half of it would offer a list that looks whole.
    if (xml.hasError())
        return {};
    return linhas;
}

QList<Municipio> municipiosDistintos(const QList<Municipio>& linhas)
{
    QList<Municipio> r;
    QSet<QString> vistos;
    for (const Municipio& m : linhas) {
        // Rows with a blank code are dropped; codes are compared untrimmed, so "5" and " 5" count
        // as two municipalities.
        if (m.CodMunicipio.trimmed().isEmpty() || vistos.contains(m.CodMunicipio))
            continue;
        // The first row of each code is kept, and later rows with that code are skipped.
        vistos.insert(m.CodMunicipio);
        r.append(m);
    }
    return r;
}
