/*
 * Builds the court's fixed code lists from literal tables. The numbered type lists are built
 * afresh on each call, while the FUNDEB deductions are built once into a static list that every
 * call returns by reference.
 */
#include "listas_tribunal.h"

namespace {

// Converts each literal pair from UTF-8, so the accented descriptions keep their letters.
QList<ItemTipo> itens(std::initializer_list<std::pair<const char*, const char*>> linhas)
{
    QList<ItemTipo> r;
    for (const auto& [codigo, descr] : linhas)
        r.append({QString::fromUtf8(codigo), QString::fromUtf8(descr)});
    return r;
}

} // namespace

// The list number is compared as exact text, so " 01" or "1" matches no list and gives an empty
// list.
QList<ItemTipo> itensTipos(QStringView lista)
{
    if (lista == u"01")
        return itens({{"01", "Depósitos e Consignações"}});
    if (lista == u"03")
        return itens({{"02", "Débitos de Tesouraria"}, {"03", "Ativo Realizável"}, {"05", "Diversos"}});
    // Each list keeps its own code width: three digits here, unpadded "1" to "14" in list 04.
    if (lista == u"02")
        return itens({{"001", "INSS"}, {"002", "RPPS"}, {"003", "IRRF"}, {"004", "ISSQN"}});
    if (lista == u"04")
        return itens({{"1", "PODER EXECUTIVO"},
                      {"2", "PODER LEGISLATIVO"},
                      {"3", "FUNDEF/FUNDEB"},
                      {"4", "ADM. DIRETA - FUNDO ESPECIAL"},
                      {"5", "ADM. INDIRETA - AUTARQUIA"},
                      {"6", "ADM. INDIRETA - FUNDAÇÃO"},
                      {"7", "EMPRESA PÚBLICA"},
                      {"8", "SOCIEDADE DE ECONOMIA MISTA"},
                      {"9", "RPPS (REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL)"},
                      {"10", "FMS - FUNDO MUNICIPAL DE SAÚDE"},
                      {"11", "FMAS - FUNDO MUNICIPAL DE ASSISTÊNCIA SOCIAL"},
                      {"12", "FMCA - FUNDO MUNICIPAL DA CRIANÇA E ADOLESCENTE"},
                      {"13", "FMH - FUNDO MUNICIPAL DE HABITAÇÃO"},
                      {"14", "FME - FUNDO MUNICIPAL DE EDUCAÇÃO"}});
    return {};
}

const QList<ReceitaFundeb>& receitasFundeb()
{
    // The lambda runs once, on the first call; C++ static initialisation makes that first run safe
    // across threads, and later calls reuse the same list.
    static const QList<ReceitaFundeb> lista = [] {
        struct Linha {
            const char* codre;
            const char* nomre;
            const char* tipo;
        };
        const Linha linhas[] = {
            {"91721.01.00", "Dedução das Receitas de Transferências da União", "S"},
            {"91721.01.02", "Dedução de Receita para Formação do FUNDEB - FPM", "A"},
            {"91721.01.05", "Dedução de Receita para Formação do FUNDEB - ITR", "A"},
            {"91721.36.00", "Dedução de Receita para a Formação do FUNDEB - ICMS Desoneração - LC 87/96", "A"},
            {"91722.01.00", "Dedução das Receitas de Transferência dos Estados", "S"},
            {"91722.01.01", "Dedução de Receita para a Formação do FUNDEB - ICMS", "A"},
            {"91722.01.02", "Dedução de Receita para Formação do FUNDEB - IPVA", "A"},
            {"91722.01.04", "Dedução de Receita para a Formação do FUNDEB - IPI - Exportação", "A"},
            {"91724.01.00", "Dedução de Receita de Transferências do FUNDEB", "A"},
        };
        QList<ReceitaFundeb> r;
        for (const Linha& l : linhas)
            r.append({QString::fromLatin1(l.codre), QString::fromUtf8(l.nomre), QString::fromLatin1(l.tipo)});
        return r;
    }();
    return lista;
}
