// The demo's liquidations: every commitment is liquidated in its month, within what its annulments
// leave of it, with a document of one of the kinds the court tells apart (notes, electronic
// invoices, receipts, tickets, coupons, "others" with their notes, payroll), some of them annulled;
// and the city hall pays commitments carried over from the year before, one of them liquidated
// then and annulled now, and cancels part of that one in March.
#include "demo.h"

using namespace DemoEntidades;

namespace {

// How a liquidation is documented, in turn.
enum class Forma { Nota, NotaEletronica, Recibo, Bilhete, Cupom, Outros, Folha, SemDocumento };

const Forma rodizio[] = {Forma::Nota,    Forma::NotaEletronica, Forma::Recibo,
                         Forma::Bilhete, Forma::Cupom,          Forma::Outros};

const char* descricaoDoc(Forma f)
{
    switch (f) {
    case Forma::Nota:
    case Forma::SemDocumento: return "NOTA FISCAL";
    case Forma::NotaEletronica: return "NOTA FISCAL ELETRÔNICA";
    case Forma::Recibo: return "RECIBO";
    case Forma::Bilhete: return "BILHETE DE PASSAGEM";
    case Forma::Cupom: return "CUPOM FISCAL";
    case Forma::Outros: return "OUTROS DOCUMENTOS";
    case Forma::Folha: return "FOLHA DE PAGAMENTO";
    }
    return "";
}

QString valor(qint64 centavos)
{
    return Decimal{centavos, 2}.texto().replace(u',', u'.');
}

class Liquidacoes {
public:
    explicit Liquidacoes(Demo& d)
        : m_d(d)
        , m_liquidacoes(d, QStringLiteral("dessub"), {"pkemp", "numsub", "numsuba", "datae", "vadem", "produ", "doc"})
        , m_notas(d, QStringLiteral("nota"),
                  {"codigo", "pkemp", "numsub", "tipo_pb", "nota", "serie", "dtlan", "nfe_chave_acesso", "vlr_bruto",
                   "valor"})
        , m_documentos(d, QStringLiteral("dessub_docfiscal"),
                       {"codigo", "pkemp", "numsub", "tipodoc", "numdoc", "serie", "datadoc", "valordoc"})
    {
    }

    // A liquidation (or, with a negative value and `numsuba`, an annulment) and its documents.
    void liquidar(int pkemp, int numsub, const QVariant& numsuba, const QDate& data, qint64 centavos, Forma forma,
                  const QString& produ)
    {
        m_liquidacoes.inserir(
            QVariantList{pkemp, numsub, numsuba, data, valor(centavos), produ, QString::fromUtf8(descricaoDoc(forma))});
        const int sinal = centavos < 0 ? -1 : 1;
        switch (forma) {
        case Forma::Nota:
        case Forma::Outros: nota(pkemp, numsub, QStringLiteral("1 - NOTA FISCAL"), data, centavos, sinal, false); break;
        case Forma::NotaEletronica:
            nota(pkemp, numsub, QStringLiteral("3 - NOTA FISCAL ELETRÔNICA"), data, centavos, sinal, true);
            break;
        case Forma::Recibo: documento(pkemp, numsub, QStringLiteral("5 - RECIBO"), data, centavos); break;
        case Forma::Bilhete: documento(pkemp, numsub, QStringLiteral("6 - BILHETE DE PASSAGEM"), data, centavos); break;
        case Forma::Cupom: documento(pkemp, numsub, QStringLiteral("2 - CUPOM FISCAL"), data, centavos); break;
        case Forma::Folha:
        case Forma::SemDocumento: break;
        }
    }

