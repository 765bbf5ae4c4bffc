/*
 * Builds two landscape comparison annexes and the rule that places a budget line's increases. Each
 * annex opens its queries through ConjuntoDados with the context's parameters. It then fills one
 * SecaoRelatorio whose rows carry, for every group level, a key and a tab-separated label, plus
 * value cells aligned to the columns. The revenue annex takes every amount from one query. The
 * expense annex walks the budget lines and, for each, filters two grouped side queries by ficha,
 * and colunaDoAcrescimo decides which of two increase columns receives the line's increases.
 */
#include "comparativos.h"

#include "conjunto_dados.h"

ResultadoAnexo anexoComparativoReceita(const ContextoAnexo& c)
{
    ConjuntoDados cds;
    // Rows arrive sorted by the level codes and then ficha, the same order as the section's
    // groups, and rows whose ficha is not above zero are left out.
    cds.abrir(c.db, QStringLiteral(R"(
        select n.*, r.fongrupo, r.foncodigo, r.vincodigo
          from receita_nivel(:inicioMes, :fimMes) n
          join recdis r on r.ficha = n.ficha
         where r.empresa = :entidade and n.ficha > 0
         order by n.n1, n.n2, n.n3, n.n4, n.n5, n.n7, n.ficha)"),
              c.parametros());

    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("COMPARATIVO DA RECEITA PREVISTA COM A REALIZADA")), {}};
    r.modelo.orientacao = QPageLayout::Landscape;
    SecaoRelatorio s;
    // Three text columns match the three tab-separated parts of each level label built below,
    // followed by six amount columns in the order of the cells.
    s.colunas = {colunaTexto(QStringLiteral("CODIGO"), 14),
                 colunaTexto(QStringLiteral("FONTE"), 7),
                 colunaTexto(QStringLiteral("ESPECIFICAÇÃO"), 33, true),
                 colunaValor(QStringLiteral("ORÇADO"), 11),
                 colunaValor(QStringLiteral("ATUALIZADO"), 11),
                 colunaValor(QStringLiteral("NO MÊS"), 11),
                 colunaValor(QStringLiteral("ACUMULADA"), 11),
                 colunaValor(QStringLiteral("PARA MAIS"), 11),
                 colunaValor(QStringLiteral("PARA MENOS"), 11)};
    // N1 to N5 and N7 (N6 is not a group of this report); the first three close with their
    // totals, N7 opens with them and is the report's line.
    NivelGrupo totalizado{{}, true, QStringLiteral("TOTAL - "), true};
    totalizado.rodapeSemTexto = false;
    NivelGrupo titulo{{}, true, {}, false};
    NivelGrupo linha = titulo;
    linha.totaisNoCabecalho = true;
    // Six entries, one for each level the loop reads (1, 2, 3, 4, 5, 7); every row's grupos and
    // rotulosGrupos must keep this count and order.
    s.grupos = {totalizado, totalizado, totalizado, titulo, titulo, linha};
    s.detalheOculto = true;
    s.rotuloResumo = QStringLiteral("TOTAL GERAL DA RECEITA ");
    for (const Linha l : cds) {
        // Every label of the row shows this source; for example, fongrupo "1", foncodigo "00" and
        // vincodigo "0000" give "100.0000".
        const QString fonte = l["fongrupo"].texto() + l["foncodigo"].texto() + u'.' + l["vincodigo"].texto();
        LinhaRelatorio x;
        QString ultimoCodigo;
        QString ultimoNome;
        // Walks the levels in group order and remembers the last non-empty code and name, so the
        // N7 slot can fall back on them.
        for (const int n : {1, 2, 3, 4, 5, 7}) {
            QString codigo = l[QStringLiteral("n%1").arg(n)].texto();
            QString nome = l[QStringLiteral("nome%1").arg(n)].texto();
            // The line's own level is the deepest its code reaches: a short code stops before N7.
            if (n == 7 && codigo.isEmpty()) {
                // For example, codes "1", "1.1" and "1.1.1" with N4, N5 and N7 empty give the keys
                // "1", "1.1", "1.1.1", "", "", "1.1.1", so the line sits at N7 labelled with N3's
                // code and name.
                codigo = ultimoCodigo;
                nome = ultimoNome;
            }
            if (!codigo.isEmpty()) {
                ultimoCodigo = codigo;
                ultimoNome = nome;
            }
            // An empty intermediate level still takes its slot, with an empty key and an empty
            // label, so the positions stay aligned with s.grupos.
            x.grupos << codigo;
            x.rotulosGrupos << (codigo.isEmpty() ? QString() : codigo + u'\t' + fonte + u'\t' + nome);
        }
        // The text cells stay empty, and the nine cells line up with the nine columns.
        x.celulas = {QString(),
                     QString(),
                     QString(),
                     l["orcada_inicial"].decimal(),
                     l["orcada_atual"].decimal(),
                     l["mes"].decimal(),
                     l["atual"].decimal(),
                     l["dif_mais"].decimal(),
                     l["dif_menos"].decimal()};
        s.linhas.push_back(std::move(x));
    }
    r.modelo.secoes.push_back(std::move(s));
    return r;
}

