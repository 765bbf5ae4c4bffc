#pragma once

#include "arquivo_geracao.h"
#include "conjunto_dados.h"
#include "contexto.h"
#include "interrupcao.h"
#include "leiaute.h"
#include "observador.h"
#include "registro_tempos.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <atomic>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <vector>

// The record writer of the court's files: the open output file, the counters of a run, the
// field formatter, the validation log and the datasets the generators read.
class TDM;

// How a run ended, when it did not fail.
enum class ResultadoGeracao {
    Gerado,   // every generator ran; ErrosGeral tells whether with errors
    Recusado, // a check stopped it before any file was written
    Cancelado // the user cancelled it
};

// The values of a shared block of fields (BlocoLeiaute), in its order.
using ValoresBloco = QStringList;

// One value of a record as a generator gives it (a text, a dataset's field, a number), or the
// values of a shared block. The writer formats it by the field's declared type and width. A text
// field of a dataset is read where the dataset keeps it: the value lives as long as the statement
// that writes the record, while the dataset stays open.
class ValorCampo {
public:
    ValorCampo() = default;
    ValorCampo(const QString& s) : m_texto(s) {}
    ValorCampo(const char* s) : m_texto(QString::fromUtf8(s)) {}
    ValorCampo(const Campo& c)
    {
        if (const auto v = c.vista())
            m_vista = *v;
        else
            m_texto = c.texto();
    }
    ValorCampo(int v) : m_texto(QString::number(v)) {}
    ValorCampo(qint64 v) : m_texto(QString::number(v)) {}
    ValorCampo(const ValoresBloco& bloco) : m_bloco(bloco) {}
    // Texts joined with "+" in place.
    template <typename A, typename B> ValorCampo(const QStringBuilder<A, B>& texto) : m_texto(QString(texto)) {}
    // The texts it gives: one, or a block's.
    qsizetype quantidade() const { return m_bloco ? m_bloco->size() : 1; }
    QStringView texto(qsizetype i) const
    {
        if (m_bloco)
            return m_bloco->at(i);
        return m_vista ? *m_vista : QStringView(m_texto);
    }
    QStringList textos() const
    {
        QStringList t;
        for (qsizetype i = 0; i < quantidade(); ++i)
            t << texto(i).toString();
        return t;
    }

private:
    QString m_texto;
    std::optional<QStringView> m_vista;
    std::optional<ValoresBloco> m_bloco;
};

class TDMArqs {
public:
    explicit TDMArqs(QSqlDatabase conexao = {}, TabelaOrdem ordem = nullptr);

    // Run state.
    // Set from another thread too (the window's "Cancelar", an interruption signal).
    std::atomic<bool> Cancela = false;
    int Seq = 1;
    int QtdLinha = 0;
    int QtdErros = 0;
    int ErrosGeral = 0;
    QString TipoErro;
    QString PathTXT;
    QString Arq;
    QString TipoArq;
    QString Entidade;
    QString TodasEntidades;
    QString EntidadeTCE;
    QString CodMun;
    QString Exerc;
    QString DtGeracao;

    std::vector<EntradaLog> CdsLog;

    // The run: pre-checks, the chosen entity's checks, then every generator of the run type in
    // order. `ug` is the entity code, `mes` the month item ("03 - MARÇO", or just "03"),
    // `caminho` the output folder. Failures other than a check or a cancel are thrown.
    ResultadoGeracao Gera_arquivos(const QString& tipo, int ug, const QString& caminho, const QString& mes);

    // One file of the run: opens it, lets its generator write the records, closes it with its
    // trailer.
    void executarArquivo(const ArquivoGeracao& arquivo, const QString& nome);

    // What the generators of the run work on; valid from the run's checks to its end.
    const ContextoGeracao& contexto() const { return m_contexto; }
    void setContexto(ContextoGeracao c) { m_contexto = std::move(c); }
    // The layout of the file being written: what `gravar` formats by and every line is checked
    // against.
    void setLeiaute(const LeiauteArquivo* leiaute) { m_leiaute = leiaute; }
    const LeiauteArquivo* leiaute() const { return m_leiaute; }

    void setDM(TDM* dm) { m_dm = dm; }
    void setConexao(QSqlDatabase db);
    const QSqlDatabase& conexao() const { return m_db; }
    void setObservador(ObservadorGeracao* o) { m_obs = o ? o : &m_semObservador; }
    ObservadorGeracao& observador() { return *m_obs; }

