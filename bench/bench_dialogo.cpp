// How the generation dialog feels while a monthly run goes. Opens the real main window on a
// demo municipality, opens "Gerar TXT" and drives it as an accountant would: a whole monthly run
// ("fria", the first after the program starts), a second one ("inteira"), then runs cancelled at
// points spread over the second one's length. Meanwhile a timer asks the dialog
// to repaint every 16 ms, as a busy screen would, and every paint that reaches the dialog is
// stamped: the largest gap between two paints is how long the window looked frozen. A cancel's
// delay runs from the moment the click was due to the moment the dialog is back at rest. A run
// that ends before its click is due says "terminou".
// Then it opens "Acerto Seq.Contábil" from the main window, as many times as asked, and numbers
// March of the city hall, stamping the paints of the numbering window the same way: the largest
// gap, and how many times the bar moved on its way to full.
//   bench_dialogo VARN.INI PASTA_SAIDA [CANCELAMENTOS [NUMERACOES]]    default: 7 cancels, 3 numberings
#include "frm_gera_mirva.h"
#include "frm_num_contabil.h"
#include "frm_principal.h"
#include "inicializacao.h"
#include "mensagem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// No modal box may stop the measure: messages are printed, questions answered Yes.
class MensageiroMedicao : public Mensageiro {
public:
    void mostrar(const Mensagem& m) override { std::fprintf(stderr, "mensagem: %s\n", qPrintable(m.texto)); }
    bool perguntar(const Mensagem& m) override
    {
        std::fprintf(stderr, "pergunta (Sim): %s\n", qPrintable(m.texto));
        return true;
    }
};

// The paint times of a widget and everything inside it.
class Pinturas : public QObject {
public:
    explicit Pinturas(QWidget* alvo, const QElapsedTimer& relogio) : m_alvo(alvo), m_relogio(relogio) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w == m_alvo || m_alvo->isAncestorOf(w))
                m_marcas.push_back(m_relogio.nsecsElapsed());
        }
        return false;
    }
    void limpar() { m_marcas.clear(); }
    // The largest gap in ms between `inicio` and `fim` (ns), the two ends counting as paints.
    double maiorIntervalo(qint64 inicio, qint64 fim) const
    {
        qint64 anterior = inicio, maior = 0;
        for (qint64 t : m_marcas) {
            if (t < inicio || t > fim)
                continue;
            maior = std::max(maior, t - anterior);
            anterior = t;
        }
        return std::max(maior, fim - anterior) / 1e6;
    }
    int acima(qint64 inicio, qint64 fim, double limiteMs) const
    {
        qint64 anterior = inicio;
        int n = 0;
        for (qint64 t : m_marcas) {
            if (t < inicio || t > fim)
                continue;
            n += (t - anterior) / 1e6 > limiteMs;
            anterior = t;
        }
        return n + ((fim - anterior) / 1e6 > limiteMs);
    }

private:
    QWidget* m_alvo;
    const QElapsedTimer& m_relogio;
    std::vector<qint64> m_marcas;
};

struct MedidaNumeracao {
    double duracaoMs = 0;
    double maiorIntervaloMs = 0;
    int intervalosAcima = 0;
    // Values the bar took while the numbering went, and whether it ended full.
    int passos = 0;
    bool cheia = false;
};

