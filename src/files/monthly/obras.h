#pragma once

#include <QString>

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The public works registered in the month, with their location, unit of measure and inspector,
// each checked for what the register lacks (COB).
void COB(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteCOB();
