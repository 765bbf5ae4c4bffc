/*
 * Writes the software-supplier block of the ISI records from the installation's settings.
 * valoresFornecedorSistema must return its fifteen values in the same order as the fields of
 * blocoFornecedorSistema, since each value goes into the field at the same position.
 */
#include "fornecedor_sistema.h"

#include "funcoes.h"
#include "instalacao.h"

// clang-format off
const BlocoLeiaute& blocoFornecedorSistema()
{
    using namespace leiaute;
    static const BlocoLeiaute b{
        {"cnpjFornecedor",       N,         14},
        {"tipoPessoaFornecedor", N,          1},
        {"nomeFornecedor",       S,        100},
        {"logradouroFornecedor", S,         50},
        {"setorFornecedor",      S,         20},
        {"cidadeFornecedor",     S,         20},
        {"ufFornecedor",         S,          2},
        {"cepFornecedor",        S,          8},
        {"foneFornecedor",       S,         10},
        {"emailFornecedor",      S,         80},
        {"cpfResponsavel",       S,         11},
        {"nomeResponsavel",      S,         50},
        {"emailResponsavel",     S,        100},
        {"nomeSistema",          S,         50},
        {"versaoSistema",        S,         10},
    };
    return b;
}
// clang-format on

ValoresBloco valoresFornecedorSistema()
{
    // The version field takes only the digits of GetBuildInfo's text, so a build text "2.4.1" is
    // written as "241" in the ten-wide field.
    const FornecedorSistema& f = instalacao().fornecedor;
    // A company: the supplier is always a legal person.
    return {f.cnpj,
            QStringLiteral("2"),
            f.nome,
            f.logradouro,
            f.setor,
            f.cidade,
            f.uf,
            f.cep,
            f.fone,
            f.email,
            f.cpfResponsavel,
            f.nomeResponsavel,
            f.emailResponsavel,
            f.nomeSistema,
            Peganumero(GetBuildInfo())};
}
