/*
 * Creates each template database at most once per process, in a static temporary folder, and
 * copies it to each destination. This spares a full database creation for every test.
 */
#include "base_modelo.h"

#include "conexao.h"
#include "criacao_base.h"
#include "erros.h"
#include "esquema_modulo.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

namespace {

// The module's own tables, made as the program makes them when it connects.
void aplicarEsquemaModulo(const QString& caminho)
{
    const QString nome = QStringLiteral("modelo-modulo");
    {
        QSqlDatabase db = abrirConexaoFirebird(nome, caminho, {});
        atualizarEsquemaModulo(db);
        db.close();
    }
    // The connection is removed only after `db` has left its block, as QSqlDatabase requires no
    // copy of it to be in use.
    QSqlDatabase::removeDatabase(nome);
}

} // namespace

void copiarBaseModelo(ModeloBase modelo, const QString& destino)
{
    static QTemporaryDir pasta;
    static QHash<int, QString> prontos;
    QString& origem = prontos[static_cast<int>(modelo)];
    if (origem.isEmpty()) {
        const QString caminho = pasta.filePath(QStringLiteral("modelo-%1.fdb").arg(static_cast<int>(modelo)));
        switch (modelo) {
        case ModeloBase::Firebird: criarBaseFirebird(caminho); break;
        case ModeloBase::Suite:
            criarBaseSuite(caminho);
            aplicarEsquemaModulo(caminho);
            break;
        case ModeloBase::Pcasp: criarBasePcasp(caminho); break;
        }
        origem = caminho;
    }
    // The old file is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(destino);
    // The copy is given owner read and write permission. Failing either the copy or the permission
    // change throws.
    if (!QFile::copy(origem, destino) || !QFile::setPermissions(destino, QFile::ReadOwner | QFile::WriteOwner))
        throw ErroTrelm(QStringLiteral("Não foi possível copiar a base modelo para %1.").arg(destino));
}
