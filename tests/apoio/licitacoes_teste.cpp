/*
 * Builds the SQL that the procurement tests load. There are fixed scripts for the base data, the
 * bidders and the cleanup, and functions that return insert statements for processes, meetings,
 * items, requests, publications, certificates and proposals. Every builder is a LinhaTeste holding
 * its default columns. A test can change or add columns with com before sql() renders the
 * statement. The operator+ overloads join rows and scripts into one script. The base script
 * expects kMunicipioTeste's rows to be in place already.
 */
#include "licitacoes_teste.h"

#include "campos_teste.h"

#include <QDate>
#include <QStringList>

// Column names become QString once, here, so com compares them as texts and sql joins them
// directly. The order of the defaults is the column order of the insert.
LinhaTeste::LinhaTeste(QString tabela, std::initializer_list<std::pair<const char*, QVariant>> padrao)
    : m_tabela(std::move(tabela))
{
    for (const auto& [coluna, valor] : padrao)
        m_colunas.append({QString::fromUtf8(coluna), valor});
}

// A name already present is changed in place and keeps its position; an unknown name is appended.
// For example, licitacao(5).com("licitacao", 9) still has six columns in the same order, with
// licitacao now 9. Returns *this so calls can be chained.
LinhaTeste& LinhaTeste::com(const char* coluna, const QVariant& valor)
{
    const QString nome = QString::fromUtf8(coluna);
    for (auto& c : m_colunas)
        if (c.first == nome) {
            c.second = valor;
            return *this;
        }
    m_colunas.append({nome, valor});
    return *this;
}

// Values are rendered by type. A null QVariant becomes null, a QDate a quoted ISO date, a QString
// a quoted text with single quotes doubled, and anything else its toString text unquoted. Here a
// QByteArray falls into that last case.
QString LinhaTeste::sql() const
{
    QStringList nomes;
    QStringList valores;
    for (const auto& [nome, valor] : m_colunas) {
        nomes << nome;
        if (valor.isNull())
            valores << QStringLiteral("null");
        else if (valor.typeId() == QMetaType::QDate)
            valores << u'\'' + valor.toDate().toString(Qt::ISODate) + u'\'';
        else if (valor.typeId() == QMetaType::QString)
            valores << u'\'' + valor.toString().replace(u'\'', QStringLiteral("''")) + u'\'';
        else
            valores << valor.toString();
    }
    return QStringLiteral("insert into %1 (%2) values (%3);\n")
        .arg(m_tabela, nomes.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

// Several statements are updates of tabempresa 1 and units 2 and 5. Without kMunicipioTeste loaded
// first they change no rows, so the order of the two scripts matters.
const char* const kBaseLicitacoes = R"(
    update tabempresa set endereco = 'RUA DO PAÇO, 100', bairro = 'CENTRO', cep = '75800-000',
        fone = '(64) 3631-1000', codif = 90 where empresa = 1;
    insert into desfor (codif, nome, nomefor, codtip, insmf, cepci, uf, email)
        values (90, 'PREFEITURA', 'PREFEITURA MUNICIPAL', '01', '01.612.345/0001-10', 'VALE DO TRELM', 'GO',
                'compras@trelm.go.gov.br');
    update tabunidade set poder = '02', orgao = '02', unidade = '001' where codlo = 2;
    update tabunidade set poder = '02', orgao = '05', unidade = '00' where codlo = 5;
    insert into centrocusto (codccusto, empresa, poder, orgao, unidade, descr) values (1, 1, '02', '02', '001', 'COMPRAS');
    insert into centrocusto (codccusto, empresa, poder, orgao, unidade, descr) values (2, 1, '02', '05', null, 'TESOURO');
    insert into centrocusto (codccusto, empresa, poder, orgao, unidade, descr) values (3, 1, '09', '09', '001', 'EXTINTO');
    insert into cadunimedida (sigla, descricao, tcemt_cod) values ('UN', 'UNIDADE', '01');
    insert into cadunimedida (sigla, descricao, tcemt_cod) values ('CX', 'CAIXA', '05');
    insert into cadunimedida (sigla, descricao, tcemt_cod) values ('KG', 'QUILOGRAMA', null);
    insert into cadest (cadpro, disc1, unid1) values ('001', 'CANETA AZUL', 'UN');
    insert into cadest (cadpro, disc1, unid1) values ('002', 'PAPEL A4', 'CX');
    insert into cadest (cadpro, disc1, unid1) values ('003', 'CIMENTO', 'KG');
    insert into cadest (cadpro, disc1, unid1) values ('004', 'SERVIÇO', 'HR');
    insert into desdis (ficha, empresa, codlo, extra, programa, funcao, subfuncao, projativ, categoria, grupo,
                        modalidade, elemento, fongrupo, foncodigo, vingrupo)
        values (1, 1, 2, 'N', '0001', '04', '122', '2001', '3', 3, '90', '30', '1', '00', '100');
    insert into desfor (codif, nome, nomefor, codtip, insmf, cargo, ender, bairro, cepci, uf, cep, telef, email)
        values (20, 'MARIA', 'MARIA DA SILVA', '02', '123.456.789-09', 'PREGOEIRA', 'RUA DAS FLORES, 10', 'CENTRO',
                'VALE DO TRELM', 'GO', '75800-000', '(64) 9999-1234', 'maria@trelm.go.gov.br');
    insert into desfor (codif, nome, nomefor, codtip, insmf) values (21, 'JOSE', 'JOSE PEREIRA', '02', '98765432100');
    insert into desfor (codif, nome, nomefor, codtip, insmf)
        values (22, 'ASSESSORIA', 'ASSESSORIA LTDA', '01', '11.222.333/0001-81');
)";

// Empties the process tables in one script. desfor, units, cost centres and products are left
// alone, so the next case starts again from the base rows.
const char* const kLimpaLicitacoes = R"(
    delete from cadlicitacao; delete from cadlic; delete from cadprolic; delete from cadlotelic;
    delete from cadorc; delete from icadorc; delete from icadorc_fic; delete from cadprolic_detalhe;
    delete from cadlic_sessao; delete from cadpro_status; delete from publiclic; delete from prolics;
    delete from respfaselic; delete from comissao; delete from membros; delete from licitcomiss;
    delete from desforcrc; delete from desforcrc_lic; delete from recurso_interposicao_lic;
    delete from desfor_socios; delete from cadpro_proposta; delete from cadpro_final; delete from parecerlic;
)";

