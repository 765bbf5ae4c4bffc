/*
 * Turns the declared layouts into lookup data. Each record's items are flattened into one field
 * list in declaration order. Each field is classified once, by name, as filled by the writer or
 * not, and the widths and the count of generator values are summed as the fields are added. A
 * file's layout finds a record by its type.
 */
#include "leiaute.h"

#include "erros.h"

#include <cstring>

// Exact, case-sensitive match: a field named "seq" or "Filler" counts as a value the generator
// must give.
CampoAutomatico campoAutomatico(const CampoLeiaute& campo)
{
    if (std::strcmp(campo.nome, "tipoRegistro") == 0)
        return CampoAutomatico::TipoRegistro;
    if (std::strcmp(campo.nome, "filler") == 0)
        return CampoAutomatico::Filler;
    if (std::strcmp(campo.nome, "Seq") == 0)
        return CampoAutomatico::Seq;
    return CampoAutomatico::Nenhum;
}

LeiauteRegistro::LeiauteRegistro(QString tipo, std::initializer_list<ItemLeiaute> itens) : m_tipo(std::move(tipo))
{
    for (const ItemLeiaute& item : itens)
        for (const CampoLeiaute& c : item.campos()) {
            m_campos.push_back(c);
            m_automaticos.push_back(campoAutomatico(c));
            m_tamanho += c.tamanho;
            // Only fields the writer does not fill add to the number of values gravar expects.
            if (m_automaticos.back() == CampoAutomatico::Nenhum)
                ++m_valores;
        }
}

LeiauteArquivo::LeiauteArquivo(QString codigo, int tamanhoRegistro, std::initializer_list<LeiauteRegistro> registros,
                               Trailer trailer)
    : m_codigo(std::move(codigo))
    , m_tamanhoRegistro(tamanhoRegistro)
    , m_registros(registros)
    , m_trailer(trailer)
{
}

// Linear search, so the first record declared with a type wins if a type repeats.
const LeiauteRegistro& LeiauteArquivo::registro(QStringView tipo) const
{
    for (const LeiauteRegistro& r : m_registros)
        if (r.tipo() == tipo)
            return r;
    throw ErroTrelm(QStringLiteral("O leiaute do arquivo %1 não declara o registro %2.").arg(m_codigo, tipo));
}
