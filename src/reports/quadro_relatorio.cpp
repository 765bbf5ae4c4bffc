#include "quadro_relatorio.h"

#include "erros.h"
#include "formato.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// One horizontal strip of a table, or of the page: a table's title or column titles, a group's
// header or footer, a row, a summary, a closing text or the signature block.
struct Banda {
    enum class Tipo { TituloSecao, Colunas, CabecalhoGrupo, Detalhe, RodapeGrupo, Resumo, Texto, Assinaturas };
    Tipo tipo;
    int secao = -1; // the table it belongs to; -1 after the last one
    QStringList celulas;
    bool negrito = false;
    // A cell that takes several columns (the last part of a footer's label, over the text
    // columns left): which one, and how many columns it takes.
    int celulaLarga = 0;
    int abrange = 1;

    // Bands that span their table's width instead of following its columns.
    bool corrida() const
    {
        return tipo == Tipo::TituloSecao || tipo == Tipo::Texto ||
               (tipo == Tipo::CabecalhoGrupo && celulas.size() == 1);
    }
};

// One line of the page: a band across the page, or two side by side (the two columns of a
// statement, band against band).
struct Faixa {
    std::vector<Banda> partes;
    const Banda& primeira() const { return partes.front(); }
};

QString textoCelula(const CelulaRelatorio& c)
{
    return c.valor ? Formato::valor(*c.valor) : c.texto;
}

// The columns before the first amount: where the labels of footers and summaries go.
int colunasDeTexto(const SecaoRelatorio& s)
{
    for (size_t i = 0; i < s.colunas.size(); ++i)
        if (s.colunas[i].valor)
            return static_cast<int>(i);
    return 0;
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
    // A footer or summary line: its label over the text columns before the first amount (parts
    // split by tabs, one a column), the totals under their columns (zero where nothing was
    // summed, so a group without movement still reads 0,00) or nothing when `comTotais` is off.
    Banda banda(Banda::Tipo tipo, int secao, const SecaoRelatorio& s, const QString& rotulo,
                bool comTotais = true) const
    {
        Banda b{tipo, secao, {}, true};
        const int texto = colunasDeTexto(s);
        const QStringList partes = rotulo.split(u'\t');
        if (texto > 0) {
            // The label's parts fill the text columns; the last part takes what is left of them.
            const int n = std::min<int>(static_cast<int>(partes.size()), texto);
            for (int i = 0; i < n; ++i)
                b.celulas << (i == n - 1 ? partes.mid(i).join(u' ') : partes[i]);
            b.celulaLarga = n - 1;
            b.abrange = texto - n + 1;
            for (int i = n; i < texto; ++i)
                b.celulas << QString();
        }
        bool rotuloPosto = texto > 0;
        for (size_t i = static_cast<size_t>(texto); i < s.colunas.size(); ++i) {
            if (s.colunas[i].valor) {
                b.celulas << (comTotais ? Formato::valor(valores[i].value_or(Decimal{})) : QString());
            } else if (!rotuloPosto) {
                b.celulas << partes.join(u' ');
                rotuloPosto = true;
            } else {
                b.celulas << QString();
            }
        }
        return b;
    }
};

// What a group prints of itself: the row's text for the level, or the text chosen to show.
QString rotuloDoGrupo(const LinhaRelatorio& l, qsizetype nivel)
{
    const QString r = l.rotulosGrupos.value(nivel);
    return r.isEmpty() ? l.grupos.value(nivel) : r;
}