// The allocation is checked before the credit type, so a non-zero allocation gives Suplementacao
// even with credit "ES". With a zero allocation, " ex " becomes "EX" after trimming and
// upper-casing and gives CreditoEspecial, and any other type, empty included, gives Nenhuma.
ColunaAcrescimo colunaDoAcrescimo(const Decimal& dotacao, const QString& credito)
{
    const QString tipo = credito.trimmed().toUpper();
    if (!dotacao.zero() || tipo == u"OR")
        return ColunaAcrescimo::Suplementacao;
    if (tipo == u"ES" || tipo == u"EX")
        return ColunaAcrescimo::CreditoEspecial;
    return ColunaAcrescimo::Nenhuma;
}

ResultadoAnexo anexoComparativoDespesa(const ContextoAnexo& c)
{
    const Parametros p = c.parametros();
    ConjuntoDados linhas;
    // Returns one row per budget line (extra 'N') of the entity, ordered along the nine group
    // levels and then ficha; the left joins keep a line whose names are missing, with those names
    // null.
    linhas.abrir(c.db, QStringLiteral(R"(
        select d.ficha, d.empresa, e.nome as nomeentidade, u.poder, po.nome as nomepoder, u.orgao,
               og.nome as nomeorgao, u.unidade, u.nome as nomeunidade, d.funcao, fu.nome as nomefuncao,
               d.subfuncao, sf.nome as nomesubfuncao, d.programa, pr.nome as nomeprograma, d.projativ,
               pa.nome as nomeprojativ, d.categoria, d.grupo, d.modalidade, d.elemento, d.vingrupo,
               ct.nome as nomecatec, d.dotac, d.credito
          from desdis d
          left join tabempresa e on e.empresa = d.empresa
          left join tabunidade u on u.codlo = d.codlo
          left join tabpoder po on po.poder = u.poder
          left join taborgao og on og.poder = u.poder and og.orgao = u.orgao
          left join tabfuncao fu on fu.funcao = d.funcao
          left join tabsubfuncao sf on sf.subfuncao = d.subfuncao
          left join tabprograma pr on pr.programa = d.programa
          left join tabprojativ pa on pa.projativ = d.projativ
          left join tabcatec ct on ct.catec = d.categoria || '.' || d.grupo || '.' || d.modalidade || '.' || d.elemento
         where d.empresa = :entidade and d.extra = 'N'
         order by d.empresa, u.poder, u.orgao, u.unidade, d.funcao, d.subfuncao, d.programa, d.projativ,
                  d.categoria, d.grupo, d.modalidade, d.elemento, d.vingrupo, d.ficha)"),
                 p);
    // The changes of each line dated in the months up to the chosen one.
    ConjuntoDados alteracoes;
    // Grouped by ficha, so each ficha has at most one row, and for it acrescimos plus reducoes
    // equals total.
    alteracoes.abrir(c.db, QStringLiteral(R"(
        select a.ficha, sum(iif(a.valor > 0, a.valor, 0)) as acrescimos, sum(iif(a.valor < 0, a.valor, 0)) as reducoes,
               sum(a.valor) as total
          from desald a
          join desdis d on d.ficha = a.ficha
         where d.empresa = :entidade and d.extra = 'N' and extract(month from a.dtlan) <= :mes
         group by a.ficha)"),
                     p);
    // The commitments of each line, net of their annulments: in the month, and up to it.
    ConjuntoDados empenhos;
    // Grouped by ficha, so each ficha has at most one row; mes sums only the commitments dated in
    // the chosen month, and acumulado sums all of them up to it.
    empenhos.abrir(c.db, QStringLiteral(R"(
        select p.ficha, sum(iif(extract(month from p.datae) = :mes, p.vadem, 0)) as mes, sum(p.vadem) as acumulado
          from despes p
          join desdis d on d.ficha = p.ficha
         where d.empresa = :entidade and d.extra = 'N' and extract(month from p.datae) <= :mes
         group by p.ficha)"),
                   p);

    ResultadoAnexo r{modeloAnexo(c, QStringLiteral("COMPARATIVO DA DESPESA ORÇADA COM REALIZADA")), {}};
    r.modelo.orientacao = QPageLayout::Landscape;
    SecaoRelatorio s;
    s.colunas = {colunaTexto(QStringLiteral("CODIGO"), 14),       colunaTexto(QStringLiteral("DESCRIÇÃO"), 30, true),
                 colunaValor(QStringLiteral("ORÇADO"), 9.5),      colunaValor(QStringLiteral("SUPL/TRANSP"), 9.5),
                 colunaValor(QStringLiteral("CRÉD.ESPEC."), 9.5), colunaValor(QStringLiteral("REDUÇÕES"), 9.5),
                 colunaValor(QStringLiteral("TOTAL"), 9.5),       colunaValor(QStringLiteral("NO MÊS"), 9.5),
                 colunaValor(QStringLiteral("ACUMULADO"), 9.5),   colunaValor(QStringLiteral("SALDO"), 9.5)};
    const NivelGrupo titulo{{}, true, {}, false};
    // Only the unit and project/activity levels print footers, with these prefixes; the element
    // level carries its totals on its heading line.
    NivelGrupo unidade = titulo;
    unidade.rotuloRodape = QStringLiteral("TOTAL - ");
    unidade.rodape = true;
    NivelGrupo projetoAtividade = titulo;
    projetoAtividade.rotuloRodape = QStringLiteral("SOMA - ");
    projetoAtividade.rodape = true;
    NivelGrupo elemento = titulo;
    elemento.totaisNoCabecalho = true;
    // Entity, power, organ, unit, function, subfunction, programme, project/activity, element.
    s.grupos = {titulo, titulo, titulo, unidade, titulo, titulo, titulo, projetoAtividade, elemento};
    s.detalheOculto = true;
    s.rotuloResumo = QStringLiteral("TOTAL GERAL");

    // Narrows the shared set to one ficha before every read and returns zero when that ficha has
    // no row; because each call refilters, the order of the calls inside the loop does not matter.
    auto soma = [](ConjuntoDados& cds, const Campo& ficha, const char* coluna) {
        cds.filtrar({"ficha"}, {ficha});
        return cds.vazio() ? Decimal{} : cds.primeira()[coluna].decimal();
    };
    for (const Linha l : linhas) {
        const Decimal orcado = l["dotac"].decimal();
        const Decimal acrescimos = soma(alteracoes, l["ficha"], "acrescimos");
        const ColunaAcrescimo onde = colunaDoAcrescimo(orcado, l["credito"].texto());
        // The total applies all changes, increases and reductions alike, whichever column the
        // increases land in; for example, allocation 1000 with changes +300 and -200 gives 1100.
        const Decimal total = orcado + soma(alteracoes, l["ficha"], "total");
        const Decimal acumulado = soma(empenhos, l["ficha"], "acumulado");
        // The link group "999" is shown as "000".
        QString vinculo = l["vingrupo"].texto().trimmed();
        if (vinculo == u"999")
            vinculo = QStringLiteral("000");
        const QString codigo =
            QStringList{l["categoria"].texto(), l["grupo"].texto(), l["modalidade"].texto(), l["elemento"].texto()}
                .join(u'.') +
            u' ' + vinculo;

        LinhaRelatorio x;
        const QString poder = l["poder"].texto();
        // The organ and unit keys are built on the power and the organ, so the same organ or unit
        // number under another parent forms a separate group.
        const QString orgao = poder + u'.' + l["orgao"].texto();
        const QString unidadeCodigo = orgao + u'.' + l["unidade"].texto();
        x.grupos = {l["empresa"].texto(),
                    poder,
                    orgao,
                    unidadeCodigo,
                    l["funcao"].texto(),
                    l["subfuncao"].texto(),
                    l["programa"].texto(),
                    l["projativ"].texto(),
                    codigo};
        // One label per group key, code and name separated by a tab; the subfunction label shows
        // funcao.subfuncao, although its key is the subfunction alone.
        x.rotulosGrupos = {
            comZeros(l["empresa"].inteiro(), 4) + u'\t' + l["nomeentidade"].texto(),
            poder + u'\t' + l["nomepoder"].texto(),
            orgao + u'\t' + l["nomeorgao"].texto(),
            unidadeCodigo + u'\t' + l["nomeunidade"].texto(),
            l["funcao"].texto() + u'\t' + l["nomefuncao"].texto(),
            l["funcao"].texto() + u'.' + l["subfuncao"].texto() + u'\t' + l["nomesubfuncao"].texto(),
            l["programa"].texto() + u'\t' + l["nomeprograma"].texto(),
            l["projativ"].texto() + u'\t' + l["nomeprojativ"].texto(),
            codigo + u'\t' + l["nomecatec"].texto(),
        };
        // Ten cells for ten columns. Increases fill at most one of the two increase columns, and
        // with Nenhuma they show in neither, though the total still includes them. Reductions are
        // negated so they print positive, e.g. -200 shows as 200. With the example above and 400
        // committed, SALDO is 1100 - 400 = 700.
        x.celulas = {QString(),
                     QString(),
                     orcado,
                     onde == ColunaAcrescimo::Suplementacao ? acrescimos : Decimal{},
                     onde == ColunaAcrescimo::CreditoEspecial ? acrescimos : Decimal{},
                     -soma(alteracoes, l["ficha"], "reducoes"),
                     total,
                     soma(empenhos, l["ficha"], "mes"),
                     acumulado,
                     total - acumulado};
        s.linhas.push_back(std::move(x));
    }
    r.modelo.secoes.push_back(std::move(s));
    return r;
}
