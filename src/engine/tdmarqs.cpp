#include "tdmarqs.h"

#include "consulta.h"
#include "erros.h"
#include "formato.h"
#include "funcoes.h"

#include <QDate>
#include <QFileInfo>

namespace {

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
    m_relogio.start();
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
    return semQuebras(valor).left(std::max(tamanho, 0));
}

QString TDMArqs::Ret(TipoCampo tipo, QStringView valor, int tamanho)
{
    switch (tipo) {
    case TipoCampo::S: {
        QString s = semQuebras(valor).left(std::max(tamanho, 0));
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
        QString s = valor.toString();
        s.remove(u'.').remove(u'-').remove(u'/').remove(u',');
        const int falta = tamanho - static_cast<int>(s.trimmed().size());
        if (falta > 0)
            s.prepend(QString(falta, u'0'));
        return s;
    }
    }
    return {};
}

void TDMArqs::gravar(QStringView tipoRegistro, std::initializer_list<ValorCampo> valores)
{
    if (!m_leiaute)
        throw ErroTrelm(QStringLiteral("O arquivo %1 não tem leiaute declarado.").arg(Arq));
    const LeiauteRegistro& r = m_leiaute->registro(tipoRegistro);
    std::vector<const QString*> textos;
    textos.reserve(r.quantidadeValores());
    for (const ValorCampo& v : valores)
        for (const QString& t : v.textos())
            textos.push_back(&t);
    if (static_cast<int>(textos.size()) != r.quantidadeValores())
        throw ErroTrelm(QStringLiteral("O registro %1 do arquivo %2 recebeu %3 valores para %4 campos.")
                            .arg(r.tipo(), m_leiaute->codigo())
                            .arg(textos.size())
                            .arg(r.quantidadeValores()));
    QString linha;
    linha.reserve(r.tamanho());
    auto proximo = textos.cbegin();
    for (const CampoLeiaute& c : r.campos()) {
        switch (campoAutomatico(c)) {
        case CampoAutomatico::TipoRegistro: linha += Ret(c.tipo, r.tipo(), c.tamanho); break;
        // Blanks, or zeros where the court declares the filler a number.
        case CampoAutomatico::Filler: linha += Ret(c.tipo, u"", c.tamanho); break;
        case CampoAutomatico::Seq: linha += Ret(c.tipo, QString::number(Seq), c.tamanho); break;
        case CampoAutomatico::Nenhum: linha += Ret(c.tipo, **proximo++, c.tamanho); break;
        }
    }
    GravaLinha(linha);
}

Registro& Registro::campo(QStringView tipo, const QString& valor, int tamanho)
{
    m_linha += TDMArqs::Ret(tipo, valor, tamanho);
    return *this;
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
    TipoErro.clear();
    m_relogio.restart();
}

void TDMArqs::descartarArquivoAberto()
{
    if (m_arquivo.isOpen())
        m_arquivo.close();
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
    m_tamanhoRegistro = m_leiaute ? m_leiaute->tamanhoRegistro() : 0;
    m_linhaAtual = LinhaArquivo{};
    m_linhaAtual.arquivo = Arq;
    m_linhaAtual.imagem = 2;
    m_obs->arquivoAberto(m_linhaAtual);
    m_obs->pulso();
    m_relogio.restart();

    const QString caminho = PathTXT + Arq;
    if (QFileInfo::exists(caminho) && !QFile::remove(caminho))
        throw ErroArquivo(QStringLiteral("Não foi possível substituir o arquivo \"%1\".").arg(caminho));
    m_arquivo.setFileName(caminho);
    // Unbuffered: each line reaches the operating system as it is written, so a run that fails
    // leaves every record written before the failure on disk.
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw ErroArquivo(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(caminho, m_arquivo.errorString()));
}

QByteArray TDMArqs::codificar(const QString& linha)
{
    // Windows-1252 agrees with Latin-1 everywhere but 0x80..0x9F: records made only of such
    // characters (nearly all of them, accented Portuguese included) need no table at all.
    if (std::all_of(linha.cbegin(), linha.cend(),
                    [](QChar c) { return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF); }))
        return linha.toLatin1();
    QByteArray bytes = m_win1252.encode(linha);
    if (!m_win1252.hasError())
        return bytes;
    // Some character has no place in Windows-1252. Each of its UTF-16 units becomes one "?", so
    // the record keeps the length its fields were given. (The encoder's error state sticks, so
    // a fresh one takes over after each failure.)
    bytes.clear();
    for (qsizetype i = 0; i < linha.size(); ++i) {
        QStringEncoder um("windows-1252");
        const QByteArray b = um.encode(QStringView(linha).mid(i, 1));
        bytes += um.hasError() || b.size() != 1 ? QByteArray("?") : b;
    }
    m_win1252 = QStringEncoder("windows-1252");
    return bytes;
}

