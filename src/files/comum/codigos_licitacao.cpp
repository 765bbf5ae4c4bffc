/*
 * Maps the purchasing module's texts to the court's one-digit codes. Most functions look up a
 * fixed table through procurar, a linear scan that returns the code of the first exact match or
 * the caller's fallback. The others test a few literal values in a fixed order. No state is shared
 * between calls.
 */
#include "codigos_licitacao.h"

#include "funcoes.h"

namespace {

struct Codigo {
    const char16_t* texto;
    const char* codigo;
};

// The comparison is exact and case-sensitive, so "menor preco global" does not match "Menor Preco
// Global" and returns senao.
QString procurar(const Codigo* inicio, const Codigo* fim, QStringView texto, const char* senao)
{
    for (const Codigo* c = inicio; c != fim; ++c)
        if (texto == QStringView(c->texto))
            return QString::fromLatin1(c->codigo);
    return QString::fromLatin1(senao);
}

// The array reference deduces the table's length, so adding a row needs no count to be updated.
template <std::size_t Tamanho> QString procurar(const Codigo (&tabela)[Tamanho], QStringView texto, const char* senao)
{
    return procurar(tabela, tabela + Tamanho, texto, senao);
}

const Codigo kModalidades[] = {
    {u"CCO2", "1"}, {u"CCO5", "1"}, {u"TOM3", "2"}, {u"TOM6", "2"}, {u"CON4", "3"},
    {u"CON7", "3"}, {u"CS01", "4"}, {u"PP01", "5"}, {u"PE01", "6"}, {u"LEIL", "7"},
};

const Codigo kTiposLicitacao[] = {
    {u"Menor Preco Unitario", "1"},   {u"Menor Preco Global", "1"},    {u"Melhor Tecnica", "2"},
    {u"Melhor Tecnica Global", "2"},  {u"Tecnica e Preco", "3"},       {u"Tecnica e Preco Global", "3"},
    {u"Maior Desconto", "4"},         {u"Maior Desconto Global", "4"}, {u"Menor Acrescimo", "4"},
    {u"Menor Acrescimo Global", "4"}, {u"Maior Preco Unitario", "4"},  {u"Maior Preco Global", "4"},
};

const Codigo kRegimes[] = {
    {u"Empreitada por Preço Global", "1"},
    {u"Empreitada por Preço Unitário", "2"},
    {u"Empreitada Integral", "3"},
    {u"Tarefa", "4"},
    {u"Execução Direta", "5"},
};

const Codigo kAtribuicoes[] = {
    {u"Leiloeiro", "1"},          {u"Membro", "2"},    {u"Presidente", "3"}, {u"Secretario", "4"},
    {u"Servidor Designado", "5"}, {u"Pregoeiro", "6"},
};

const Codigo kNaturezasCargo[] = {
    {u"Servidor Efetivo", "1"},
    {u"Emprego Temporário", "2"},
    {u"Cargo Comissão", "3"},
    {u"Agente Político", "5"},
};

const Codigo kTiposParecer[] = {
    {u"T", "1"},
    {u"E", "2"},
    {u"J", "3"},
    {u"O", "4"},
};

} // namespace

QString CodigoModalidadeLicitacao(const QString& modlic)
{
    return procurar(kModalidades, modlic, "0");
}

bool ModalidadeConvite(const QString& modlic)
{
    return modlic == u"CCO2" || modlic == u"CCO5";
}

QString NaturezaProcedimento(const QString& registroPreco, const QString& chamadaPublica)
{
    // Price registration is tested first, so when both flags are "S" the result is "2".
    if (registroPreco == u"S")
        return QStringLiteral("2");
    if (chamadaPublica == u"S")
        return QStringLiteral("3");
    return QStringLiteral("1");
}

QString TipoLicitacao(const QString& criterio)
{
    return procurar(kTiposLicitacao, criterio, "0");
}

QString RegimeExecucaoObras(const QString& tipoExecucao)
{
    return procurar(kRegimes, tipoExecucao, "0");
}

QString TipoResponsabilidade(const QString& nomeFase)
{
    // Takes at most the first two characters, keeps their digits and prefixes "0", so that an
    // empty result still converts. "2 - Adjudicação" becomes "02" and then "2", "Fase" becomes "0"
    // and then "0", and toInt drops a leading zero, so "05" gives "5".
    const QString digitos = QStringLiteral("0") + Peganumero(QStringView(nomeFase).left(2));
    return QString::number(digitos.toInt());
}

QString CodigoAtribuicao(const QString& cargo)
{
    // The role is trimmed before the lookup, so padding in the stored text still matches; an
    // unknown role falls back to "2".
    return procurar(kAtribuicoes, cargo.trimmed(), "2");
}

QString NaturezaCargo(const QString& cargoTipo)
{
    return procurar(kNaturezasCargo, cargoTipo.trimmed(), "6");
}

QString TipoParecer(const QString& parecer)
{
    return procurar(kTiposParecer, parecer.trimmed(), "1");
}

QString CodigoModalidadeAdesao(const QString& modlic)
{
    if (modlic == u"CON4" || modlic == u"CON7")
        return QStringLiteral("1");
    if (modlic == u"PP01" || modlic == u"PE01")
        return QStringLiteral("2");
    return QStringLiteral("0");
}

QString TipoProcessoDispensa(const QString& modlic, const QString& chamadaPublica)
{
    // An empty flag counts as "N". Any flag other than "N" or "S" gives "0" whatever the modality.
    const QString chamada = chamadaPublica.isEmpty() ? QStringLiteral("N") : chamadaPublica;
    const bool dispensa = modlic == u"DI01" || modlic == u"DI02";
    const bool inexigibilidade = modlic == u"IN01";
    if (chamada == u"N")
        return QString::fromLatin1(dispensa ? "1" : inexigibilidade ? "2" : "0");
    if (chamada == u"S")
        return QString::fromLatin1(inexigibilidade ? "3" : dispensa ? "4" : "0");
    return QStringLiteral("0");
}
