/*
 * Checks, reads, saves and deletes rows of zorgo_dcl, which holds six amounts per entity,
 * executing unit and month. A row's key travels as the five-item list that chave() builds.
 * parametrosDaChave spreads that list into k_-prefixed parameters, which kCondicaoChave names.
 * This lets an update rewrite the key columns while finding the row by its old values. Writes run
 * inside gravarRegistro, and through exigirLinhaAfetada they throw when an update or delete finds
 * no row.
 */
#include "complemento_lrf.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "funcoes.h"
#include "gravacao.h"

namespace {

// The columns of the amounts, in the order of ValorLRF.
const char* const kColunas[kValoresLRF] = {"vlconcgarantia", "vlrecprivat",       "vlinccontrib",
                                           "vlincconcinst",  "vlinscrpninccontr", "vlinscrpnincinst"};

// Positions 0 to 4 of the list are entity, poder, orgao, unidade and month. k.value gives an
// invalid QVariant for any absent position, so a short or non-list key binds those parts as nulls.
Parametros parametrosDaChave(const QVariant& chave, const QString& prefixo)
{
    const QVariantList k = chave.toList();
    return {{prefixo + QStringLiteral("empresa"), k.value(0)},
            {prefixo + QStringLiteral("poder"), k.value(1)},
            {prefixo + QStringLiteral("orgao"), k.value(2)},
            {prefixo + QStringLiteral("unidade"), k.value(3)},
            {prefixo + QStringLiteral("mesref"), k.value(4)}};
}

// The k_ prefix lets the old key's parameters sit beside the new column values in one update
// without their names clashing.
const char* const kCondicaoChave = R"(
             where empresa = :k_empresa and poder = :k_poder and orgao = :k_orgao and unidade = :k_unidade
               and mesref = :k_mesref)";

} // namespace

QVariant ComplementoLRF::chave() const
{
    // A missing entity becomes an invalid QVariant in position 0, and parametrosDaChave passes it
    // on as it is.
    return QVariantList{empresa ? QVariant(*empresa) : QVariant(), poder, orgao, unidade, mesref};
}

QString nomeValorLRF(ValorLRF v)
{
    switch (v) {
    case ValorLRF::ConcGarantia: return QStringLiteral("Saldo atual das concessões de garantia");
    case ValorLRF::RecPrivat: return QStringLiteral("Receita de Privatização");
    case ValorLRF::IncContrib: return QStringLiteral("Valor Liquidado de incentivo a Contribuinte");
    case ValorLRF::IncConcInst: return QStringLiteral("Valor Liquidado de Incentivo concedido por Instituição");
    case ValorLRF::InscRpnIncContr:
        return QStringLiteral("Valor Inscrito em Restos a Pagar Não Processados de Incentivo ao Contribuinte");
    case ValorLRF::InscRpnIncInst:
        return QStringLiteral(
            "Valor Inscrito em Restos a Pagar Não Processados de Incentivo concedido por Instituição Financeira");
    }
    // Reached only for a value outside the six enumerators, and gives an empty name.
    return {};
}

std::optional<FalhaLRF> verificarComplemento(const QSqlDatabase& db, const ComplementoLRF& c)
{
    using C = CampoLRF;
    // When the failing field is not an amount, the amount defaults to the first one, matching
    // FalhaLRF's own default.
    auto falha = [](C campo, const QString& mensagem, ValorLRF v = ValorLRF::ConcGarantia) {
        return std::optional<FalhaLRF>(FalhaLRF{campo, mensagem, v});
    };
    // The checks run in field order and stop at the first failure, so the caller gets one message
    // at a time.
    if (!c.empresa)
        return falha(C::Empresa, QStringLiteral("Entidade não informada!!!"));
    if (!entidadeExiste(db, *c.empresa))
        return falha(C::Empresa, QStringLiteral("Entidade Inválida!!!"));
    if (Empty(c.poder) || Empty(c.orgao) || Empty(c.unidade))
        return falha(C::Poder, QStringLiteral("Unidade Executora não informada!!!"));
    // The lookup uses the trimmed texts, the same form in which textoOuNulo saves them.
    if (!unidadeExecutoraExiste(db, c.poder.trimmed(), c.orgao.trimmed(), c.unidade.trimmed()))
        return falha(C::Poder, QStringLiteral("Unidade Executora Inválida!!!"));
    if (Empty(c.mesref))
        return falha(C::Mes, QStringLiteral("Mês de Referencia não informado!!!"));
    // Amounts are checked in ValorLRF order, and an empty one is reported before an invalid one.
    // The failure names its amount: index 1 fails as RecPrivat with "Receita de Privatização" in
    // quotes.
    for (int i = 0; i < kValoresLRF; ++i) {
        const auto v = static_cast<ValorLRF>(i);
        if (c.valores[i].vazio())
            return falha(C::Valor, u'"' + nomeValorLRF(v) + QStringLiteral("\" não informado!!!"), v);
        if (c.valores[i].invalido)
            return falha(C::Valor, QStringLiteral("Número inválido favor redigitá-lo!"), v);
    }
    return std::nullopt;
}