struct Medida {
    double duracaoMs = 0;
    double maiorIntervaloMs = 0;
    int intervalosAcima = 0;
    bool cancelada = false;
    double cancelamentoMs = 0;
    bool emRepouso = true;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "uso: bench_dialogo VARN.INI PASTA_SAIDA [CANCELAMENTOS [NUMERACOES]]\n");
        return 64;
    }
    const QString ini = QString::fromLocal8Bit(argv[1]);
    const QString saida = QString::fromLocal8Bit(argv[2]);
    const int cancelamentos = argc >= 4 ? std::max(0, atoi(argv[3])) : 7;
    const int numeracoes = argc == 5 ? std::max(0, atoi(argv[4])) : 3;
    // The choices the dialog remembers go to a place of this run, not to the user's settings.
    QTemporaryDir configuracoes;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configuracoes.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuracoes.path());

    MensageiroMedicao mensagens;
    definirMensageiro(&mensagens);
    auto dm = criarDM(ini);
    TFrmPrincipalMIRVAGO principal(*dm);
    principal.resize(1100, 720);
    principal.show();
    if (!principal.iniciar())
        return 1;
    principal.botao(QStringLiteral("Gerar TXT"))->click();
    auto* dlg = qobject_cast<TFrmGeraMirva*>(principal.janelaFilha()->widget());
    dlg->ComboTipo->setCurrentIndex(1); // MENSAL
    dlg->ComboMes->setCurrentIndex(2);  // March, as bench/run
    dlg->comboEntidade->setCurrentIndex(dlg->comboEntidade->findData(1));
    dlg->EdCaminho->setText(saida);

    QElapsedTimer relogio;
    relogio.start();
    Pinturas pinturas(dlg, relogio);
    app.installEventFilter(&pinturas);
    QTimer batida;
    QObject::connect(&batida, &QTimer::timeout, dlg, [dlg] { dlg->update(); });
    batida.start(16);

    auto esperar = [](int ms) {
        QEventLoop laco;
        QTimer::singleShot(ms, &laco, &QEventLoop::quit);
        laco.exec();
    };
    // One run; `cancelarAposMs` < 0 lets it finish.
    auto rodar = [&](double cancelarAposMs) {
        QDir(saida).removeRecursively();
        QDir().mkpath(saida);
        esperar(300);
        pinturas.limpar();
        Medida m;
        QEventLoop laco;
        qint64 fim = 0;
        auto conexao = QObject::connect(dlg, &TFrmGeraMirva::execucao, &laco, [&](bool emAndamento) {
            if (!emAndamento) {
                fim = relogio.nsecsElapsed();
                laco.quit();
            }
        });
        const qint64 inicio = relogio.nsecsElapsed();
        qint64 pedido = 0;
        // Stopped with the run, so a click due after a fast run's end never reaches the next one.
        QTimer clique;
        clique.setSingleShot(true);
        // A coarse timer may fire up to 5 % early, before the click is due.
        clique.setTimerType(Qt::PreciseTimer);
        QObject::connect(&clique, &QTimer::timeout, dlg, [dlg] { dlg->BtnCancel->click(); });
        if (cancelarAposMs >= 0) {
            pedido = inicio + static_cast<qint64>(cancelarAposMs * 1e6);
            clique.start(static_cast<int>(cancelarAposMs));
        }
        dlg->BtnOk->click();
        if (dlg->emExecucao())
            laco.exec();
        else
            fim = relogio.nsecsElapsed();
        QObject::disconnect(conexao);
        m.duracaoMs = (fim - inicio) / 1e6;
        m.maiorIntervaloMs = pinturas.maiorIntervalo(inicio, fim);
        m.intervalosAcima = pinturas.acima(inicio, fim, 200);
        if (cancelarAposMs >= 0 && dlg->LabSituacao->text() == QStringLiteral("Geração cancelada")) {
            m.cancelada = true;
            m.cancelamentoMs = (fim - pedido) / 1e6;
            m.emRepouso = dlg->BtnOk->isEnabled() && !dlg->BtnCancel->isEnabled() &&
                          dlg->LabArqATU->text() == QStringLiteral("Arquivo Atual");
        }
        return m;
    };

    std::printf("%-10s %10s %14s %10s %13s %8s\n", "rodada", "duracao_ms", "maior_pausa_ms", "pausas>200",
                "cancelar_ms", "repouso");
    // The first run reads the database from the disk; the cancel points are spread over the
    // second, which finds it in the cache as the cancelled ones do.
    const Medida fria = rodar(-1);
    std::printf("%-10s %10.0f %14.1f %10d %13s %8s\n", "fria", fria.duracaoMs, fria.maiorIntervaloMs,
                fria.intervalosAcima, "-", "-");
    const Medida inteira = rodar(-1);
    std::printf("%-10s %10.0f %14.1f %10d %13s %8s\n", "inteira", inteira.duracaoMs, inteira.maiorIntervaloMs,
                inteira.intervalosAcima, "-", "-");
    for (int i = 1; i <= cancelamentos; ++i) {
        const double apos = inteira.duracaoMs * i / (cancelamentos + 1);
        const Medida m = rodar(apos);
        const QString rotulo = QStringLiteral("cancela@%1").arg(qRound(apos));
        if (!m.cancelada)
            std::printf("%-10s %10.0f %14.1f %10d %13s %8s\n", qPrintable(rotulo), m.duracaoMs, m.maiorIntervaloMs,
                        m.intervalosAcima, "terminou", "-");
        else
            std::printf("%-10s %10.0f %14.1f %10d %13.1f %8s\n", qPrintable(rotulo), m.duracaoMs, m.maiorIntervaloMs,
                        m.intervalosAcima, m.cancelamentoMs, m.emRepouso ? "sim" : "NAO");
        std::fflush(stdout);
    }
    app.removeEventFilter(&pinturas);
    batida.stop();

    // The numbering window is modal: what the accountant does in it happens once it is up.
    auto numerar = [&] {
        MedidaNumeracao m;
        QTimer::singleShot(0, &principal, [&] {
            auto* janela = qobject_cast<TFrmNumContabil*>(QApplication::activeModalWidget());
            if (!janela) {
                std::fprintf(stderr, "a janela de numeração não abriu\n");
                return;
            }
            janela->ComboMes->setCurrentIndex(2); // March
            janela->ComboEntidade->setCurrentIndex(janela->ComboEntidade->findData(1));
            auto* marcas = new Pinturas(janela, relogio);
            app.installEventFilter(marcas);
            auto* batidaJanela = new QTimer(janela);
            QObject::connect(batidaJanela, &QTimer::timeout, janela, [janela] { janela->update(); });
            batidaJanela->start(16);
            QObject::connect(janela->Progresso, &QProgressBar::valueChanged, janela, [&m](int) { ++m.passos; });
            const qint64 inicio = relogio.nsecsElapsed();
            QObject::connect(janela, &TFrmNumContabil::numeracaoTerminada, janela, [&, janela, marcas, inicio] {
                const qint64 fim = relogio.nsecsElapsed();
                m.duracaoMs = (fim - inicio) / 1e6;
                m.maiorIntervaloMs = marcas->maiorIntervalo(inicio, fim);
                m.intervalosAcima = marcas->acima(inicio, fim, 200);
                m.cheia = janela->Progresso->value() == janela->Progresso->maximum();
                app.removeEventFilter(marcas);
                delete marcas;
            });
            janela->BtnOk->click();
        });
        // Returns when the window closes, after the numbering's message.
        principal.botao(QStringLiteral("Acerto Seq.Contábil"))->click();
        return m;
    };
    if (numeracoes > 0)
        std::printf("\n%-10s %10s %14s %10s %12s %6s\n", "numeracao", "duracao_ms", "maior_pausa_ms", "pausas>200",
                    "passos_barra", "cheia");
    for (int i = 1; i <= numeracoes; ++i) {
        esperar(300);
        const MedidaNumeracao m = numerar();
        std::printf("%-10d %10.0f %14.1f %10d %12d %6s\n", i, m.duracaoMs, m.maiorIntervaloMs, m.intervalosAcima,
                    m.passos, m.cheia ? "sim" : "NAO");
        std::fflush(stdout);
    }
    QDir(saida).removeRecursively();
    definirMensageiro(nullptr);
    return 0;
}
