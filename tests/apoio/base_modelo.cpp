#include "base_modelo.h"

#include "conexao.h"
#include "criacao_base.h"
#include "erros.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

void copiarBaseModelo(ModeloBase modelo, const QString& destino)
{
    static QTemporaryDir pasta;
    static QHash<int, QString> prontos;
    QString& origem = prontos[static_cast<int>(modelo)];
    if (origem.isEmpty()) {
        const QString caminho = pasta.filePath(QStringLiteral("modelo-%1.fdb").arg(static_cast<int>(modelo)));
        switch (modelo) {
        case ModeloBase::Firebird: criarBaseFirebird(caminho); break;
        case ModeloBase::Suite: criarBaseSuite(caminho); break;
        case ModeloBase::Pcasp: criarBasePcasp(caminho); break;
        }
        origem = caminho;
    }
    QFile::remove(destino);
    if (!QFile::copy(origem, destino) || !QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner))
        throw ErroTrelm(QStringLiteral("Não foi possível copiar a base modelo para %1.").arg(destino));
}
