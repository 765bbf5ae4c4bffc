/*
 * Builds SQL expressions for the court's bank-account key and writes the key as a five-field
 * block. sqlChaveContaTCE builds each field as the same three-rule case over balco_tce with its
 * own fallback, and adds sqlTipoContaTCE for the type. ChaveContaTCE::colunas names these
 * expressions with a suffix, and valoresContaTCE reads the suffixed names back. The DadosAusentes
 * choice must be the same when selecting and when reading, because only Padroes puts in the "-1"
 * that the reader then blanks.
 */
#include "conta_bancaria.h"

#include <QStringList>

namespace {

// The court's linked-deposit accounts, reported under bank 888 by their own account code.
const char* const kContasVinculadas[] = {"114110901", "114110902", "114111201", "114111301", "111115001"};

// Account types by prefix of the court account code; the first prefix that applies wins, so the
// order matters.
const struct {
    const char* prefixo;
    const char* tipo;
} kTiposConta[] = {
    {"1111101", "03"},   {"111115001", "04"}, {"111115003", "05"}, {"114110901", "04"}, {"114110902", "04"},
    {"114111201", "04"}, {"114111301", "04"}, {"114110904", "05"}, {"114110905", "05"}, {"114110906", "05"},
    {"114110907", "05"}, {"114110908", "05"}, {"1141109", "02"},   {"1141110", "05"},   {"114111101", "05"},
    {"114111401", "02"}, {"1111150", "02"},
};

QString literal(const char* texto)
{
    // Wraps the text in single quotes with nothing escaped; every text passed here is a fixed
    // digit code from the tables above.
    return u'\'' + QString::fromLatin1(texto) + u'\'';
}

} // namespace

QString ChaveContaTCE::colunas(const QString& sufixo) const
{
    // The multi-argument arg fills %1 to %6 in one pass, and %6 repeats, so with `sufixo` "Origem"
    // every alias gets it: "bancoOrigem" through "tipocontaOrigem".
    return QStringLiteral("%1 as banco%6, %2 as agencia%6, %3 as conta%6, %4 as dvconta%6, %5 as tipoconta%6")
        .arg(banco, agencia, conta, dvconta, tipoconta, sufixo);
}

ChaveContaTCE sqlChaveContaTCE(const QString& detalhe, const QString& conta, DadosAusentes ausentes)
{
    const QString balco = detalhe + QStringLiteral(".balco_tce");
    QStringList vinculadas;
    for (const char* c : kContasVinculadas)
        vinculadas << literal(c);
    // The rules of banco, agencia, conta and dvconta, in the order they are tried.
    const QString caixa = QStringLiteral("%1 starting with '1111101'").arg(balco);
    // The case tests caixa, then vinculada, then aplicacao. Four of the linked codes begin with
    // "114", so if aplicacao were tested before vinculada they would get 777 instead of 888.
    const QString vinculada = QStringLiteral("%1 in (%2)").arg(balco, vinculadas.join(QStringLiteral(", ")));
    const QString aplicacao = QStringLiteral("(%1 starting with '114' or %1 starting with '111115003')").arg(balco);
    auto valor = [&](const QString& deCaixa, const QString& deVinculada, const QString& deAplicacao,
                     const QString& propria) {
        return QStringLiteral("(case when %1 then %2 when %3 then %4 when %5 then %6 else %7 end)")
            .arg(caixa, deCaixa, vinculada, deVinculada, aplicacao, deAplicacao, propria);
    };
    // Under Nulos the column passes through unchanged. Under Padroes nullif turns an empty text
    // into null, which coalesce then replaces: an empty agencia_xml gives '0', and a null
    // dv_conta_xml gives '-1'.
    auto daConta = [&](const char* coluna, const char* padrao) {
        const QString c = conta + u'.' + QLatin1StringView(coluna);
        if (ausentes == DadosAusentes::Nulos)
            return c;
        return QStringLiteral("coalesce(nullif(%1, ''), '%2')").arg(c, QLatin1StringView(padrao));
    };
    return ChaveContaTCE{
        valor(QStringLiteral("'999'"), QStringLiteral("'888'"), QStringLiteral("'777'"),
              conta + QStringLiteral(".banco")),
        valor(QStringLiteral("'9999'"), QStringLiteral("'8888'"), QStringLiteral("'7777'"),
              daConta("agencia_xml", "0")),
        valor(QStringLiteral("'999999999999'"), balco, balco, daConta("conta_xml", "0")),
        valor(QStringLiteral("'9'"), QStringLiteral("'8'"), QStringLiteral("'7'"), daConta("dv_conta_xml", "-1")),
        sqlTipoContaTCE(balco),
    };
}

QString sqlTipoContaTCE(const QString& balcoTce)
{
    QStringList casos;
    // There is one WHEN per prefix, in table order, so the SQL case keeps the table's first-match
    // rule. A null balco_tce matches none of them and gives '01'.
    for (const auto& t : kTiposConta)
        casos << QStringLiteral("when %1 starting with %2 then %3").arg(balcoTce, literal(t.prefixo), literal(t.tipo));
    return QStringLiteral("(case ") + casos.join(u' ') + QStringLiteral(" else '01' end)");
}

// clang-format off
const BlocoLeiaute& blocoContaTCE()
{
    using namespace leiaute;
    static const BlocoLeiaute b{
        {"banco",     N,  3},
        {"agencia",   N,  4},
        {"conta",     N, 12},
        {"dvconta",   S,  1},
        {"tipoconta", N,  2},
    };
    return b;
}
// clang-format on

ValoresBloco valoresContaTCE(const Linha& l, const QString& sufixo, DadosAusentes ausentes)
{
    QString dvconta = l[QString(u"dvconta" + sufixo)].texto();
    // Only a Padroes key carries the '-1' placeholder; remove turns it into an empty text, which
    // the S field writes as blank.
    if (ausentes == DadosAusentes::Padroes)
        dvconta.remove(QStringLiteral("-1"));
    return {l[QString(u"banco" + sufixo)], l[QString(u"agencia" + sufixo)], l[QString(u"conta" + sufixo)], dvconta,
            l[QString(u"tipoconta" + sufixo)]};
}
