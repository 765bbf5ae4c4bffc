/*
 * Maps a `desfor` registration kind to the court's document type and number, both trimming
 * `codtip` the same way so type and number agree. colunasDocumentoLicitante writes the column
 * aliases that valoresDocumentoLicitante reads back, so both need the same `prefixo`.
 */
#include "licitante.h"

QString TipoDocumentoLicitante(const QString& codtip)
{
    const QString t = codtip.trimmed();
    if (t == u"01")
        return QStringLiteral("2");
    if (t == u"02")
        return QStringLiteral("1");
    return QStringLiteral("3");
}

QString DocumentoLicitante(const QString& codtip, const QString& insmf, const QString& estrangeiroDoc)
{
    const QString t = codtip.trimmed();
    return t == u"01" || t == u"02" ? insmf : estrangeiroDoc;
}

QString colunasDocumentoLicitante(const QString& f, const QString& prefixo)
{
    // With f "f" and prefixo "c_": "f.codtip as c_codtip, f.insmf as c_insmf, f.estrangeiro_doc as
    // c_estrangeiro_doc".
    return QStringLiteral("%1.codtip as %2codtip, %1.insmf as %2insmf, %1.estrangeiro_doc as %2estrangeiro_doc")
        .arg(f, prefixo);
}

ValoresBloco valoresDocumentoLicitante(const Linha& l, const QString& prefixo)
{
    const QString codtip = l[prefixo + QStringLiteral("codtip")];
    return {TipoDocumentoLicitante(codtip), DocumentoLicitante(codtip, l[prefixo + QStringLiteral("insmf")],
                                                               l[prefixo + QStringLiteral("estrangeiro_doc")])};
}
