#pragma once

#include <QList>
#include <QString>

// A row of the suite's list of the state's municipalities and court bodies.
struct Municipio {
    QString CodMunicipio;
    QString Municipio;
    QString codOrgao;
    QString Orgao;
    QString Tipo;
    QString CodTipoOrgao;
};

// The file's name in the shared TABDEF folder.
QString arquivoMunicipios();

// The rows of the list file: the six attributes of each ROW element of its data packet. A file
// that is missing, unreadable or not such a packet gives no rows; a document type declaration is
// refused, so the file can never make the reader fetch or expand anything.
QList<Municipio> lerMunicipios(const QString& caminho);

// One row per municipality, in the file's order: the list the configuration offers.
QList<Municipio> municipiosDistintos(const QList<Municipio>& linhas);
