/*
 * Lists every file the court receives, each with its run type ("LOA", "MENSAL" or "FOLHA"), its
 * position within that run, its output name, its layout accessor and its generating routine.
 * ordemGeracao picks the entries of one run type out of that single table and keeps their order,
 * so the table's order is the calling order. Position numbers restart at 1 for each run type, and
 * entries of different runs can share a name, such as "IDE.TXT" in both "LOA" and "MENSAL".
 */
#include "ordem_geracao.h"

#include "annual/identificacao_loa.h"
#include "annual/leis_loa.h"
#include "annual/orcamento_loa.h"
#include "annual/programas_loa.h"
#include "monthly/alteracoes_orcamentarias.h"
#include "monthly/contas_bancarias.h"
#include "monthly/contratos.h"
#include "monthly/divida.h"
#include "monthly/empenhos.h"
#include "monthly/extra_orcamentarias.h"
#include "monthly/identificacao.h"
#include "monthly/lancamentos.h"
#include "monthly/liquidacoes.h"
#include "monthly/obras.h"
#include "monthly/pagamentos.h"
#include "monthly/plano_contas.h"
#include "monthly/receitas.h"
#include "monthly/restos_a_pagar.h"
#include "monthly/sem_registros.h"
#include "monthly/transferencias.h"
#include "monthly/veiculos.h"
#include "payroll/folha.h"

namespace {

// Every file the court receives, in the order the runs write them.
const ArquivoGeracao kArquivos[] = {
    // The annual budget laws ("PPA - LDO - LOA").
    {"LOA", 1, "IDE.TXT", leiauteIDE_LOA, IDE_LOA},
    {"LOA", 2, "ORGAO.TXT", leiauteORGAO_LOA, ORGAO_LOA},
    {"LOA", 3, "UOC", leiauteUOC_LOA, UOC_LOA},
    {"LOA", 4, "ISI", leiauteISI_LOA, ISI_LOA},
    {"LOA", 5, "LPP", leiauteLPP_LOA, LPP_LOA},
    {"LOA", 6, "PRO", leiautePRO_LOA, PRO_LOA},
    {"LOA", 7, "AMP", leiauteAMP_LOA, AMP_LOA},
    {"LOA", 8, "LDO", leiauteLDO_LOA, LDO_LOA},
    {"LOA", 9, "LOC", leiauteLOC_LOA, LOC_LOA},
    {"LOA", 10, "REC", leiauteREC_LOA, REC_LOA},
    {"LOA", 11, "DSP", leiauteDSP_LOA, DSP_LOA},

    // The month ("BALANCETES").
    {"MENSAL", 1, "IDE.TXT", leiauteIDE, IDE},
    {"MENSAL", 2, "ORGAO.TXT", leiauteORGAO, ORGAO},
    {"MENSAL", 3, "ISI", leiauteISI, ISI},
    {"MENSAL", 4, "UOC", leiauteUOC, UOC},
    {"MENSAL", 5, "REC", leiauteREC, REC},
    {"MENSAL", 6, "ARE", leiauteARE, ARE},
    {"MENSAL", 7, "AOC", leiauteAOC, AOC},
    {"MENSAL", 8, "COB", leiauteCOB, COB},
    {"MENSAL", 9, "EMP", leiauteEMP, EMP},
    {"MENSAL", 10, "ANL", leiauteANL, ANL},
    {"MENSAL", 11, "EOC", leiauteEOC, EOC},
    {"MENSAL", 12, "LQD", leiauteLQD, LQD},
    {"MENSAL", 13, "ALQ", leiauteALQ, ALQ},
    {"MENSAL", 14, "EXT", leiauteEXT, EXT},
    {"MENSAL", 15, "AEX", leiauteAEX, AEX},
    {"MENSAL", 16, "OPS", leiauteOPS, OPS},
    {"MENSAL", 17, "AOP", leiauteAOP, AOP},
    {"MENSAL", 18, "CON", leiauteCON, CON},
    {"MENSAL", 19, "RSP", leiauteRSP, RSP},
    {"MENSAL", 20, "CTB", leiauteCTB, CTB},
    {"MENSAL", 21, "TRB", leiauteTRB, TRB},
    {"MENSAL", 22, "CVC", leiauteCVC, CVC},
    {"MENSAL", 23, "ECL", leiauteECL, ECL},
    {"MENSAL", 24, "DMR", leiauteDMR, DMR},
    {"MENSAL", 25, "TFR", leiauteTFR, TFR},
    {"MENSAL", 26, "DCL", leiauteDCL, DCL},
    {"MENSAL", 27, "DIC", leiauteDIC, DIC},
    {"MENSAL", 28, "PAR", leiautePAR, PAR},
    {"MENSAL", 29, "DFR", leiauteDFR, DFR},
    {"MENSAL", 30, "AAL", leiauteAAL, AAL},
    {"MENSAL", 31, "PCT", leiautePCT, PCT},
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

// The run type is compared exactly and case-sensitively with each entry's tipo. "FOLHA" yields the
// single EFP entry, while "folha" or an unknown type yields an empty list rather than an error.
QList<ArquivoGeracao> ordemGeracao(const QString& tipoArq)
{
    QList<ArquivoGeracao> r;
    // Walking the array front to back keeps the table's order in the result. Reordering kArquivos
    // therefore changes the order in which a run writes its files.
    for (const ArquivoGeracao& a : kArquivos)
        if (tipoArq == QLatin1StringView(a.tipo))
            r << a;
    return r;
}