void TDMArqs::GravaLinha(const QString& linha)
{
    if (Cancela)
        Fechar_Arquivo(0);
    QByteArray bytes = codificar(linha);
    if (m_tamanhoRegistro == 0)
        m_tamanhoRegistro = static_cast<int>(bytes.size());
    else if (bytes.size() != m_tamanhoRegistro)
        Log(QStringLiteral("R.0001"), QStringLiteral("Tamanho do registro diferente do leiaute"), QStringLiteral("E"),
            Arq,
            QStringLiteral("A linha %1 do arquivo %2 tem %3 caracteres, mas os registros deste arquivo têm %4.")
                .arg(Seq)
                .arg(Arq)
                .arg(bytes.size())
                .arg(m_tamanhoRegistro),
            QStringLiteral("Algum valor deste registro é maior que o campo do leiaute (um número ou valor grande "
                           "demais, por exemplo). Corrija os dados do registro e gere os arquivos novamente."),
            Seq);
    bytes += "\r\n";
    if (m_arquivo.write(bytes) != bytes.size())
        throw ErroArquivo(
            QStringLiteral("Erro ao gravar o arquivo \"%1\": %2").arg(m_arquivo.fileName(), m_arquivo.errorString()));
    ++Seq;
    ++QtdLinha;
    m_obs->linhaGravada(QtdLinha);
    if ((QtdLinha & 63) == 0)
        pulsar();
}

void TDMArqs::Fechar_Arquivo(int tambranco99)
{
    if (tambranco99 != 0)
        GravaLinha(QStringLiteral("99") + Ret(u"S", u"", tambranco99) + Ret(u"N", Seq, 6));
    const QString caminho = m_arquivo.fileName();
    m_arquivo.close();
    verificarCancelamento();

    LinhaArquivo& l = m_linhaAtual;
    l.linhas = QString::number(QuantasLin(caminho) + 1);
    l.data = Formato::data(QDate::currentDate());
    const QFileInfo info(caminho);
    const double kb = info.exists() ? static_cast<double>(info.size()) / 1024.0 : 1.0;
    l.tamanho = QString::number(kb, 'f', 3).replace(u'.', u',') + QStringLiteral(" Kb");
    if (QtdErros > 0) {
        l.status = QString::number(QtdErros) + QStringLiteral(" ERROS!");
        l.imagem = 0;
    } else if (TipoErro == u"ADVERTENCIA") {
        l.status = QStringLiteral("COM ADVERTÊNCIA!");
        l.imagem = 4;
    } else {
        l.status.clear();
        l.imagem = 1;
    }
    if (tambranco99 != 0 && QtdLinha == 1)
        l.imagem = 3;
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

void TDMArqs::Abrir(ConjuntoDados& cds, const QString& s, const QVariantList& parametros)
{
    verificarCancelamento();
    cds.abrir(m_db, s, parametros, [this] {
        pulsar();
        return !Cancela;
    });
    verificarCancelamento();
}

void TDMArqs::Abrir(ConjuntoDados& cds, const QString& s, const Parametros& parametros)
{
    Parametros todos = m_contexto.parametros();
    todos.insert(parametros);
    verificarCancelamento();
    cds.abrir(m_db, s, todos, [this] {
        pulsar();
        return !Cancela;
    });
    verificarCancelamento();
}

void TDMArqs::SQL(ConjuntoDados& cds, const QString& s, const Parametros& parametros)
{
    Abrir(cds, s, parametros);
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

void TDMArqs::SQL(const QString& s)
{
    Abrir(CdsSql, s);
    m_obs->totalRegistros(CdsSql.quantidade());
}

void TDMArqs::Atualizar(const QString& s, const QVariantList& parametros)
{
    GuardaTransacao t(m_db);
    executar(m_db, s, parametros);
    t.confirmar();
}
