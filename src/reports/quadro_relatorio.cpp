#include "quadro_relatorio.h"

#include "erros.h"
#include "formato.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// One horizontal strip of a page: a table's title or column titles, a group's header or footer, a
// row, a summary, a closing text or the signature block.
struct Banda {
    enum class Tipo { TituloSecao, Colunas, CabecalhoGrupo, Detalhe, RodapeGrupo, Resumo, Texto, Assinaturas };
    Tipo tipo;
    int secao = -1; // the table it belongs to; -1 after the last one
    QStringList celulas;
    bool negrito = false;

    // Bands that span the page instead of following the table's columns.
    bool corrida() const { return tipo == Tipo::TituloSecao || tipo == Tipo::CabecalhoGrupo || tipo == Tipo::Texto; }
};

QString textoCelula(const CelulaRelatorio& c)
{
    return c.valor ? Formato::valor(*c.valor) : c.texto;
}

// The totals of the value columns of a table, added up exactly.
struct Totais {
    std::vector<std::optional<Decimal>> valores;

    explicit Totais(size_t colunas) : valores(colunas) {}
    void somar(const LinhaRelatorio& l)
    {
        for (size_t i = 0; i < valores.size() && i < l.celulas.size(); ++i)
            if (l.celulas[i].valor)
                valores[i] = valores[i] ? *valores[i] + *l.celulas[i].valor : *l.celulas[i].valor;
    }
    // A footer or summary line: its label in the first text column, the totals under their columns
    // (zero where nothing was summed, so a group without movement still reads 0,00).
    QStringList linha(const SecaoRelatorio& s, const QString& rotulo) const
    {
        QStringList c;
        bool rotuloPosto = false;
        for (size_t i = 0; i < s.colunas.size(); ++i) {
            if (s.colunas[i].valor) {
                c << Formato::valor(valores[i].value_or(Decimal{}));
            } else if (!rotuloPosto) {
                c << rotulo;
                rotuloPosto = true;
            } else {
                c << QString();
            }
        }
        return c;
    }
};

std::vector<Banda> gerarBandas(const ModeloRelatorio& modelo)
{
    std::vector<Banda> b;
    for (size_t si = 0; si < modelo.secoes.size(); ++si) {
        const SecaoRelatorio& s = modelo.secoes[si];
        const int secao = static_cast<int>(si);
        if (!s.titulo.isEmpty())
            b.push_back({Banda::Tipo::TituloSecao, secao, {s.titulo}, true});
        QStringList titulos;
        for (const ColunaRelatorio& c : s.colunas)
            titulos << c.titulo;
        b.push_back({Banda::Tipo::Colunas, secao, titulos, true});

        // The group levels open at the current row, with their texts.
        const qsizetype niveis = static_cast<qsizetype>(s.grupos.size());
        std::vector<Totais> totais(s.grupos.size(), Totais(s.colunas.size()));
        Totais geral(s.colunas.size());
        QStringList abertos;
        auto fechar = [&](qsizetype desde) {
            for (qsizetype n = abertos.size(); n-- > desde;) {
                const NivelGrupo& g = s.grupos[static_cast<size_t>(n)];
                Totais& t = totais[static_cast<size_t>(n)];
                if (g.rodape)
                    b.push_back({Banda::Tipo::RodapeGrupo, secao, t.linha(s, g.rotuloRodape + abertos[n]), true});
                t = Totais(s.colunas.size());
            }
            abertos = abertos.mid(0, desde);
        };
        for (const LinhaRelatorio& l : s.linhas) {
            qsizetype comum = 0;
            while (comum < abertos.size() && comum < niveis && l.grupos.value(comum) == abertos[comum])
                ++comum;
            if (comum < abertos.size())
                fechar(comum);
            for (qsizetype n = abertos.size(); n < niveis; ++n) {
                abertos << l.grupos.value(n);
                const NivelGrupo& g = s.grupos[static_cast<size_t>(n)];
                const QString texto = g.rotuloCabecalho + abertos.last();
                if (g.cabecalho && !texto.isEmpty())
                    b.push_back({Banda::Tipo::CabecalhoGrupo, secao, {texto}, true});
            }
            QStringList celulas;
            for (size_t i = 0; i < s.colunas.size(); ++i)
                celulas << (i < l.celulas.size() ? textoCelula(l.celulas[i]) : QString());
            b.push_back({Banda::Tipo::Detalhe, secao, celulas, l.destaque});
            for (Totais& t : totais)
                t.somar(l);
            geral.somar(l);
        }
        fechar(0);
        if (!s.rotuloResumo.isEmpty())
            b.push_back({Banda::Tipo::Resumo, secao, geral.linha(s, s.rotuloResumo), true});
    }
    for (const QString& t : modelo.textosFinais)
        b.push_back({Banda::Tipo::Texto, -1, {t}, false});
    if (!modelo.assinaturas.empty()) {
        QStringList nomes;
        for (const Assinatura& a : modelo.assinaturas)
            nomes << a.nome + u'\n' + a.cargo + u'\n' + QStringLiteral("CPF: ") + a.cpf;
        b.push_back({Banda::Tipo::Assinaturas, -1, nomes, false});
    }
    return b;
}

