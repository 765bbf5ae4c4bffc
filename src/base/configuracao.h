#pragma once

#include <QString>

class ArquivoIni;

// The suite's settings file VARN.INI, section VARN, as this module reads it. Values keep their
// blanks; only TERMINAL_SERVICES is compared trimmed.
struct ConfiguracaoVARN {
    QString terminalServices = QStringLiteral("N");
    QString ano;
    // Names the client library on the suite's own platform. Here the database driver loads
    // Firebird's client itself: the key is read and ignored, since a settings file that users
    // can write must never choose which native code the program loads.
    QString dll = QStringLiteral("fbclient.dll");
    QString servidor;
    QString servidorTabdef;
    QString soServidor = QStringLiteral("WINDOWS");
    QString caminhoBaseDados;
    QString diretorioServidor;
    QString caminhoBaseDadosTabdef;
    QString diretorioServidorTabdef;

    static ConfiguracaoVARN ler(const QString& arquivoIni);
    static ConfiguracaoVARN de(const ArquivoIni& ini);

    // The exercise the database belongs to: the first four characters of ANO.
    QString exercicio() const { return ano.left(4); }
    bool modoServidor() const { return !servidor.isEmpty(); }
};

// The file system this program runs on, for the local-mode paths.
enum class SistemaLocal { Windows, Unix };
SistemaLocal sistemaLocal();

// The folder of a kind of database folder, with its trailing separator: "B" the exercise's
// databases, "TB" the shared TABDEF databases as the server sees them, "TD" the same folder as
// this machine reaches it.
QString CaminhoDB(const ConfiguracaoVARN& cfg, QStringView tipo, SistemaLocal local = sistemaLocal());

// The exercise database and the shared chart-of-accounts database, as the driver opens them.
QString caminhoBaseExercicio(const ConfiguracaoVARN& cfg, SistemaLocal local = sistemaLocal());
QString caminhoBasePcasp(const ConfiguracaoVARN& cfg, SistemaLocal local = sistemaLocal());

// The folder (with trailing separator) where the settings file `arqIni` is to be read: the
// executable's folder, or with TERMINAL_SERVICES "S" the per-user copy, made once.
QString camIniUsuario(const QString& arqIni, bool substituir, const QString& pastaExecutavel);
// The per-user folder: APPDATA when set, else the XDG config folder, then Valmorra/VARN_8/.
QString pastaUsuario();
