#pragma once

class LeiauteArquivo;
class TDMArqs;
struct ContextoGeracao;

// The adhesions, homologated in the month, to another body's price-registration minutes: the
// adhesion and its managing body, the quoted lots or items and the winning proposals adhered to.
void ARP(TDMArqs& a, const ContextoGeracao& ctx);
const LeiauteArquivo& leiauteARP();
