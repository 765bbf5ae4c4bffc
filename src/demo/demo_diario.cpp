/*
 * Builds journal rows for condia_tce. Diario owns one batched insertion whose columns are the
 * entry's own followed by kColunasDocumento. novo binds an entry's shared values to a Lancamento,
 * and each movement appends a row in exactly that column order. Rows reach the database only
 * through gravar.
 */
#include "demo_diario.h"

namespace {

// The document columns of a movement, in the order of the insert after the entry's own columns.
const QStringList kColunasDocumento{
    "uo",     "codre",    "cdprograma",   "cdfuncao",  "cdsubfuncao", "cdprojativ", "cdcatec",     "ndoc",      "dtref",
    "numliq", "data_xml", "numliqa",      "ndoc_tipo", "receit",      "ordpgseq",   "ficha_des",   "ficha_rec", "pkemp",
    "codif",  "contrato", "ano_contrato", "banco",     "agencia",     "conta_xml",  "dvconta_xml", "conta_tipo"};

QString centavos(qint64 c)
{
    // Two decimal places, with the comma swapped for a dot.
    return Decimal{c, 2}.texto().replace(u',', u'.');
}

} // namespace

Documento unir(Documento a, const Documento& b)
{
    // Only document columns are taken from b; any other keys it holds are ignored.
    for (const QString& c : kColunasDocumento)
        if (b.contains(c))
            a.insert(c, b.value(c));
    return a;
}

Diario::Diario(Demo& d)
    : m_d(d)
    , m_insercao(d, QStringLiteral("condia_tce"),
                 QStringList{"id", "ug", "datae", "ie", "evento", "chave", "discri", "evtce", "histo", "grupo", "balco",
                             "debit", "credi"} +
                     kColunasDocumento)
{
}

Lancamento Diario::novo(int ug, const QDate& data, int ie, const QString& evento, const QString& chave,
                        const QString& historico)
{
    return Lancamento(*this, {ug, data, ie, evento, chave, historico});
}

Lancamento& Lancamento::movimento(int grupo, const QString& balco, qint64 debit, qint64 credi, const QString& tipo,
                                  const Documento& doc, const char* histo)
{
    // A fresh id, then the six entry values (ug to discri), then evtce and histo, each null for an
    // empty type or when no code is passed.
    QVariantList l{m_diario.m_d.proximoId(QStringLiteral("condia_tce"))};
    l << m_entrada << (tipo.isEmpty() ? QVariant() : QVariant(tipo))
      << (histo ? QVariant(QString::fromLatin1(histo)) : QVariant()) << grupo << balco << centavos(debit)
      << centavos(credi);
    // Columns that doc lacks are appended as null values.
    for (const QString& c : kColunasDocumento)
        l << doc.value(c);
    m_diario.m_insercao.inserir(std::move(l));
    return *this;
}
