/*
 * Supplies select columns and row readers for two addresses: a person's, from `desfor`, and the
 * entity's, through `tabempresa` and the `desfor` row it links. Both readers return seven values
 * in the same order and pass the CEP through CepDigitos.
 */
#include "endereco_licitacao.h"

#include "funcoes.h"

QString CepDigitos(const QString& cep)
{
    return Peganumero(cep);
}

QString colunasEnderecoPessoa(const QString& f)
{
    return QStringLiteral("%1.ender, %1.bairro, %1.cepci, %1.uf, %1.cep, %1.telef, %1.email").arg(f);
}

ValoresBloco valoresEnderecoPessoa(const Linha& l)
{
    return {l["ender"], l["bairro"], l["cepci"], l["uf"], CepDigitos(l["cep"]), l["telef"], l["email"]};
}

QString sqlJuncaoEnderecoEntidade(const QString& empresa)
{
    // Both joins are left joins, so a missing entity leaves the entidade_ columns null instead of
    // dropping the row. The second join depends on e.codif, so it finds nothing when the entity
    // row is missing.
    return QStringLiteral("left join tabempresa e on e.empresa = %1\n"
                          "          left join desfor fe on fe.codif = e.codif")
        .arg(empresa);
}

QString colunasEnderecoEntidade()
{
    return QStringLiteral("e.endereco as entidade_endereco, e.bairro as entidade_bairro, fe.cepci as entidade_cidade, "
                          "fe.uf as entidade_uf, e.cep as entidade_cep, e.fone as entidade_fone, "
                          "fe.email as entidade_email");
}

ValoresBloco valoresEnderecoEntidade(const Linha& l)
{
    return {l["entidade_endereco"],        l["entidade_bairro"], l["entidade_cidade"], l["entidade_uf"],
            CepDigitos(l["entidade_cep"]), l["entidade_fone"],   l["entidade_email"]};
}
