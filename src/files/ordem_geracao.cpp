#include "ordem_geracao.h"

#include "monthly/contas_bancarias.h"
#include "monthly/empenhos.h"
#include "monthly/extra_orcamentarias.h"
#include "monthly/identificacao.h"
#include "monthly/lancamentos.h"
#include "monthly/liquidacoes.h"
#include "monthly/pagamentos.h"
#include "monthly/receitas.h"
#include "payroll/folha.h"

namespace {

// Every file the court receives, in the order the runs write them.
const ArquivoGeracao kArquivos[] = {
    // The annual budget laws ("PPA - LDO - LOA").
    {"LOA", 1, "IDE.TXT", 0, nullptr},
    {"LOA", 2, "ORGAO.TXT", 15, nullptr},
    {"LOA", 3, "UOC", 56, nullptr},
    {"LOA", 4, "ISI", 526, nullptr},
    {"LOA", 5, "LPP", 310, nullptr},
    {"LOA", 6, "PRO", 415, nullptr},
    {"LOA", 7, "AMP", 600, nullptr},
    {"LOA", 8, "LDO", 310, nullptr},
    {"LOA", 9, "LOC", 310, nullptr},
    {"LOA", 10, "REC", 128, nullptr},
    {"LOA", 11, "DSP", 41, nullptr},

    // The month ("BALANCETES").
    {"MENSAL", 1, "IDE.TXT", 0, IDE},
    {"MENSAL", 2, "ORGAO.TXT", 405, ORGAO},
    {"MENSAL", 3, "ISI", 630, ISI},
    {"MENSAL", 4, "UOC", 382, UOC},
    {"MENSAL", 5, "REC", 152, REC},
    {"MENSAL", 6, "ARE", 281, ARE},
    {"MENSAL", 7, "AOC", 78, nullptr},
    {"MENSAL", 8, "COB", 316, nullptr},
    {"MENSAL", 9, "EMP", 971, EMP},
    {"MENSAL", 10, "ANL", 341, ANL},
    {"MENSAL", 11, "EOC", 69, nullptr},
    {"MENSAL", 12, "LQD", 349, LQD},
    {"MENSAL", 13, "ALQ", 234, ALQ},
    {"MENSAL", 14, "EXT", 82, EXT},
    {"MENSAL", 15, "AEX", 70, AEX},
    {"MENSAL", 16, "OPS", 420, OPS},
    {"MENSAL", 17, "AOP", 383, AOP},
    {"MENSAL", 18, "CON", 931, nullptr},
    {"MENSAL", 19, "RSP", 149, nullptr},
    {"MENSAL", 20, "CTB", 88, CTB},
    {"MENSAL", 21, "TRB", 69, nullptr},
    {"MENSAL", 22, "CVC", 254, nullptr},
    {"MENSAL", 23, "ECL", 68, nullptr},
    {"MENSAL", 24, "DMR", 27, nullptr},
    {"MENSAL", 25, "TFR", 51, nullptr},
    {"MENSAL", 26, "DCL", 82, nullptr},
    {"MENSAL", 27, "DIC", 208, nullptr},
    {"MENSAL", 28, "PAR", 45, nullptr},
    {"MENSAL", 29, "DFR", 205, nullptr},
    {"MENSAL", 30, "AAL", 279, nullptr},
    {"MENSAL", 31, "PCT", 177, nullptr},
    {"MENSAL", 32, "LNC", 1034, LNC},
    {"MENSAL", 33, "ABL", 1026, nullptr},
    {"MENSAL", 34, "RPL", 389, nullptr},
    {"MENSAL", 35, "HBL", 921, nullptr},
    {"MENSAL", 36, "JGL", 321, nullptr},
    {"MENSAL", 37, "HML", 321, nullptr},
    {"MENSAL", 38, "PRL", 330, nullptr},
    {"MENSAL", 39, "ARP", 670, nullptr},
    {"MENSAL", 40, "DSI", 1038, nullptr},

    // The payroll ("FOLHA").
    {"FOLHA", 1, "EFP", 52, EFP},
};

} // namespace

QList<ArquivoGeracao> ordemGeracao(const QString& tipoArq)
{
    QList<ArquivoGeracao> r;
    for (const ArquivoGeracao& a : kArquivos)
        if (tipoArq == QLatin1StringView(a.tipo))
            r << a;
    return r;
}
