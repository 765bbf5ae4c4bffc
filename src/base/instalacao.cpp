/*
 * Finds the installation file, reads it into an Instalacao and keeps the process's one copy, which
 * instalacao() returns and definirInstalacao replaces. ler starts from a default-built struct and
 * passes each field as the default of its key, so values come back trimmed and anything absent
 * keeps the built-in value. The copy holds the defaults until definirInstalacao is called; nothing
 * guards it across threads.
 */
#include "instalacao.h"

#include "arquivo_ini.h"
#include "configuracao.h"

#include <QFile>

QString Instalacao::arquivo(const QString& pastaExecutavel)
{
    // A non-empty variable wins even if no file exists there.
    const QString explicito = qEnvironmentVariable("TRELM_INSTALACAO");
    if (!explicito.isEmpty())
        return explicito;
    // The folder is joined as it is, so it must end with a separator.
    const QString aoLado = pastaExecutavel + QStringLiteral("instalacao.ini");
    if (QFile::exists(aoLado))
        return aoLado;
    // The per-user path is returned without checking that it exists.
    return pastaUsuario() + QStringLiteral("instalacao.ini");
}

Instalacao Instalacao::ler(const QString& pastaExecutavel)
{
    const ArquivoIni ini = ArquivoIni::ler(arquivo(pastaExecutavel));
    Instalacao i;
    FornecedorSistema& f = i.fornecedor;
    auto ler = [&](const char16_t* chave, QString& destino) {
        destino = ini.valor(u"Fornecedor", QStringView(chave), destino).trimmed();
    };
    ler(u"CNPJ", f.cnpj);
    ler(u"Nome", f.nome);
    ler(u"Logradouro", f.logradouro);
    ler(u"Setor", f.setor);
    ler(u"Cidade", f.cidade);
    ler(u"UF", f.uf);
    ler(u"CEP", f.cep);
    ler(u"Fone", f.fone);
    ler(u"Email", f.email);
    ler(u"CPFResponsavel", f.cpfResponsavel);
    ler(u"NomeResponsavel", f.nomeResponsavel);
    ler(u"EmailResponsavel", f.emailResponsavel);
    ler(u"NomeSistema", f.nomeSistema);
    i.contatoSuporte = ini.valor(u"Suporte", u"Contato", i.contatoSuporte).trimmed();
    i.instrucaoCampo = ini.valor(u"Suporte", u"InstrucaoCampo", i.instrucaoCampo).trimmed();
    i.instrucaoTipo = ini.valor(u"Suporte", u"InstrucaoTipo", i.instrucaoTipo).trimmed();
    i.instrucaoTabela = ini.valor(u"Suporte", u"InstrucaoTabela", i.instrucaoTabela).trimmed();
    i.instrucaoColuna = ini.valor(u"Suporte", u"InstrucaoColuna", i.instrucaoColuna).trimmed();
    bool ok = false;
    // A value that is missing, not a number, zero or negative leaves the 10 seconds in place.
    const int espera = ini.valor(u"Banco", u"EsperaBloqueio", QString()).trimmed().toInt(&ok);
    if (ok && espera > 0)
        i.esperaBloqueio = espera;
    return i;
}

namespace {
Instalacao g_instalacao;
}

const Instalacao& instalacao()
{
    return g_instalacao;
}

void definirInstalacao(const Instalacao& i)
{
    g_instalacao = i;
}
