#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The month's budget revenue per court organ, unit and revenue item: what was collected (REC) and
// what was annulled (ARE), each broken down per bank account and per bank account and source.
void REC(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteREC();
void ARE(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteARE();
