/*
 * Maps a two-digit legal-basis code to the fixed text the court files carry for it. It works by a
 * linear scan of a constant table that is built once. A code that is not in the table yields a
 * null QString, which callers see as empty.
 */
#include "tdmarqs.h"

// Items of articles 24 and 25 of federal law 8.666/93 (waiver and unenforceability of bidding),
// word for word as the court expects them, trailing blanks included.
QString TDMArqs::Retorna_fundamento_legal(QStringView cod)
{
    // The rows hold only pointers to literals, so nothing is allocated until a match is converted.
    // Codes 01 to 31 are numbered like their roman numerals, with gaps at 06, 09, 13, 19, 28 and
    // 29. Codes 71 to 73 restart the numbering at I, and 79 holds the caput text. Each code
    // appears once.
    static const struct {
        // The key is two decimal digits and is matched whole and exactly, so "1", " 01" or "001"
        // finds no row.
        const char16_t* cod;
        // Null-terminated UTF-16 text, so QString::fromUtf16 reads it without a length and the
        // accented letters need no decoding.
        const char16_t* texto;
    } tabela[] = {
        {u"01", u"I- Para obras e serviços de engenharia de valor até 10% (dez por cento) do limite previsto na alínea "
                u"\"a\", do inciso I do artigo 23 da Lei nº 8.666/93, desde que não se refiram a parcelas de uma mesma "
                u"obra ou serviço ou ainda para obras e serviços da mesma natureza e no mesmo local que possam ser "
                u"realizadas conjunta e concomitantemente"},
        {u"02", u"II - para outros serviços e compras de valor até 10% (dez por cento) do limite previsto na alínea "
                u"\"a\", do inciso II do artigo 23 da Lei nº 8.666/93 e para alienações, nos casos previstos na Lei nº "
                u"8.666/93, desde que não se refiram a parcelas de um mesmo serviço, compra ou alienação de maior "
                u"vulto que possa ser realizada de uma só vez"},
        {u"03", u"III - nos casos de guerra ou grave perturbação da ordem"},
        {u"04", u"IV - nos casos de emergência ou de calamidade pública, quando caracterizada urgência de atendimento "
                u"de situação que possa ocasionar prejuízo ou comprometer a segurança de pessoas, obras, serviços, "
                u"equipamentos e outros bens, públicos ou particulares, e somente para os bens necessários ao "
                u"atendimento da situação emergencial ou calamitosa e para as parcelas de obras e serviços que possam "
                u"ser concluídas no prazo máximo de 180 (cento e oitenta) dias consecutivos e ininterruptos, contados "
                u"da ocorrência da emergência ou calamidade, vedada a prorrogação dos respectivos contratos"},
        {u"05",
         u"V - quando não acudirem interessados à licitação anterior e esta, justificadamente, não puder ser repetida "
         u"sem prejuízo para a Administração, mantidas, neste caso, todas as condições preestabelecidas"},
        {u"07", u"VII - quando as propostas apresentadas consignarem preços manifestamente superiores aos praticados "
                u"no mercado nacional, ou forem incompatíveis com os fixados pelos órgãos oficiais competentes, casos "
                u"em que, observado o parágrafo único do art. 48 da Lei nº 8666/93 e, persistindo a situação, será "
                u"admitida a adjudicação direta dos bens ou serviços, por valor não superior ao constante do registro "
                u"de preços, ou dos serviços"},
        {u"08", u"VIII - para a aquisição, por pessoa jurídica de direito público interno, de bens produzidos ou "
                u"serviços prestados por órgão ou entidade que integre a Administração Pública e que tenha sido criado "
                u"para esse fim específico em data anterior à vigência desta Lei, desde que o preço contratado seja "
                u"compatível com o praticado no mercado"},
        {u"10", u"X - para a compra ou locação de imóvel destinado ao atendimento das finalidades precípuas da "
                u"administração, cujas necessidades de instalação e localização condicionem a sua escolha, desde que o "
                u"preço seja compatível com o valor de mercado, segundo avaliação prévia"},
        {u"11", u"XI - na contratação de remanescente de obra, serviço ou fornecimento, em conseqüência de rescisão "
                u"contratual, desde que atendida a ordem de classificação da licitação anterior e aceitas as mesmas "
                u"condições oferecidas pelo licitante vencedor, inclusive quanto ao preço, devidamente corrigido"},
        {u"12",
         u"XII - nas compras de hortifrutigranjeiros, pão e outros gêneros perecíveis, no tempo necessário para a "
         u"realização dos processos licitatórios correspondentes, realizadas diretamente com base no preço do dia"},
        {u"14",
         u"XIV - para a aquisição de bens ou serviços nos termos de acordo internacional específico aprovado pelo "
         u"Congresso Nacional, quando as condições ofertadas forem manifestamente vantajosas para o Poder Público"},
        {u"15", u"XV - para a aquisição ou restauração de obras de arte e objetos históricos, de autenticidade "
                u"certificada, desde que compatíveis ou inerentes às finalidades do órgão ou entidade"},
        {u"16", u"XVI - para a impressão dos diários oficiais, de formulários padronizados de uso da administração, e "
                u"de edições técnicas oficiais, bem como para prestação de serviços de informática a pessoa jurídica "
                u"de direito público interno, por órgãos ou entidades que integrem a Administração Pública, criados "
                u"para esse fim específico"},
        {u"17",
         u"XVII - para a aquisição de componentes ou peças de origem nacional ou estrangeira, necessários à manutenção "
         u"de equipamentos durante o período de garantia técnica, junto ao fornecedor original desses equipamentos, "
         u"quando tal condição de exclusividade for indispensável para a vigência da garantia"},
        {u"18", u"XVIII - nas compras ou contratações de serviços para o abastecimento de navios, embarcações, "
                u"unidades aéreas ou tropas e seus meios de deslocamento quando em estada eventual de curta duração em "
                u"portos, aeroportos ou localidades diferentes de suas sedes, por motivo de movimentação operacional "
                u"ou de adestramento, quando a exiguidade dos prazos legais puder comprometer a normalidade e os "
                u"propósitos das operações e desde que seu valor não exceda ao limite previsto na alínea \"a\" do "
                u"incico II do art. 23 da Lei nº 8.666/93"},
        {u"20",
         u"XX - na contratação de associação de portadores de deficiência física, sem fins lucrativos e de comprovada "
         u"idoneidade, por órgãos ou entidades da Admininistração Pública, para a prestação de serviços ou "
         u"fornecimento de mão-de-obra, desde que o preço contratado seja compatível com o praticado no mercado "},
        {u"21", u"XXI - para a aquisição de bens e insumos destinados exclusivamente à pesquisa científica e "
                u"tecnológica com recursos concedidos pela Capes, pela Finep, pelo CNPq ou por outras instituições de "
                u"fomento a pesquisa credenciadas pelo CNPq para esse fim específico "},
        {u"22", u"XXII - na contratação de fornecimento ou suprimento de energia elétrica e gás natural com "
                u"concessionário, permissionário ou autorizado, segundo as normas da legislação específica "},
        {u"23", u"XXIII - na contratação realizada por empresa pública ou sociedade de economia mista com suas "
                u"subsidiárias e controladas, para a aquisição ou alienação de bens, prestação ou obtenção de "
                u"serviços, desde que o preço contratado seja compatível com o praticado no mercado"},
        {u"24",
         u"XXIV - para a celebração de contratos de prestação de serviços com as organizações sociais, qualificadas no "
         u"âmbito das respectivas esferas de governo, para atividades contempladas no contrato de gestão"},
        {u"25", u"XXV - na contratação realizada por Instituição Científica e Tecnológica - ICT ou por agência de "
                u"fomento para a transferência de tecnologia e para o licenciamento de direito de uso ou de exploração "
                u"de criação protegida"},
        {u"26", u"XXVI – na celebração de contrato de programa com ente da Federação ou com entidade de sua "
                u"administração indireta, para a prestação de serviços públicos de forma associada nos termos do "
                u"autorizado em contrato de consórcio público ou em convênio de cooperação"},
        {u"27", u"XXVII - na contratação da coleta, processamento e comercialização de resíduos sólidos urbanos "
                u"recicláveis ou reutilizáveis, em áreas com sistema de coleta seletiva de lixo, efetuados por "
                u"associações ou cooperativas formadas exclusivamente por pessoas físicas de baixa renda reconhecidas "
                u"pelo poder público como catadores de materiais recicláveis, com o uso de equipamentos compatíveis "
                u"com as normas técnicas, ambientais e de saúde pública"},
        {u"30",
         u"XXX - na contratação de instituição ou organização, pública ou privada, com ou sem fins lucrativos, para a "
         u"prestação de serviços de assistência técnica e extensão rural no âmbito do Programa Nacional de Assistência "
         u"Técnica e Extensão Rural na Agricultura Familiar e na Reforma Agrária, instituído por lei federal"},
        {u"31", u"XXXI - nas contratações visando ao cumprimento do disposto nos arts. 3o, 4o, 5o e 20 da Lei no "
                u"10.973, de 2 de dezembro de 2004, observados os princípios gerais de contratação dela constantes"},
        {u"71", u"I - para aquisição de materiais, equipamentos, ou gêneros que só possam ser fornecidos por produtor, "
                u"empresa ou representante comercial exclusivo, vedada a preferência de marca, devendo a comprovação "
                u"de exclusividade ser feita através de atestado fornecido pelo órgão de registro do comércio do local "
                u"em que se realizaria a licitação ou a obra ou o serviço, pelo Sindicato, Federação ou Confederação "
                u"Patronal, ou, ainda, pelas entidades equivalentes"},
        {u"72", u"II - para a contratação de serviços técnicos enumerados no art. 13 da lei nº 8.666/93, de natureza "
                u"singular, com profissionais ou empresas de notória especialização, vedada a inexigibilidade para "
                u"serviços de publicidade e divulgação"},
        {u"73", u"III - para contratação de profissional de qualquer setor artístico, diretamente ou através de "
                u"empresário exclusivo, desde que consagrado pela crítica especializada ou pela opinião pública"},
        {u"79", u"Caput - Quando houver inviabilidade de competição, exceto nos casos previstos nos incisos I, II e "
                u"III do artigo nº 25 da Lei nº 8.666/93"},
    };
    // Scans the 29 rows in order; each comparison is exact and case-sensitive on the full length
    // of both views, and the first match returns a fresh copy of its text.
    for (const auto& linha : tabela)
        if (cod == QStringView(linha.cod))
            return QString::fromUtf16(linha.texto);
    // Unknown or empty codes end here with a null QString, for which isNull and isEmpty both hold.
    return {};
}
