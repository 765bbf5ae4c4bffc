#include "ordem_geracao.h"
#include "conexao.h"
#include "conjunto_dados.h"
#include "demo.h"
#include "mensagens_capturadas.h"
#include "ordem_geracao.h"
#include "tdm.h"
#include "tdmarqs.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <vector>

// The demo's books as the court's receiving system reads them: the twelve months of the city hall,
// each file checked against the others and against the earlier months.

namespace {

// Some fields of a record: their position (from 1) and width, as the layouts give them.
struct Trecho {
    int posicao;
    int largura;
};

QString campo(const QString& linha, Trecho c)
{
    return linha.mid(c.posicao - 1, c.largura);
}

// An amount written as a "V" field, in cents.
qint64 valor(const QString& linha, Trecho c)
{
    return campo(linha, c).trimmed().remove(u',').toLongLong();
}

// What the accounting entry file keeps of a document key: only its digits, right-aligned in 150.
QString chave(const QString& partes)
{
    QString digitos;
    for (const QChar c : partes)
        if (c.isDigit())
            digitos += c;
    return digitos.rightJustified(150, u'0');
}

// The fields of a file's record 10 that an accounting entry's document key of the type names, in
// the key's order. The liquidation files' 21 zeros of the old budget line are no part of it.
const struct {
    const char* tipo;
    const char* arquivo;
    std::vector<Trecho> partes;
} kChaves[] = {
    {"01", "REC", {{3, 13}}},           // organ, unit, revenue item
    {"02", "ARE", {{3, 13}}},           // the same, annulled
    {"04", "EMP", {{3, 31}}},           // budget classification and commitment number
    {"05", "ANL", {{3, 42}}},           // ... annulment date and number
    {"06", "LQD", {{3, 25}, {49, 28}}}, // ... commitment number and date, liquidation number and date
    {"07", "ALQ", {{3, 25}, {49, 42}}}, // ... the annulled liquidation's, the annulment's number and date
    {"08", "EXT", {{3, 19}}},           // organ, unit, category, classification, movement number
    {"09", "AEX", {{3, 27}}},           // ... annulment date
    {"10", "OPS", {{3, 58}}},           // budget classification, commitment and order numbers
    {"11", "AOP", {{3, 69}}},           // ... annulment date and number
    {"14", "CTB", {{3, 26}}},           // organ, unit and the court's bank-account key
};

constexpr int kExercicio = 2017;

// One month of the city hall as the monthly run wrote it: the lines of each file by its code, but
// of the accounting entry file only the file type and key of its records 11.
struct Mes {
    QHash<QString, QStringList> arquivos;
    QStringList chavesLnc;
};

} // namespace

class TesteLivrosDemo : public QObject {
    Q_OBJECT

    QTemporaryDir m_demo;
    std::vector<Mes> m_meses; // [0] is January

    const QStringList& arquivo(int mes, const QString& codigo) const
    {
        static const QStringList nenhum;
        const auto it = m_meses[static_cast<size_t>(mes - 1)].arquivos.constFind(codigo);
        return it == m_meses[static_cast<size_t>(mes - 1)].arquivos.constEnd() ? nenhum : *it;
    }

    static QStringList registros10(const QStringList& linhas)
    {
        QStringList r;
        for (const QString& l : linhas)
            if (l.startsWith(u"10"))
                r << l;
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        gerarDemo({m_demo.path(), kExercicio, 1, false});
        TDM dm(ConfiguracaoVARN::ler(m_demo.path() + QStringLiteral("/VARN.INI")), Credenciais{});
        dm.conectar();
        dm.abrirCliente();
        for (int mes = 1; mes <= 12; ++mes) {
            const QString mm = QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0'));
            QTemporaryDir saida;
            MensagensCapturadas msgs;
            TDMArqs arqs(dm.Conexao, ordemGeracao);
            arqs.setDM(&dm);
            QCOMPARE(arqs.Gera_arquivos(QStringLiteral("MENSAL"), DemoEntidades::Prefeitura, saida.path(), mm),
                     ResultadoGeracao::Gerado);
            QCOMPARE(arqs.ErrosGeral, 0);
            Mes m;
            for (const QString& nome : QDir(saida.path()).entryList(QDir::Files)) {
                QFile f(saida.filePath(nome));
                QVERIFY(f.open(QIODevice::ReadOnly));
                const QString codigo = nome.left(3).toUpper();
                QStringList linhas;
                for (const QByteArray& l : f.readAll().split('\n')) {
                    if (l.isEmpty())
                        continue;
                    const QString linha = QString::fromLatin1(l.chopped(1));
                    if (codigo != u"LNC")
                        linhas << linha;
                    else if (linha.startsWith(u"11"))
                        m.chavesLnc << linha.mid(62, 152);
                }
                m.arquivos.insert(codigo, linhas);
            }
            m_meses.push_back(std::move(m));
        }
    }

