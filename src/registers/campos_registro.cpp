/*
 * Turns typed register values into bound query parameters and checks whether a key that a row
 * names exists. Each converter trims or checks its input. When there is nothing to save, it
 * returns a null QVariant typed as the column's kind. The lookups run a parameterised select, and
 * a first row counts as existence. exigirLinhaAfetada turns a write that touched no row into an
 * ErroBanco carrying the command text.
 */
#include "campos_registro.h"

#include "consulta.h"
#include "erros.h"

QVariant textoOuNulo(const QString& t)
{
    // Text of only spaces is null too, and kept text is stored trimmed, so "  12 " binds as "12".
    return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t.trimmed());
}

QVariant inteiroOuNulo(std::optional<int> v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

QVariant dataOuNulo(const std::optional<QDate>& d)
{
    // An invalid date binds as null, the same as having no date at all.
    return d && d->isValid() ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate));
}

QVariant valorOuNulo(const std::optional<Decimal>& v)
{
    // Rounded to two places and written with two decimals, with any comma from textoFixo turned
    // into a dot, so the bound text always uses "." as its mark.
    return v ? QVariant(v->arredondado(2).textoFixo(2).replace(u',', u'.')) : QVariant(QMetaType(QMetaType::QString));
}

namespace {

bool existe(const QSqlDatabase& db, const QString& sql, const QVariantList& parametros)
{
    QSqlQuery q = executar(db, sql, parametros);
    // Only whether a first row comes back matters; the selected value itself is never read.
    return q.next();
}

} // namespace

bool entidadeExiste(const QSqlDatabase& db, int empresa)
{
    return existe(db, QStringLiteral("select 1 from tabempresa where empresa = ?"), {empresa});
}

bool unidadeExecutoraExiste(const QSqlDatabase& db, const QString& poder, const QString& orgao, const QString& unidade)
{
    return existe(db,
                  QStringLiteral("select first 1 1 from tabunidade "
                                 "where poder <> '99' and poder = ? and orgao = ? and unidade = ?"),
                  {poder, orgao, unidade});
}

bool credorExiste(const QSqlDatabase& db, int codif)
{
    return existe(db, QStringLiteral("select 1 from desfor where codif = ?"), {codif});
}

bool dividaExiste(const QSqlDatabase& db, int coddic)
{
    return existe(db, QStringLiteral("select 1 from zorgo_dic where coddic = ?"), {coddic});
}

void exigirLinhaAfetada(int afetadas, const QString& comando)
{
    if (afetadas == 0)
        throw ErroBanco(QStringLiteral("O registro não foi encontrado na base de dados: outro usuário o alterou ou "
                                       "excluiu. Cancele e consulte-o novamente."),
                        QString(), comando);
}