// nlicitacao and numlic both take the process number, so the bidding and the row built by processo
// share the same numlic.
LinhaTeste licitacao(int numlic)
{
    return LinhaTeste(QStringLiteral("cadlicitacao"), {{"nlicitacao", numlic},
                                                       {"numlic", numlic},
                                                       {"empresa", 1},
                                                       {"modlic", QStringLiteral("PE01")},
                                                       {"licitacao", 7},
                                                       {"chamadapub", QStringLiteral("N")}});
}

// The defaults describe process 045/2017. The default number of chave, "452017", is these digits
// without the slash. A test that changes numero here also has to pass the matching digits to
// chave.
LinhaTeste processo(int numlic)
{
    return LinhaTeste(QStringLiteral("cadlic"), {{"numlic", numlic},
                                                 {"ano", 2017},
                                                 {"numero", QStringLiteral("045/2017")},
                                                 {"comp", QStringLiteral("3")},
                                                 {"dthom", QDate(2017, 3, 15)},
                                                 {"dtenv", QDate(2017, 2, 20)},
                                                 {"datae", QDate(2017, 2, 1)},
                                                 {"dtreal", QDate(2017, 3, 10)},
                                                 {"dtadj", QDate(2017, 3, 12)},
                                                 {"registropreco", QStringLiteral("N")},
                                                 {"obra", QStringLiteral("N")},
                                                 {"discr", QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE")},
                                                 {"discr7", QStringLiteral("Menor Preco Unitario")},
                                                 {"discr9", QStringLiteral("EM ATÉ 30 DIAS")},
                                                 {"prazoex", 12},
                                                 {"prazoextp", QStringLiteral("M")}});
}

// Joins organ "01", the unit as given, "2017" and the number padded with zeros to twelve. With the
// defaults: "01" + "02" + "2017" + "000000452017" gives "01022017000000452017". The unit is not
// padded, so its length is taken as given.
QString chave(const char* unidade, const char* numero)
{
    return QStringLiteral("01") + QLatin1StringView(unidade) + QStringLiteral("2017") +
           n(QString::fromLatin1(numero), 12);
}

// The meeting row comes first, then one cadprolic row per tuple. The session number is written
// only on the meeting row. A null lot pointer becomes SQL null. The product is read as Latin-1 and
// the lot as UTF-8. For example, {1, "001", nullptr, 2.5, 10, 1} gives item 1 of product 001 with
// lotelic null, vamed1 2.5, quan1 10 and cost centre 1.
QString itens(int numlic, int sessao,
              std::initializer_list<std::tuple<int, const char*, const char*, double, double, int>> lista)
{
    QString sql = LinhaTeste(QStringLiteral("cadlic_sessao"), {{"numlic", numlic}, {"sessao", sessao}}).sql();
    for (const auto& [item, produto, lote, preco, quantidade, centro] : lista) {
        sql +=
            LinhaTeste(QStringLiteral("cadprolic"), {{"numlic", numlic},
                                                     {"item", item},
                                                     {"cadpro", QString::fromLatin1(produto)},
                                                     {"lotelic", lote ? QVariant(QString::fromUtf8(lote)) : QVariant()},
                                                     {"vamed1", preco},
                                                     {"quan1", quantidade},
                                                     {"codccusto", centro}})
                .sql();
    }
    return sql;
}

// item and lote are QVariants so that an empty one renders as null; lote defaults to none.
QString status(int numlic, int sessao, int itemp, QVariant item, QVariant lote)
{
    return LinhaTeste(QStringLiteral("cadpro_status"),
                      {{"numlic", numlic}, {"sessao", sessao}, {"itemp", itemp}, {"item", item}, {"lotelic", lote}})
        .sql();
}

// Writes the request header once. Then, for each tuple, it writes three rows: the request item,
// its allocation row with the fixed budget fields, and the cadprolic_detalhe row linking it to
// item itemProcesso of process numlic. A null vingrupo pointer writes null in the allocation.
QString pedido(int id, const QDate& data,
               std::initializer_list<std::tuple<int, const char*, double, int, int>> itensPedido)
{
    QString sql = LinhaTeste(QStringLiteral("cadorc"), {{"id_cadorc", id}, {"empresa", 1}, {"dtorc", data}}).sql();
    for (const auto& [item, vingrupo, valor, numlic, itemProcesso] : itensPedido) {
        sql += LinhaTeste(QStringLiteral("icadorc"), {{"id_cadorc", id}, {"item", item}}).sql();
        sql += LinhaTeste(QStringLiteral("icadorc_fic"),
                          {{"id_cadorc", id},
                           {"item", item},
                           {"ficha", 1},
                           {"elemento", QStringLiteral("30")},
                           {"desdobro", QStringLiteral("01")},
                           {"vingrupo", vingrupo ? QVariant(QString::fromLatin1(vingrupo)) : QVariant()},
                           {"valor", valor}})
                   .sql();
        sql += LinhaTeste(QStringLiteral("cadprolic_detalhe"),
                          {{"numlic", numlic}, {"item_cadprolic", itemProcesso}, {"id_cadorc", id}, {"itemorc", item}})
                   .sql();
    }
    return sql;
}

// Only the four given columns are written; the date is rendered as a quoted ISO date.
QString publicacao(int numlic, int codpubl, const QDate& data, const char* edital)
{
    return LinhaTeste(QStringLiteral("publiclic"),
                      {{"numlic", numlic}, {"codpubl", codpubl}, {"dtpub", data}, {"edital", edital}})
        .sql();
}

// The phase name is read as UTF-8, so accented phase names keep their characters.
QString responsavel(int numlic, int codif, const char* fase)
{
    return LinhaTeste(QStringLiteral("respfaselic"),
                      {{"numlic", numlic}, {"codif", codif}, {"nome_fase", QString::fromUtf8(fase)}})
        .sql();
}

const char* const kLicitantes = R"(
    insert into desfor (codif, nome, nomefor, nomfor_fant, codtip, insmf, inest, uf)
        values (30, 'ALFA', 'ALFA COMERCIO LTDA', 'ALFA PAPELARIA', '01', '11.111.111/0001-11', '10.111.222-3', 'GO');
    insert into desfor (codif, nome, nomefor, codtip, insmf, uf)
        values (31, 'BRUNO', 'BRUNO DA SILVA', '02', '111.222.333-96', 'GO');
    insert into desfor (codif, nome, nomefor, codtip, estrangeiro, estrangeiro_doc)
        values (32, 'ANDES', 'ANDES TRADING S.A.', '03', 'S', 'AR-30-71234567-9');
    insert into desfor (codif, nome, nomefor, codtip, estrangeiro, estrangeiro_doc, insmf)
        values (33, 'DELTA', 'DELTA SERVICES INC', '01', 'S', 'US-99', '22.333.444/0001-55');
    insert into desfor (codif, nome, nomefor, codtip, insmf) values (40, 'CARLOS', 'CARLOS ALFA', '02', '222.333.444-05');
    insert into desfor (codif, nome, nomefor, codtip, insmf)
        values (41, 'HOLDING', 'ALFA HOLDING LTDA', '01', '33.444.555/0001-66');
    insert into desfor (codif, nome, nomefor, codtip, estrangeiro_doc) values (42, 'JUAN', 'JUAN PEREZ', '03', 'DNI 12345678');
    insert into desfor_socios (codif, codif_socio, cargosocio) values (30, 40, 1);
    insert into desfor_socios (codif, codif_socio, cargosocio) values (30, 41, 2);
    insert into desfor_socios (codif, codif_socio, cargosocio) values (32, 42, 1);
)";

