/*
 * Validates, reads and saves the responsible persons of an entity in the responsaveis table, and
 * supplies the item lists that the record's fields offer. The type rules read only the first
 * non-blank character of the chosen item, so provimentoPermitido, provimentoExigido and
 * verificarResponsavel all treat "4 - Contador" as "4". verificarResponsavel reports the first
 * rule that fails, in a fixed order. lerResponsaveis turns null columns into empty optionals, and
 * gravarResponsavel turns blank texts and empty optionals back into nulls. gravarResponsavel also
 * works out the code of a new record inside the same call that gravarRegistro runs.
 */
#include "responsaveis.h"

#include "conjunto_dados.h"
#include "consulta.h"
#include "funcoes.h"
#include "gravacao.h"

namespace {

// Gives the first character after trimming, or an empty string for a blank item: " 4 - Contador"
// gives "4".
QString primeiro(const QString& item)
{
    return item.trimmed().left(1);
}

// Texts the person does not have are kept as null, not as empty text.
QVariant texto(const QString& t)
{
    // The text is trimmed both for the test and for storage, so "  ana " is saved as "ana". The
    // null QVariant carries the QString type.
    return t.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t.trimmed());
}

QVariant inteiro(std::optional<int> v)
{
    // An absent value binds as a null of type Int.
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

QVariant data(const std::optional<QDate>& d)
{
    // An absent date and a date that was typed but is invalid are both saved as a null date.
    return d && d->isValid() ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate));
}

QString sn(bool v)
{
    // The flags are stored as "S" or "N"; lerResponsaveis reads only "S" back as true.
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

std::optional<QDate> dataDe(const Campo& c)
{
    // A null column gives no date, which verificarResponsavel then reports as a missing required
    // field.
    return c.isNull() ? std::nullopt : std::optional<QDate>(c.data());
}

std::optional<int> inteiroDe(const Campo& c)
{
    // A null column gives no value, so a stored level or provimento of zero stays distinct from
    // one that was never set.
    return c.isNull() ? std::nullopt : std::optional<int>(int(c.inteiro()));
}

} // namespace

QStringList tiposResponsavel()
{
    // The first character of each item is the type code that primeiro() takes out and that the
    // rules compare against "1" to "7".
    return {QStringLiteral("1 - Gestor/Ordenador Despesa"),
            QStringLiteral("2 - Gestor"),
            QStringLiteral("3 - Ordenador de Despesa"),
            QStringLiteral("4 - Contador"),
            QStringLiteral("5 - Controle Interno"),
            QStringLiteral("6 - Jurídico"),
            QStringLiteral("7 - Outros")};
}

QStringList escolaridades()
{
    return {QStringLiteral("01 - FUNDAMENTAL - INCOMPLETO"),
            QStringLiteral("02 - FUNDAMENTAL - COMPLETO"),
            QStringLiteral("03 - MÉDIO - INCOMPLETO"),
            QStringLiteral("04 - MÉDIO - COMPLETO"),
            QStringLiteral("05 - SUPERIOR - INCOMPLETO"),
            QStringLiteral("06 - SUPERIOR - COMPLETO"),
            QStringLiteral("07 - PÓS-GRADUAÇÃO (LATO SENSO) - INCOMPLETO"),
            QStringLiteral("08 - PÓS-GRADUAÇÃO (LATO SENSO) - COMPLETO"),
            QStringLiteral("09 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - INCOMPLETO"),
            QStringLiteral("10 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL MESTRADO) - COMPLETO"),
            QStringLiteral("11 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - INCOMPLETO"),
            QStringLiteral("12 - PÓS-GRADUAÇÃO (STRICTO SENSU, NÍVEL DOUTOR) - COMPLETO")};
}

QStringList provimentos()
{
    return {QStringLiteral("1 - Efetivo Cargo"), QStringLiteral("2 - Cargo Comissão"),
            QStringLiteral("3 - Tercerizado PF"), QStringLiteral("4 - Terceirzado PJ")};
}