std::vector<Banda> bandasDaSecao(const SecaoRelatorio& s, int secao)
{
    std::vector<Banda> b;
    if (!s.titulo.isEmpty())
        b.push_back({Banda::Tipo::TituloSecao, secao, {s.titulo}, true});
    QStringList titulos;
    for (const ColunaRelatorio& c : s.colunas)
        titulos << c.titulo;
    b.push_back({Banda::Tipo::Colunas, secao, titulos, true});

    // The group levels open at the current row: their texts, and what they print.
    const qsizetype niveis = static_cast<qsizetype>(s.grupos.size());
    std::vector<Totais> totais(s.grupos.size(), Totais(s.colunas.size()));
    Totais geral(s.colunas.size());
    QStringList abertos;
    QStringList rotulos;
    auto fechar = [&](qsizetype desde) {
        for (qsizetype n = abertos.size(); n-- > desde;) {
            const NivelGrupo& g = s.grupos[static_cast<size_t>(n)];
            Totais& t = totais[static_cast<size_t>(n)];
            const bool oculto = g.textosOcultos.contains(abertos[n]);
            if (g.rodape && (g.rodapeSemTexto || !abertos[n].isEmpty())) {
                const QString texto = oculto ? QString() : rotulos[n].split(u'\t').last();
                b.push_back(t.banda(Banda::Tipo::RodapeGrupo, secao, s, g.rotuloRodape + texto));
            }
            t = Totais(s.colunas.size());
        }
        abertos = abertos.mid(0, desde);
        rotulos = rotulos.mid(0, desde);
    };
    const size_t quantas = s.linhas.size();
    for (size_t r = 0; r < quantas; ++r) {
        const LinhaRelatorio& l = s.linhas[r];
        qsizetype comum = 0;
        while (comum < abertos.size() && comum < niveis && l.grupos.value(comum) == abertos[comum])
            ++comum;
        if (comum < abertos.size())
            fechar(comum);
        for (qsizetype n = abertos.size(); n < niveis; ++n) {
            abertos << l.grupos.value(n);
            rotulos << rotuloDoGrupo(l, n);
            const NivelGrupo& g = s.grupos[static_cast<size_t>(n)];
            if (!g.cabecalho || g.textosOcultos.contains(abertos.last()))
                continue;
            const QString texto = g.rotuloCabecalho + rotulos.last();
            if (g.totaisNoCabecalho) {
                // The group's rows are the ones ahead that share its texts down to this level.
                Totais doGrupo(s.colunas.size());
                for (size_t k = r; k < quantas; ++k) {
                    const LinhaRelatorio& x = s.linhas[k];
                    bool mesmo = true;
                    for (qsizetype m = 0; m <= n && mesmo; ++m)
                        mesmo = x.grupos.value(m) == abertos[m];
                    if (!mesmo)
                        break;
                    doGrupo.somar(x);
                }
                b.push_back(doGrupo.banda(Banda::Tipo::RodapeGrupo, secao, s, texto));
                b.back().tipo = Banda::Tipo::CabecalhoGrupo;
            } else if (texto.contains(u'\t')) {
                b.push_back(Totais(s.colunas.size()).banda(Banda::Tipo::RodapeGrupo, secao, s, texto, false));
                b.back().tipo = Banda::Tipo::CabecalhoGrupo;
            } else if (!texto.isEmpty()) {
                b.push_back({Banda::Tipo::CabecalhoGrupo, secao, {texto}, true});
            }
        }
        if (!s.detalheOculto) {
            QStringList celulas;
            for (size_t i = 0; i < s.colunas.size(); ++i)
                celulas << (i < l.celulas.size() ? textoCelula(l.celulas[i]) : QString());
            b.push_back({Banda::Tipo::Detalhe, secao, celulas, l.destaque});
        }
        for (Totais& t : totais)
            t.somar(l);
        geral.somar(l);
    }
    fechar(0);
    if (!s.rotuloResumo.isEmpty())
        b.push_back(geral.banda(Banda::Tipo::Resumo, secao, s, s.rotuloResumo));
    return b;
}

