// The demo's contract register: the city hall's three contracts that the commitments name get
// their register (the office supplies' of January, the foodstuffs' of February, last year's
// school works), and a contract starts in every other month. March has one of every branch the
// court tells apart (invitation, exemption by its own inciso, inexigibility by the procurement's
// basis, pregão), a works contract, one known by its publications only, an extension of last
// year's works and a cancellation of part of the foodstuffs'. The council's contract of March has
// neither object nor administrative process.
#include "demo.h"

using namespace DemoCredores;
using namespace DemoEntidades;

namespace {

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

// A contract that starts in `mes` and runs to the end of the exercise.
struct Contrato {
    const char* codigo;
    int mes;
    int dia;
    int codloco;
    int credor;
    const char* modali;
    const char* inciso;
    int licitacao; // cadlicitacao.nlicitacao, 0 for none
    bool comProcesso;
    bool publicado; // with its publication date; else only its publications
    const char* objeto;
    qint64 centavos;
    const char* tipoco;
    int obra; // the works of a works contract
};

const Contrato novos[] = {
    {"0004", 3, 6, 2, Papelaria, "MAT / SERV - CONVITE", nullptr, 0, true, true,
     "AQUISIÇÃO DE SUPRIMENTOS DE INFORMÁTICA", 780'000, "01", 0},
    {"0005", 3, 7, 2, Consultor, "DISPENSA DE LICITAÇÃO", "02", 0, false, true,
     "CONSULTORIA PARA A REVISÃO DO CÓDIGO TRIBUTÁRIO", 1'650'000, "01", 0},
    {"0006", 3, 9, 1, Artista, "INEXIGIBILIDADE DE LICITAÇÃO", nullptr, 2, false, true, "SHOW DO ANIVERSÁRIO DA CIDADE",
     4'500'000, "01", 0},
    {"0007", 3, 13, 3, Distribuidora, "PREGÃO PRESENCIAL", nullptr, 0, true, false,
     "GÊNEROS ALIMENTÍCIOS PARA A MERENDA ESCOLAR", 9'870'000, "01", 0},
    {"0008", 3, 15, 4, Construtora, "OBRA CONVITE", nullptr, 0, true, true,
     "CONSTRUÇÃO DE GALERIA DE ÁGUAS PLUVIAIS NA RUA 10", 12'300'000, "03", 4},
    {"0009", 4, 5, 2, Papelaria, "PREGÃO PRESENCIAL", nullptr, 0, true, true, "MATERIAL DE LIMPEZA E HIGIENE",
     1'240'000, "01", 0},
    {"0010", 5, 8, 3, Distribuidora, "PREGÃO PRESENCIAL", nullptr, 0, true, true,
     "GÊNEROS ALIMENTÍCIOS PARA AS CRECHES", 3'310'000, "01", 0},
    {"0011", 6, 6, 4, Construtora, "OBRA TOMADA DE PREÇOS", nullptr, 0, true, true,
     "CONSTRUÇÃO DE PONTE SOBRE O CÓRREGO DO TRELM", 48'900'000, "03", 7},
    {"0012", 7, 10, 2, Consultor, "MAT / SERV - TOMADA DE PREÇOS", nullptr, 0, true, true,
     "MANUTENÇÃO DA FROTA MUNICIPAL", 2'780'000, "01", 0},
    {"0013", 8, 7, 5, Papelaria, "MAT / SERV - CONVITE", nullptr, 0, true, true, "FORMULÁRIOS E IMPRESSOS", 690'000,
     "01", 0},
    {"0014", 9, 11, 4, Construtora, "OBRA CONVITE", nullptr, 0, true, true, "ILUMINAÇÃO PÚBLICA DO PARQUE MUNICIPAL",
     15'600'000, "03", 10},
    {"0015", 10, 9, 3, Distribuidora, "PREGÃO PRESENCIAL", nullptr, 0, true, true,
     "GÊNEROS ALIMENTÍCIOS PARA A MERENDA ESCOLAR", 8'120'000, "01", 0},
    {"0016", 11, 6, 2, Leiloeiro, "LEILÃO", nullptr, 0, true, true, "LEILÃO DE VEÍCULOS INSERVÍVEIS", 350'000, "01", 0},
    {"0017", 12, 4, 4, Construtora, "OBRA CONVITE", nullptr, 0, true, true, "REFORMA DO MERCADO MUNICIPAL", 21'400'000,
     "03", 13},
};

} // namespace

void demoContratos(Demo& d)
{
    const QString aa = QStringLiteral("%1").arg(d.exercicio % 100, 2, 10, QChar(u'0'));
    const QString ano = QString::number(d.exercicio);

    // The three the commitments name.
    const QString atualizar = QStringLiteral(
        "update contratos set codif = ?, vigeni = ?, vigenf = ?, dtpubl = ?, objeto = ?, valcon = ?, modali = ?, "
        "proclic = ?, nproli = ?, tipoco = ?, tipocoobra = ?, numobra = ?, numanu = ?, dtanula = ? where codigo = ?");
    d.executar(atualizar,
               {Papelaria, d.data(1, 9), d.data(12, 31), d.data(1, 11),
                QStringLiteral("FORNECIMENTO DE MATERIAL DE EXPEDIENTE E DE LIMPEZA"), valor(18'000'000),
                QStringLiteral("PREGÃO PRESENCIAL"), QString(QStringLiteral("000001/") + aa),
                QString(QStringLiteral("0001/") + ano), "01", QVariant(), QVariant(), QVariant(), QVariant(), "0001"});
    d.executar(atualizar,
               {Construtora, QDate(d.exercicio - 1, 6, 1), d.data(6, 30), QDate(d.exercicio - 1, 6, 3),
                QStringLiteral("AMPLIAÇÃO DA ESCOLA MUNICIPAL JOÃO DE DEUS"), valor(35'000'000),
                QStringLiteral("OBRA TOMADA DE PREÇOS"),
                QStringLiteral("000087/%1").arg((d.exercicio - 1) % 100, 2, 10, QChar(u'0')),
                QStringLiteral("0087/%1").arg(d.exercicio - 1), "03", "01", 2, QVariant(), QVariant(), "0002"});
    d.executar(atualizar,
               {Distribuidora, d.data(2, 1), d.data(12, 31), d.data(2, 2),
                QStringLiteral("GÊNEROS ALIMENTÍCIOS PARA A MERENDA ESCOLAR"), valor(24'000'000),
                QStringLiteral("MAT / SERV - CONCORRENCIA"), QString(QStringLiteral("000012/") + aa),
                QString(QStringLiteral("0012/") + ano), "01", QVariant(), QVariant(), "1", d.data(3, 28), "0003"});

    QList<QVariantList> contratos;
    QList<QVariantList> obras;
    QList<QVariantList> publicacoes;
    int seqtce = 3;
    for (const Contrato& c : novos) {
        ++seqtce;
        const int numero = QByteArrayView(c.codigo).toInt();
        const QString processo = QStringLiteral("%1").arg(30 + numero, 4, 10, QChar(u'0'));
        const bool obra = c.obra != 0;
        const QDate inicio = d.data(c.mes, c.dia);
        contratos.append(
            QVariantList{c.codigo,
                         Prefeitura,
                         QStringLiteral("%1/%2").arg(numero).arg(d.exercicio),
                         d.exercicio,
                         c.codloco,
                         seqtce,
                         obra ? 2 : 5,
                         c.credor,
                         inicio,
                         d.data(12, 31),
                         c.publicado ? QVariant(inicio.addDays(2)) : QVariant(),
                         QString::fromUtf8(c.objeto),
                         valor(c.centavos),
                         QString::fromUtf8(c.modali),
                         c.inciso ? QVariant(c.inciso) : QVariant(),
                         c.licitacao ? QVariant(c.licitacao) : QVariant(),
                         c.comProcesso ? QVariant(QString(QStringLiteral("00%1/").arg(processo) + aa)) : QVariant(),
                         QString(processo + u'/' + ano),
                         c.tipoco,
                         obra ? QVariant("01") : QVariant(),
                         obra ? QVariant(c.obra) : QVariant()});
        if (obra)
            obras.append(QVariantList{c.codigo, 100 + c.obra});
        // Published twice, in the official press and in a newspaper: the earlier is its date.
        if (!c.publicado) {
            publicacoes.append(
                QVariantList{d.proximoId(QStringLiteral("contratos_publicacoes")), c.codigo, inicio.addDays(4)});
            publicacoes.append(
                QVariantList{d.proximoId(QStringLiteral("contratos_publicacoes")), c.codigo, inicio.addDays(2)});
        }
    }
    // The council's, with neither object nor administrative process.
    contratos.append(QVariantList{"1001",
                                  Camara,
                                  QStringLiteral("1/%1").arg(d.exercicio),
                                  d.exercicio,
                                  6,
                                  1,
                                  5,
                                  Papelaria,
                                  d.data(3, 13),
                                  d.data(12, 31),
                                  d.data(3, 14),
                                  QVariant(),
                                  valor(960'000),
                                  QStringLiteral("PREGÃO PRESENCIAL"),
                                  QVariant(),
                                  QVariant(),
                                  QVariant(),
                                  QVariant(),
                                  "01",
                                  QVariant(),
                                  QVariant()});
    d.inserir(QStringLiteral("contratos"),
              {"codigo", "empresa", "contratonum", "ano",    "codloco", "seqtce",     "assunto",
               "codif",  "vigeni",  "vigenf",      "dtpubl", "objeto",  "valcon",     "modali",
               "inciso", "numlic",  "proclic",     "nproli", "tipoco",  "tipocoobra", "numobra"},
              contratos);
    obras.append(QVariantList{"0002", 102});
    d.inserir(QStringLiteral("contratos_obra"), {"contrato", "codobra"}, obras);
    d.inserir(QStringLiteral("contratos_publicacoes"), {"codigo", "contrato", "dtpub"}, publicacoes);

    // March: last year's school works is extended to the end of the exercise, and part of the
    // foodstuffs' contract is cancelled.
    d.inserir(
        QStringLiteral("contratosaditamento"),
        {"codigo", "contrato", "termo", "dtlan", "dataencerramento", "justif", "valor", "tipohist"},
        {{1, "0002", QString(QStringLiteral("00001/") + aa), d.data(3, 14), d.data(12, 31),
          QStringLiteral("PRORROGAÇÃO DO PRAZO DE EXECUÇÃO DA OBRA"), valor(0), QStringLiteral("PRORROGAÇÃO DE PRAZO")},
         {2, "0003", "00000/00", d.data(3, 28), QVariant(), QStringLiteral("CANCELAMENTO PARCIAL DO SALDO"),
          valor(-500'000), "CANCELAMENTO"}});
}