    void gravar()
    {
        m_liquidacoes.gravar();
        m_notas.gravar();
        m_documentos.gravar();
    }

private:
    // A note whose total is a little more than what this liquidation takes of it. An electronic
    // invoice carries its access key: state, year and month, issuer, model, series, number, code.
    void nota(int pkemp, int numsub, const QString& tipo, const QDate& data, qint64 centavos, int sinal,
              bool eletronica)
    {
        const int codigo = m_d.proximoId(QStringLiteral("nota"));
        const QString chave =
            QStringLiteral("52%1%2").arg(data.year() % 100, 2, 10, QChar(u'0')).arg(data.month(), 2, 10, QChar(u'0')) +
            QStringLiteral("1234567800019555001") + QStringLiteral("%1").arg(codigo, 9, 10, QChar(u'0')) +
            QStringLiteral("1%1").arg(codigo * 7919 % 100'000'000, 8, 10, QChar(u'0')) + QStringLiteral("0");
        m_notas.inserir(
            QVariantList{codigo, pkemp, numsub, tipo, QStringLiteral("NF%1").arg(codigo, 6, 10, QChar(u'0')),
                         codigo % 3 == 0 ? QVariant() : QVariant("1"), data.addDays(-1),
                         eletronica ? QVariant(chave) : QVariant(), valor(centavos + sinal * 10'000), valor(centavos)});
    }

    void documento(int pkemp, int numsub, const QString& tipo, const QDate& data, qint64 centavos)
    {
        const int codigo = m_d.proximoId(QStringLiteral("dessub_docfiscal"));
        m_documentos.inserir(QVariantList{codigo, pkemp, numsub, tipo, QString::number(1000 + codigo),
                                          codigo % 2 == 0 ? QVariant() : QVariant("U"), data, valor(centavos)});
    }

    Demo& m_d;
    Insercao m_liquidacoes;
    Insercao m_notas;
    Insercao m_documentos;
};

// A commitment carried over from the year before, kept with the classification it had then.
struct Resto {
    int codloAnt; // 0: a unit the court does not know
    const char* cfproAnt;
    const char* catecAnt;
    int credor;
    int mes;
    int dia;
    qint64 centavos; // what it carries
    qint64 original; // what it was worth when made
    const char* produ;
};

const Resto restos[] = {
    {2, "04.122.0002.2004", "3.3.90.39.01", DemoCredores::Papelaria, 2, 10, 2'000'000, 2'500'000,
     "MANUTENÇÃO DA FROTA"},
    {0, "15.452.0004.2007", "3.3.90.39.05", DemoCredores::Distribuidora, 12, 1, 900'000, 900'000, "LIMPEZA URBANA"},
    {1, "04.122.0001.2001", "3.1.90.11.01", DemoCredores::Folha, 12, 20, 3'000'000, 3'000'000, "FOLHA DE DEZEMBRO"},
};

} // namespace

void demoLiquidacoes(Demo& d)
{
    // The ones who attest that the expense is due.
    d.executar(
        QStringLiteral("update responsaveis set resp_liq = 'S' where (empresa = ? and tipo_resp starting with '3') "
                       "or (empresa <> ? and tipo_resp starting with '1')"),
        {Prefeitura, Prefeitura});
    d.executar(
        QStringLiteral("update despes set catec = categoria || '.' || grupo || '.' || modalidade || '.' || elemento "
                       "|| '.' || desdobro where catec is null and categoria is not null"));

    Liquidacoes liquidacoes(d);
    ConjuntoDados empenhos;
    empenhos.abrir(d.db, QStringLiteral(R"(
        select p.pkemp, p.datae, p.vadem, p.catec, p.produ, p.tpem, d.empresa
          from despes p join desdis d on d.ficha = p.ficha
         where p.vadem > 0
         order by p.pkemp)"));
    // What a commitment leaves to liquidate is its value net of its annulments.
    ConjuntoDados anulacoes;
    anulacoes.abrir(d.db, QStringLiteral("select pkempa, sum(vadem) from despes where vadem < 0 group by pkempa"));
    QHash<qint64, qint64> anulado;
    for (const Linha a : anulacoes)
        anulado.insert(a[0].inteiro(), a[1].decimal().comCasas(2).mantissa);
    int vez = 0;
    for (const Linha e : empenhos) {
        const int pkemp = int(e["pkemp"].inteiro());
        const QDate empenho = e["datae"].data();
        const QDate data =
            std::min(empenho.addDays(d.rng.entre(0, 5)), QDate(empenho.year(), empenho.month(), empenho.daysInMonth()));
        const qint64 centavos = e["vadem"].decimal().comCasas(2).mantissa + anulado.value(pkemp);
        const qint64 liquidado = centavos * d.rng.entre(60, 100) / 100;
        Forma forma = rodizio[vez % std::size(rodizio)];
        if (e["catec"].texto().startsWith(u"3.1"))
            forma = Forma::Folha;
        // The health fund's consultancy of March is liquidated without its note.
        if (e["empresa"].inteiro() == Saude && e["produ"].texto() == u"SERVIÇO DE CONSULTORIA")
            forma = Forma::SemDocumento;
        liquidacoes.liquidar(pkemp, 1, QVariant(), data, liquidado, forma,
                             QStringLiteral("LIQUIDAÇÃO: ") + e["produ"].texto());
        // Some are annulled in part, but for the commitments of kind "AD", whose annulments of
        // payment the court reaches through another commitment.
        if (vez % 5 == 0 && data.day() < data.daysInMonth() && e["tpem"].texto() != u"AD") {
            const QDate anulacao = std::min(data.addDays(3), QDate(data.year(), data.month(), data.daysInMonth()));
            liquidacoes.liquidar(pkemp, 2, 1, anulacao, -std::max<qint64>(liquidado / 10, 1), forma,
                                 QStringLiteral("ANULAÇÃO DE PARTE DA LIQUIDAÇÃO 1"));
        }
        ++vez;
    }

    // The carried-over commitments live on the city hall's "restos a pagar" line.
    ConjuntoDados maior;
    maior.abrir(d.db, QStringLiteral("select max(ficha) from desdis"));
    const int ficha = int(maior[0][0].inteiro()) + 1;
    d.inserir(QStringLiteral("desdis"), {"ficha", "empresa", "extra", "balco"},
              {{ficha, Prefeitura, "S", "321110100"}});
    QList<QVariantList> linhas;
    QList<int> chaves;
    for (const Resto& r : restos) {
        const int pkemp = d.proximoId(QStringLiteral("despes"));
        chaves << pkemp;
        const QString catec = QString::fromLatin1(r.catecAnt);
        linhas.append(QVariantList{pkemp, QVariant(), ficha, d.proximoId(QStringLiteral("nempg-%1").arg(Prefeitura)),
                                   QDate(d.exercicio - 1, r.mes, r.dia), valor(r.centavos), valor(r.original),
                                   r.codloAnt ? QVariant(r.codloAnt) : QVariant(), r.credor, "OR",
                                   QString::fromUtf8(r.produ), r.cfproAnt, catec, DemoFontes::Livres.fongrupo,
                                   DemoFontes::Livres.foncodigo, DemoFontes::Livres.vingrupo});
    }
    // The fleet's is cut back in March, twice on the 20th and once on the 27th: rows of negative
    // value pointing at it, on its line.
    const QVariantList frota = linhas[0];
    for (const auto& [dia, centavos] : {std::pair{20, 100'000}, {20, 50'000}, {27, 200'000}}) {
        QVariantList c = frota;
        c[0] = d.proximoId(QStringLiteral("despes"));
        c[1] = frota[0];
        c[4] = d.data(3, dia);
        c[5] = valor(-centavos);
        c[6] = QVariant();
        c[10] = QString(QStringLiteral("CANCELAMENTO PARCIAL: ") + frota[10].toString());
        linhas.append(c);
    }
    // The council keeps one too, whose value when made nobody recorded.
    d.inserir(QStringLiteral("desdis"), {"ficha", "empresa", "extra", "balco"},
              {{ficha + 1, Camara, "S", "321110100"}});
    linhas.append(QVariantList{d.proximoId(QStringLiteral("despes")), QVariant(), ficha + 1,
                               d.proximoId(QStringLiteral("nempg-%1").arg(Camara)), QDate(d.exercicio - 1, 11, 14),
                               valor(180'000), QVariant(), 6, DemoCredores::Papelaria, "OR",
                               QStringLiteral("MATERIAL DE EXPEDIENTE"), "01.031.0006.2010", "3.3.90.30.01",
                               DemoFontes::Livres.fongrupo, DemoFontes::Livres.foncodigo, DemoFontes::Livres.vingrupo});
    d.inserir(QStringLiteral("despes"),
              {"pkemp", "pkempa", "ficha", "nempg", "datae", "vadem", "vaoriginal", "codlo_ant", "codif", "tpem",
               "produ", "cfpro_ant", "catec_ant", "frg", "frc", "vingrupo"},
              linhas);
    // The fleet's: liquidated in March of last year, annulled in part this March, and liquidated
    // again this March.
    liquidacoes.liquidar(chaves[0], 1, QVariant(), QDate(d.exercicio - 1, 3, 15), 800'000, Forma::Nota,
                         QStringLiteral("LIQUIDAÇÃO: MANUTENÇÃO DA FROTA"));
    liquidacoes.liquidar(chaves[0], 2, QVariant(), d.data(3, 8), 600'000, Forma::Recibo,
                         QStringLiteral("LIQUIDAÇÃO: MANUTENÇÃO DA FROTA"));
    liquidacoes.liquidar(chaves[0], 3, 1, d.data(3, 20), -100'000, Forma::Nota,
                         QStringLiteral("ANULAÇÃO DE PARTE DA LIQUIDAÇÃO 1"));
    // The street cleaning's, whose unit of then the court does not know.
    liquidacoes.liquidar(chaves[1], 1, QVariant(), d.data(3, 12), 900'000, Forma::NotaEletronica,
                         QStringLiteral("LIQUIDAÇÃO: LIMPEZA URBANA"));
    liquidacoes.liquidar(chaves[1], 2, 1, d.data(3, 25), -50'000, Forma::NotaEletronica,
                         QStringLiteral("ANULAÇÃO DE PARTE DA LIQUIDAÇÃO 1"));
    // Last December's payroll.
    liquidacoes.liquidar(chaves[2], 1, QVariant(), d.data(3, 3), 3'000'000, Forma::Folha,
                         QStringLiteral("LIQUIDAÇÃO: FOLHA DE DEZEMBRO"));
    liquidacoes.gravar();
}
