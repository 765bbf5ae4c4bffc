// What the annex reports read beyond the court's files: the signatories of the city hall's
// annexes, with the signature block switched on, and the client's logo; the names of the budget's
// levels and of the revenue code's titles (the plan's programmes and actions are the plan's); the
// functional classification of the budget lines, the source of the revenue lines; the marks of a
// reinforcement, of a "DA" annulment and of the payroll on some of its commitments; the kind of
// the carried-over commitments' line and a cancellation of one of them; the cash titles, the
// FUNDEB deductions' revenue forecast and the expense schedule by month. The budget changes and
// the kinds of credit the annexes read are the budget part's.
// Nothing here is a document of the court's monthly files: their run is the same with or without
// this part.
#include "demo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

namespace {

// The town's emblem, drawn here so the demo needs no image file: a shield with a river.
QByteArray emblema()
{
    QImage img(120, 140, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath escudo;
        escudo.moveTo(10, 10);
        escudo.lineTo(110, 10);
        escudo.lineTo(110, 80);
        escudo.quadTo(110, 120, 60, 135);
        escudo.quadTo(10, 120, 10, 80);
        escudo.closeSubpath();
        p.setPen(QPen(QColor(20, 50, 110), 4));
        p.setBrush(QColor(250, 215, 60));
        p.drawPath(escudo);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 120, 60));
        p.drawRect(14, 14, 92, 40);
        p.setBrush(QColor(40, 110, 200));
        QPainterPath rio;
        rio.moveTo(14, 86);
        rio.cubicTo(40, 70, 70, 104, 106, 84);
        rio.lineTo(106, 98);
        rio.cubicTo(70, 118, 40, 84, 16, 100);
        rio.closeSubpath();
        p.drawPath(rio);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return png;
}

QString centavos(qint64 c)
{
    return Decimal{c, 2}.texto().replace(u',', u'.');
}

const std::pair<const char*, const char*> poderes[] = {{"01", "PODER LEGISLATIVO"}, {"02", "PODER EXECUTIVO"}};

const struct {
    const char* poder;
    const char* orgao;
    const char* nome;
} orgaos[] = {
    {"01", "01", "CÂMARA MUNICIPAL"},
    {"02", "01", "GABINETE DO PREFEITO"},
    {"02", "02", "SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO"},
    {"02", "03", "SECRETARIA MUNICIPAL DE EDUCAÇÃO"},
    {"02", "04", "SECRETARIA MUNICIPAL DE OBRAS E URBANISMO"},
    {"02", "05", "SECRETARIA MUNICIPAL DE FINANÇAS"},
    {"02", "06", "FUNDO MUNICIPAL DE SAÚDE"},
    {"02", "07", "FUNDO MUNICIPAL DO FUNDEB"},
};

const std::pair<const char*, const char*> funcoes[] = {
    {"01", "LEGISLATIVA"}, {"04", "ADMINISTRAÇÃO"}, {"10", "SAÚDE"},
    {"12", "EDUCAÇÃO"},    {"15", "URBANISMO"},     {"28", "ENCARGOS ESPECIAIS"},
};

const std::pair<const char*, const char*> subfuncoes[] = {
    {"031", "AÇÃO LEGISLATIVA"},
    {"122", "ADMINISTRAÇÃO GERAL"},
    {"123", "ADMINISTRAÇÃO FINANCEIRA"},
    {"301", "ATENÇÃO BÁSICA"},
    {"302", "ASSISTÊNCIA HOSPITALAR E AMBULATORIAL"},
    {"361", "ENSINO FUNDAMENTAL"},
    {"451", "INFRAESTRUTURA URBANA"},
    {"452", "SERVIÇOS URBANOS"},
    {"843", "SERVIÇO DA DÍVIDA INTERNA"},
};

const std::pair<const char*, const char*> programas[] = {
    {"0001", "GESTÃO ADMINISTRATIVA"}, {"0002", "MODERNIZAÇÃO DA ADMINISTRAÇÃO"},
    {"0003", "EDUCAÇÃO DE QUALIDADE"}, {"0004", "CIDADE LIMPA E PAVIMENTADA"},
    {"0005", "EQUILÍBRIO FISCAL"},     {"0006", "PROCESSO LEGISLATIVO"},
    {"0007", "SAÚDE PARA TODOS"},      {"0008", "VALORIZAÇÃO DO MAGISTÉRIO"},
};