// Geometry of a page of the device, in its units.
struct Medidas {
    QFont fonte;
    QFont negrito;
    int linha;     // height of a text line
    int respiro;   // room between bands
    int largura;   // printable width
    int altura;    // printable height
    int cabecalho; // height of the page header
    int rodape;    // height of the page footer
    int larguraLogo;

    Medidas(QPagedPaintDevice& d, const ModeloRelatorio& m)
        : fonte(QStringLiteral("DejaVu Sans"), 7)
        , negrito(fonte)
        , largura(d.width())
        , altura(d.height())
    {
        negrito.setBold(true);
        const QFontMetrics fm(fonte, &d);
        linha = fm.height();
        respiro = linha / 4;
        const int linhasCabecalho = 2 + static_cast<int>(m.cabecalho.size());
        cabecalho = linha * linhasCabecalho + linha;
        larguraLogo = m.logo.isNull() ? 0 : linha * linhasCabecalho * m.logo.width() / std::max(1, m.logo.height());
        rodape = m.rodape.isEmpty() ? linha : linha * 2;
    }
    int alturaUtil() const { return altura - cabecalho - rodape; }
};

// Where each column of a table begins and how wide it is.
std::vector<std::pair<int, int>> colunasNaPagina(const SecaoRelatorio& s, int largura)
{
    double total = 0;
    for (const ColunaRelatorio& c : s.colunas)
        total += c.largura;
    std::vector<std::pair<int, int>> r;
    double x = 0;
    for (const ColunaRelatorio& c : s.colunas) {
        const double w = total > 0 ? largura * c.largura / total : 0;
        r.emplace_back(static_cast<int>(x), static_cast<int>(w));
        x += w;
    }
    return r;
}

Qt::Alignment alinhamento(Alinhamento a)
{
    switch (a) {
    case Alinhamento::Centro: return Qt::AlignHCenter;
    case Alinhamento::Direita: return Qt::AlignRight;
    case Alinhamento::Esquerda: break;
    }
    return Qt::AlignLeft;
}

struct Posicionada {
    int banda;
    int y;
    int altura;
};

// The bands of every page, placed: the same pass serves painting and the text of the pages.
struct Diagrama {
    std::vector<std::vector<Posicionada>> paginas;
};

int alturaBanda(const Banda& b, const ModeloRelatorio& m, const Medidas& med, QPagedPaintDevice& d)
{
    const QFontMetrics fm(b.negrito ? med.negrito : med.fonte, &d);
    const int margem = fm.averageCharWidth();
    switch (b.tipo) {
    case Banda::Tipo::Assinaturas: return med.linha * 6;
    case Banda::Tipo::TituloSecao:
    case Banda::Tipo::CabecalhoGrupo:
    case Banda::Tipo::Texto:
        return std::min(
                   fm.boundingRect(QRect(0, 0, med.largura, 1 << 20), Qt::TextWordWrap, b.celulas.value(0)).height(),
                   med.alturaUtil()) +
               med.respiro;
    default: break;
    }
    const SecaoRelatorio& s = m.secoes[static_cast<size_t>(b.secao)];
    const auto colunas = colunasNaPagina(s, med.largura);
    int altura = med.linha;
    for (size_t i = 0; i < colunas.size() && i < static_cast<size_t>(b.celulas.size()); ++i) {
        const bool quebra = s.colunas[i].quebra || b.tipo == Banda::Tipo::Colunas;
        if (!quebra)
            continue;
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, colunas[i].second - margem), 1 << 20), Qt::TextWordWrap,
                                        b.celulas[static_cast<qsizetype>(i)]);
        altura = std::max(altura, r.height());
    }
    return std::min(altura, med.alturaUtil()) + med.respiro;
}

