/*
 * Reads, checks, saves and deletes the consolidated debts in zorgo_dic and their movements in
 * zorgo_dic_detalhe, and sums a debt's movements into its current balance. Debts and movements
 * follow the same path: a verifier returns the first field that fails, with its message; a reader
 * maps each result row onto the struct; and a writer binds the fields into one statement that runs
 * inside gravarRegistro's transaction. Null columns come back as empty optionals or empty typed
 * values. A record with key 0 is inserted, and any other key updates the one row that has that
 * key.
 */
#include "divida_consolidada.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "funcoes.h"
#include "gravacao.h"

namespace {

// Shared by both debt amounts and by the movement amount, whenever a typed value is present but is
// not a number.
const QString kNumeroInvalido = QStringLiteral("Número inválido favor redigitá-lo!");
// Used only for a law date that was typed but forms no valid QDate.
const QString kDataInvalida = QStringLiteral("Data inválida, favor redigitá-la.");

// A null column becomes an empty optional, so a blank field is not confused with 0; otherwise the
// integer is narrowed to int.
std::optional<int> inteiroDe(const Campo& c)
{
    return c.isNull() ? std::nullopt : std::optional<int>(int(c.inteiro()));
}

// A null amount gives a default-constructed ValorDigitado, not a zero amount, so a stored blank is
// not read back as 0.
ValorDigitado valorDe(const Campo& c)
{
    return c.isNull() ? ValorDigitado{} : ValorDigitado::de(c.decimal());
}

} // namespace

// Codes are two-digit, zero-padded strings, and each text starts with its own code.
QList<ItemTipo> tiposDivida()
{
    return {{QStringLiteral("01"), QStringLiteral("01 - Dívida Mobiliária")},
            {QStringLiteral("02"), QStringLiteral("02 - Dívida Contratual de PPP")},
            {QStringLiteral("03"), QStringLiteral("03 - Demais Dívidas Contratuais Internas")},
            {QStringLiteral("04"), QStringLiteral("04 - Dívidas Contratuais Externas;")},
            {QStringLiteral("05"),
             QStringLiteral("05 - Precatórios Posteriores a 05/05/2000 - Inclusive vencidos e não pagos")},
            {QStringLiteral("06"), QStringLiteral("06 - Parcelamento de Dívidas de Tributos")},
            {QStringLiteral("07"), QStringLiteral("07 - Parcelamento de Dívidas Previdenciárias")},
            {QStringLiteral("08"), QStringLiteral("08 - Parcelamento de Dívidas das Demais Contribuições Sociais")},
            {QStringLiteral("09"), QStringLiteral("09 - Parcelamento de Dívidas do FGTS")},
            {QStringLiteral("10"), QStringLiteral("10 - Outras Dívidas")},
            {QStringLiteral("11"), QStringLiteral("11 - Passivos Reconhecidos")}};
}

// lerSaldoDivida matches these codes literally against tpdetalhe, so changing a code here means
// changing that SQL too.
QList<ItemTipo> tiposMovimento()
{
    return {{QStringLiteral("01"), QStringLiteral("01 - Amortização")},
            {QStringLiteral("02"), QStringLiteral("02 - Cancelamento")},
            {QStringLiteral("03"), QStringLiteral("03 - Encampação")},
            {QStringLiteral("04"), QStringLiteral("04 - Atualização")}};
}