std::vector<Faixa> gerarFaixas(const ModeloRelatorio& modelo)
{
    std::vector<Faixa> f;
    for (size_t si = 0; si < modelo.secoes.size(); ++si) {
        std::vector<Banda> esquerda = bandasDaSecao(modelo.secoes[si], static_cast<int>(si));
        if (si + 1 < modelo.secoes.size() && modelo.secoes[si + 1].aoLado) {
            ++si;
            std::vector<Banda> direita = bandasDaSecao(modelo.secoes[si], static_cast<int>(si));
            // The shorter column goes on with empty rows of its table, so that both summaries
            // fall on the last line.
            auto completar = [](std::vector<Banda>& lado, size_t ate, int secao) {
                const bool resumo = !lado.empty() && lado.back().tipo == Banda::Tipo::Resumo;
                const auto onde = resumo ? lado.end() - 1 : lado.end();
                lado.insert(onde, ate - lado.size(), Banda{Banda::Tipo::Detalhe, secao, {}, false});
            };
            const size_t linhas = std::max(esquerda.size(), direita.size());
            completar(esquerda, linhas, static_cast<int>(si - 1));
            completar(direita, linhas, static_cast<int>(si));
            for (size_t i = 0; i < linhas; ++i)
                f.push_back({{esquerda[i], direita[i]}});
        } else {
            for (const Banda& b : esquerda)
                f.push_back({{b}});
        }
    }
    for (const QString& t : modelo.textosFinais)
        f.push_back({{{Banda::Tipo::Texto, -1, {t}, false}}});
    if (!modelo.assinaturas.empty()) {
        QStringList nomes;
        for (const Assinatura& a : modelo.assinaturas)
            nomes << a.nome + u'\n' + a.cargo + u'\n' + QStringLiteral("CPF: ") + a.cpf;
        f.push_back({{{Banda::Tipo::Assinaturas, -1, nomes, false}}});
    }
    return f;
}

QString textoFaixa(const Faixa& f)
{
    QStringList partes;
    for (const Banda& b : f.partes)
        partes << b.celulas.join(QStringLiteral(" | "));
    return partes.join(QStringLiteral(" || "));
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

    // Where a band of a faixa lies across the page: the whole width, or one of the two halves.
    std::pair<int, int> faixaHorizontal(size_t parte, size_t partes) const
    {
        if (partes < 2)
            return {0, largura};
        const int vao = linha;
        const int metade = (largura - vao) / 2;
        return {parte == 0 ? 0 : metade + vao, metade};
    }
};

// Where each column of a table begins and how wide it is, within `largura`.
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

// The cells of a band across its table's columns: where each begins and how wide it is (a
// cell that takes several columns is as wide as they are together).
std::vector<std::pair<int, int>> celulasNaPagina(const SecaoRelatorio& s, const Banda& b, int largura)
{
    std::vector<std::pair<int, int>> colunas = colunasNaPagina(s, largura);
    const size_t primeira = static_cast<size_t>(b.celulaLarga);
    const size_t ultima = primeira + static_cast<size_t>(b.abrange) - 1;
    if (b.abrange > 1 && ultima < colunas.size()) {
        colunas[primeira].second = colunas[ultima].first + colunas[ultima].second - colunas[primeira].first;
        for (size_t i = primeira + 1; i <= ultima; ++i)
            colunas[i].second = 0;
    }
    return colunas;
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

// Labels over several columns read from the left, whatever their first column's alignment.
Qt::Alignment alinhamentoCelula(const SecaoRelatorio& s, const Banda& b, size_t i)
{
    if (static_cast<int>(i) == b.celulaLarga && b.abrange > 1)
        return Qt::AlignLeft;
    return alinhamento(s.colunas[i].alinhamento);
}

struct Posicionada {
    int faixa;
    int y;
    int altura;
};

// The faixas of every page, placed: the same pass serves painting and the text of the pages.
struct Diagrama {
    std::vector<std::vector<Posicionada>> paginas;
};

int alturaBanda(const Banda& b, const ModeloRelatorio& m, const Medidas& med, int largura, QPagedPaintDevice& d)
{
    const QFontMetrics fm(b.negrito ? med.negrito : med.fonte, &d);
    const int margem = fm.averageCharWidth();
    switch (b.tipo) {
    case Banda::Tipo::Assinaturas: return med.linha * 6;
    case Banda::Tipo::TituloSecao:
    case Banda::Tipo::Texto:
        return std::min(fm.boundingRect(QRect(0, 0, largura, 1 << 20), Qt::TextWordWrap, b.celulas.value(0)).height(),
                        med.alturaUtil()) +
               med.respiro;
    default: break;
    }
    if (b.corrida())
        return std::min(fm.boundingRect(QRect(0, 0, largura, 1 << 20), Qt::TextWordWrap, b.celulas.value(0)).height(),
                        med.alturaUtil()) +
               med.respiro;
    const SecaoRelatorio& s = m.secoes[static_cast<size_t>(b.secao)];
    const auto celulas = celulasNaPagina(s, b, largura);
    int altura = med.linha;
    for (size_t i = 0; i < celulas.size() && i < static_cast<size_t>(b.celulas.size()); ++i) {
        const bool quebra = s.colunas[i].quebra || b.tipo == Banda::Tipo::Colunas;
        if (!quebra || celulas[i].second <= 0)
            continue;
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, celulas[i].second - margem), 1 << 20), Qt::TextWordWrap,
                                        b.celulas[static_cast<qsizetype>(i)]);
        altura = std::max(altura, r.height());
    }
    return std::min(altura, med.alturaUtil()) + med.respiro;
}

