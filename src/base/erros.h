#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The kinds of failure that end an operation. Each carries the text a user (or the error
// translator) gets to read; the silent abort of a cancelled run is deliberately not one of them.

class ErroTrelm : public std::exception {
public:
    explicit ErroTrelm(QString texto) : m_texto(std::move(texto)), m_utf8(m_texto.toUtf8()) {}
    const QString& texto() const noexcept { return m_texto; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_texto;
    QByteArray m_utf8;
};

// A text that is no date or no number where one was required.
class ErroConversao : public ErroTrelm {
public:
    using ErroTrelm::ErroTrelm;
};

// Opening, writing or closing a file failed.
class ErroArquivo : public ErroTrelm {
public:
    using ErroTrelm::ErroTrelm;
};

// The database refused a statement or a connection. `codigo` is Firebird's SQLCODE as the
// driver reports it ("-206", "-803"...), `comando` the statement that failed, if any.
class ErroBanco : public ErroTrelm {
public:
    enum class Tipo { Conexao, Comando, Transacao, Desconhecido };
    ErroBanco(QString texto, QString codigo = {}, QString comando = {}, Tipo tipo = Tipo::Comando)
        : ErroTrelm(std::move(texto))
        , m_codigo(std::move(codigo))
        , m_comando(std::move(comando))
        , m_tipo(tipo)
    {
    }
    const QString& codigo() const noexcept { return m_codigo; }
    const QString& comando() const noexcept { return m_comando; }
    Tipo tipo() const noexcept { return m_tipo; }

private:
    QString m_codigo;
    QString m_comando;
    Tipo m_tipo;
};

// A field asked of a dataset that it does not have (the text names the dataset and the field).
class ErroCampo : public ErroTrelm {
public:
    using ErroTrelm::ErroTrelm;
};

// The user cancelled a run. Thrown by the record writer at its cancel points and caught only by
// the run driver: it never reaches the application's exception handler and never shows a message.
struct CancelamentoSilencioso {};
