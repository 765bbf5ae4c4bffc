#include "tdmarqs.h"

#include "consulta.h"
#include "erro_sistema.h"
#include "erros.h"
#include "formato.h"
#include "funcoes.h"
#include "windows1252.h"

#include <QDate>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

int g_falhaDeEscrita = 0;

// A file is written under this name beside its court name and takes the court name only when
// complete, so a run that fails or is cancelled never leaves a partial file under the court's
// name, nor replaces an earlier complete one.
QString nomeParcial(const QString& caminho)
{
    const QFileInfo f(caminho);
    return f.path() + QStringLiteral("/.") + f.fileName() + QStringLiteral(".parcial");
}

// CR LF pairs go; a lone CR or LF left after them would split the record, so it becomes a blank.
QString semQuebras(QStringView valor)
{
    if (!valor.contains(u'\r') && !valor.contains(u'\n'))
        return valor.toString();
    QString r = valor.toString();
    r.remove(QStringLiteral("\r\n"));
    r.replace(u'\r', u' ');
    r.replace(u'\n', u' ');
    return r;
}

QString digitos(QStringView valor)
{
    return Peganumero(valor);
}

QString formatarValor(QStringView valor, int tamanho)
{
    if (valor.isEmpty())
        return Replic(tamanho - 4, u'0') + QStringLiteral("0,00");
    // The amount is taken to four places, then shown with two, as the court reads it.
    const Decimal lido = Formato::lerNumero(valor);
    const Decimal d = lido.arredondado(4).arredondado(2);
    const QString digitosValor = (d.negativo() ? -d : d).textoFixo(2);
    if (!lido.negativo())
        return digitosValor.rightJustified(tamanho, u'0');
    // The "-" takes the place of the first padding zero. When the digits fill the field there is
    // no zero to take: every digit is kept and the field comes out wider, as a positive amount
    // that does not fit does.
    if (digitosValor.size() < tamanho)
        return u'-' + digitosValor.rightJustified(tamanho - 1, u'0');
    return u'-' + digitosValor;
}

} // namespace

TDMArqs::TDMArqs(QSqlDatabase conexao, TabelaOrdem ordem) : m_db(std::move(conexao)), m_ordem(ordem)
{
    m_interruptor = Interruptor(m_db);
    m_relogio.start();
}

void TDMArqs::setConexao(QSqlDatabase db)
{
    Interruptor interruptor(db);
    m_db = std::move(db);
    const std::lock_guard trava(m_mutexInterruptor);
    m_interruptor = interruptor;
}

void TDMArqs::Cancelar()
{
    Cancela = true;
    const std::lock_guard trava(m_mutexInterruptor);
    m_interruptor.interromper();
}

QString TDMArqs::Ret(QStringView tipo, QStringView valor, int tamanho)
{
    if (tipo == u"S")
        return Ret(TipoCampo::S, valor, tamanho);
    if (tipo == u"N")
        return Ret(TipoCampo::N, valor, tamanho);
    if (tipo == u"ND")
        return Ret(TipoCampo::ND, valor, tamanho);
    if (tipo == u"V")
        return Ret(TipoCampo::V, valor, tamanho);
    if (tipo == u"D")
        return Ret(TipoCampo::D, valor, tamanho);
    if (tipo.compare(u"DSBARRA", Qt::CaseInsensitive) == 0)
        return Ret(TipoCampo::DSBarra, valor, tamanho);
    if (tipo == u"CPFSemPontos")
        return Ret(TipoCampo::CPFSemPontos, valor, tamanho);
    return textoGravavel(semQuebras(valor)).left(std::max(tamanho, 0));
}

