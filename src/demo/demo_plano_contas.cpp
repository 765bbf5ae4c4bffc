// The demo's chart of accounts as the court receives it: every account the other parts use gets
// its level codes and the synthetic accounts above it, up to its class. The first three levels
// take the standard chart's titles; a deeper synthetic account is named after its first account.
// One title holds a line break, and the machines' account is both financial and permanent.
#include "consulta.h"
#include "demo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <map>

namespace {

const std::map<QString, const char*> kTitulos = {
    {"1", "ATIVO"},
    {"11", "ATIVO CIRCULANTE"},
    {"111", "CAIXA E EQUIVALENTES DE CAIXA"},
    {"114", "INVESTIMENTOS E APLICAÇÕES TEMPORÁRIAS\r\nA CURTO PRAZO"},
    {"12", "ATIVO NÃO CIRCULANTE"},
    {"123", "IMOBILIZADO"},
    {"2", "PASSIVO E PATRIMÔNIO LÍQUIDO"},
    {"21", "PASSIVO CIRCULANTE"},
    {"211", "OBRIGAÇÕES TRABALHISTAS, PREVIDENCIÁRIAS E ASSISTENCIAIS A PAGAR A CURTO PRAZO"},
    {"213", "FORNECEDORES E CONTAS A PAGAR A CURTO PRAZO"},
    {"218", "DEMAIS OBRIGAÇÕES A CURTO PRAZO"},
    {"3", "VARIAÇÃO PATRIMONIAL DIMINUTIVA"},
    {"31", "PESSOAL E ENCARGOS"},
    {"311", "REMUNERAÇÃO A PESSOAL"},
    {"33", "USO DE BENS, SERVIÇOS E CONSUMO DE CAPITAL FIXO"},
    {"332", "SERVIÇOS"},
    {"333", "DEPRECIAÇÃO, AMORTIZAÇÃO E EXAUSTÃO"},
    {"35", "TRANSFERÊNCIAS E DELEGAÇÕES CONCEDIDAS"},
    {"351", "TRANSFERÊNCIAS INTRAGOVERNAMENTAIS"},
    {"4", "VARIAÇÃO PATRIMONIAL AUMENTATIVA"},
    {"41", "IMPOSTOS, TAXAS E CONTRIBUIÇÕES DE MELHORIA"},
    {"411", "IMPOSTOS"},
    {"44", "VARIAÇÕES PATRIMONIAIS AUMENTATIVAS FINANCEIRAS"},
    {"445", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS E APLICAÇÕES FINANCEIRAS"},
    {"45", "TRANSFERÊNCIAS E DELEGAÇÕES RECEBIDAS"},
    {"451", "TRANSFERÊNCIAS INTRAGOVERNAMENTAIS"},
    {"452", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
    {"5", "CONTROLES DA APROVAÇÃO DO PLANEJAMENTO E ORÇAMENTO"},
    {"52", "ORÇAMENTO APROVADO"},
    {"521", "PREVISÃO DA RECEITA"},
    {"522", "FIXAÇÃO DA DESPESA"},
    {"6", "CONTROLES DA EXECUÇÃO DO PLANEJAMENTO E ORÇAMENTO"},
    {"62", "EXECUÇÃO DO ORÇAMENTO"},
    {"621", "EXECUÇÃO DA RECEITA"},
    {"622", "EXECUÇÃO DA DESPESA"},
    {"63", "EXECUÇÃO DE RESTOS A PAGAR"},
    {"632", "EXECUÇÃO DE RESTOS A PAGAR PROCESSADOS"},
    {"7", "CONTROLES DEVEDORES"},
    {"72", "DISPONIBILIDADE DE RECURSOS"},
    {"721", "CONTROLE DA DISPONIBILIDADE DE RECURSOS"},
    {"8", "CONTROLES CREDORES"},
    {"81", "EXECUÇÃO DOS ATOS POTENCIAIS"},
    {"812", "EXECUÇÃO DOS ATOS POTENCIAIS PASSIVOS"},
    {"82", "EXECUÇÃO DA DISPONIBILIDADE DE RECURSOS"},
    {"821", "EXECUÇÃO DA DISPONIBILIDADE DE RECURSOS"},
};

const char* const kAmbosOsIndicadores = "123110302";

// A level's digits: one for each of the first five, two for the last two.
constexpr int kFimDoNivel[] = {1, 2, 3, 4, 5, 7, 9};

// The level codes of a nine-digit account: its first digits up to each level, filled with zeros
// to nine, down to its own level, the last one with a digit other than zero.
QStringList niveis(const QString& balco)
{
    int nivel = 1;
    for (int n = 1; n < 7; ++n)
        if (QStringView(balco).mid(kFimDoNivel[n - 1], kFimDoNivel[n] - kFimDoNivel[n - 1]).toInt() != 0)
            nivel = n + 1;
    QStringList codigos;
    for (int n = 0; n < nivel; ++n)
        codigos << balco.left(kFimDoNivel[n]).leftJustified(9, u'0');
    return codigos;
}

} // namespace

void demoPlanoContas(Demo& d)
{
    d.executar(QStringLiteral("update conpla_tce set identificador_sup_finan = 'X' where balco = ?"),
               {QString::fromLatin1(kAmbosOsIndicadores)});

    ConjuntoDados contas;
    contas.abrir(d.db, QStringLiteral("select balco, titco from conpla_tce order by balco"));
    std::map<QString, QStringList> niveisDaConta;
    std::map<QString, QString> titulos;
    for (const Linha c : contas) {
        const QString balco = c["balco"].texto();
        niveisDaConta[balco] = niveis(balco);
        titulos[balco] = c["titco"].texto();
    }

    // The synthetic accounts above them, in code order, so that a deeper one takes the title of
    // the first account below it.
    std::map<QString, QStringList> sinteticas;
    std::map<QString, QString> tituloDaSintetica;
    for (const auto& [balco, codigos] : niveisDaConta)
        for (int n = 0; n + 1 < codigos.size(); ++n) {
            const QString& codigo = codigos[n];
            if (niveisDaConta.count(codigo) || sinteticas.count(codigo))
                continue;
            sinteticas[codigo] = codigos.mid(0, n + 1);
            const auto padrao = kTitulos.find(balco.left(kFimDoNivel[n]));
            tituloDaSintetica[codigo] =
                padrao != kTitulos.end() ? QString::fromUtf8(padrao->second) : titulos.at(balco);
        }

    QList<QVariantList> linhas;
    for (const auto& [codigo, codigos] : sinteticas) {
        QVariantList l{codigo, "S", tituloDaSintetica.at(codigo),
                       QStringLiteral("1357").contains(codigo[0]) ? "D" : "C"};
        for (int n = 0; n < 7; ++n)
            l << (n < codigos.size() ? QVariant(codigos[n]) : QVariant());
        linhas.append(l);
    }
    d.inserir(QStringLiteral("conpla_tce"), {"balco", "tipo", "titco", "d_c", "n1", "n2", "n3", "n4", "n5", "n6", "n7"},
              linhas);

    // One transaction for the whole chart: a commit per account would cost a disk flush each.
    const QString sql =
        QStringLiteral("update conpla_tce set n1 = ?, n2 = ?, n3 = ?, n4 = ?, n5 = ?, n6 = ?, n7 = ? where balco = ?");
    GuardaTransacao t(d.db);
    QSqlQuery q(d.db);
    if (!q.prepare(sql))
        falhaBanco(q.lastError(), sql);
    for (const auto& [balco, codigos] : niveisDaConta) {
        for (int n = 0; n < 7; ++n)
            q.bindValue(n, n < codigos.size() ? QVariant(codigos[n]) : QVariant());
        q.bindValue(7, balco);
        if (!q.exec())
            falhaBanco(q.lastError(), sql);
    }
    t.confirmar();
}