int alturaFaixa(const Faixa& f, const ModeloRelatorio& m, const Medidas& med, QPagedPaintDevice& d)
{
    int h = 0;
    for (size_t i = 0; i < f.partes.size(); ++i)
        h = std::max(h, alturaBanda(f.partes[i], m, med, med.faixaHorizontal(i, f.partes.size()).second, d));
    return h;
}

Diagrama diagramar(const std::vector<Faixa>& faixas, const ModeloRelatorio& m, const Medidas& med, QPagedPaintDevice& d)
{
    Diagrama dg;
    dg.paginas.emplace_back();
    int y = 0;
    int colunasDaSecao = -1; // the column titles of the table being printed
    auto novaPagina = [&](int secaoSeguinte) {
        dg.paginas.emplace_back();
        y = 0;
        // A table that goes on to the next page repeats its column titles there.
        if (colunasDaSecao >= 0 && faixas[static_cast<size_t>(colunasDaSecao)].primeira().secao == secaoSeguinte) {
            const int h = alturaFaixa(faixas[static_cast<size_t>(colunasDaSecao)], m, med, d);
            dg.paginas.back().push_back({colunasDaSecao, y, h});
            y += h;
        }
    };
    for (size_t i = 0; i < faixas.size(); ++i) {
        const Banda& b = faixas[i].primeira();
        const int h = alturaFaixa(faixas[i], m, med, d);
        // A table's title and column titles stay with its first row.
        int junto = h;
        if (b.tipo == Banda::Tipo::TituloSecao || b.tipo == Banda::Tipo::Colunas ||
            b.tipo == Banda::Tipo::CabecalhoGrupo)
            for (size_t j = i + 1; j < faixas.size() && j <= i + 2; ++j) {
                junto += alturaFaixa(faixas[j], m, med, d);
                if (faixas[j].primeira().tipo == Banda::Tipo::Detalhe)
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
    const std::vector<Faixa> f = gerarFaixas(m_modelo);
    const Diagrama dg = diagramar(f, m_modelo, med, pdf);
    std::vector<QStringList> r;
    const int total = static_cast<int>(dg.paginas.size());
    for (int p = 0; p < total; ++p) {
        QStringList t{textoCabecalho(m_modelo, p + 1, total)};
        for (const auto& [rotulo, texto] : m_modelo.cabecalho)
            t << rotulo + u' ' + texto;
        for (const Posicionada& pos : dg.paginas[static_cast<size_t>(p)])
            t << textoFaixa(f[static_cast<size_t>(pos.faixa)]);
        r.push_back(t);
    }
    return r;
}

QStringList QuadroRelatorio::bandas() const
{
    QStringList r;
    for (const Faixa& f : gerarFaixas(m_modelo))
        r << textoFaixa(f);
    return r;
}

int QuadroRelatorio::imprimir(QPagedPaintDevice& dispositivo) const
{
    const std::vector<Faixa> f = gerarFaixas(m_modelo);
    QPainter p(&dispositivo);
    const Medidas med(dispositivo, m_modelo);
    const Diagrama dg = diagramar(f, m_modelo, med, dispositivo);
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
    auto banda = [&](const Banda& bd, int x0, int largura, int y, int h) {
        p.setFont(bd.negrito ? med.negrito : med.fonte);
        const int topo = med.cabecalho + y;
        if (bd.corrida()) {
            p.drawText(QRect(x0, topo, largura, h), Qt::TextWordWrap | Qt::AlignTop, bd.celulas.value(0));
            return;
        }
        if (bd.tipo == Banda::Tipo::Assinaturas) {
            const int n = static_cast<int>(bd.celulas.size());
            const int w = largura / std::max(1, n);
            for (int i = 0; i < n; ++i) {
                const int x = x0 + i * w;
                p.drawLine(x + w / 8, topo + 2 * l, x + w - w / 8, topo + 2 * l);
                p.drawText(QRect(x, topo + 2 * l + l / 4, w, 3 * l), Qt::AlignHCenter | Qt::AlignTop, bd.celulas[i]);
            }
            return;
        }
        const SecaoRelatorio& s = m_modelo.secoes[static_cast<size_t>(bd.secao)];
        const auto celulas = celulasNaPagina(s, bd, largura);
        for (size_t i = 0; i < celulas.size() && i < static_cast<size_t>(bd.celulas.size()); ++i) {
            const auto [x, w] = celulas[i];
            if (w <= 0)
                continue;
            const bool quebra = s.colunas[i].quebra || bd.tipo == Banda::Tipo::Colunas;
            Qt::Alignment a = alinhamentoCelula(s, bd, i) | Qt::AlignTop;
            const QRect r(x0 + x + margem, topo, std::max(1, w - 2 * margem), h);
            const QString texto = bd.celulas[static_cast<qsizetype>(i)];
            if (quebra)
                p.drawText(r, a | Qt::TextWordWrap, texto);
            else
                p.drawText(r, a, QFontMetrics(p.font(), &dispositivo).elidedText(texto, Qt::ElideRight, r.width()));
        }
        if (bd.tipo == Banda::Tipo::Colunas || bd.tipo == Banda::Tipo::Resumo)
            p.drawLine(x0, topo + h - med.respiro / 2, x0 + largura, topo + h - med.respiro / 2);
    };
    auto faixa = [&](const Faixa& fx, int y, int h) {
        for (size_t i = 0; i < fx.partes.size(); ++i) {
            const auto [x0, largura] = med.faixaHorizontal(i, fx.partes.size());
            banda(fx.partes[i], x0, largura, y, h);
        }
    };

    for (int pg = 0; pg < total; ++pg) {
        if (pg > 0)
            dispositivo.newPage();
        cabecalho(pg + 1);
        rodape();
        for (const Posicionada& pos : dg.paginas[static_cast<size_t>(pg)])
            faixa(f[static_cast<size_t>(pos.faixa)], pos.y, pos.altura);
    }
    p.end();
    return total;
}

int QuadroRelatorio::salvarPdf(const QString& arquivo) const
{
    // Written aside and put in place only when whole: a layout that fails never leaves half a PDF
    // nor spoils the one an earlier run wrote under this name.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        throw ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    int paginas = 0;
    {
        QPdfWriter pdf(&f);
        configurarPagina(pdf);
        pdf.setTitle(m_modelo.titulo.trimmed());
        pdf.setCreator(QStringLiteral("TRELM GO"));
        paginas = imprimir(pdf);
    }
    if (!f.commit())
        throw ErroArquivo(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    return paginas;
}
