/*
 * Turns failures into the message boxes the user sees. traduzirExcecao rethrows the captured
 * exception and sorts it by type. Database errors are tried first against the server's own
 * messages, then against the data-access layer's texts, then against the general fallback, which
 * always yields a box. Other error types take shorter paths, and a silent cancellation yields no
 * box. traduzirTratarErro is a separate path for a raw message: it uppercases the message once,
 * adds one box for each check that matches, and can set a flag asking the caller to end the
 * program.
 */
#include "traducao_erros.h"

#include "erros.h"
#include "espera_bloqueio.h"
#include "instalacao.h"

#include <QRegularExpression>

namespace {

const QChar CR = u'\r';
const QChar DQ = u'"';

// ---- errors the database server reports ----------------------------------------------------
//
// The driver gives Firebird's message text, not its numeric status code, so each code of the
// server's table is recognised by the message Firebird writes for it.
struct ErroServidor {
    const char* codigo;     // Firebird's status code, for the record
    const char* fragmento;  // what its message says (compared without regard to case)
    const char* mensagem;   // what the user reads
    bool anexaTexto;        // the error text follows the message
    bool comContatoSuporte; // the support contact follows the message
};

// The table is searched top to bottom and the first matching fragment wins, so two entries that
// share a code are two wordings of one error.
const ErroServidor kErrosServidor[] = {
    {"335544321", "arithmetic exception, numeric overflow, or string truncation",
     "Expressão numérica inválida ou string truncada. Contate Suporte", false, false},
    {"335544324", "invalid database handle", "Endereço inválido para o Banco de dados. Conexão não está Ativa", true,
     false},
    {"335544346", "corrupt system table", "Tabelas de Sistema Corrompidas", false, false},
    {"335544363", "no transaction for request", "Operação inválida. Transação inválida ou Nula. Reinicie o Computador ",
     false, false},
    {"335544375", "unavailable database",
     "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não foi instalado\r(*) O "
     "Interbase "
     "Server foi desinstalado do Servidor\r(*) O Serviço do Interbase Server não está sendo ativado na inicalização do "
     "Windows\rdigite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo",
     false, false},
    // 335544404 and 335544415 share Firebird's text; the corruption message is the one that helps.
    {"335544404", "database corrupted",
     "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate ", false, true},
    {"335544402", "internal error", "Internal ERROR. ", true, false},
    {"335544451", "update conflicts with concurrent update",
     "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo atualizado por outro "
     "Usuário",
     false, false},
    {"335544466", "violation of FOREIGN KEY constraint",
     "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não foram excluídos", false,
     false},
    {"335544472", "Your user name and password are not defined",
     "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador", true, false},
    {"335544531", "Column used in a PRIMARY constraint must be NOT NULL", "Voce não pode entrar com um Registro NULO.",
     false, false},
    {"335544665", "violation of PRIMARY or UNIQUE KEY constraint",
     "Chave Primária já existente. Regitro não pode ser duplicado", false, false},
    {"335544665", "attempt to store duplicate value", "Chave Primária já existente. Regitro não pode ser duplicado",
     false, false},
    {"335544676", "not enough memory", "Falta de Memória no Servidor Interbase", false, false},
    {"335544676", "unable to allocate memory", "Falta de Memória no Servidor Interbase", false, false},
    {"335544706", "The specified name was not found in the hosts file", "O Nome do Servidor não foi Encontrado ", true,
     false},
    {"335544721", "Unable to complete network request to host",
     "O servidor de rede selecionado no SetupServer não foi encontrado ", true, false},
    {"335544722", "Failed to establish a connection", "Erro na Conexão de Rede Local ", true, false},
    {"335544726", "Error reading data from the connection",
     "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede", false, false},
    {"335544741", "connection lost to database",
     "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na \rlocalidade selecionada "
     "ou "
     "tente mais tarde.",
     false, false},
    {"335544751", "network protocol specified is invalid",
     "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido", false, false},
    {"335544753", "user name specified was not found in the security database", "Usuário Já Existente no Interbase",
     false, false},
    {"335544754", "error occurred while attempting to add the user", "Erro Adicionando Usuário", false, false},
    {"335544755", "error occurred while attempting to modify the user", "Erro Modificando dados do Usuário", false,
     false},
    {"335544756", "error occurred while attempting to delete the user", "Erro deletando Usuário do Servidor Interbase",
     false, false},
};

// A user exception raised by a trigger or procedure: "exception 12 - NAME - text".
bool ehExcecaoDoBanco(const QString& texto)
{
    // Matches "exception N" at the start or after "- ", without regard to case; e.g. "exception 12
    // - NAME - text" or "... - exception 3 - ...".
    static const QRegularExpression re(QStringLiteral(R"((^|- )exception \d+)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(texto).hasMatch();
}

std::optional<Caixa> porCodigoDoServidor(const QString& texto, const Instalacao& inst)
{
    // User exceptions are checked before the table so that their own text reaches the user in
    // full.
    if (ehExcecaoDoBanco(texto))
        return Caixa{QStringLiteral("Exceção encontrata no banco de dados. ") + texto};
    for (const ErroServidor& e : kErrosServidor) {
        if (!texto.contains(QString::fromUtf8(e.fragmento), Qt::CaseInsensitive))
            continue;
        QString m = QString::fromUtf8(e.mensagem);
        // When an entry sets both flags, the support contact comes before the error text.
        if (e.comContatoSuporte)
            m += inst.contatoSuporte;
        if (e.anexaTexto)
            m += texto;
        return Caixa{m};
    }
    // No fragment matched, so the caller goes on to the data-access texts.
    return std::nullopt;
}

// ---- errors of the data-access layer -------------------------------------------------------

QString linhaComo()
{
    return QStringLiteral("Como: ") + DQ + QStringLiteral("Módulo Principal") + DQ + QStringLiteral("- Menu ") + DQ +
           QStringLiteral("Utilitarios") + DQ + u'-' + DQ + QStringLiteral("Atualização da Base de Dados") + DQ +
           QStringLiteral(" !!!");
}

// The name that follows `marca` in a server's text: "... - Column unknown - NOPE - At line 1".
QString nomeApos(const QString& texto, const QString& marca)
{
    const auto i = texto.indexOf(marca, 0, Qt::CaseInsensitive);
    if (i < 0)
        return {};
    QString resto = texto.mid(i + marca.size());
    // Removes one leading separator, either a dash with its spaces or a line break, so both
    // Firebird layouts give the same name.
    static const QRegularExpression separador(QStringLiteral(R"(^\s*(-\s*|\n))"));
    resto.remove(separador);
    // The name ends at the next spaced dash or line break; when there is none, the rest is kept.
    static const QRegularExpression fim(QStringLiteral(R"(\s+-\s|\n|\r)"));
    const auto m = fim.match(resto);
    return (m.hasMatch() ? resto.left(m.capturedStart()) : resto).trimmed();
}

// The Firebird column of "validation error for column "TABLE"."COLUMN", value "*** null ***"".
QString colunaDaValidacao(const QString& texto)
{
    // e.g. validation error for column "TAB"."COL", value "*** null ***": the optional quoted
    // prefix takes "TAB". and the group captures COL. An unqualified COL, value ... also gives
    // COL.
    static const QRegularExpression re(
        QStringLiteral(R"re(validation error for column (?:"?[^".]*"?\.)?"?([^",]+)"?)re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(texto);
    // With no match the name is empty, and the message reads "O Campo  deve ser preenchido!!".
    return m.hasMatch() ? m.captured(1) : QString();
}

Caixa conversao(const QString& texto)
{
    return {
        QStringLiteral("Data ou Número Inválido.") + CR +
        QStringLiteral(" Verifique se os dados digitados estão dentro da faixa permitida! O seguinte Erro Ocorreu:") +
        texto};
}

std::optional<Caixa> porTextoDoAcesso(const QString& texto, const Instalacao& inst, bool& reconectar)
{
    // The checks run in a fixed order and the first match decides. The exact comparison with "Key
    // violation" comes before the looser test for the same words further down.
    const QString maiusc = texto.toUpper();
    const QString estrutura = QStringLiteral("ERRO DE ESTRUTURA");
    auto campoEntreAspas = [&] {
        // The name is the text between the first two single quotes after "Field"; e.g. "qrX: Field
        // 'ABC' not found" gives ABC. Without a pair of quotes the name is empty.
        const auto f = texto.indexOf(QStringLiteral("Field"));
        const auto a = texto.indexOf(u'\'', f);
        const auto b = texto.indexOf(u'\'', a + 1);
        return a >= 0 && b > a ? texto.mid(a + 1, b - a - 1) : QString();
    };
    if (texto.contains(QStringLiteral("Field")) && maiusc.contains(QStringLiteral("NOT FOUND"))) {
        // Takes everything before "Field" less its last two characters; e.g. "qrX: Field ..."
        // gives qrX.
        const QString dataset = texto.left(texto.indexOf(QStringLiteral("Field"))).chopped(2);
        return Caixa{QStringLiteral("O Campo ") + DQ + campoEntreAspas() + DQ +
                         QStringLiteral(" não foi encontrado na tabela ") + dataset + QStringLiteral("!! ") + CR +
                         QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + linhaComo() + CR + CR +
                         inst.instrucaoCampo,
                     estrutura};
    }
    if (texto.contains(QStringLiteral("Field")) && maiusc.contains(QStringLiteral("IS NOT OF THE EXPECTED TYPE")))
        return Caixa{QStringLiteral("O Tipo do Campo ") + DQ + campoEntreAspas() + DQ +
                         QStringLiteral(" foi modificado !!  ") + CR +
                         QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + QStringLiteral("Entre no ") +
                         DQ + QStringLiteral("Módulo Principal") + DQ + QStringLiteral("- Menu ") + DQ +
                         QStringLiteral("Utilitarios") + DQ + u'-' + DQ + QStringLiteral("Correção da Base de Dados") +
                         DQ + QStringLiteral(" - ") + DQ + QStringLiteral("Correção da Estrutura") + DQ +
                         QStringLiteral("!!!") + CR + CR + inst.instrucaoTipo,
                     estrutura};
    // Only this exact text gets the warning; longer texts that contain it fall to the later check,
    // which appends the text.
    if (texto == u"Key violation")
        return Caixa{QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
                     QStringLiteral("Atenção"), TipoMensagem::Aviso};
    if (texto == u"Master has detail records. Cannot delete or modify.")
        return Caixa{QStringLiteral("Não é possivel deletar este registro.") + CR +
                     QStringLiteral("Está sendo utilizado em outro(s) cadastro(s).") + CR + CR +
                     QStringLiteral("Verifique e tente novamente...")};
    if (texto.contains(QStringLiteral("a valid date")))
        return Caixa{QStringLiteral("Data inválida, favor redigitá-la.")};
    // Expects "Field NAME must have a value": the name starts after the six characters of "Field "
    // and ends before " must", giving NAME.
    if (texto.contains(QStringLiteral("must have a value"))) {
        const auto fim = texto.indexOf(QStringLiteral(" must"));
        return Caixa{QStringLiteral("O Campo ") + texto.mid(6, fim - 6) + QStringLiteral(" deve ser preenchido!!")};
    }
    // Firebird's own words for a required column left empty.
    if (texto.contains(QStringLiteral("validation error for column"), Qt::CaseInsensitive) &&
        texto.contains(QStringLiteral("*** null ***")))
        return Caixa{QStringLiteral("O Campo ") + colunaDaValidacao(texto) + QStringLiteral(" deve ser preenchido!!")};
    // The lock-conflict wording is tested on the uppercased copy, so its case does not matter.
    if (texto.contains(QStringLiteral("Record locked by another user")) ||
        maiusc.contains(QStringLiteral("LOCK CONFLICT ON NO WAIT")))
        return Caixa{QStringLiteral("Acesso ao registro foi negado.") + CR + CR +
                     QStringLiteral("O mesmo esta em uso por outro usuário.") + CR + CR +
                     QStringLiteral("Verifique, ou tente mais tarde.")};
    if (texto == u"Record/Key deleted")
        return Caixa{QStringLiteral("Este registro foi excluído por outro usuário!!")};
    if (texto.contains(QStringLiteral("Field value required"))) {
        // The name is whatever follows "Field:", trimmed; e.g. "Field value required. Field: NOME"
        // gives NOME.
        const auto i = texto.indexOf(QStringLiteral("Field:"));
        return Caixa{QStringLiteral("O Campo ") + texto.mid(i + 6).trimmed() +
                     QStringLiteral(" deve ser preenchido!!")};
    }
    if (texto == u"Cannot perform this operation on a closed dataset")
        return Caixa{QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")};
    if (texto.contains(QStringLiteral("There is no default printer currently selected")))
        return Caixa{QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")};
    if (texto.contains(QStringLiteral("Table does not exist"))) {
        const auto i = texto.indexOf(QStringLiteral("File:"));
        // Without "File:", the message ends after the arrow.
        return Caixa{QStringLiteral("O Arquivo não existe. -> ") + (i >= 0 ? texto.mid(i + 5).trimmed() : QString())};
    }
    if (texto.contains(QStringLiteral("Dataset not in edit or insert mode")))
        return Caixa{QStringLiteral("O Arquivo não está em modo edição ou inserção!!")};
    if (texto.contains(QStringLiteral("Cannot focus a disable")))
        return Caixa{QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")};
    if (texto.contains(QStringLiteral("empty dataset")))
        return Caixa{QStringLiteral("Operação inválida em uma tabela vazia!!")};
    if (texto.contains(QStringLiteral("Circular datalinks are not")))
        return Caixa{QStringLiteral("Ocorreu um Circular Datalink!!")};
    if (texto.contains(QStringLiteral("is not a valid floating point")))
        return Caixa{QStringLiteral("Número inválido favor redigitá-lo!")};
    // Firebird's words for a text that is no number or no date.
    if (texto.contains(QStringLiteral("conversion error from string"), Qt::CaseInsensitive))
        return conversao(texto);
    // Reached only when the text is not exactly "Key violation"; the text is shown under the
    // message.
    if (texto.contains(QStringLiteral("Key violation")))
        return Caixa{QStringLiteral("Violação de chave primária! Código já existe! Verifique! ") + CR + texto};
    if (texto.contains(QStringLiteral("Invalid input value.")))
        return Caixa{QStringLiteral(
            "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior")};
    if (texto.contains(QStringLiteral("is not a valid value for field"))) {
        // e.g. "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100."
        // gives value 150, field PercConsumo and limits 0 and 100. Without a match every capture
        // is empty.
        static const QRegularExpression re(
            QStringLiteral(
                R"(^(.*?)\s*is not a valid value for field\s*'?([^'.]*)'?.*The allowed range is\s*(.*?)\s*to\s*(.*?)\.?$)"),
            QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(texto);
        QString campo = m.captured(2);
        // Two field names get readable labels; any other name is shown as the text gives it.
        if (campo == u"PercConsumo")
            campo = QStringLiteral("Percentual de Consumo");
        else if (campo == u"PercPerda")
            campo = QStringLiteral("Percentual da Perda");
        return Caixa{QStringLiteral("O Valor Informado de: <") + m.captured(1) +
                     QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + campo +
                     QStringLiteral(">  deve estar entre  <") + m.captured(3) + QStringLiteral(">  e  <") +
                     m.captured(4) + QStringLiteral("%>")};
    }
    // A failed network request asks the caller to reconnect as well as showing the box.
    if (maiusc.contains(QStringLiteral("UNABLE TO COMPLETE"))) {
        reconectar = true;
        return Caixa{QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + texto};
    }
    return std::nullopt;
}

// ---- anything else, by its text ------------------------------------------------------------

Caixa porTextoGeral(const QString& texto, const Instalacao& inst, bool& reconectar)
{
    const QString maiusc = texto.toUpper();
    const QString estrutura = QStringLiteral("ERRO DE ESTRUTURA");
    // The checks go table, then procedure, then column. A text naming none of them falls to the
    // connection test and then to the general box.
    if (maiusc.contains(QStringLiteral("TABLE UNKNOWN")))
        return {QStringLiteral("A Tabela ") + DQ + nomeApos(texto, QStringLiteral("Table unknown")) + DQ +
                    QStringLiteral(" não foi encontrada no banco de dados !! ") + CR +
                    QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + linhaComo() + CR + CR +
                    inst.instrucaoTabela,
                estrutura};
    // A routine of the suite that the database lacks is as much a fault of its structure as a
    // missing table.
    if (maiusc.contains(QStringLiteral("PROCEDURE UNKNOWN")))
        return {QStringLiteral("O Procedimento ") + DQ + nomeApos(texto, QStringLiteral("Procedure unknown")) + DQ +
                    QStringLiteral(" não foi encontrado no banco de dados !! ") + CR +
                    QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + linhaComo() + CR + CR +
                    inst.instrucaoTabela,
                estrutura};
    if (maiusc.contains(QStringLiteral("COLUMN UNKNOWN")))
        return {QStringLiteral("O Campo ") + DQ + nomeApos(texto, QStringLiteral("Column unknown")) + DQ +
                    QStringLiteral(" não foi encontrado na tabela !! ") + CR +
                    QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + linhaComo() + CR + CR +
                    inst.instrucaoColuna,
                estrutura};
    // The same connection test as in porTextoDoAcesso, reached here by texts that go straight to
    // the fallback, such as std::exception messages.
    if (maiusc.contains(QStringLiteral("UNABLE TO COMPLETE"))) {
        reconectar = true;
        return {QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + texto};
    }
    // No specific message applies: the failure is still told, never passed over in silence.
    return {QStringLiteral("O seguinte erro ocorreu...") + CR + QStringLiteral("Erro:") + texto};
}

} // namespace

Traducao traduzirExcecao(std::exception_ptr e, const Instalacao& inst)
{
    Traducao t;
    try {
        // Rethrowing lets the catch clauses below pick the exception by type. They are tried in
        // order, and the first that fits handles it.
        std::rethrow_exception(e);
    } catch (const CancelamentoSilencioso&) {
        // A cancelled run ends in silence.
    } catch (const ErroBanco& erro) {
        // The three stages run in turn: server codes, then access-layer texts, then the fallback,
        // which always gives a box.
        const QString& texto = erro.texto();
        if (auto c = porCodigoDoServidor(texto, inst))
            t.caixas << *c;
        else if (auto c2 = porTextoDoAcesso(texto, inst, t.reconectar))
            t.caixas << *c2;
        else
            t.caixas << porTextoGeral(texto, inst, t.reconectar);
    } catch (const ErroBloqueio& erro) {
        // Lock errors show their own text as a warning, without translation.
        t.caixas << Caixa{erro.texto(), QStringLiteral("Atenção"), TipoMensagem::Aviso};
    } catch (const ErroConversao& erro) {
        // Conversion errors, such as an exercise that is no number, get the invalid-data message.
        t.caixas << conversao(erro.texto());
    } catch (const ErroTrelm& erro) {
        // Other suite errors skip the server table and start at the access-layer texts.
        if (auto c = porTextoDoAcesso(erro.texto(), inst, t.reconectar))
            t.caixas << *c;
        else
            t.caixas << porTextoGeral(erro.texto(), inst, t.reconectar);
    } catch (const std::exception& erro) {
        // The text from what() is read in the local 8-bit encoding.
        t.caixas << porTextoGeral(QString::fromLocal8Bit(erro.what()), inst, t.reconectar);
    } catch (...) {
        // An exception of unknown type still yields a box.
        t.caixas << porTextoGeral(QStringLiteral("falha interna não identificada"), inst, t.reconectar);
    }
    return t;
}

QString maiusculasAscii(const QString& s)
{
    QString r = s;
    // Only a to z are raised, so accented letters keep their case and the length stays the same.
    // Positions found in the result therefore also fit the original message.
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString Tratar_Erro_RETORNA(int i, const QString& msg)
{
    // i counts from 1, and zero or a negative value starts at the first character. The excerpt
    // runs up to and including the next double quote; e.g. msg `foo FK_X" bar` with i = 5 gives
    // inicio 4 and quote at 8, so the result is newline plus FK_X". Without a quote, the excerpt
    // is the rest of the message.
    const qsizetype inicio = std::max(i, 1) - 1;
    const qsizetype aspas = msg.indexOf(u'"', inicio);
    return u'\n' + (aspas < 0 ? msg.mid(inicio) : msg.mid(inicio, aspas - inicio + 1));
}

QList<Caixa> traduzirTratarErro(const QString& msg, LeitorTratarErro& leitor, bool& encerrar)
{
    // Every check below tests the uppercased copy m, and most boxes show the original msg.
    const QString m = maiusculasAscii(msg);
    QList<Caixa> caixas;
    auto mostrar = [&](const QString& texto, const QString& titulo = QStringLiteral("Atenção"),
                       TipoMensagem tipo = TipoMensagem::Aviso) {
        // The first box carries its own caption; every later one is an error box.
        if (caixas.isEmpty())
            caixas << Caixa{texto, titulo, tipo};
        else
            caixas << Caixa{texto, QStringLiteral("Erro"), TipoMensagem::Erro};
    };
    const QString atencao = QStringLiteral("Atenção!!! ") + CR + CR;

    // The discount-detail check needs all four names in the text. A box is added only when the
    // parameters could be read and one of them trims to "N".
    if (m.contains(QStringLiteral("UNQ1_DESCON_DETALHE")) && m.contains(QStringLiteral("_RECEIT_DESCON_DETALHE")) &&
        m.contains(QStringLiteral("_DESCSUB")) && m.contains(QStringLiteral("_SUBORD"))) {
        if (const auto valores = leitor.parametrosDesconto()) {
            if (std::any_of(valores->begin(), valores->end(), [](const QString& v) { return v.trimmed() == u"N"; }))
                mostrar(
                    QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!") + CR +
                    CR +
                    QStringLiteral(
                        "Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto pelo "
                        "Detalhamento da Ficha de Receita. ") +
                    CR + CR +
                    QStringLiteral("Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha "
                                   "de Receita. ") +
                    CR + CR +
                    QStringLiteral(
                        "OBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir data de "
                        "encerramento. ") +
                    CR + CR + QStringLiteral("Descrição do problema: ") + CR + msg);
        }
    }
    // A deadlock also sets encerrar for the caller.
    if (m.contains(QStringLiteral("DEADLOCK"))) {
        mostrar(
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!") + CR + CR +
            QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu representante ou suporte "
                           "técnico, informando o problema abaixo.") +
            CR + CR + QStringLiteral("Descrição do problema: ") + CR + msg);
        encerrar = true;
    }
    // Adding 1 turns the 0-based position into the 1-based one Tratar_Erro_RETORNA takes, so the
    // excerpt starts at the check's name.
    if (const auto i = m.indexOf(QStringLiteral("VALOR_MENOR_ANULADO")); i >= 0)
        mostrar(
            atencao +
            QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma "
                           "anulação! ") +
            CR + QStringLiteral("A Operação será cancelada.") + CR + CR + QStringLiteral(" Checagem:") +
            Tratar_Erro_RETORNA(int(i) + 1, msg));
    // Any "FK_" in the text counts, and the excerpt runs from it to the next double quote.
    if (const auto i = m.indexOf(QStringLiteral("FK_")); i >= 0)
        mostrar(
            atencao +
            QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou excluir...") +
            CR + QStringLiteral("A Operação será cancelada.") + CR + CR +
            QStringLiteral(" Erro de chave estrangeira:") + Tratar_Erro_RETORNA(int(i) + 1, msg));
    // This box shows the uppercased text m rather than msg, as does the column check below.
    if (m.contains(QStringLiteral("UNIQUE INDEX")) || m.contains(QStringLiteral("PK_")))
        mostrar(atencao + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR + CR +
                QStringLiteral("A Operação será cancelada.") + CR + m);
    if (m.contains(QStringLiteral("MUST HAVE A VALUE")))
        mostrar(atencao + QStringLiteral("Campo de Preenchimento Obrigatório!!!") + CR + CR +
                QStringLiteral("Favor Informar um Valor"));
    if (m.contains(QStringLiteral("COLUMN UNKNOWN")))
        mostrar(atencao + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") + CR +
                QStringLiteral("Efetuar Atualização do TABDEF...") + CR + CR +
                QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR + CR +
                QStringLiteral("Erro Campo Não Encontrado:") + m);
    bool bloqueioSemLeitura = false;
    // The literals keep lowercase ç and ã because maiusculasAscii leaves letters outside a to z as
    // they were.
    if (m.contains(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) ||
        m.contains(QStringLiteral("FALHA CATASTRóFICA"))) {
        if (const auto b = leitor.bloqueio()) {
            // When the first value read does not trim to "S", the raw message is shown. Otherwise
            // the second and third values fill the notice.
            if (b->value(0).trimmed() != u"S")
                mostrar(msg);
            else
                mostrar(atencao + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!") +
                        CR + CR + QStringLiteral("A Operação será cancelada.") + CR + CR +
                        QStringLiteral("Usuário responsável pelo bloqueio: ") + b->value(1) + CR +
                        QStringLiteral("Mensagem do usuário: ") + b->value(2) + CR + CR + QStringLiteral("Erro:") +
                        msg);
        } else {
            // A lock record that cannot be read forces the general box below, even when other
            // boxes were added.
            bloqueioSemLeitura = true;
        }
    }
    // When nothing matched, the general box is the first one and so appears as a warning; after
    // other boxes it appears as an error.
    if (caixas.isEmpty() || bloqueioSemLeitura)
        mostrar(QStringLiteral("Ocorreram Problemas...") + CR + msg);
    return caixas;
}
