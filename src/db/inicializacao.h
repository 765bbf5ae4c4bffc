#pragma once

#include "tdm.h"

#include <QString>
#include <memory>

// What both the main window and the command line do before anything else: find VARN.INI, read
// the settings of the suite and of the installation, and make the main data module.

// What ends the program before it starts, with the message the user must read.
class ErroInicializacao : public ErroTrelm {
public:
    ErroInicializacao(QString texto, QString titulo, bool caixaSimples)
        : ErroTrelm(std::move(texto))
        , m_titulo(std::move(titulo))
        , m_simples(caixaSimples)
    {
    }
    const QString& titulo() const { return m_titulo; }
    bool simples() const { return m_simples; }

private:
    QString m_titulo;
    bool m_simples;
};

// The settings file: `explicito` when given (--ini), else VARN.INI where camIniUsuario says.
QString arquivoVarnIni(const QString& explicito);
// Refuses (ErroInicializacao) before any connection a settings file that is missing, unreadable,
// empty, without section [VARN], or whose ANO is missing or no year, naming the file and the key.
void validarVarnIni(const QString& arquivoIni);
std::unique_ptr<TDM> criarDM(const QString& arquivoIni);

// Connects the exercise's database, brings the module's own tables up to the program's structure
// and reads the client record; on failure the message the user must read ("Erro ao Conectar!!!"
// and the reason, or the structure's "ERRO DE ESTRUTURA"). Throws ErroInicializacao.
void conectarBase(TDM& dm);
// The chart-of-accounts profile; a missing reference database gives its "Erro na Base de Dados".
void criarPerfilPcasp(TDM& dm);