// Deletes every partner row and the desfor codes 30 to 49. Codes 20 to 22 and 90 from the base
// script remain.
const char* const kLimpaLicitantes = R"(
    delete from desfor_socios; delete from desfor where codif between 30 and 49;
)";

// The company documents of ALFA and DELTA are type 2 followed by their fourteen digits without
// punctuation. BRUNO and ANDES are padded to fourteen digits by n.
const QString kAlfa = QStringLiteral("2") + QStringLiteral("11111111000111");
// n("11122233396", 14) gives "00011122233396", so kBruno is "100011122233396". kAndes pads the
// digits of ANDES's foreign document, 30712345679, the same way after type 3.
const QString kBruno = QStringLiteral("1") + n(QStringLiteral("11122233396"), 14);
const QString kAndes = QStringLiteral("3") + n(QStringLiteral("30712345679"), 14);
const QString kDelta = QStringLiteral("2") + QStringLiteral("22333444000155");

// Writes only numlic, sessao and codif to prolics.
QString participante(int numlic, int sessao, int codif)
{
    return LinhaTeste(QStringLiteral("prolics"), {{"numlic", numlic}, {"sessao", sessao}, {"codif", codif}}).sql();
}

// Writes two rows: the certificate in desforcrc and its link to the meeting in desforcrc_lic, both
// carrying codcrc and codif. The description and number are read as UTF-8.
QString certidao(int codcrc, int codif, const char* descricao, const char* numero, const QDate& emissao,
                 const QDate& validade, int numlic, int sessao)
{
    return LinhaTeste(QStringLiteral("desforcrc"), {{"codcrc", codcrc},
                                                    {"codif", codif},
                                                    {"desccertidao", QString::fromUtf8(descricao)},
                                                    {"docnumcrc", QString::fromUtf8(numero)},
                                                    {"dataemicrc", emissao},
                                                    {"datafim", validade}})
               .sql() +
           LinhaTeste(QStringLiteral("desforcrc_lic"),
                      {{"numlic", numlic}, {"sessao", sessao}, {"codif", codif}, {"codcrc", codcrc}})
               .sql();
}