QList<ComplementoLRF> lerComplementos(const QSqlDatabase& db)
{
    ConjuntoDados cds(QStringLiteral("CdsDCL"));
    cds.abrir(db, QStringLiteral(R"(
        select empresa, poder, orgao, unidade, mesref, vlconcgarantia, vlrecprivat, vlinccontrib, vlincconcinst,
               vlinscrpninccontr, vlinscrpnincinst
          from zorgo_dcl
         order by mesref, empresa, poder, orgao, unidade)"));
    QList<ComplementoLRF> r;
    for (const Linha l : cds) {
        ComplementoLRF c;
        // A null entity column becomes an empty optional, which verificarComplemento reports as
        // not informed.
        c.empresa = l["empresa"].isNull() ? std::nullopt : std::optional<int>(int(l["empresa"].inteiro()));
        c.poder = l["poder"].texto();
        c.orgao = l["orgao"].texto();
        c.unidade = l["unidade"].texto();
        c.mesref = l["mesref"].texto();
        for (int i = 0; i < kValoresLRF; ++i) {
            const Campo v = l[QLatin1StringView(kColunas[i])];
            // A null amount reads back as an empty ValorDigitado, which the check then reports as
            // not informed. An amount read from the table is never marked invalid.
            c.valores[i] = v.isNull() ? ValorDigitado{} : ValorDigitado::de(v.decimal());
        }
        r.append(c);
    }
    return r;
}

bool gravarComplemento(const QSqlDatabase& db, const ComplementoLRF& c, const QVariant& chaveAnterior)
{
    return gravarRegistro(db, OperacaoGravacao::Gravar, [&] {
        Parametros p{
            {QStringLiteral("empresa"), inteiroOuNulo(c.empresa)}, {QStringLiteral("poder"), textoOuNulo(c.poder)},
            {QStringLiteral("orgao"), textoOuNulo(c.orgao)},       {QStringLiteral("unidade"), textoOuNulo(c.unidade)},
            {QStringLiteral("mesref"), textoOuNulo(c.mesref)},
        };
        for (int i = 0; i < kValoresLRF; ++i)
            p.insert(QLatin1StringView(kColunas[i]), valorOuNulo(c.valores[i].valor));
        // A null previous key means the row is new, so it is inserted and no affected-row count is
        // checked.
        if (chaveAnterior.isNull()) {
            executar(db, QStringLiteral(R"(
                insert into zorgo_dcl (empresa, poder, orgao, unidade, mesref, vlconcgarantia, vlrecprivat,
                       vlinccontrib, vlincconcinst, vlinscrpninccontr, vlinscrpnincinst)
                values (:empresa, :poder, :orgao, :unidade, :mesref, :vlconcgarantia, :vlrecprivat, :vlinccontrib,
                       :vlincconcinst, :vlinscrpninccontr, :vlinscrpnincinst))"),
                     p);
            return;
        }
        // The old key is bound under the k_ names beside the new values. Changing the entity, unit
        // or month therefore moves the existing row instead of adding another.
        p.insert(parametrosDaChave(chaveAnterior, QStringLiteral("k_")));
        const QString sql = QStringLiteral(R"(
            update zorgo_dcl set empresa = :empresa, poder = :poder, orgao = :orgao, unidade = :unidade,
                   mesref = :mesref, vlconcgarantia = :vlconcgarantia, vlrecprivat = :vlrecprivat,
                   vlinccontrib = :vlinccontrib, vlincconcinst = :vlincconcinst,
                   vlinscrpninccontr = :vlinscrpninccontr, vlinscrpnincinst = :vlinscrpnincinst)") +
                            QLatin1StringView(kCondicaoChave);
        // If no row matches the old key, because it was deleted or its key changed elsewhere,
        // ErroBanco is thrown inside the save routine rather than the update passing silently.
        exigirLinhaAfetada(executar(db, sql, p).numRowsAffected(), sql);
    });
}

bool excluirComplemento(const QSqlDatabase& db, const QVariant& chave)
{
    return gravarRegistro(db, OperacaoGravacao::Excluir, [&] {
        const QString sql = QStringLiteral("delete from zorgo_dcl") + QLatin1StringView(kCondicaoChave);
        // A delete whose key no longer matches any row throws in the same way as an update that
        // found nothing.
        exigirLinhaAfetada(executar(db, sql, parametrosDaChave(chave, QStringLiteral("k_"))).numRowsAffected(), sql);
    });
}
