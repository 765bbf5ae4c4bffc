#include "ordem_geracao.h"

#include "monthly/contas_bancarias.h"
#include "monthly/divida.h"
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
    {"LOA", 1, "IDE.TXT", nullptr, nullptr},
    {"LOA", 2, "ORGAO.TXT", nullptr, nullptr},
    {"LOA", 3, "UOC", nullptr, nullptr},
    {"LOA", 4, "ISI", nullptr, nullptr},
    {"LOA", 5, "LPP", nullptr, nullptr},
    {"LOA", 6, "PRO", nullptr, nullptr},
    {"LOA", 7, "AMP", nullptr, nullptr},
    {"LOA", 8, "LDO", nullptr, nullptr},
    {"LOA", 9, "LOC", nullptr, nullptr},
    {"LOA", 10, "REC", nullptr, nullptr},
    {"LOA", 11, "DSP", nullptr, nullptr},

    // The month ("BALANCETES").
    {"MENSAL", 1, "IDE.TXT", leiauteIDE, IDE},
    {"MENSAL", 2, "ORGAO.TXT", leiauteORGAO, ORGAO},
    {"MENSAL", 3, "ISI", leiauteISI, ISI},
    {"MENSAL", 4, "UOC", leiauteUOC, UOC},
    {"MENSAL", 5, "REC", leiauteREC, REC},
    {"MENSAL", 6, "ARE", leiauteARE, ARE},
    {"MENSAL", 7, "AOC", nullptr, nullptr},
    {"MENSAL", 8, "COB", nullptr, nullptr},
    {"MENSAL", 9, "EMP", leiauteEMP, EMP},
    {"MENSAL", 10, "ANL", leiauteANL, ANL},
    {"MENSAL", 11, "EOC", nullptr, nullptr},
    {"MENSAL", 12, "LQD", leiauteLQD, LQD},
    {"MENSAL", 13, "ALQ", leiauteALQ, ALQ},
    {"MENSAL", 14, "EXT", leiauteEXT, EXT},
    {"MENSAL", 15, "AEX", leiauteAEX, AEX},
    {"MENSAL", 16, "OPS", leiauteOPS, OPS},
    {"MENSAL", 17, "AOP", leiauteAOP, AOP},
    {"MENSAL", 18, "CON", nullptr, nullptr},
    {"MENSAL", 19, "RSP", nullptr, nullptr},
    {"MENSAL", 20, "CTB", leiauteCTB, CTB},
    {"MENSAL", 21, "TRB", nullptr, nullptr},
    {"MENSAL", 22, "CVC", nullptr, nullptr},
    {"MENSAL", 23, "ECL", nullptr, nullptr},
    {"MENSAL", 24, "DMR", nullptr, nullptr},
    {"MENSAL", 25, "TFR", nullptr, nullptr},
    {"MENSAL", 26, "DCL", leiauteDCL, DCL},
    {"MENSAL", 27, "DIC", leiauteDIC, DIC},
    {"MENSAL", 28, "PAR", nullptr, nullptr},
    {"MENSAL", 29, "DFR", nullptr, nullptr},
    {"MENSAL", 30, "AAL", nullptr, nullptr},
    {"MENSAL", 31, "PCT", nullptr, nullptr},
    {"MENSAL", 32, "LNC", leiauteLNC, LNC},
    {"MENSAL", 33, "ABL", nullptr, nullptr},
    {"MENSAL", 34, "RPL", nullptr, nullptr},
    {"MENSAL", 35, "HBL", nullptr, nullptr},
    {"MENSAL", 36, "JGL", nullptr, nullptr},
    {"MENSAL", 37, "HML", nullptr, nullptr},
    {"MENSAL", 38, "PRL", nullptr, nullptr},
    {"MENSAL", 39, "ARP", nullptr, nullptr},
    {"MENSAL", 40, "DSI", nullptr, nullptr},

    // The payroll ("FOLHA").
    {"FOLHA", 1, "EFP", leiauteEFP, EFP},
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