// The database lookups for entity, unit and creditor run only after the field they test is
// present, so an incomplete debt fails without touching those tables.
std::optional<FalhaDivida> verificarDivida(const QSqlDatabase& db, const Divida& d)
{
    using C = CampoDivida;
    // Wraps the field and message into the returned optional, so each check fits on one line.
    auto falha = [](C campo, const QString& mensagem) {
        return std::optional<FalhaDivida>(FalhaDivida{campo, mensagem});
    };
    // Only a missing value fails here; an entity of 0 is present and goes on to the existence
    // lookup.
    if (!d.empresa)
        return falha(C::Empresa, QStringLiteral("Entidade não informada!!!"));
    if (!entidadeExiste(db, *d.empresa))
        return falha(C::Empresa, QStringLiteral("Entidade Inválida!!!"));
    // All three parts of the unit are required, and a blank in any one of them is reported on the
    // Poder field.
    if (Empty(d.poder) || Empty(d.orgao) || Empty(d.unidade))
        return falha(C::Poder, QStringLiteral("Unidade Executora não informada!!!"));
    // The parts are trimmed only for this lookup; d itself is not changed.
    if (!unidadeExecutoraExiste(db, d.poder.trimmed(), d.orgao.trimmed(), d.unidade.trimmed()))
        return falha(C::Poder, QStringLiteral("Unidade Executora Inválida!!!"));
    // As with the entity, a law number of 0 counts as given.
    if (!d.lei)
        return falha(C::Lei, QStringLiteral("Lei não informado!!!"));
    if (!d.dtlei)
        return falha(C::DataLei, QStringLiteral("Data da Lei não informado!!!"));
    // Keeping nullopt apart from an invalid QDate lets a blank date and a malformed one get
    // different messages.
    if (!d.dtlei->isValid())
        return falha(C::DataLei, kDataInvalida);
    if (!d.codif)
        return falha(C::Credor, QStringLiteral("Código do Credor não informado!!!"));
    // The court's file would carry a blank creditor.
    if (!credorExiste(db, *d.codif))
        return falha(C::Credor, QStringLiteral("Credor Inválido!!!"));
    // For each amount, emptiness is tested before validity, so a blank field never gets the
    // invalid-number message.
    if (d.vlcontrato.vazio())
        return falha(C::ValorContrato, QStringLiteral("Valor Inicial da Divida não informado!!!"));
    if (d.vlcontrato.invalido)
        return falha(C::ValorContrato, kNumeroInvalido);
    if (d.vlsaldoant.vazio())
        return falha(C::SaldoAnterior, QStringLiteral("Saldo da Dívida no Exercício Anterior não informado!!!"));
    if (d.vlsaldoant.invalido)
        return falha(C::SaldoAnterior, kNumeroInvalido);
    // The description is checked last, after all three lookups, so a debt that lacks only its
    // description still costs three queries.
    if (Empty(d.descricao))
        return falha(C::Descricao, QStringLiteral("Descrição da Dívida não informado!!!"));
    return std::nullopt;
}