Diagrama diagramar(const std::vector<Banda>& bandas, const ModeloRelatorio& m, const Medidas& med, QPagedPaintDevice& d)
{
    Diagrama dg;
    dg.paginas.emplace_back();
    int y = 0;
    int colunasDaSecao = -1; // the column titles band of the table being printed
    auto novaPagina = [&](int secaoSeguinte) {
        dg.paginas.emplace_back();
        y = 0;
        // A table that goes on to the next page repeats its column titles there.
        if (colunasDaSecao >= 0 && bandas[static_cast<size_t>(colunasDaSecao)].secao == secaoSeguinte) {
            const int h = alturaBanda(bandas[static_cast<size_t>(colunasDaSecao)], m, med, d);
            dg.paginas.back().push_back({colunasDaSecao, y, h});
            y += h;
        }
    };
    for (size_t i = 0; i < bandas.size(); ++i) {
        const Banda& b = bandas[i];
        int h = alturaBanda(b, m, med, d);
        // A table's title and column titles stay with its first row.
        int junto = h;
        if (b.tipo == Banda::Tipo::TituloSecao || b.tipo == Banda::Tipo::Colunas ||
            b.tipo == Banda::Tipo::CabecalhoGrupo)
            for (size_t j = i + 1; j < bandas.size() && j <= i + 2; ++j) {
                junto += alturaBanda(bandas[j], m, med, d);
                if (bandas[j].tipo == Banda::Tipo::Detalhe)
                    break;
            }
        if (b.tipo == Banda::Tipo::Colunas)
            colunasDaSecao = static_cast<int>(i);
        if (y > 0 && y + std::min(junto, med.alturaUtil()) > med.alturaUtil()) {
            const bool repetir = b.tipo != Banda::Tipo::Colunas && b.tipo != Banda::Tipo::TituloSecao;
            novaPagina(repetir ? b.secao : -2);
        }
        dg.paginas.back().push_back({static_cast<int>(i), y, h});
        y += h;
    }
    return dg;
}

QString textoCabecalho(const ModeloRelatorio& m, int pagina, int total)
{
    return m.estado + QStringLiteral(" | ") + m.titulo + QStringLiteral(" | Página: %1 de %2").arg(pagina).arg(total);
}

} // namespace

QuadroRelatorio::QuadroRelatorio(ModeloRelatorio modelo) : m_modelo(std::move(modelo)) {}

void QuadroRelatorio::configurarPagina(QPagedPaintDevice& dispositivo) const
{
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    dispositivo.setPageOrientation(m_modelo.orientacao);
    dispositivo.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

std::vector<QStringList> QuadroRelatorio::paginas() const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    configurarPagina(pdf);
    const Medidas med(pdf, m_modelo);
    const std::vector<Banda> b = gerarBandas(m_modelo);
    const Diagrama dg = diagramar(b, m_modelo, med, pdf);
    std::vector<QStringList> r;
    const int total = static_cast<int>(dg.paginas.size());
    for (int p = 0; p < total; ++p) {
        QStringList t{textoCabecalho(m_modelo, p + 1, total)};
        for (const auto& [rotulo, texto] : m_modelo.cabecalho)
            t << rotulo + u' ' + texto;
        for (const Posicionada& pos : dg.paginas[static_cast<size_t>(p)])
            t << b[static_cast<size_t>(pos.banda)].celulas.join(QStringLiteral(" | "));
        r.push_back(t);
    }
    return r;
}

