#pragma once

#include <QString>

// Settings of the installation that are not the suite's: who supplies the software (written in
// the court's ISI record, shown in the status bar and the error report's footer), the support
// contact and the update instructions of the structure messages. They are read from the file
// named by TRELM_INSTALACAO, else "instalacao.ini" beside the executable, else the per-user
// config folder; what is missing takes the demo values below.
struct FornecedorSistema {
    QString cnpj = QStringLiteral("12345678000190");
    QString nome = QStringLiteral("VALMORRA SISTEMAS PARA GESTÃO PÚBLICA LTDA");
    QString logradouro = QStringLiteral("AVENIDA DAS PALMEIRAS, 1500");
    QString setor = QStringLiteral("SETOR CENTRAL");
    QString cidade = QStringLiteral("GOIANIA");
    QString uf = QStringLiteral("GO");
    QString cep = QStringLiteral("74000000");
    QString fone = QStringLiteral("6232100000");
    QString email = QStringLiteral("contato@valmorra.com.br");
    QString cpfResponsavel = QStringLiteral("12345678909");
    QString nomeResponsavel = QStringLiteral("RESPONSÁVEL TÉCNICO DA VALMORRA");
    QString emailResponsavel = QStringLiteral("suporte@valmorra.com.br");
    QString nomeSistema = QStringLiteral("VARN CONTABILIDADE PÚBLICA");
};

struct Instalacao {
    FornecedorSistema fornecedor;
    QString contatoSuporte = QStringLiteral("o suporte técnico da Valmorra: (62) 3210-0000, suporte@valmorra.com.br");
    // The closing line of each structure message: missing field, changed field type, missing
    // table, missing column.
    QString instrucaoCampo = QStringLiteral("Após a atualização, entre novamente no módulo.");
    QString instrucaoTipo = QStringLiteral("Após a correção, entre novamente no módulo.");
    QString instrucaoTabela = QStringLiteral("Após a atualização, entre novamente no módulo.");
    QString instrucaoColuna = QStringLiteral("Após a atualização, entre novamente no módulo.");
    // How long, in seconds, a write of the module waits for rows another user is changing before
    // it gives up and changes nothing (section [Banco], key EsperaBloqueio).
    int esperaBloqueio = 10;

    static Instalacao ler(const QString& pastaExecutavel);
    static QString arquivo(const QString& pastaExecutavel);
};

// The installation of this process, read once at start-up.
const Instalacao& instalacao();
void definirInstalacao(const Instalacao& i);