QList<Divida> lerDividas(const QSqlDatabase& db)
{
    ConjuntoDados c(QStringLiteral("CdsDic"));
    c.abrir(db, QStringLiteral(R"(
        select coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei, codif, vlsaldoant,
               vlcontrato
          from zorgo_dic
         order by coddic desc)"));
    QList<Divida> r;
    for (const Linha l : c) {
        Divida d;
        // coddic is read without a null check, unlike the optional columns below.
        d.coddic = int(l["coddic"].inteiro());
        d.descricao = l["descricao"].texto();
        d.empresa = inteiroDe(l["empresa"]);
        d.poder = l["poder"].texto();
        d.orgao = l["orgao"].texto();
        d.unidade = l["unidade"].texto();
        d.tplancamento = l["tplancamento"].texto();
        d.lei = inteiroDe(l["lei"]);
        // Handled inline the way inteiroDe handles integers: null stays nullopt rather than
        // becoming an invalid QDate, which verificarDivida would take for a malformed typed date.
        d.dtlei = l["dtlei"].isNull() ? std::nullopt : std::optional<QDate>(l["dtlei"].data());
        d.codif = inteiroDe(l["codif"]);
        d.vlsaldoant = valorDe(l["vlsaldoant"]);
        d.vlcontrato = valorDe(l["vlcontrato"]);
        r.append(d);
    }
    return r;
}

std::optional<SaldoDivida> lerSaldoDivida(const QSqlDatabase& db, int coddic)
{
    // Amortisations and cancellations reduce the balance, take-overs and updates increase it; a
    // movement without amount moves nothing. Every month counts here: only the court's file stops
    // at its month.
    ConjuntoDados c(QStringLiteral("CdsDicSaldo"));
    // The left join keeps a debt that has no movements: its sums are null, coalesce turns them
    // into 0, and saldoatual equals the previous balance. Example: a previous balance of 1000, an
    // amortisation of 200, a cancellation of 50 and an update of 30 give 1000 - 250 + 30 = 780. A
    // null vlsaldoant counts as 0 in saldoatual but is returned as null in saldoant.
    c.abrir(db, QStringLiteral(R"(
        select d.coddic, d.vlsaldoant as saldoant,
               coalesce(sum(case when m.tpdetalhe = '01' then m.vlrdetalhe end), 0) as vlamortizacao,
               coalesce(sum(case when m.tpdetalhe = '02' then m.vlrdetalhe end), 0) as vlcancelamento,
               coalesce(sum(case when m.tpdetalhe = '03' then m.vlrdetalhe end), 0) as vlencampacao,
               coalesce(sum(case when m.tpdetalhe = '04' then m.vlrdetalhe end), 0) as vlatualizacao,
               coalesce(d.vlsaldoant, 0)
                 - coalesce(sum(case when m.tpdetalhe in ('01', '02') then m.vlrdetalhe end), 0)
                 + coalesce(sum(case when m.tpdetalhe in ('03', '04') then m.vlrdetalhe end), 0) as saldoatual
          from zorgo_dic d
          left join zorgo_dic_detalhe m on m.coddic = d.coddic
         where d.coddic = :coddic
         group by d.coddic, d.vlsaldoant)"),
            Parametros{{QStringLiteral("coddic"), coddic}});
    // The where clause and the group by leave at most one row, so only the first row is read.
    if (c.vazio())
        return std::nullopt;
    const Linha l = c[0];
    SaldoDivida s;
    s.coddic = int(l["coddic"].inteiro());
    // Only saldoant can be null; coalesce keeps the four sums and saldoatual from ever being null.
    s.saldoAnt = l["saldoant"].isNull() ? std::nullopt : std::optional<Decimal>(l["saldoant"].decimal());
    s.amortizacao = l["vlamortizacao"].decimal();
    s.cancelamento = l["vlcancelamento"].decimal();
    s.encampacao = l["vlencampacao"].decimal();
    s.atualizacao = l["vlatualizacao"].decimal();
    s.saldoAtual = l["saldoatual"].decimal();
    return s;
}

// codigo is set inside the lambda but is returned only when gravarRegistro committed; a refused or
// failed write discards it, even after the insert returned a number.
std::optional<int> gravarDivida(const QSqlDatabase& db, const Divida& d)
{
    std::optional<int> codigo;
    const bool gravou = gravarRegistro(db, OperacaoGravacao::Gravar, [&] {
        // Built once for both branches; the insert's SQL does not use the coddic entry.
        const Parametros p{
            {QStringLiteral("coddic"), d.coddic},
            {QStringLiteral("descricao"), textoOuNulo(d.descricao)},
            {QStringLiteral("empresa"), inteiroOuNulo(d.empresa)},
            {QStringLiteral("poder"), textoOuNulo(d.poder)},
            {QStringLiteral("orgao"), textoOuNulo(d.orgao)},
            {QStringLiteral("unidade"), textoOuNulo(d.unidade)},
            {QStringLiteral("tplancamento"), textoOuNulo(d.tplancamento)},
            {QStringLiteral("lei"), inteiroOuNulo(d.lei)},
            {QStringLiteral("dtlei"), dataOuNulo(d.dtlei)},
            {QStringLiteral("codif"), inteiroOuNulo(d.codif)},
            {QStringLiteral("vlsaldoant"), valorOuNulo(d.vlsaldoant.valor)},
            {QStringLiteral("vlcontrato"), valorOuNulo(d.vlcontrato.valor)},
        };
        if (d.coddic == 0) {
            // The database numbers the debt as it arrives with 0, and says which number it took.
            QSqlQuery q = executar(db, QStringLiteral(R"(
                insert into zorgo_dic (coddic, descricao, empresa, poder, orgao, unidade, tplancamento, lei, dtlei,
                       codif, vlsaldoant, vlcontrato)
                values (0, :descricao, :empresa, :poder, :orgao, :unidade, :tplancamento, :lei, :dtlei, :codif,
                       :vlsaldoant, :vlcontrato)
                returning coddic)"),
                                   p);
            // If the insert returns no row, codigo stays empty, and gravarDivida returns nothing
            // even though the transaction commits.
            codigo = q.next() ? std::optional<int>(q.value(0).toInt()) : std::nullopt;
            return;
        }
        const QString sql = QStringLiteral(R"(
            update zorgo_dic set descricao = :descricao, empresa = :empresa, poder = :poder, orgao = :orgao,
                   unidade = :unidade, tplancamento = :tplancamento, lei = :lei, dtlei = :dtlei, codif = :codif,
                   vlsaldoant = :vlsaldoant, vlcontrato = :vlcontrato
             where coddic = :coddic)");
        QSqlQuery q = executar(db, sql, p);
        // The affected-row count goes to exigirLinhaAfetada together with the statement; an update
        // whose coddic matches no row raises no error from the update itself.
        exigirLinhaAfetada(q.numRowsAffected(), sql);
        // An update keeps the caller's code, so the returned value equals d.coddic.
        codigo = d.coddic;
    });
    return gravou ? codigo : std::nullopt;
}

bool excluirDivida(const QSqlDatabase& db, int coddic)
{
    // Runs with the Excluir operation, so a failure other than a refusal is shown as "Erro ao
    // Excluir!!!"; the positional ? binds coddic as the only value.
    return gravarRegistro(db, OperacaoGravacao::Excluir, [&] {
        const QString sql = QStringLiteral("delete from zorgo_dic where coddic = ?");
        exigirLinhaAfetada(executar(db, sql, {coddic}).numRowsAffected(), sql);
    });
}

// All presence checks come before the one lookup, so the database is queried only for a movement
// whose fields are all filled.
std::optional<FalhaMovimento> verificarMovimento(const QSqlDatabase& db, const MovimentoDivida& m)
{
    using C = CampoMovimento;
    auto falha = [](C campo, const QString& mensagem) {
        return std::optional<FalhaMovimento>(FalhaMovimento{campo, mensagem});
    };
    // A coddic of 0 is present, so it reaches dividaExiste instead of failing here.
    if (!m.coddic)
        return falha(C::Divida, QStringLiteral("Dívida não informada!!!"));
    if (Empty(m.mesref))
        return falha(C::Mes, QStringLiteral("Mês não informado!!!"));
    if (Empty(m.tpdetalhe))
        return falha(C::Tipo, QStringLiteral("Tipo de Lançamento não informado!!!"));
    // Emptiness comes before validity here too, so a blank amount gets the "not informed" message.
    if (m.vlrdetalhe.vazio())
        return falha(C::Valor, QStringLiteral("Valor do Lançamento não informado!!!"));
    if (m.vlrdetalhe.invalido)
        return falha(C::Valor, kNumeroInvalido);
    // A movement of no debt would be seen by no list and by no file.
    if (!dividaExiste(db, *m.coddic))
        return falha(C::Divida, QStringLiteral("Dívida Inválida!!!"));
    return std::nullopt;
}

QList<MovimentoDivida> lerMovimentos(const QSqlDatabase& db)
{
    ConjuntoDados c(QStringLiteral("CdsDicDetalhe"));
    // The inner join drops any movement whose debt row is missing and adds the debt's description
    // to each row; ordering by id after month keeps equal movements of one month in a stable
    // order.
    c.abrir(db, QStringLiteral(R"(
        select m.id, m.coddic, d.descricao, m.mesref, m.tpdetalhe, m.vlrdetalhe
          from zorgo_dic_detalhe m
          join zorgo_dic d on d.coddic = m.coddic
         order by m.coddic, m.mesref, m.id)"));
    QList<MovimentoDivida> r;
    for (const Linha l : c) {
        MovimentoDivida m;
        m.id = int(l["id"].inteiro());
        // Read as optional to fit MovimentoDivida, although the inner join means every row has a
        // debt code.
        m.coddic = inteiroDe(l["coddic"]);
        m.descricao = l["descricao"].texto();
        m.mesref = l["mesref"].texto();
        m.tpdetalhe = l["tpdetalhe"].texto();
        m.vlrdetalhe = valorDe(l["vlrdetalhe"]);
        r.append(m);
    }
    return r;
}

std::optional<int> gravarMovimento(const QSqlDatabase& db, const MovimentoDivida& m)
{
    std::optional<int> chave;
    // Same pattern as gravarDivida: chave is returned only if the transaction committed.
    const bool gravou = gravarRegistro(db, OperacaoGravacao::Gravar, [&] {
        const Parametros p{
            {QStringLiteral("id"), m.id},
            {QStringLiteral("coddic"), inteiroOuNulo(m.coddic)},
            {QStringLiteral("mesref"), textoOuNulo(m.mesref)},
            {QStringLiteral("tpdetalhe"), textoOuNulo(m.tpdetalhe)},
            {QStringLiteral("vlrdetalhe"), valorOuNulo(m.vlrdetalhe.valor)},
        };
        // Key 0 inserts with id 0 and takes the id the database returns; any other id updates that
        // row.
        if (m.id == 0) {
            QSqlQuery q = executar(db, QStringLiteral(R"(
                insert into zorgo_dic_detalhe (id, coddic, mesref, tpdetalhe, vlrdetalhe)
                values (0, :coddic, :mesref, :tpdetalhe, :vlrdetalhe)
                returning id)"),
                                   p);
            // No returned row leaves chave empty, so the function returns nothing even when the
            // commit succeeds.
            chave = q.next() ? std::optional<int>(q.value(0).toInt()) : std::nullopt;
            return;
        }
        const QString sql = QStringLiteral(R"(
            update zorgo_dic_detalhe set coddic = :coddic, mesref = :mesref, tpdetalhe = :tpdetalhe,
                   vlrdetalhe = :vlrdetalhe
             where id = :id)");
        // The count of affected rows goes to exigirLinhaAfetada, just as in gravarDivida's update.
        exigirLinhaAfetada(executar(db, sql, p).numRowsAffected(), sql);
        // An update keeps the caller's id.
        chave = m.id;
    });
    return gravou ? chave : std::nullopt;
}

bool excluirMovimento(const QSqlDatabase& db, int id)
{
    // Runs with the Excluir operation; the only bound value is id.
    return gravarRegistro(db, OperacaoGravacao::Excluir, [&] {
        const QString sql = QStringLiteral("delete from zorgo_dic_detalhe where id = ?");
        exigirLinhaAfetada(executar(db, sql, {id}).numRowsAffected(), sql);
    });
}
