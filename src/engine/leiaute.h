#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <vector>

// The court's record layouts, declared once as data: for each file its record length, and for
// each record type its fields in layout order. The record writer fills the fields a generator
// never chooses (the record type, the blank filler and the line number `Seq`), formats every other
// one by its declared type and width, and checks each line against the file's record length.

enum class TipoCampo { N, ND, S, V, D, DSBarra, CPFSemPontos };

struct CampoLeiaute {
    const char* nome;
    TipoCampo tipo;
    int tamanho;
};

// Fields that several records write alike (the expenditure classification, the creditor, the
// court bank-account key...), declared once and placed into each record that carries them.
using BlocoLeiaute = std::vector<CampoLeiaute>;

// One entry of a record's declaration: a field, or a shared block of fields.
class ItemLeiaute {
public:
    ItemLeiaute(const char* nome, TipoCampo tipo, int tamanho) : m_campos{{nome, tipo, tamanho}} {}
    ItemLeiaute(const BlocoLeiaute& bloco) : m_campos(bloco) {}
    const BlocoLeiaute& campos() const { return m_campos; }

private:
    BlocoLeiaute m_campos;
};

// The fields the writer fills by itself, by the names the layouts give them: the record type, the
// filler (blanks, or zeros where the court declares it numeric) and the line number.
enum class CampoAutomatico { Nenhum, TipoRegistro, Filler, Seq };
CampoAutomatico campoAutomatico(const CampoLeiaute& campo);

class LeiauteRegistro {
public:
    // `tipo` is the two-digit record type ("10"); the fields begin with "tipoRegistro" and end
    // with "Seq".
    LeiauteRegistro(QString tipo, std::initializer_list<ItemLeiaute> itens);

    const QString& tipo() const { return m_tipo; }
    const BlocoLeiaute& campos() const { return m_campos; }
    // What the writer fills in the field at `i` by itself, told once from the field's name.
    CampoAutomatico automatico(std::size_t i) const { return m_automaticos[i]; }
    // Sum of the declared widths.
    int tamanho() const { return m_tamanho; }
    // How many values a generator gives for it: every field but the ones the writer fills.
    int quantidadeValores() const { return m_valores; }

private:
    QString m_tipo;
    BlocoLeiaute m_campos;
    std::vector<CampoAutomatico> m_automaticos;
    int m_tamanho = 0;
    int m_valores = 0;
};

class LeiauteArquivo {
public:
    enum class Trailer { Com, Sem };

    // `tamanhoRegistro` is the length of every line of the file; with a trailer, the "99" record
    // pads to it (its width is tamanhoRegistro - 8).
    LeiauteArquivo(QString codigo, int tamanhoRegistro, std::initializer_list<LeiauteRegistro> registros,
                   Trailer trailer = Trailer::Com);

    const QString& codigo() const { return m_codigo; }
    int tamanhoRegistro() const { return m_tamanhoRegistro; }
    bool temTrailer() const { return m_trailer == Trailer::Com; }
    // The width passed to the trailer record: 0 for a file without one.
    int larguraTrailer() const { return temTrailer() ? m_tamanhoRegistro - 8 : 0; }
    const std::vector<LeiauteRegistro>& registros() const { return m_registros; }
    // The layout of a record type; one the file does not declare is a fault of the program
    // (ErroTrelm).
    const LeiauteRegistro& registro(QStringView tipo) const;

private:
    QString m_codigo;
    int m_tamanhoRegistro;
    std::vector<LeiauteRegistro> m_registros;
    Trailer m_trailer;
};

// The short names the declarations use.
namespace leiaute {
constexpr TipoCampo N = TipoCampo::N;
constexpr TipoCampo ND = TipoCampo::ND;
constexpr TipoCampo S = TipoCampo::S;
constexpr TipoCampo V = TipoCampo::V;
constexpr TipoCampo DSBarra = TipoCampo::DSBarra;
} // namespace leiaute