QStringList unidadesFederacao()
{
    return {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
            "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
}

bool provimentoPermitido(const QString& tipoResp)
{
    // A blank type gives "" and so allows a provimento; only items starting with "1" or "2" forbid
    // it.
    const QString t = primeiro(tipoResp);
    return t != u"1" && t != u"2";
}

bool provimentoExigido(const QString& tipoResp)
{
    const QString t = primeiro(tipoResp);
    // Compares one-character strings, so "3" to "7" inclusive pass. A blank type gives "", which
    // sorts before "3" and so asks for no provimento.
    return t >= u"3" && t <= u"7";
}

bool empresaTerceirizada(std::optional<int> provimento)
{
    // An absent provimento compares unequal to 4, so no company is asked for.
    return provimento == 4;
}

std::optional<FalhaResponsavel> verificarResponsavel(const Responsavel& r)
{
    using C = CampoResponsavel;
    const QString tipo = primeiro(r.tipoResp);
    auto obrigatorio = [](const char* nome) {
        return QStringLiteral("Campo \"%1\" Obrigatório!!!").arg(QString::fromUtf8(nome));
    };
    // A masked field holds all its digits or it is not filled in.
    auto incompleto = [](const QString& t, int digitos) {
        // An empty result is left to the "Obrigatório" rule placed just before each use of this
        // check. So "incompleto" fires only for a partly filled field, for instance 10 characters
        // where the CPF rule asks for 11.
        const int n = int(Peganumero(t).size());
        return n > 0 && n != digitos;
    };
    // Only a date that is present but invalid fails here; an absent one is caught by the
    // "Obrigatório" rule placed just before it.
    auto dataInvalida = [](const std::optional<QDate>& d) { return d && !d->isValid(); };
    const QString dataErrada = QStringLiteral("Data inválida, favor redigitá-la.");

    struct Regra {
        bool falha;
        C campo;
        QString mensagem;
    };
    // Every rule is evaluated when the array is built, and the loop below returns the first one
    // that fails. The order here therefore decides which message the user sees: an empty CPF
    // reports "Obrigatório" and never "incompleto". The list follows the order of
    // CampoResponsavel, so a new check belongs at its field's place. The CRC, OAB and company
    // rules are active only for their type or provimento.
    const Regra regras[] = {
        {Empty(r.tipoResp), C::Tipo, obrigatorio("Tipo de Responsável")},
        {Peganumero(r.cpf).isEmpty(), C::Cpf, obrigatorio("CPF do Responsável")},
        {incompleto(r.cpf, 11), C::Cpf, QStringLiteral("Campo \"CPF do Responsável\" incompleto!!!")},
        {Empty(r.nome), C::Nome, obrigatorio("Nome do Responsável")},
        {Empty(r.cargo), C::Cargo, obrigatorio("Cargo do Responsável")},
        {!r.dataInicio, C::DataInicio, obrigatorio("Data de Inicio no Cargo")},
        {dataInvalida(r.dataInicio), C::DataInicio, dataErrada},
        {!r.dataFim, C::DataFim, obrigatorio("Data Final no Cargo")},
        {dataInvalida(r.dataFim), C::DataFim, dataErrada},
        {!r.escolaridade, C::Escolaridade, obrigatorio("Escolaridade")},
        {Empty(r.email), C::Email, obrigatorio("Email do Responsável")},
        {tipo == u"4" && Empty(r.crc), C::Crc,
         QStringLiteral("Campo \"CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!")},
        {tipo == u"4" && Empty(r.ufCrc), C::UfCrc,
         QStringLiteral("Campo \"UF do CRC\" Obrigatório quando o tipo de Responsável for \"4 - Contador\"!!!")},
        {tipo == u"6" && Empty(r.oab), C::Oab,
         QStringLiteral("Campo \"OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!")},
        {tipo == u"6" && Empty(r.ufOab), C::UfOab,
         QStringLiteral("Campo \"UF da OAB\" Obrigatório quando o tipo de Responsável for 6 - Jurídico!!!")},
        {provimentoExigido(r.tipoResp) && !r.provimento, C::Provimento, obrigatorio("Provimento")},
        {empresaTerceirizada(r.provimento) && Peganumero(r.cnpjEmpresaTerc).isEmpty(), C::CnpjTerc,
         obrigatorio("CNPJ Empresa Terceirizada")},
        {empresaTerceirizada(r.provimento) && incompleto(r.cnpjEmpresaTerc, 14), C::CnpjTerc,
         QStringLiteral("Campo \"CNPJ Empresa Terceirizada\" incompleto!!!")},
        {empresaTerceirizada(r.provimento) && Empty(r.razaoEmpresaTerc), C::RazaoTerc,
         obrigatorio("Razão Empresa Terceirizada")},
        {Empty(r.endereco), C::Endereco, obrigatorio("Logradouro")},
        {Empty(r.numero), C::Numero, obrigatorio("Número do Logradouro")},
        {Empty(r.bairro), C::Bairro, obrigatorio("Bairro")},
        {Peganumero(r.cep).isEmpty(), C::Cep, obrigatorio("CEP")},
        {incompleto(r.cep, 8), C::Cep, QStringLiteral("Campo \"CEP\" incompleto!!!")},
        {Empty(r.municipio), C::Municipio, obrigatorio("Cidade")},
        {Empty(r.estado), C::Estado, obrigatorio("UF do Logradouro")},
        {Peganumero(r.dddFone).isEmpty(), C::Ddd, obrigatorio("DDD do Telefone")},
        {incompleto(r.dddFone, 2), C::Ddd, QStringLiteral("Campo \"DDD do Telefone\" incompleto!!!")},
        {Peganumero(r.fone).isEmpty(), C::Fone, obrigatorio("Telefone")},
        {incompleto(r.fone, 8), C::Fone, QStringLiteral("Campo \"Telefone\" incompleto!!!")},
    };
    // The first failure stops the scan; later fields are reported only once the earlier ones pass.
    for (const Regra& regra : regras)
        if (regra.falha)
            return FalhaResponsavel{regra.campo, regra.mensagem};
    // No rule failed, so the record may be saved.
    return std::nullopt;
}

QList<Responsavel> lerResponsaveis(const QSqlDatabase& db, int empresa)
{
    ConjuntoDados c(QStringLiteral("CdsResp"));
    // The entity is bound to the single positional placeholder. Rows come ordered by code, so the
    // list keeps that order.
    c.abrir(db, QStringLiteral(R"(
        select codigo, empresa, tipo_resp, cpf, nome, cargo, data_inicio, data_fim, escolaridade, email, crc, uf_crc,
               oab, ufoab, provimento, cnpj_empresa_terc, razao_empresa_terc, endereco, numero, bairro, municipio,
               estado, cep, dddfone, fone, resp_emp, resp_liq, resp_pag
          from responsaveis
         where empresa = ?
         order by codigo)"),
            {empresa});
    QList<Responsavel> r;
    for (const Linha l : c) {
        Responsavel p;
        p.codigo = int(l["codigo"].inteiro());
        p.empresa = int(l["empresa"].inteiro());
        p.tipoResp = l["tipo_resp"].texto();
        p.cpf = l["cpf"].texto();
        p.nome = l["nome"].texto();
        p.cargo = l["cargo"].texto();
        p.dataInicio = dataDe(l["data_inicio"]);
        p.dataFim = dataDe(l["data_fim"]);
        p.escolaridade = inteiroDe(l["escolaridade"]);
        p.email = l["email"].texto();
        p.crc = l["crc"].texto();
        // The UF columns are trimmed, unlike the other texts, so a padded value still matches a
        // two-letter item of unidadesFederacao().
        p.ufCrc = l["uf_crc"].texto().trimmed();
        p.oab = l["oab"].texto();
        p.ufOab = l["ufoab"].texto().trimmed();
        p.provimento = inteiroDe(l["provimento"]);
        p.cnpjEmpresaTerc = l["cnpj_empresa_terc"].texto();
        p.razaoEmpresaTerc = l["razao_empresa_terc"].texto();
        p.endereco = l["endereco"].texto();
        p.numero = l["numero"].texto();
        p.bairro = l["bairro"].texto();
        p.municipio = l["municipio"].texto();
        p.estado = l["estado"].texto().trimmed();
        p.cep = l["cep"].texto();
        p.dddFone = l["dddfone"].texto();
        p.fone = l["fone"].texto();
        // Only an exact "S" sets a flag; "N", null or any other text reads as false.
        p.respEmp = l["resp_emp"].texto() == u"S";
        p.respLiq = l["resp_liq"].texto() == u"S";
        p.respPag = l["resp_pag"].texto() == u"S";
        r.append(p);
    }
    return r;
}

std::optional<int> gravarResponsavel(const QSqlDatabase& db, const Responsavel& r)
{
    std::optional<int> codigo;
    // gravarRegistro runs this callable. codigo is assigned only as the callable's last step, so
    // when executar throws before that point, codigo stays empty.
    const bool gravou = gravarRegistro(db, OperacaoGravacao::Gravar, [&] {
        int c = r.codigo;
        // Example: with codes 1, 2 and 7 in the table, a new record gets 8; on an empty table
        // coalesce gives 0 and the first code is 1. The maximum is taken over every entity's rows,
        // not only r.empresa's.
        if (c == 0) {
            // Read inside the transaction that inserts it: the code is taken where it is used.
            ConjuntoDados maior(QStringLiteral("CdsResp"));
            maior.abrir(db, QStringLiteral("select coalesce(max(codigo), 0) + 1 from responsaveis"));
            // The query returns exactly one row with one column, read as [0][0].
            c = int(maior[0][0].inteiro());
        }
        // The same map feeds both statements: the insert uses every name, while the update uses
        // :codigo only in its where clause.
        const Parametros p{
            {QStringLiteral("codigo"), c},
            {QStringLiteral("empresa"), r.empresa},
            {QStringLiteral("tipo_resp"), texto(r.tipoResp)},
            {QStringLiteral("cpf"), texto(r.cpf)},
            {QStringLiteral("nome"), texto(r.nome)},
            {QStringLiteral("cargo"), texto(r.cargo)},
            {QStringLiteral("data_inicio"), data(r.dataInicio)},
            {QStringLiteral("data_fim"), data(r.dataFim)},
            {QStringLiteral("escolaridade"), inteiro(r.escolaridade)},
            {QStringLiteral("email"), texto(r.email)},
            {QStringLiteral("crc"), texto(r.crc)},
            {QStringLiteral("uf_crc"), texto(r.ufCrc)},
            {QStringLiteral("oab"), texto(r.oab)},
            {QStringLiteral("ufoab"), texto(r.ufOab)},
            {QStringLiteral("provimento"), inteiro(r.provimento)},
            {QStringLiteral("cnpj_empresa_terc"), texto(r.cnpjEmpresaTerc)},
            {QStringLiteral("razao_empresa_terc"), texto(r.razaoEmpresaTerc)},
            {QStringLiteral("endereco"), texto(r.endereco)},
            {QStringLiteral("numero"), texto(r.numero)},
            {QStringLiteral("bairro"), texto(r.bairro)},
            {QStringLiteral("municipio"), texto(r.municipio)},
            {QStringLiteral("estado"), texto(r.estado)},
            {QStringLiteral("cep"), texto(r.cep)},
            {QStringLiteral("dddfone"), texto(r.dddFone)},
            {QStringLiteral("fone"), texto(r.fone)},
            {QStringLiteral("resp_emp"), sn(r.respEmp)},
            {QStringLiteral("resp_liq"), sn(r.respLiq)},
            {QStringLiteral("resp_pag"), sn(r.respPag)},
        };
        // The choice between insert and update follows the record's own code, not c: a code that
        // is already set means an existing row to update.
        if (r.codigo == 0)
            executar(db, QStringLiteral(R"(
                insert into responsaveis (codigo, empresa, tipo_resp, cpf, nome, cargo, data_inicio, data_fim,
                       escolaridade, email, crc, uf_crc, oab, ufoab, provimento, cnpj_empresa_terc, razao_empresa_terc,
                       endereco, numero, bairro, municipio, estado, cep, dddfone, fone, resp_emp, resp_liq, resp_pag)
                values (:codigo, :empresa, :tipo_resp, :cpf, :nome, :cargo, :data_inicio, :data_fim, :escolaridade,
                       :email, :crc, :uf_crc, :oab, :ufoab, :provimento, :cnpj_empresa_terc, :razao_empresa_terc,
                       :endereco, :numero, :bairro, :municipio, :estado, :cep, :dddfone, :fone, :resp_emp, :resp_liq,
                       :resp_pag))"),
                     p);
        else
            executar(db, QStringLiteral(R"(
                update responsaveis set empresa = :empresa, tipo_resp = :tipo_resp, cpf = :cpf, nome = :nome,
                       cargo = :cargo, data_inicio = :data_inicio, data_fim = :data_fim, escolaridade = :escolaridade,
                       email = :email, crc = :crc, uf_crc = :uf_crc, oab = :oab, ufoab = :ufoab,
                       provimento = :provimento, cnpj_empresa_terc = :cnpj_empresa_terc,
                       razao_empresa_terc = :razao_empresa_terc, endereco = :endereco, numero = :numero,
                       bairro = :bairro, municipio = :municipio, estado = :estado, cep = :cep, dddfone = :dddfone,
                       fone = :fone, resp_emp = :resp_emp, resp_liq = :resp_liq, resp_pag = :resp_pag
                 where codigo = :codigo)"),
                     p);
        // The code reaches the caller only through this capture, since the callable returns
        // nothing.
        codigo = c;
    });
    // When the routine reports a failed save, nothing is returned, even if codigo was set.
    return gravou ? codigo : std::nullopt;
}