    // Every accounting entry that points at a document names one the court received: a record of
    // the month's file of its type, or of an earlier month's. A budget action (type 03) is one of
    // the budget's.
    void chavesDosLancamentos()
    {
        QHash<QString, QSet<QString>> conhecidas;
        {
            QSqlDatabase db = abrirConexaoFirebird(QStringLiteral("livros-acoes"),
                                                   m_demo.path() + QStringLiteral("/ARQ2017/VARN2017.FDB"), {});
            ConjuntoDados acoes;
            acoes.abrir(db, QStringLiteral(R"(
                select distinct d.programa || e.codaudesp || u.codaudesp || d.funcao || d.subfuncao || d.projativ
                  from desdis d
                  join tabempresa e on e.empresa = d.empresa
                  join tabunidade u on u.codlo = d.codlo
                 where d.extra = 'N' and d.empresa = ?)"),
                        {DemoEntidades::Prefeitura});
            for (const Linha a : acoes)
                conhecidas[QStringLiteral("03")].insert(chave(a[0].texto()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("livros-acoes"));

        QHash<QString, int> verificadas;
        QStringList falhas;
        for (int mes = 1; mes <= 12; ++mes) {
            for (const auto& c : kChaves)
                for (const QString& l : registros10(arquivo(mes, QLatin1StringView(c.arquivo)))) {
                    QString partes;
                    for (const Trecho& p : c.partes)
                        partes += campo(l, p);
                    conhecidas[QLatin1StringView(c.tipo)].insert(chave(partes));
                }
            for (const QString& tipoEChave : m_meses[static_cast<size_t>(mes - 1)].chavesLnc) {
                const QString tipo = tipoEChave.left(2);
                const auto doTipo = conhecidas.constFind(tipo);
                if (doTipo == conhecidas.constEnd())
                    continue;
                ++verificadas[tipo];
                if (!doTipo->contains(tipoEChave.mid(2)) && falhas.size() < 10)
                    falhas << QStringLiteral("mês %1, tipo %2, chave ...%3").arg(mes).arg(tipo, tipoEChave.right(60));
            }
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        QStringList tipos = verificadas.keys();
        tipos.sort();
        QCOMPARE(tipos, (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "14"}));
    }

    // Per commitment, at the end of every month: what was liquidated never exceeds what was
    // committed net of its annulments, and what was paid, net of the annulments of payment, never
    // exceeds what was liquidated net of its annulments.
    void empenhadoLiquidadoPago()
    {
        struct Totais {
            qint64 empenhado = 0, anulado = 0, liquidado = 0, liquidacaoAnulada = 0, pago = 0, pagamentoAnulado = 0;
        };
        std::map<QString, Totais> porEmpenho;
        const struct {
            const char* arquivo;
            Trecho empenho;
            Trecho valor;
            Trecho tipo;
            const char* tipos; // the kinds of record 10 counted ("": all)
            qint64 Totais::*total;
        } somas[] = {
            {"EMP", {28, 6}, {580, 13}, {1, 0}, "", &Totais::empenhado},
            {"ANL", {28, 6}, {66, 13}, {1, 0}, "", &Totais::anulado},
            {"LQD", {49, 6}, {78, 13}, {77, 1}, "1", &Totais::liquidado}, // this exercise's commitments
            {"ALQ", {49, 6}, {105, 13}, {1, 0}, "", &Totais::liquidacaoAnulada},
            {"OPS", {49, 6}, {78, 13}, {61, 1}, "28", &Totais::pago}, // budget orders
            {"AOP", {49, 6}, {102, 13}, {72, 1}, "28", &Totais::pagamentoAnulado},
        };
        QStringList falhas;
        int comLiquidacao = 0, comPagamento = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            for (const auto& s : somas)
                for (const QString& l : registros10(arquivo(mes, QLatin1StringView(s.arquivo))))
                    if (s.tipo.largura == 0 || QLatin1StringView(s.tipos).contains(campo(l, s.tipo)))
                        porEmpenho[campo(l, s.empenho)].*s.total += valor(l, s.valor);
            for (const auto& [empenho, t] : porEmpenho) {
                // Carried-over commitments were committed in earlier exercises: their files are not these.
                if (t.empenhado == 0)
                    continue;
                if (t.liquidado > t.empenhado - t.anulado && falhas.size() < 10)
                    falhas << QStringLiteral("mês %1, empenho %2: liquidado %3, empenhado %4, anulado %5")
                                  .arg(mes)
                                  .arg(empenho)
                                  .arg(t.liquidado)
                                  .arg(t.empenhado)
                                  .arg(t.anulado);
                if (t.pago - t.pagamentoAnulado > t.liquidado - t.liquidacaoAnulada && falhas.size() < 10)
                    falhas << QStringLiteral("mês %1, empenho %2: pago %3 - %4, liquidado %5 - %6")
                                  .arg(mes)
                                  .arg(empenho)
                                  .arg(t.pago)
                                  .arg(t.pagamentoAnulado)
                                  .arg(t.liquidado)
                                  .arg(t.liquidacaoAnulada);
            }
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        for (const auto& [empenho, t] : porEmpenho) {
            comLiquidacao += t.empenhado > 0 && t.liquidado > 0 && t.liquidacaoAnulada > 0;
            comPagamento += t.empenhado > 0 && t.pago > 0 && t.pagamentoAnulado > 0;
        }
        // The rules were put to the test: commitments with annulments of every kind.
        QVERIFY(comLiquidacao > 0);
        QVERIFY(comPagamento > 0);
    }

    // Every bank account of every month adds up, as a whole and per resource source: the balance
    // at the start, plus what came in, less what went out, is the balance at the end; and the
    // balance at the start of a month is the one at the end of the month before.
    void contasBancariasFecham()
    {
        const struct {
            const char* registro;
            Trecho conta;
            Trecho inicial, entradas, saidas, final;
        } registros[] = {
            {"10", {3, 26}, {29, 13}, {42, 13}, {55, 13}, {68, 13}},
            {"11", {3, 32}, {35, 13}, {48, 13}, {61, 13}, {74, 17}},
        };
        QHash<QString, qint64> finalAnterior;
        QStringList falhas;
        int contas = 0;
        for (int mes = 1; mes <= 12; ++mes) {
            QHash<QString, qint64> finais;
            for (const QString& l : arquivo(mes, QStringLiteral("CTB"))) {
                for (const auto& r : registros) {
                    if (!l.startsWith(QLatin1StringView(r.registro)))
                        continue;
                    ++contas;
                    const QString conta = l.left(2) + campo(l, r.conta);
                    const qint64 inicial = valor(l, r.inicial);
                    const qint64 final = valor(l, r.final);
                    if (inicial + valor(l, r.entradas) - valor(l, r.saidas) != final && falhas.size() < 10)
                        falhas << QStringLiteral("mês %1: %2").arg(mes).arg(l);
                    if (finalAnterior.contains(conta) && finalAnterior.value(conta) != inicial && falhas.size() < 10)
                        falhas
                            << QStringLiteral("mês %1, saldo inicial diferente do final anterior: %2").arg(mes).arg(l);
                    finais.insert(conta, final);
                }
            }
            finalAnterior = finais;
        }
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        QVERIFY(contas > 0);
    }
};

QTEST_GUILESS_MAIN(TesteLivrosDemo)
#include "tst_livros_demo.moc"