QString TDMArqs::Ret(TipoCampo tipo, QStringView valor, int tamanho)
{
    switch (tipo) {
    case TipoCampo::S: {
        QString s = textoGravavel(semQuebras(valor)).left(std::max(tamanho, 0));
        if (s.size() < tamanho)
            s += QString(tamanho - s.size(), u' ');
        return s;
    }
    case TipoCampo::N: return digitos(valor).rightJustified(tamanho, u'0');
    case TipoCampo::ND: return digitos(valor).leftJustified(tamanho, u'0');
    case TipoCampo::V: return formatarValor(valor, tamanho);
    case TipoCampo::D:
        if (Empty(valor))
            return {};
        return Formato::data(Formato::lerData(valor));
    case TipoCampo::DSBarra: {
        if (Empty(valor))
            return QStringLiteral("00000000");
        const QDate d = Formato::lerData(valor);
        return Formato::data(d).remove(u'/');
    }
    case TipoCampo::CPFSemPontos: {
        QString s = textoGravavel(valor);
        s.remove(u'.').remove(u'-').remove(u'/').remove(u',');
        const int falta = tamanho - static_cast<int>(s.trimmed().size());
        if (falta > 0)
            s.prepend(QString(falta, u'0'));
        return s;
    }
    }
    return {};
}