const std::pair<const char*, const char*> acoes[] = {
    {"0001", "AMORTIZAÇÃO E ENCARGOS DA DÍVIDA"},
    {"1001", "CONSTRUÇÃO DE ESCOLAS"},
    {"1002", "PAVIMENTAÇÃO DE VIAS URBANAS"},
    {"2001", "MANUTENÇÃO DO GABINETE"},
    {"2002", "MANUTENÇÃO DAS ATIVIDADES DO GABINETE"},
    {"2003", "MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO"},
    {"2004", "MANUTENÇÃO DOS SERVIÇOS ADMINISTRATIVOS"},
    {"2005", "MANUTENÇÃO DO ENSINO FUNDAMENTAL"},
    {"2006", "MERENDA ESCOLAR"},
    {"2007", "LIMPEZA URBANA"},
    {"2008", "MANUTENÇÃO DA SECRETARIA DE FINANÇAS"},
    {"2009", "MANUTENÇÃO DA CÂMARA MUNICIPAL"},
    {"2010", "MANUTENÇÃO DAS ATIVIDADES LEGISLATIVAS"},
    {"2011", "PESSOAL DA SAÚDE"},
    {"2012", "MEDICAMENTOS E INSUMOS"},
    {"2013", "ATENDIMENTO AMBULATORIAL"},
    {"2014", "REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO"},
    {"2015", "MANUTENÇÃO DO FUNDEB"},
};

