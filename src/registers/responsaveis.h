#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// A responsible person of an entity, as the court's identification files report it.
struct Responsavel {
    int codigo = 0; // 0: not saved yet
    int empresa = 0;
    QString tipoResp; // the whole item of the list; the files read its first character
    QString cpf;
    QString nome;
    QString cargo;
    // Nothing: not typed; an invalid date: typed, but no date.
    std::optional<QDate> dataInicio;
    std::optional<QDate> dataFim;
    std::optional<int> escolaridade; // the level's number, 1..12
    QString email;
    QString crc;
    QString ufCrc;
    QString oab;
    QString ufOab;
    std::optional<int> provimento; // the item's number, 1..4
    QString cnpjEmpresaTerc;
    QString razaoEmpresaTerc;
    QString endereco;
    QString numero;
    QString bairro;
    QString municipio;
    QString estado;
    QString cep;
    QString dddFone;
    QString fone;
    bool respEmp = false;
    bool respLiq = false;
    bool respPag = false;
};

// The lists the record's fields offer.
QStringList tiposResponsavel();
QStringList escolaridades();
QStringList provimentos();
QStringList unidadesFederacao();

// Managers (types 1 and 2) are no staff appointed to a post: they have no provimento, and no
// outsourcing company.
bool provimentoPermitido(const QString& tipoResp);
// Every other kind of person is in the post by some provimento, which the court asks for.
bool provimentoExigido(const QString& tipoResp);
// Only a person provided by an outsourcing company (provimento 4) names the company.
bool empresaTerceirizada(std::optional<int> provimento);

// The fields of the record, in the order they are checked.
enum class CampoResponsavel {
    Tipo,
    Cpf,
    Nome,
    Cargo,
    DataInicio,
    DataFim,
    Escolaridade,
    Email,
    Crc,
    UfCrc,
    Oab,
    UfOab,
    Provimento,
    CnpjTerc,
    RazaoTerc,
    Endereco,
    Numero,
    Bairro,
    Cep,
    Municipio,
    Estado,
    Ddd,
    Fone,
};

// The first field that keeps the record from being saved, and what the user is told.
struct FalhaResponsavel {
    CampoResponsavel campo;
    QString mensagem;
};
std::optional<FalhaResponsavel> verificarResponsavel(const Responsavel& r);

// The responsible persons of an entity, by code.
QList<Responsavel> lerResponsaveis(const QSqlDatabase& db, int empresa);

// Saves the record through the data-entry windows' save routine (which tells the user why, when it
// fails). A new record gets the highest code + 1, read inside the same transaction. Gives the code
// the record was saved under, or nothing when nothing was saved.
std::optional<int> gravarResponsavel(const QSqlDatabase& db, const Responsavel& r);
