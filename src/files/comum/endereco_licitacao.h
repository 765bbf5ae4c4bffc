#pragma once

#include "conjunto_dados.h"
#include "tdmarqs.h"

#include <QString>

// Where the persons of the procurement files live: a responsible person's or supplier's own
// address (`desfor`), or the entity's, for the commission members and the authors of opinions.

// The digits of a CEP. The suite keeps it masked ("75800-000"); a text field of eight characters
// would lose its last digit to the hyphen.
QString CepDigitos(const QString& cep);

// The columns of a person's address in a select list, from its `desfor` row of alias `f`: ender,
// bairro, cepci, uf, cep, telef, email.
QString colunasEnderecoPessoa(const QString& f = QStringLiteral("f"));
// Street, district, city, state, CEP (its digits), phone and e-mail, in this order.
ValoresBloco valoresEnderecoPessoa(const Linha& l);

// The joins that bring the address of the entity `empresa` (a column of the statement): its own
// row under `e` and the row of `desfor` it names (`tabempresa.codif`) under `fe`, both optional.
QString sqlJuncaoEnderecoEntidade(const QString& empresa);
// Their columns in a select list: entidade_endereco, entidade_bairro, entidade_cidade,
// entidade_uf, entidade_cep, entidade_fone, entidade_email.
QString colunasEnderecoEntidade();
// Street, district, city, state, CEP (its digits), phone and e-mail, in this order.
ValoresBloco valoresEnderecoEntidade(const Linha& l);