// The economic classification's names, by category, group, modality and element.
const std::pair<const char*, const char*> classificacoes[] = {
    {"3", "DESPESAS CORRENTES"},
    {"3.1", "PESSOAL E ENCARGOS SOCIAIS"},
    {"3.2", "JUROS E ENCARGOS DA DÍVIDA"},
    {"3.3", "OUTRAS DESPESAS CORRENTES"},
    {"3.1.90.11", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
    {"3.2.90.21", "JUROS SOBRE A DÍVIDA POR CONTRATO"},
    {"3.3.90.30", "MATERIAL DE CONSUMO"},
    {"3.3.90.39", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
    {"4", "DESPESAS DE CAPITAL"},
    {"4.4", "INVESTIMENTOS"},
    {"4.4.90.51", "OBRAS E INSTALAÇÕES"},
};

// The titles of the revenue code's levels, as RECEITA_NIVEL builds their codes from the city
// hall's codes ("1112.02.00.01": "1000.00.00.00", "1100.00.00.00", ... "1112.02.00.00").
const std::pair<const char*, const char*> titulosReceita[] = {
    {"1000.00.00.00", "RECEITAS CORRENTES"},
    {"1100.00.00.00", "RECEITA TRIBUTÁRIA"},
    {"1110.00.00.00", "IMPOSTOS"},
    {"1112.00.00.00", "IMPOSTOS SOBRE O PATRIMÔNIO E A RENDA"},
    {"1112.02.00.00", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA"},
    {"1113.00.00.00", "IMPOSTOS SOBRE A PRODUÇÃO E A CIRCULAÇÃO"},
    {"1113.05.00.00", "IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA"},
    {"1300.00.00.00", "RECEITA PATRIMONIAL"},
    {"1320.00.00.00", "RECEITAS DE VALORES MOBILIÁRIOS"},
    {"1325.00.00.00", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"},
    {"1325.01.00.00", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS"},
    {"1700.00.00.00", "TRANSFERÊNCIAS CORRENTES"},
    {"1720.00.00.00", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
    {"1721.00.00.00", "TRANSFERÊNCIAS DA UNIÃO"},
    {"1721.01.00.00", "PARTICIPAÇÃO NA RECEITA DA UNIÃO"},
    {"1722.00.00.00", "TRANSFERÊNCIAS DO ESTADO"},
    {"1722.01.00.00", "PARTICIPAÇÃO NA RECEITA DO ESTADO"},
    {"9000.00.00.00", "DEDUÇÕES DA RECEITA"},
    {"9100.00.00.00", "DEDUÇÕES DA RECEITA CORRENTE"},
    {"9110.00.00.00", "DEDUÇÕES DA RECEITA TRIBUTÁRIA"},
    {"9112.00.00.00", "DEDUÇÕES DOS IMPOSTOS SOBRE O PATRIMÔNIO"},
    {"9112.02.00.00", "DEDUÇÕES DO IPTU"},
    {"90.0000.00.00", "DEDUÇÕES DA RECEITA PARA O FUNDEB"},
    {"95.0000.00.00", "DEDUÇÕES DA RECEITA PARA O FUNDEB"},
    {"95.1000.00.00", "DEDUÇÕES DAS TRANSFERÊNCIAS CORRENTES"},
    {"95.1700.00.00", "DEDUÇÕES DAS TRANSFERÊNCIAS CORRENTES"},
    {"95.1720.00.00", "DEDUÇÕES DAS TRANSFERÊNCIAS INTERGOVERNAMENTAIS"},
    {"95.1721.00.00", "DEDUÇÕES DAS TRANSFERÊNCIAS DA UNIÃO"},
    {"95.1721.01.00", "DEDUÇÃO DO FPM"},
    {"95.1722.00.00", "DEDUÇÕES DAS TRANSFERÊNCIAS DO ESTADO"},
    {"95.1722.01.00", "DEDUÇÃO DA PARTICIPAÇÃO NA RECEITA DO ESTADO"},
    {"9500.00.00.00", "DEDUÇÕES DA RECEITA PARA O FUNDEB"},
};

// The suite's chart: the cash titles and the one above them. The transit title has no
// sub-account, so no balance.
const std::pair<const char*, const char*> titulosContabeis[] = {
    {"31100000", "DISPONÍVEL"},
    {"31110100", "CAIXA"},
    {"31120100", "BANCOS CONTA MOVIMENTO"},
    {"31130100", "VALORES EM TRÂNSITO"},
    {"31140100", "APLICAÇÕES FINANCEIRAS"},
};

template <size_t N> QList<QVariantList> pares(const std::pair<const char*, const char*> (&tabela)[N])
{
    QList<QVariantList> linhas;
    for (const auto& [codigo, nome] : tabela)
        linhas.append(QVariantList{QString::fromLatin1(codigo), QString::fromUtf8(nome)});
    return linhas;
}

int maximo(Demo& d, const QString& sql, const QVariantList& parametros = {})
{
    ConjuntoDados c;
    c.abrir(d.db, sql, parametros);
    return c.vazio() ? 0 : int(c[0][0].inteiro());
}

// The rows whose code (their first column) the table does not hold yet.
QList<QVariantList> ausentes(Demo& d, const QString& codigos, const QList<QVariantList>& linhas)
{
    ConjuntoDados c;
    c.abrir(d.db, codigos);
    QSet<QString> presentes;
    for (const Linha l : c)
        presentes.insert(l[0].texto());
    QList<QVariantList> faltam;
    for (const QVariantList& l : linhas)
        if (!presentes.contains(l[0].toString()))
            faltam.append(l);
    return faltam;
}

// The names of the budget's levels and of the revenue code's titles.
void nomes(Demo& d)
{
    d.inserir(QStringLiteral("tabpoder"), {"poder", "nome"}, pares(poderes));
    QList<QVariantList> linhas;
    for (const auto& o : orgaos)
        linhas.append(QVariantList{o.poder, o.orgao, QString::fromUtf8(o.nome)});
    d.inserir(QStringLiteral("taborgao"), {"poder", "orgao", "nome"}, linhas);
    d.inserir(QStringLiteral("tabfuncao"), {"funcao", "nome"}, pares(funcoes));
    d.inserir(QStringLiteral("tabsubfuncao"), {"subfuncao", "nome"}, pares(subfuncoes));
    // The plan names its programmes and actions first; only those it leaves out are named here.
    d.inserir(QStringLiteral("tabprograma"), {"programa", "nome"},
              ausentes(d, QStringLiteral("select programa from tabprograma"), pares(programas)));
    d.inserir(QStringLiteral("tabprojativ"), {"projativ", "nome"},
              ausentes(d, QStringLiteral("select projativ from tabprojativ"), pares(acoes)));
    d.inserir(QStringLiteral("tabcatec"), {"catec", "nome"}, pares(classificacoes));
    d.inserir(QStringLiteral("rectab"), {"codre", "nomre"}, pares(titulosReceita));
}

// The budget lines' functional classification and the revenue lines' source. The kind of credit,
// the special and extraordinary credits and the budget changes are the budget's own part.
void orcamento(Demo& d)
{
    d.executar(QStringLiteral("update desdis set cfpro = funcao || '.' || subfuncao || '.' || programa || '.' || "
                              "projativ where extra = 'N'"));
    d.executar(QStringLiteral(
                   "update recdis r set fongrupo = '1', foncodigo = case r.empresa when cast(? as integer) then '02' "
                   "when cast(? as integer) then '18' else '00' end, vincodigo = case r.empresa when cast(? as "
                   "integer) then '500' when cast(? as integer) "
                   "then '510' else '000' end where r.extra = 'N'"),
               {DemoEntidades::Saude, DemoEntidades::Fundeb, DemoEntidades::Saude, DemoEntidades::Fundeb});
    // The education line of the city hall's revenue is the education source's.
    d.executar(QStringLiteral("update recdis set foncodigo = '01' where empresa = ? and codre = '1325.01.00.02'"),
               {DemoEntidades::Prefeitura});
}

// Marks on the city hall's commitments of March that only the annexes read: the payroll that
// the personnel commitments pay (all but one line's, which falls back to the commitment's month),
// one commitment become the reinforcement of another of the same line, and an annulment of an
// advance recorded as kind "DA".
void empenhos(Demo& d)
{
    const QDate inicio = d.data(3, 1);
    const QDate fim = d.data(3, 31);
    d.executar(QStringLiteral("update despes p set folha_ctrl_id = 300 + p.ficha, reffolha = '03/' || ? "
                              "where p.datae between ? and ? and p.catec starting with '3.1' and p.ficha in "
                              "(select d.ficha from desdis d where d.empresa = ? and d.grupo = 1 and d.codlo <> 5)"),
               {QString::number(d.exercicio), inicio, fim, DemoEntidades::Prefeitura});

    // The second purchase of office material of March reinforces the first, on the same line.
    ConjuntoDados material;
    material.abrir(d.db,
                   QStringLiteral("select p.pkemp from despes p join desdis d on d.ficha = p.ficha "
                                  "where d.empresa = ? and p.datae between ? and ? and p.vadem > 0 "
                                  "and p.produ = 'MATERIAL DE EXPEDIENTE' order by p.datae, p.pkemp"),
                   {DemoEntidades::Prefeitura, inicio, fim});
    if (material.quantidade() >= 2)
        d.executar(QStringLiteral("update despes set pkempa = ?, reforco = 'S' where pkemp = ?"),
                   {material[0]["pkemp"].inteiro(), material[1]["pkemp"].inteiro()});

    // The cleaning material bought in advance is given back in part: its annulment of March is
    // of kind "DA".
    d.executar(QStringLiteral("update despes a set tpem = 'DA' where a.vadem < 0 and a.datae between ? and ? and "
                              "exists (select 1 from despes p where p.pkemp = a.pkempa and p.tpem = 'AD')"),
               {inicio, fim});
}

// What the payables annexes read: the carried-over commitments' line is of processed amounts and
// each commitment counts its liquidations. (No cancellation of a carried-over commitment is added
// here: the court's carried-over file would report it.)
void apagar(Demo& d)
{
    d.executar(QStringLiteral("update desdis set rproc = 'S' where balco starting with '3211'"));
    // One grouped pass: the demo fills the tables with their indexes off, where a count per
    // commitment would read every liquidation for each one.
    d.executar(QStringLiteral("update despes set subem = 0"));
    d.executar(QStringLiteral("merge into despes p using (select pkemp, count(*) as n from dessub group by pkemp) s "
                              "on p.pkemp = s.pkemp when matched then update set subem = s.n"));
}

// What the trial balance and the schedule read: the cash titles of the suite's chart and the
// title each bank sub-account is kept under; the monthly forecast of every revenue line (its
// FUNDEB deductions under their "917" codes) and the expense schedule, a twelfth of the year in
// each month; and a revenue line of the health fund whose title the revenue table lacks, so that
// its trial balance shows the message (no line of the court's files reads it: the revenue table
// does not know its code).
void balancete(Demo& d)
{
    d.inserir(QStringLiteral("conpla"), {"balco", "titco"}, pares(titulosContabeis));
    d.executar(QStringLiteral(R"(
        update descon_detalhe set balco_varn = case
            when balco_tce starting with '1111101' then '3111010001'
            when balco_tce starting with '1111150' then '3114010001'
            when balco_tce starting with '114' then '3114010002'
            else '3112010001' end)"));

    // The plan forecasts every revenue line month by month; the FUNDEB deductions' lines, which it
    // leaves without a forecast, carry theirs under their "917" codes.
    auto porMes = [](qint64 anual) {
        QVariantList v;
        for (int m = 0; m < 12; ++m)
            v << centavos(m < 11 ? anual / 12 : anual - anual / 12 * 11);
        return v;
    };
    ConjuntoDados deducoes;
    deducoes.abrir(d.db, QStringLiteral(R"(
        select r.ficha, x.cod_tce, cast(-x.valor * 100 as bigint) as centavos
          from recdis r
          join recorc_deducoes x on x.codre_ref = r.codre
           and x.ficha in (select o.ficha from recdis o where o.empresa = r.empresa)
         where r.extra = 'N' and x.cod_tce is not null
           and not exists (select 1 from prerec f where f.ficha = r.ficha)
         order by r.ficha)"));
    QList<QVariantList> linhas;
    for (const Linha l : deducoes)
        linhas.append(QVariantList{l["ficha"].inteiro(), l["cod_tce"].texto()} + porMes(l["centavos"].inteiro()));
    d.inserir(QStringLiteral("prerec"),
              {"ficha", "codre", "pjaneiro", "pfevereiro", "pmarco", "pabril", "pmaio", "pjunho", "pjulho", "pagosto",
               "psetembro", "poutubro", "pnovembro", "pdezembro"},
              linhas);

    ConjuntoDados grupos;
    grupos.abrir(d.db, QStringLiteral(R"(
        select empresa, categoria, grupo, cast(sum(dotac) * 100 as bigint) as centavos
          from desdis
         where extra = 'N' and categoria is not null
         group by empresa, categoria, grupo
         order by empresa, categoria, grupo)"));
    const QStringList meses{"vjaneiro", "vfevereiro", "vmarco",    "vabril",   "vmaio",     "vjunho",
                            "vjulho",   "vagosto",    "vsetembro", "voutubro", "vnovembro", "vdezembro"};
    linhas.clear();
    int id = 0;
    for (const Linha l : grupos)
        linhas.append(QVariantList{++id, l["empresa"].inteiro(), l["categoria"].texto(), l["grupo"].inteiro()} +
                      porMes(l["centavos"].inteiro()));
    d.inserir(QStringLiteral("crodes"), QStringList{"id", "empresa", "categoria", "grupo"} + meses, linhas);

    const int ficha = maximo(d, QStringLiteral("select max(ficha) from recdis")) + 1;
    d.inserir(QStringLiteral("recdis"), {"ficha", "empresa", "codlorec", "extra", "balco", "codre", "totor"},
              {{ficha, DemoEntidades::Saude, 7, "N", "4112", "1600.01.00.01", "0"}});
    // The budget law holds every revenue line, this one too.
    d.inserir(QStringLiteral("recorc"), {"ficha", "codre", "totor"}, {{ficha, "1600.01.00.01", "0"}});
}

} // namespace

void demoAnexos(Demo& d)
{
    nomes(d);
    orcamento(d);
    empenhos(d);
    apagar(d);
    balancete(d);

    d.inserir(
        QStringLiteral("paramrelatorio"),
        {"id", "assinar577", "nome1", "cargo1", "cpf1", "nome2", "cargo2", "cpf2", "nome3", "cargo3", "cpf13", "nome4",
         "cargo4", "cpf4"},
        {{1, "S", QStringLiteral("JOAQUIM PEREIRA DA SILVA"), QStringLiteral("PREFEITO MUNICIPAL"), "123.456.789-09",
          QStringLiteral("MARIA APARECIDA DE SOUZA"), QStringLiteral("SECRETÁRIA DE FINANÇAS"), "987.654.321-00",
          QStringLiteral("ANTÔNIO CARLOS MENDES"), QStringLiteral("CONTADOR - CRC GO-012345/O"), "111.444.777-35",
          QStringLiteral("LUCIANA FERREIRA GOMES"), QStringLiteral("CONTROLADORA INTERNA"), "222.555.888-46"}});
    d.executar(QStringLiteral("update cadcli set logo = ?"), {emblema()});
}