int QuadroRelatorio::imprimir(QPagedPaintDevice& dispositivo) const
{
    const std::vector<Banda> b = gerarBandas(m_modelo);
    QPainter p(&dispositivo);
    const Medidas med(dispositivo, m_modelo);
    const Diagrama dg = diagramar(b, m_modelo, med, dispositivo);
    const int total = static_cast<int>(dg.paginas.size());
    const int l = med.linha;
    const QFontMetrics fm(med.fonte, &dispositivo);
    const int margem = fm.averageCharWidth() / 2;

    auto cabecalho = [&](int pagina) {
        if (!m_modelo.logo.isNull())
            p.drawImage(QRect(0, 0, med.larguraLogo, med.cabecalho - l), m_modelo.logo);
        const int x = med.larguraLogo > 0 ? med.larguraLogo + l : 0;
        const int w = med.largura - x;
        p.setFont(med.negrito);
        p.drawText(QRect(x, 0, w, l), Qt::AlignLeft, m_modelo.estado);
        p.drawText(QRect(x, 0, w, l), Qt::AlignRight, QStringLiteral("Página: %1 de %2").arg(pagina).arg(total));
        p.drawText(QRect(x, l, w, l), Qt::AlignLeft, m_modelo.titulo);
        p.setFont(med.fonte);
        int y = 2 * l;
        for (const auto& [rotulo, texto] : m_modelo.cabecalho) {
            p.drawText(QRect(x, y, w, l), Qt::AlignLeft, rotulo + u' ' + texto);
            y += l;
        }
        p.drawLine(0, med.cabecalho - l / 2, med.largura, med.cabecalho - l / 2);
    };
    auto rodape = [&] {
        const int y = med.altura - med.rodape;
        p.drawLine(0, y + l / 3, med.largura, y + l / 3);
        if (!m_modelo.rodape.isEmpty())
            p.drawText(QRect(0, y + l / 2, med.largura, l), Qt::AlignLeft, m_modelo.rodape);
    };
    auto banda = [&](const Banda& bd, int y, int h) {
        p.setFont(bd.negrito ? med.negrito : med.fonte);
        const int topo = med.cabecalho + y;
        if (bd.corrida()) {
            p.drawText(QRect(0, topo, med.largura, h), Qt::TextWordWrap | Qt::AlignTop, bd.celulas.value(0));
            return;
        }
        if (bd.tipo == Banda::Tipo::Assinaturas) {
            const int n = static_cast<int>(bd.celulas.size());
            const int w = med.largura / std::max(1, n);
            for (int i = 0; i < n; ++i) {
                const int x = i * w;
                p.drawLine(x + w / 8, topo + 2 * l, x + w - w / 8, topo + 2 * l);
                p.drawText(QRect(x, topo + 2 * l + l / 4, w, 3 * l), Qt::AlignHCenter | Qt::AlignTop, bd.celulas[i]);
            }
            return;
        }
        const SecaoRelatorio& s = m_modelo.secoes[static_cast<size_t>(bd.secao)];
        const auto colunas = colunasNaPagina(s, med.largura);
        for (size_t i = 0; i < colunas.size() && i < static_cast<size_t>(bd.celulas.size()); ++i) {
            const auto [x, w] = colunas[i];
            const bool quebra = s.colunas[i].quebra || bd.tipo == Banda::Tipo::Colunas;
            Qt::Alignment a = alinhamento(s.colunas[i].alinhamento) | Qt::AlignTop;
            const QRect r(x + margem, topo, std::max(1, w - 2 * margem), h);
            const QString texto = bd.celulas[static_cast<qsizetype>(i)];
            if (quebra)
                p.drawText(r, a | Qt::TextWordWrap, texto);
            else
                p.drawText(r, a, QFontMetrics(p.font(), &dispositivo).elidedText(texto, Qt::ElideRight, r.width()));
        }
        if (bd.tipo == Banda::Tipo::Colunas || bd.tipo == Banda::Tipo::Resumo)
            p.drawLine(0, topo + h - med.respiro / 2, med.largura, topo + h - med.respiro / 2);
    };

    for (int pg = 0; pg < total; ++pg) {
        if (pg > 0)
            dispositivo.newPage();
        cabecalho(pg + 1);
        rodape();
        for (const Posicionada& pos : dg.paginas[static_cast<size_t>(pg)])
            banda(b[static_cast<size_t>(pos.banda)], pos.y, pos.altura);
    }
    p.end();
    return total;
}

int QuadroRelatorio::salvarPdf(const QString& arquivo) const
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    QPdfWriter pdf(&f);
    configurarPagina(pdf);
    pdf.setTitle(m_modelo.titulo.trimmed());
    pdf.setCreator(QStringLiteral("TRELM GO"));
    const int paginas = imprimir(pdf);
    f.close();
    return paginas;
}
