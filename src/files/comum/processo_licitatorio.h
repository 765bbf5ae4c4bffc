#pragma once

#include "conjunto_dados.h"
#include "leiaute.h"
#include "tdmarqs.h"

#include <QString>
#include <QStringList>

// The bidding processes a procurement file reports: those of the run's entity homologated in the
// reference month, and the key by which the court ties their records together.

// Which processes a file reports:
enum class SelecaoProcessos {
    // the biddings proper: every modality but the exemptions and non-requirements;
    Licitacoes,
    // the adhesions to another body's price-registration minutes: competitions and auctions
    // ("CON4", "CON7", "PP01", "PE01") of price registration flagged as adhesions;
    Adesoes,
    // the exemptions ("DI01", "DI02") and non-requirements ("IN01").
    Dispensas,
};

// The start of a statement over the month's processes: "with" and the common table expressions
// that select them, ending with `processos`, one row per process:
//   numlic           the process (`cadlic.numlic`), by which every detail finds its process
//   empresa          its entity
//   codorgao         the entity's court code
//   codunidade       the court code of the budget unit of the cost centre of the process's item
//                    of lowest number (a cost centre without unit is taken as unit "00")
//   exercicio        the year of the process (`cadlic.ano`)
//   numero           the process number as typed (`cadlic.numero`)
//   ult_sessao       its last meeting (null without any)
//   modlic           its bidding's modality
//   licitacao        the bidding's number within its modality
//   chamadapub       the public-call flag
//   registropreco    the price-registration flag
//   criterio_global  'S' when the judging criterion (`cadlic.discr7`) holds "GLOBAL" in any case
//   tipoexecucao     the works execution regime of the item of lowest number
// `processos_mes` holds the same processes without their keys' lookups (numlic, empresa, modlic,
// licitacao, chamadapub, ano, numero, registropreco, criterio_global, ult_sessao): the engine
// computes a common table expression again wherever a statement names it, so the details of
// the processes are narrowed by this cheaper one.
// `outras` are further expressions ("nome as (...)") placed after them, which may use them. The
// month's dates and the entity are bound (:inicioMes, :fimMes, :entidade).
QString sqlComProcessos(SelecaoProcessos selecao, const QStringList& outras = {});

// The process key that begins every record of the bidding files: the court organ and unit codes,
// the year and the number of the process.
const BlocoLeiaute& blocoProcessoLicitatorio();
// Its values, from a row with the columns "codorgao", "codunidade", "exercicio" and "numero" of
// `processos`.
ValoresBloco valoresProcessoLicitatorio(const Linha& l);
