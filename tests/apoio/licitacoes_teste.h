#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <initializer_list>
#include <tuple>
#include <utility>

// What the tests of the procurement files start from: the base municipality with the city hall's
// address, its budget units placed by power, organ and unit, cost centres, products and units of
// measure, a budget line and the persons the processes point at; and row builders for processes.

// One row of a test table: the values a test usually needs, then the test's own.
class LinhaTeste {
public:
    LinhaTeste(QString tabela, std::initializer_list<std::pair<const char*, QVariant>> padrao);
    // Sets a column, replacing its default.
    LinhaTeste& com(const char* coluna, const QVariant& valor);
    // "insert into ...;" with texts quoted (quotes doubled), dates as ISO texts, nulls as null.
    QString sql() const;

private:
    QString m_tabela;
    QList<std::pair<QString, QVariant>> m_colunas;
};

// Rows and scripts joined into one script.
inline QString operator+(const QString& script, const LinhaTeste& linha)
{
    return script + linha.sql();
}
inline QString operator+(const LinhaTeste& linha, const QString& script)
{
    return linha.sql() + script;
}
inline QString operator+(const LinhaTeste& a, const LinhaTeste& b)
{
    return a.sql() + b.sql();
}

// The base of the procurement tests, after kMunicipioTeste:
//   - the city hall (entity 1) at "RUA DO PAÇO, 100", "CENTRO", CEP "75800-000", phone
//     "(64) 3631-1000", its own `desfor` row 90 in "VALE DO TRELM"/"GO", "compras@trelm.go.gov.br";
//   - units: 2 ADMINISTRAÇÃO at 02/02/001 (court code "02"), 5 FINANÇAS at 02/05/00 ("05");
//   - cost centres: 1 in unit 02, 2 without unit (power 02, organ 05: unit "00", court code
//     "05"), 3 in no registered unit;
//   - units of measure "UN" (court code "01"), "CX" ("05"), "KG" (none); products "001" CANETA
//     AZUL (UN), "002" PAPEL A4 (CX), "003" CIMENTO (KG), "004" SERVIÇO (unit not registered);
//   - budget line 1 of the city hall: program 0001, function 04, sub-function 122, action 2001,
//     class 3.3.90, source 1/00, link group 100;
//   - persons (desfor): 20 MARIA DA SILVA (individual, "123.456.789-09", masked CEP), 21 JOSE
//     PEREIRA (individual, no address), 22 ASSESSORIA LTDA (company).
extern const char* const kBaseLicitacoes;

// The tables the procurement tests fill, emptied between cases.
extern const char* const kLimpaLicitacoes;

// A bidding of the city hall (`cadlicitacao`, numbered as the process): an electronic auction
// ("PE01") number 7, no public call.
LinhaTeste licitacao(int numlic);
// Its process (`cadlic`): number "045/2017" of 2017, concluded ("3"), homologated on 15/03/2017,
// opened on 20/02/2017, notice of 01/02/2017, judged on 10/03/2017, awarded on 12/03/2017; no
// price registration, no works; object, "Menor Preco Unitario", payment terms, 12 months.
LinhaTeste processo(int numlic);

// The process key of the records of the default process: organ "01", the unit, year 2017 and the
// process number's digits.
QString chave(const char* unidade = "02", const char* numero = "452017");

// Meeting `sessao` of process `numlic` and items in it: item number, product, lot (nullptr: none),
// estimated price, quantity and cost centre.
QString itens(int numlic, int sessao,
              std::initializer_list<std::tuple<int, const char*, const char*, double, double, int>> lista);

// A status row of a meeting: its number `itemp`, the item it stands for and its lot (null: none).
QString status(int numlic, int sessao, int itemp, QVariant item, QVariant lote = {});

// A purchase request of `data` whose items (each on budget line 1, element 30, detail 01, with
// its own link group or the line's) are gathered by the process items listed: request item, link
// group, value, process, process item.
QString pedido(int id, const QDate& data,
               std::initializer_list<std::tuple<int, const char*, double, int, int>> itensPedido);

// A publication of a process; `edital` "S": the notice's.
QString publicacao(int numlic, int codpubl, const QDate& data, const char* edital);

// The person `codif` responsible for a phase of a process.
QString responsavel(int numlic, int codif, const char* fase);

// The bidders and partners of the tests of the later stages: 30 ALFA COMERCIO LTDA (company, trade
// name ALFA PAPELARIA, state registration, partners 40 CARLOS ALFA, individual and managing, and
// 41 ALFA HOLDING LTDA, company), 31 BRUNO DA SILVA (individual), 32 ANDES TRADING S.A. (foreign,
// kind "03", partner 42 JUAN PEREZ, foreign) and 33 DELTA SERVICES INC (foreign, registered as a
// company); and the statements that remove them.
extern const char* const kLicitantes;
extern const char* const kLimpaLicitantes;

// Their document as the files write it: type and the fourteen digits.
extern const QString kAlfa;
extern const QString kBruno;
extern const QString kAndes;
extern const QString kDelta;

// Supplier `codif` took part in a meeting.
QString participante(int numlic, int sessao, int codif);

// A certificate of `codif` and the meeting it was presented in.
QString certidao(int codcrc, int codif, const char* descricao, const char* numero, const QDate& emissao,
                 const QDate& validade, int numlic, int sessao);

// A supplier's proposal for status row `itemp` of a meeting, and its final result.
QString proposta(int numlic, int sessao, int codif, int itemp, double quantidade, QVariant preco, QVariant desconto,
                 int vencedora);

// A lot of a process.
QString lote(int numlic, const char* lote, const char* descricao);
