/*
 * Runs one generation of court files from start to end: it checks the reference month, takes the
 * run type's file list from the ordering function, resets the run's state, and refuses the run
 * when the pre-checks, the entity's registration or (for "MENSAL") the accounting sequence fail.
 * It then fixes the context that every generator's queries see and writes each file in list order
 * through executarArquivo. Files without a generator are only reported as unavailable. A cancel or
 * failure discards the open file, and a finished run ends with a message chosen by errors and
 * missing files.
 */
#include "consulta.h"
#include "erros.h"
#include "mensagem.h"
#include "tdm.h"
#include "tdmarqs.h"
#include "unidades_orcamentarias.h"

#include <QDate>
#include <QDir>

namespace {

// Common solution text for every pre-check log entry below.
const QString kConfigurar = QStringLiteral("Clique no botão Configurações e informe");

} // namespace

// Collects every registration gap into the log instead of stopping at the first one, and returns
// false when any entry was logged. The log is shown through the observer, so the user sees the
// whole list at once.
bool TDMArqs::preVerificacoes()
{
    // Entities with budget expenditure but without court code or court entity type.
    ConjuntoDados cds(QStringLiteral("CdsAux"));
    Abrir(cds, QStringLiteral(R"(
        select e.empresa, e.nome, e.codaudesp, e.tipo
          from tabempresa e
         where exists (select 1 from desdis d where d.empresa = e.empresa and d.extra = 'N')
           and (e.codaudesp is null or e.tipo is null)
         order by e.empresa)"));
    // The same rows are walked twice, so all I.0001 entries (missing court code) come before all
    // I.0002 entries (missing type). One entity lacking both fields gets one entry of each.
    for (const Linha l : cds) {
        const QString entidade = l["empresa"].texto() + u'-' + l["nome"].texto();
        if (l["codaudesp"].isNull())
            Log(QStringLiteral("I.0001"), QStringLiteral("Código do ZOR Inválido"), QStringLiteral("I"), {},
                QStringLiteral("Código do ZOR não informado para a Unidade Gestora ") + entidade, kConfigurar, 0);
    }
    for (const Linha l : cds) {
        if (l["tipo"].isNull())
            Log(QStringLiteral("I.0002"), QStringLiteral("Tipo do Orgão Inválido"), QStringLiteral("I"), {},
                QStringLiteral("Tipo do Orgão (tabela ZOR) não informado para a Unidade Gestora ") +
                    l["empresa"].texto() + u'-' + l["nome"].texto(),
                kConfigurar, 0);
    }

    // Executing units without court code among the units the annual run lists.
    Abrir(cds, QStringLiteral(R"(
        select distinct u.codlo, u.nome
          from (%1) x
          join tabunidade u on u.codlo = x.codlo
         where u.codaudesp is null
         order by u.codlo)")
                   .arg(sqlUnidadesOrcamentarias()));
    // Reuses cds: Abrir replaces the entities' rows with the executing units that lack a court
    // code.
    for (const Linha l : cds)
        Log(QStringLiteral("I.0003"), QStringLiteral("Código do ZOR Inválido"), QStringLiteral("I"), {},
            QStringLiteral("Código do ZOR não informado para a Unidade Executora ") + l["codlo"].texto() + u'-' +
                l["nome"].texto(),
            kConfigurar, 0);

    // Only existence matters here; a null or empty cod_tce on any deduction row gives the single
    // I.0004 entry.
    Abrir(cds, QStringLiteral("select first 1 1 from recorc_deducoes where cod_tce is null or cod_tce = ''"));
    if (!cds.vazio())
        Log(QStringLiteral("I.0004"), QStringLiteral("Deduções do Fundeb"), QStringLiteral("I"), {},
            QStringLiteral("Existem Códigos de Receita do Fundeb a Correlacionar"), kConfigurar, 0);

    // Log pushes into CdsLog, so an empty log means none of the four checks above found anything.
    if (CdsLog.empty())
        return true;
    uniMENSAGEM(QStringLiteral("Existem inconsistências a serem corrigidas!!!"), TipoMensagem::Aviso);
    m_obs->mostrarLogErros();
    return false;
}

// Checks the entity's own registration and stops at the first gap with a message. EntidadeTCE and
// DtGeracao are set before the later checks, so they hold values even when false is returned.
// CodMun is set only when all checks pass.
bool TDMArqs::verificarEntidade()
{
    ConjuntoDados cds(QStringLiteral("CdsAux"));
    Abrir(cds, QStringLiteral("select codaudesp, tipo from tabempresa where empresa = :entidade"),
          {{QStringLiteral("entidade"), Entidade.toInt()}});
    if (cds.vazio()) {
        uniMENSAGEM(QStringLiteral("Entidade %1 não cadastrada").arg(Entidade), TipoMensagem::Aviso);
        return false;
    }
    // Safe to index: the empty case returned just above.
    EntidadeTCE = cds[0]["codaudesp"].texto();
    const QString tipo = cds.vazio() ? QString() : cds[0]["tipo"].texto();
    DtGeracao = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    const QString configurar = QStringLiteral("\rClique no botão Configurações e informe!!!");
    if (EntidadeTCE.trimmed().isEmpty()) {
        uniMENSAGEM(QStringLiteral("Código do ZOR para a Unidade Gestora não informado!!!") + configurar,
                    TipoMensagem::Aviso);
        return false;
    }
    if (tipo.trimmed().isEmpty()) {
        uniMENSAGEM(QStringLiteral("Tipo da Unidade Gestora não informado!!!") + configurar, TipoMensagem::Aviso);
        return false;
    }
    // Read on the run's own connection, which may live on another thread than the main one.
    const TDM::Cliente cliente = TDM::lerCliente(m_db);
    if (cliente.COD_MUNIC.trimmed().isEmpty()) {
        uniMENSAGEM(QStringLiteral("Código do Município não informado!!!") + configurar, TipoMensagem::Aviso);
        return false;
    }
    CodMun = cliente.COD_MUNIC;
    return true;
}

// True when no entry of the entity in that month lacks seq_sagres. One such row is enough to
// refuse the monthly run.
bool TDMArqs::verificarNumeracaoContabil(const QString& mes)
{
    // The month of the date only, as the numbering takes the month's entries.
    ConjuntoDados cds(QStringLiteral("CdsAux"));
    Abrir(cds,
          QStringLiteral("select first 1 1 from condia_tce where ug = :entidade and extract(month from datae) = :mes "
                         "and seq_sagres is null"),
          {{QStringLiteral("entidade"), Entidade.toInt()}, {QStringLiteral("mes"), mes.toInt()}});
    if (cds.vazio())
        return true;
    uniMENSAGEM(QStringLiteral("É necessário efetuar o acerto do sequencial contábil!!!\r"
                               "Clique no Botão \"Acerto Seq.Contábil\" e efetue!!!"),
                TipoMensagem::Aviso);
    return false;
}

// The layout must be set before Criar_Arquivo, which takes the expected record length from it. The
// timing calls bracket the whole file, from creation to close, and record the line count the file
// ended with.
void TDMArqs::executarArquivo(const ArquivoGeracao& a, const QString& nome)
{
    m_tempos.inicioArquivo();
    setLeiaute(&a.leiaute());
    Criar_Arquivo(nome);
    a.gerador(*this, m_contexto);
    Fechar_Arquivo();
    m_tempos.fimArquivo(Arq, QtdLinha);
}

ResultadoGeracao TDMArqs::Gera_arquivos(const QString& tipo, int ug, const QString& caminho, const QString& mesItem)
{
    if (!m_dm)
        throw ErroTrelm(QStringLiteral("A geração precisa da conexão principal."));
    // Only the first two characters count: a mesItem beginning "03" gives "03". For "LOA" the
    // month is never checked or used.
    const QString mes = mesItem.left(2);
    const bool comMes = tipo != u"LOA";
    if (comMes) {
        bool ok = false;
        const int m = mes.toInt(&ok);
        // "3" fails the size check, "00" and "13" fail the range check, and "ab" fails the
        // conversion.
        if (!ok || mes.size() != 2 || m < 1 || m > 12)
            throw ErroTrelm(QStringLiteral("Mês de referência inválido: \"%1\".").arg(mesItem));
    }
    if (!m_ordem)
        throw ErroTrelm(QStringLiteral("A geração precisa da ordem dos arquivos."));
    // An empty list is how an unknown run type shows itself.
    const QList<ArquivoGeracao> arquivos = m_ordem(tipo);
    if (arquivos.isEmpty())
        throw ErroTrelm(QStringLiteral("Tipo de geração inválido: \"%1\".").arg(tipo));

    // Resets the counters and log and discards any file left open before this run's state is set.
    iniciarExecucao();
    // The entity reaches every generator's SQL as this text: an integer, checked as such.
    TodasEntidades = QString::number(ug);
    Entidade = TodasEntidades;
    TipoArq = tipo;
    // A path already ending in either separator is kept; otherwise a '/' is appended, so
    // "C:\saida" becomes "C:\saida/".
    PathTXT = caminho.endsWith(u'/') || caminho.endsWith(u'\\') ? caminho : caminho + u'/';

    try {
        if (!preVerificacoes() || !verificarEntidade())
            return ResultadoGeracao::Recusado;
        // Per-file and run-wide counters start again here, once the checks have passed.
        Seq = 1;
        QtdLinha = 0;
        QtdErros = 0;
        ErrosGeral = 0;
        if (tipo == u"MENSAL" && !verificarNumeracaoContabil(mes))
            return ResultadoGeracao::Recusado;

        // The fiscal year comes from the client registration and must be exactly four digits,
        // since file names and the context are built from it.
        Exerc = TDM::lerCliente(m_db).MEXER;
        if (Exerc.size() != 4 || !std::all_of(Exerc.cbegin(), Exerc.cend(), [](QChar c) { return c.isDigit(); }))
            throw ErroTrelm(
                QStringLiteral("O exercício do cadastro do cliente (\"%1\") não tem quatro dígitos.").arg(Exerc));

        // Every query opened through Abrir from now on receives this context's parameters.
        m_contexto = ContextoGeracao{tipo, ug, EntidadeTCE, CodMun, PeriodoMes{comMes ? mes : QString(), Exerc}};
        m_indisponiveis = static_cast<int>(
            std::count_if(arquivos.cbegin(), arquivos.cend(), [](const ArquivoGeracao& a) { return !a.gerador; }));
        // A run that could write nothing at all is no success to report.
        if (m_indisponiveis == arquivos.size()) {
            uniMENSAGEM(QStringLiteral("Nenhum arquivo deste tipo de geração está disponível nesta versão!!!"),
                        TipoMensagem::Aviso);
            return ResultadoGeracao::Recusado;
        }
        m_obs->inicioGeracao(static_cast<int>(arquivos.size()));
        // Unavailable files still honour a cancel between files before being reported.
        for (const ArquivoGeracao& a : arquivos) {
            const QString nome = a.nome(comMes ? mes : QString(), Exerc);
            if (!a.gerador) {
                verificarCancelamento();
                m_obs->arquivoIndisponivel(nome);
                continue;
            }
            executarArquivo(a, nome);
        }
    } catch (const CancelamentoSilencioso&) {
        descartarArquivoAberto();
        return ResultadoGeracao::Cancelado;
    } catch (...) {
        descartarArquivoAberto();
        throw;
    }

    // Files of the run that this version does not write are no success either: the user must know
    // that the set is not complete.
    const QString faltam =
        m_indisponiveis == 0
            ? QString()
            : QStringLiteral("\r%1 arquivo(s) desta geração não foram gravados: não estão disponíveis nesta versão.")
                  .arg(m_indisponiveis);
    // Logged errors take precedence. Without errors, missing files turn the success into a warning
    // that says how many are missing. The note is appended in both cases.
    if (ErrosGeral > 0)
        uniMENSAGEM(QStringLiteral("Arquivos gerados com Erro!!!") + faltam, TipoMensagem::Erro);
    else if (m_indisponiveis > 0)
        uniMENSAGEM(QStringLiteral("Arquivos gerados com Sucesso!!!") + faltam, TipoMensagem::Aviso);
    else
        uniMENSAGEM(QStringLiteral("Arquivos gerados com Sucesso!!!"), TipoMensagem::Informacao);
    return ResultadoGeracao::Gerado;
}
