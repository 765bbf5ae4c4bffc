#pragma once

#include "consulta.h"
#include "modelo_relatorio.h"

#include <QDate>
#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <span>
#include <vector>

// The monthly annex reports: what each one is given (the entity and month chosen, the exercise,
// the signatories and logo to print) and the table of the eleven, in the order the annex window
// lists them. Each annex selects its rows and returns a report model; the window and the command
// line show it, print it or write its PDF.

struct ContextoAnexo {
    QSqlDatabase db;
    int entidade = 0;
    QString textoEntidade; // as the list shows it ("0001-PREFEITURA"), printed after "Entidade:"
    int mes = 0;           // 1 to 12
    int exercicio = 0;
    bool novoEmentario = false;          // the 2018 revenue classification is in force
    std::vector<Assinatura> assinaturas; // empty: no signature block
    QImage logo;

    QString mesTexto() const; // "03"
    QDate inicioMes() const;
    QDate fimMes() const;
    QDate inicioExercicio() const;
    // "Março de 2017"
    QString mesPorExtenso() const;
    // The values every annex binds by name: :entidade, :mes (the month's number), :inicioMes,
    // :fimMes, :inicioExercicio.
    Parametros parametros() const;
};

struct ResultadoAnexo {
    ModeloRelatorio modelo;
    // An information message the user reads before the report (the window shows it in a box, the
    // command line prints it); empty when there is none.
    QString aviso;
};

struct Anexo {
    const char* nome;                               // of the command line: "rendas-locais"
    const char* legenda;                            // of the window's list: "Rendas Locais"
    ResultadoAnexo (*montar)(const ContextoAnexo&); // nullptr: not in this version

    QString nomeTexto() const { return QString::fromLatin1(nome); }
    QString legendaTexto() const { return QString::fromUtf8(legenda); }
};

std::span<const Anexo> anexos();
const Anexo* anexoPorNome(QStringView nome);

// The page header every annex shares ("ESTADO DE GOIÁS ", the title, "Entidade:", "Mês:", the
// logo) and, unless `assinaturas` is off, the signature block the context carries.
ModeloRelatorio modeloAnexo(const ContextoAnexo& c, const QString& titulo, bool assinaturasELogo = true);

// The client's logo (cadcli.logo); a null image when there is none or it cannot be read.
QImage logoDoCliente(const QSqlDatabase& db);

// The columns of the annexes: a text (wrapping or cut at its width) and an amount.
inline ColunaRelatorio colunaTexto(const QString& titulo, double largura, bool quebra = false,
                                   Alinhamento alinhamento = Alinhamento::Esquerda)
{
    return {titulo, largura, alinhamento, false, quebra};
}
inline ColunaRelatorio colunaValor(const QString& titulo, double largura)
{
    return {titulo, largura, Alinhamento::Direita, true, false};
}

// A whole number shown with at least `casas` digits: the budget line "0012", the commitment
// "0000345"; a longer one is shown whole.
inline QString comZeros(qint64 numero, int casas)
{
    return QStringLiteral("%1").arg(numero, casas, 10, QChar(u'0'));
}