// The proposal row holds only the quantity. The final row holds the price, discount and the
// vencedora flag in subem, with the meeting stored as ult_sessao. preco and desconto are
// QVariants, so either can be passed empty to write null.
QString proposta(int numlic, int sessao, int codif, int itemp, double quantidade, QVariant preco, QVariant desconto,
                 int vencedora)
{
    return LinhaTeste(
               QStringLiteral("cadpro_proposta"),
               {{"numlic", numlic}, {"sessao", sessao}, {"codif", codif}, {"itemp", itemp}, {"quan1", quantidade}})
               .sql() +
           LinhaTeste(QStringLiteral("cadpro_final"), {{"numlic", numlic},
                                                       {"ult_sessao", sessao},
                                                       {"codif", codif},
                                                       {"itemp", itemp},
                                                       {"vaunf", preco},
                                                       {"percf", desconto},
                                                       {"subem", vencedora}})
               .sql();
}

// The lot code is read as Latin-1 and the description as UTF-8.
QString lote(int numlic, const char* lote, const char* descricao)
{
    return LinhaTeste(
               QStringLiteral("cadlotelic"),
               {{"numlic", numlic}, {"lotelic", QString::fromLatin1(lote)}, {"descr", QString::fromUtf8(descricao)}})
        .sql();
}
