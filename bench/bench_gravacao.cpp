// The record writer against the floor of its job: formats and writes one million records of the
// accounting-entry shape, then writes the same bytes already formatted, in the 64 KB pieces the
// writer hands to the system, and prints both times and their ratio.
#include "tdmarqs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kRegistros = 1'000'000;
constexpr int kDistintos = 1000;

struct Origem {
    QString historico, debito, credito, data, chave;
};

// A record of the accounting-entry shape, declared as the generators declare theirs.
const LeiauteArquivo& leiauteLancamento()
{
    using namespace leiaute;
    static const LeiauteArquivo l{QStringLiteral("LNC"),
                                  1198,
                                  {{QStringLiteral("11"),
                                    {{"tipoRegistro", N, 2},
                                     {"historico", S, 1000},
                                     {"debito", V, 16},
                                     {"credito", V, 16},
                                     {"data", DSBarra, 8},
                                     {"chave", N, 150},
                                     {"Seq", N, 6}}}}};
    return l;
}

QString registro(const Origem& o, int seq)
{
    return TDMArqs::Ret(u"N", "11", 2) + TDMArqs::Ret(u"S", o.historico, 1000) + TDMArqs::Ret(u"V", o.debito, 16) +
           TDMArqs::Ret(u"V", o.credito, 16) + TDMArqs::Ret(u"DSBarra", o.data, 8) + TDMArqs::Ret(u"N", o.chave, 150) +
           TDMArqs::Ret(u"N", seq, 6);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int total = argc > 1 ? std::atoi(argv[1]) : kRegistros;
    QTemporaryDir dir;

    std::vector<Origem> origens;
    for (int i = 0; i < kDistintos; ++i) {
        origens.push_back(
            {QStringLiteral("Histórico do lançamento número %1 - pagamento de fornecedor ").arg(i).repeated(12),
             QStringLiteral("%1,%2").arg(i * 37).arg(i % 100), QStringLiteral("-%1,5").arg(i * 11),
             QStringLiteral("%1/03/2017").arg(i % 28 + 1, 2, 10, QChar(u'0')),
             QStringLiteral("1.2.3.%1-%2").arg(i).arg(i * 7).repeated(6)});
    }

    TDMArqs arqs;
    arqs.PathTXT = dir.path() + u'/';
    arqs.setLeiaute(&leiauteLancamento());
    QElapsedTimer t;
    t.start();
    arqs.Criar_Arquivo(QStringLiteral("LNC0317.txt"));
    for (int i = 0; i < total; ++i) {
        const Origem& o = origens[i % kDistintos];
        arqs.gravar(u"11", {o.historico, o.debito, o.credito, o.data, o.chave});
    }
    arqs.Fechar_Arquivo();
    const double formatando = t.elapsed() / 1000.0;

    // The same bytes, formatted beforehand (the line number aside, copied in place).
    QStringEncoder enc("windows-1252");
    std::vector<QByteArray> prontas;
    for (int i = 0; i < kDistintos; ++i)
        prontas.push_back(QByteArray(enc.encode(registro(origens[i], 0))) + "\r\n");
    QFile f(dir.filePath(QStringLiteral("pronto.txt")));
    t.restart();
    f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Handed to the system in pieces of the size the writer uses.
    QByteArray pedaco;
    for (int i = 0; i < total; ++i) {
        QByteArray& l = prontas[i % kDistintos];
        std::snprintf(l.data() + l.size() - 8, 7, "%06d", (i + 1) % 1000000);
        l[l.size() - 2] = '\r';
        pedaco += l;
        if (pedaco.size() >= 64 * 1024) {
            f.write(pedaco);
            pedaco.resize(0);
        }
    }
    f.write(pedaco);
    f.close();
    const double pronto = t.elapsed() / 1000.0;

    std::printf("registros %d de %d bytes\n", total, leiauteLancamento().tamanhoRegistro());
    std::printf("formatando e gravando: %.2f s\n", formatando);
    std::printf("gravando bytes prontos: %.2f s\n", pronto);
    std::printf("razão: %.2f\n", formatando / pronto);
    return arqs.CdsLog.empty() ? 0 : 1;
}