namespace {

// Whether a text goes into an "S" field as it stands: nothing to drop or change.
bool textoSimples(QStringView valor)
{
    bool quebra = false;
    for (QChar c : valor)
        quebra |= c == u'\r' || c == u'\n';
    return !quebra && gravavelComoEsta(valor);
}

void acrescentarDigitos(QString& destino, QStringView valor)
{
    for (QChar c : valor)
        if (c >= u'0' && c <= u'9')
            destino += c;
}

qsizetype contarDigitos(QStringView valor)
{
    return std::count_if(valor.begin(), valor.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

void TDMArqs::acrescentar(QString& destino, TipoCampo tipo, QStringView valor, int tamanho)
{
    // The common fields are built where they go; the same texts as Ret's.
    switch (tipo) {
    case TipoCampo::S:
        if (textoSimples(valor)) {
            const qsizetype n = std::min<qsizetype>(valor.size(), std::max(tamanho, 0));
            destino += valor.left(n);
            if (n < tamanho)
                destino.resize(destino.size() + (tamanho - n), u' ');
            return;
        }
        break;
    case TipoCampo::N: {
        const qsizetype n = contarDigitos(valor);
        if (n < tamanho)
            destino.resize(destino.size() + (tamanho - n), u'0');
        acrescentarDigitos(destino, valor);
        return;
    }
    case TipoCampo::ND: {
        const qsizetype inicio = destino.size();
        acrescentarDigitos(destino, valor);
        if (destino.size() - inicio < tamanho)
            destino.resize(inicio + tamanho, u'0');
        return;
    }
    default: break;
    }
    destino += Ret(tipo, valor, tamanho);
}

void TDMArqs::gravar(QStringView tipoRegistro, std::initializer_list<ValorCampo> valores)
{
    if (!m_leiaute)
        throw ErroTrelm(QStringLiteral("O arquivo %1 não tem leiaute declarado.").arg(Arq));
    const LeiauteRegistro& r = m_leiaute->registro(tipoRegistro);
    std::vector<QStringView> textos;
    textos.reserve(r.quantidadeValores());
    for (const ValorCampo& v : valores)
        for (qsizetype i = 0; i < v.quantidade(); ++i)
            textos.push_back(v.texto(i));
    if (static_cast<int>(textos.size()) != r.quantidadeValores())
        throw ErroTrelm(QStringLiteral("O registro %1 do arquivo %2 recebeu %3 valores para %4 campos.")
                            .arg(r.tipo(), m_leiaute->codigo())
                            .arg(textos.size())
                            .arg(r.quantidadeValores()));
    QString& linha = m_registro;
    linha.resize(0); // keeps its memory
    linha.reserve(r.tamanho());
    auto proximo = textos.cbegin();
    for (std::size_t i = 0; i < r.campos().size(); ++i) {
        const CampoLeiaute& c = r.campos()[i];
        switch (r.automatico(i)) {
        case CampoAutomatico::TipoRegistro: acrescentar(linha, c.tipo, r.tipo(), c.tamanho); break;
        // Blanks as a rule; the few numeric fillers of the court's layouts are zeros.
        case CampoAutomatico::Filler: acrescentar(linha, c.tipo, u"", c.tamanho); break;
        case CampoAutomatico::Seq: acrescentar(linha, c.tipo, QString::number(Seq), c.tamanho); break;
        case CampoAutomatico::Nenhum: acrescentar(linha, c.tipo, *proximo++, c.tamanho); break;
        }
    }
    GravaLinha(linha);
}

QString TDMArqs::Arredonda_ret_String(double valor, int decimal)
{
    return Decimal::deDouble(valor, decimal).texto();
}

QString TDMArqs::Arredonda_ret_String(const Decimal& valor, int decimal)
{
    return valor.arredondado(decimal).texto();
}

QString TDMArqs::textoContaErros(int erros)
{
    return QString::number(erros) +
           (erros == 1 ? QStringLiteral(" Erro Encontrado.") : QStringLiteral(" Erros Encontrados."));
}

void TDMArqs::iniciarExecucao()
{
    descartarArquivoAberto();
    CdsLog.clear();
    Cancela = false;
    Seq = 1;
    QtdLinha = 0;
    QtdErros = 0;
    ErrosGeral = 0;
    m_indisponiveis = 0;
    TipoErro.clear();
    m_relogio.restart();
    m_tempos.iniciarExecucao();
}

void TDMArqs::descartarArquivoAberto()
{
    // The part of a file the run did not finish goes; the court name keeps what it had, and the
    // database what it had before the file's generator wrote to it.
    m_atualizacao.reset();
    m_transacaoArquivo.reset();
    m_saida.resize(0);
    if (m_arquivo.isOpen()) {
        m_arquivo.close();
        m_arquivo.remove();
    }
}

void TDMArqs::verificarCancelamento()
{
    if (Cancela)
        throw CancelamentoSilencioso{};
}

void TDMArqs::pulsar()
{
    if (m_relogio.elapsed() >= 100) {
        m_relogio.restart();
        m_obs->pulso();
    }
}

void TDMArqs::Criar_Arquivo(const QString& file)
{
    verificarCancelamento();
    descartarArquivoAberto();
    Arq = file;
    contextoDoRegistro(Arq);
    QtdErros = 0;
    QtdLinha = 0;
    Seq = 1;
    m_registrosLidos = 0;
    m_tamanhoRegistro = m_leiaute ? m_leiaute->tamanhoRegistro() : 0;
    m_linhaAtual = LinhaArquivo{};
    m_linhaAtual.arquivo = Arq;
    m_linhaAtual.estado = EstadoArquivo::Preenchendo;
    m_obs->arquivoAberto(m_linhaAtual);
    m_obs->pulso();
    m_relogio.restart();

    m_caminhoFinal = PathTXT + Arq;
    // A part left by a run that was killed goes first.
    const QString parcial = nomeParcial(m_caminhoFinal);
    QFile::remove(parcial);
    m_arquivo.setFileName(parcial);
    errno = 0;
    m_saida.resize(0);
    m_quebras = 0;
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        falhaDeArquivo(QStringLiteral("Não foi possível criar o arquivo \"%1\"").arg(m_caminhoFinal), errno);
}

void TDMArqs::falhaDeArquivo(const QString& oQue, int erro)
{
    const QString motivo = erro != 0 ? textoErroSistema(erro) : m_arquivo.errorString();
    descartarArquivoAberto();
    throw ErroArquivo(oQue + QStringLiteral(": ") + motivo + u'.');
}

void TDMArqs::simularFalhaDeEscrita(int erro)
{
    g_falhaDeEscrita = erro;
}

// The lines go to the system a piece at a time: a system call per line would cost more than
// formatting the line, and a piece larger than the processor's cache is slower to copy.
constexpr qsizetype kPedacoGravacao = qsizetype(1) << 16;

void TDMArqs::descarregar()
{
    if (m_saida.isEmpty())
        return;
    for (const char *p = m_saida.constData(), *fim = p + m_saida.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', fim - p))); ++p)
        ++m_quebras;
    errno = 0;
    if (m_arquivo.write(m_saida) != m_saida.size())
        falhaDeArquivo(QStringLiteral("Erro ao gravar o arquivo \"%1\"").arg(m_caminhoFinal), errno);
    m_saida.resize(0); // keeps its memory for the next piece
}

void TDMArqs::GravaLinha(const QString& linha)
{
    if (Cancela) {
        descartarArquivoAberto();
        throw CancelamentoSilencioso{};
    }
    // Such a line's bytes are its characters' own numbers, as Latin-1 gives them.
    const qsizetype inicio = m_saida.size();
    m_saida += gravavelComoEsta(linha) ? linha.toLatin1() : paraWindows1252(textoGravavel(linha));
    const qsizetype tamanho = m_saida.size() - inicio;
    if (m_tamanhoRegistro == 0)
        m_tamanhoRegistro = static_cast<int>(tamanho);
    else if (tamanho != m_tamanhoRegistro)
        Log(QStringLiteral("R.0001"), QStringLiteral("Tamanho do registro diferente do leiaute"), QStringLiteral("E"),
            Arq,
            QStringLiteral("A linha %1 do arquivo %2 (registro %3) tem %4 caracteres, mas os registros deste "
                           "arquivo têm %5.")
                .arg(Seq)
                .arg(Arq, linha.left(2))
                .arg(tamanho)
                .arg(m_tamanhoRegistro),
            QStringLiteral("Algum valor deste registro é maior que o campo do leiaute (um número ou valor grande "
                           "demais, por exemplo). Corrija os dados do registro e gere os arquivos novamente."),
            Seq);
    m_saida += "\r\n";
    if (g_falhaDeEscrita != 0) {
        const int erro = std::exchange(g_falhaDeEscrita, 0);
        falhaDeArquivo(QStringLiteral("Erro ao gravar o arquivo \"%1\"").arg(m_caminhoFinal), erro);
    }
    if (m_saida.size() >= kPedacoGravacao)
        descarregar();
    ++Seq;
    ++QtdLinha;
    m_obs->linhaGravada(QtdLinha);
    m_obs->registrosLidos(m_registrosLidos);
    if ((QtdLinha & 63) == 0)
        pulsar();
}

void TDMArqs::Fechar_Arquivo(int tambranco99)
{
    if (tambranco99 != 0)
        GravaLinha(QStringLiteral("99") + Ret(u"S", u"", tambranco99) + Ret(u"N", Seq, 6));
    if (Cancela) {
        descartarArquivoAberto();
        throw CancelamentoSilencioso{};
    }
    // Written whole: only now does the file take its court name, replacing the earlier one.
    descarregar();
    errno = 0;
    if (!m_arquivo.flush())
        falhaDeArquivo(QStringLiteral("Erro ao gravar o arquivo \"%1\"").arg(m_caminhoFinal), errno);
    // The file is whole: what its generator wrote to the database lands now. A commit that fails
    // leaves the file open, to be discarded with the run.
    m_atualizacao.reset();
    if (m_transacaoArquivo) {
        m_transacaoArquivo->confirmar();
        m_transacaoArquivo.reset();
    }
    m_arquivo.close();
    if (m_arquivo.error() != QFileDevice::NoError)
        falhaDeArquivo(QStringLiteral("Erro ao gravar o arquivo \"%1\"").arg(m_caminhoFinal), errno);
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(m_arquivo.fileName().toStdString()),
                            std::filesystem::path(m_caminhoFinal.toStdString()), ec);
    if (ec)
        falhaDeArquivo(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(m_caminhoFinal), ec.value());
    const QString caminho = m_caminhoFinal;

    LinhaArquivo& l = m_linhaAtual;
    // Its lines after the first, counted in what was written (the count the file's reading gives).
    l.linhas = QString::number(std::max<qint64>(0, m_quebras - 1) + 1);
    l.data = Formato::data(QDate::currentDate());
    const QFileInfo info(caminho);
    const double kb = info.exists() ? static_cast<double>(info.size()) / 1024.0 : 1.0;
    l.tamanho = QString::number(kb, 'f', 3).replace(u'.', u',') + QStringLiteral(" Kb");
    if (QtdErros > 0) {
        l.status = QString::number(QtdErros) + QStringLiteral(" ERROS!");
        l.estado = EstadoArquivo::ComErros;
    } else if (TipoErro == u"ADVERTENCIA") {
        l.status = QStringLiteral("COM ADVERTÊNCIA!");
        l.estado = EstadoArquivo::ComAdvertencia;
    } else {
        l.status.clear();
        l.estado = EstadoArquivo::Sucesso;
    }
    if (tambranco99 != 0 && QtdLinha == 1)
        l.estado = EstadoArquivo::SemInformacao;
    TipoErro.clear();
    m_obs->arquivoFechado(l);
}

void TDMArqs::Log(const QString& erro, const QString& descricao, const QString& tipo, const QString& arquivo,
                  const QString& problema, const QString& solucao, int linha)
{
    CdsLog.push_back(
        EntradaLog{erro.left(20), descricao.left(200), tipo.left(1), arquivo.left(30), linha, problema, solucao});
    if (tipo == u"A") {
        TipoErro = QStringLiteral("ADVERTENCIA");
    } else {
        TipoErro = QStringLiteral("ERRO");
        ++ErrosGeral;
        ++QtdErros;
    }
    m_obs->entradaLog(CdsLog.back(), textoContaErros(ErrosGeral));
}

void TDMArqs::Abrir(ConjuntoDados& cds, const QString& s, const Parametros& parametros)
{
    Parametros todos = m_contexto.parametros();
    todos.insert(parametros);
    verificarCancelamento();
    try {
        cds.abrir(m_db, s, todos, [this] {
            pulsar();
            return !Cancela;
        });
    } catch (const ErroBanco& e) {
        // The statement a cancel interrupted ends the run as the cancel does: in silence.
        if (Cancela && foiInterrompida(e))
            throw CancelamentoSilencioso{};
        throw;
    }
    verificarCancelamento();
}

void TDMArqs::SQL(ConjuntoDados& cds, const QString& s, const Parametros& parametros)
{
    Abrir(cds, s, parametros);
    m_registrosLidos = 0;
    cds.acompanharLeitura(&m_registrosLidos);
    m_obs->totalRegistros(cds.quantidade());
}

void TDMArqs::erro(const QString& codigo, const QString& descricao, const QString& problema, const QString& solucao)
{
    Log(codigo, descricao, QStringLiteral("E"), Arq, problema, solucao, Seq);
}

void TDMArqs::advertencia(const QString& codigo, const QString& descricao, const QString& problema,
                          const QString& solucao)
{
    Log(codigo, descricao, QStringLiteral("A"), Arq, problema, solucao, Seq);
}

void TDMArqs::Atualizar(const QString& s, const Parametros& parametros)
{
    if (!m_arquivo.isOpen())
        throw ErroTrelm(QStringLiteral("Uma gravação no banco só acontece junto com um arquivo."));
    Parametros todos = m_contexto.parametros();
    todos.insert(parametros);
    if (!m_transacaoArquivo)
        m_transacaoArquivo.emplace(m_db);
    // A file's generator updates row after row with one statement: it is prepared once per file.
    const ComandoPosicional c = comandoPosicional(s, todos);
    if (m_atualizacao && m_sqlAtualizacao == c.sql) {
        executarDeNovo(m_db, *m_atualizacao, c.sql, c.valores);
    } else {
        m_atualizacao.reset();
        m_atualizacao = executar(m_db, c.sql, c.valores);
        m_sqlAtualizacao = c.sql;
    }
}