    static QString Ret(QStringView tipo, QStringView valor, int tamanho);
    static QString Ret(QStringView tipo, qint64 valor, int tamanho)
    {
        return Ret(tipo, QString::number(valor), tamanho);
    }
    static QString Ret(QStringView tipo, const Campo& valor, int tamanho) { return Ret(tipo, valor.texto(), tamanho); }
    static QString Ret(QStringView tipo, const char* valor, int tamanho)
    {
        return Ret(tipo, QString::fromUtf8(valor), tamanho);
    }
    static QString Ret(QStringView tipo, const QString& valor, int tamanho)
    {
        return Ret(tipo, QStringView(valor), tamanho);
    }
    static QString Ret(TipoCampo tipo, QStringView valor, int tamanho);
    // Appends to `destino` what Ret(tipo, valor, tamanho) gives, without building it apart.
    static void acrescentar(QString& destino, TipoCampo tipo, QStringView valor, int tamanho);
    static QString IifStr(bool quest, const QString& var1, const QString& var2) { return quest ? var1 : var2; }
    static QString Arredonda_ret_String(double valor, int decimal);
    static QString Arredonda_ret_String(const Decimal& valor, int decimal);
    static QString Retorna_fundamento_legal(QStringView cod);

    void Criar_Arquivo(const QString& file);
    void GravaLinha(const QString& linha);
    // Writes one record of the current file: `valores` fill its declared fields in layout order,
    // the record type, the filler and Seq being filled here. A record type the layout lacks, or
    // values that do not match its fields in number, are faults of the program (ErroTrelm).
    void gravar(QStringView tipoRegistro, std::initializer_list<ValorCampo> valores);
    void Fechar_Arquivo(int tambranco99);
    // Closes the current file with the trailer its layout declares.
    void Fechar_Arquivo() { Fechar_Arquivo(m_leiaute ? m_leiaute->larguraTrailer() : 0); }
    void Log(const QString& erro, const QString& descricao, const QString& tipo, const QString& arquivo,
             const QString& problema, const QString& solucao, int linha);
    // Problems of the data, logged against the current file at the line the next record takes.
    void erro(const QString& codigo, const QString& descricao, const QString& problema, const QString& solucao);
    void advertencia(const QString& codigo, const QString& descricao, const QString& problema, const QString& solucao);

    // A generator's main query, whose rows the row progress bar counts, and its other datasets.
    // The run's values (ContextoGeracao::parametros) are bound wherever the statement names them,
    // with `parametros` beside them.
    void SQL(ConjuntoDados& cds, const QString& s, const Parametros& parametros = {});
    void Abrir(ConjuntoDados& cds, const QString& s, const Parametros& parametros = {});
    // Stops the run at its next step; a statement running on the run's connection is interrupted
    // at once. May be called from any thread.
    void Cancelar();

    // A write a generator makes to the suite's database, which lands only with its file: the
    // file's writes share one transaction, committed when the file is complete, rolled back when
    // it is not (a failure, a cancel, a process that dies). Values bound by name, as in `Abrir`.
    void Atualizar(const QString& s, const Parametros& parametros = {});

    // Resets what a run starts with: counters, cancel flag, log.
    void iniciarExecucao();
    // The file left open by a run that ended by an error or a cancel: its part is removed, the
    // court's name keeps whatever complete file it had.
    void descartarArquivoAberto();
    // For tests: the next line written fails as the operating system fails with `erro` (errno).
    static void simularFalhaDeEscrita(int erro);
    static QString textoContaErros(int erros);
    // Files of the last run's order that this version does not write.
    int arquivosIndisponiveis() const { return m_indisponiveis; }

private:
    void verificarCancelamento();
    void pulsar();
    void descarregar();
    [[noreturn]] void falhaDeArquivo(const QString& oQue, int erro);

    bool preVerificacoes();
    bool verificarEntidade();
    bool verificarNumeracaoContabil(const QString& mes);

    QSqlDatabase m_db;
    Interruptor m_interruptor;
    TabelaOrdem m_ordem = nullptr;
    int m_indisponiveis = 0;
    ContextoGeracao m_contexto;
    const LeiauteArquivo* m_leiaute = nullptr;
    TDM* m_dm = nullptr;
    ObservadorGeracao m_semObservador;
    ObservadorGeracao* m_obs = &m_semObservador;
    QFile m_arquivo;                                   // the file being written, under its partial name
    QByteArray m_saida;                                // its lines not yet handed to the system
    qint64 m_quebras = 0;                              // the line breaks written to it
    std::optional<GuardaTransacao> m_transacaoArquivo; // what the file's generator wrote to the database
    std::optional<QSqlQuery> m_atualizacao;            // the generator's last update, prepared for the next row
    QString m_sqlAtualizacao;
    QString m_caminhoFinal; // the court's name it takes when complete
    LinhaArquivo m_linhaAtual;
    int m_tamanhoRegistro = 0;
    QString m_registro; // the record `gravar` builds, kept from one record to the next for its memory
    QElapsedTimer m_relogio;
    // The statement interruption is replaced when a run takes a connection of its own, while
    // "Cancelar" may use it from the window's thread.
    mutable std::mutex m_mutexInterruptor;
    // Rows of the current file's main query walked by its generator.
    int m_registrosLidos = 0;
    // Each file's time and memory, when the benchmark asks for them.
    RegistroTempos m_tempos;
};
