/*
 * Holds the shared context of the monthly annexes, together with the table that maps each annex's
 * command-line name and window caption to the function that builds it. It also builds the page
 * header common to all annexes and reads the client's logo. ContextoAnexo derives the month's
 * dates and texts from mes and exercicio, and parametros() packs them under the names that every
 * annex query binds.
 */
#include "anexo.h"

#include "apagar.h"
#include "balancete_financeiro.h"
#include "comparativos.h"
#include "cronograma_mensal.h"
#include "funcoes.h"
#include "listagens.h"
#include "rendas_locais.h"

#include <QSqlQuery>

QString ContextoAnexo::mesTexto() const
{
    // Zero-padded to two digits: mes 3 gives "03".
    return QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0'));
}

QDate ContextoAnexo::inicioMes() const
{
    return QDate(exercicio, mes, 1);
}

QDate ContextoAnexo::fimMes() const
{
    // The month's last day as the suite's helper gives it.
    const int dia = UltimoDiaDoMes(QString(mesTexto() + QString::number(exercicio))).toInt();
    return QDate(exercicio, mes, dia);
}

QDate ContextoAnexo::inicioExercicio() const
{
    return QDate(exercicio, 1, 1);
}

QString ContextoAnexo::mesPorExtenso() const
{
    // RETORNA_MES receives the padded month text; " de " and the year are appended to what it
    // returns.
    return RETORNA_MES(mesTexto()) + QStringLiteral(" de ") + QString::number(exercicio);
}

Parametros ContextoAnexo::parametros() const
{
    return {{QStringLiteral("entidade"), entidade},
            {QStringLiteral("mes"), mes},
            {QStringLiteral("inicioMes"), inicioMes()},
            {QStringLiteral("fimMes"), fimMes()},
            {QStringLiteral("inicioExercicio"), inicioExercicio()}};
}

std::span<const Anexo> anexos()
{
    // Static, so the span returned below refers to storage that lasts for the whole program.
    static const Anexo tabela[] = {
        {"rendas-locais", "Rendas Locais", anexoRendasLocais},
        {"pagamentos", "Listagem de Pagamentos", anexoListagemPagamentos},
        {"despesa-a-pagar", "Despesa a Pagar", anexoDespesaAPagar},
        {"cronograma-mensal", "Cronograma Mensal", anexoCronogramaMensal},
        {"pagamento-pessoal", "Analítico de Pagamento (Pessoal)", anexoPagamentoPessoal},
        {"comparativo-despesa", "Comparativo Despesa", anexoComparativoDespesa},
        {"comparativo-receita", "Comparativo Receita", anexoComparativoReceita},
        {"balancete-financeiro", "Balancete Financeiro", anexoBalanceteFinanceiro},
        {"empenhos", "Relação de Empenhos", anexoRelacaoEmpenhos},
        {"restos-a-pagar", "Relação de Restos a Pagar", anexoRestosAPagar},
        {"receitas-despesas-extras", "Relação Receita e Despesas Extras", anexoReceitasDespesasExtras},
    };
    return tabela;
}

const Anexo* anexoPorNome(QStringView nome)
{
    // Compares exactly against the command-line name, case included; when nothing matches, the
    // result is nullptr.
    for (const Anexo& a : anexos())
        if (nome == QLatin1StringView(a.nome))
            return &a;
    return nullptr;
}

ModeloRelatorio modeloAnexo(const ContextoAnexo& c, const QString& titulo, bool assinaturasELogo)
{
    ModeloRelatorio m;
    m.estado = QStringLiteral("ESTADO DE GOIÁS ");
    m.titulo = titulo;
    m.cabecalho = {{QStringLiteral("Entidade:"), c.textoEntidade}, {QStringLiteral("Mês:"), c.mesPorExtenso()}};
    // When off, the model keeps its default logo and no signatures.
    if (assinaturasELogo) {
        m.logo = c.logo;
        m.assinaturas = c.assinaturas;
    }
    return m;
}

QImage logoDoCliente(const QSqlDatabase& db)
{
    QSqlQuery q = executar(db, QStringLiteral("select first 1 logo from cadcli"));
    // No row in cadcli, or a null logo column, gives a null QImage.
    if (!q.next() || q.value(0).isNull())
        return {};
    // An image the library cannot read is printed as no image at all.
    return QImage::fromData(q.value(0).toByteArray());
}
