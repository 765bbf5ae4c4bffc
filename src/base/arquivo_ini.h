#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A plain INI file read the way the suite writes it: "[Secao]" headers, "Chave=Valor" lines,
// section and key names matched without regard to letter case, the first occurrence winning.
// Values are kept as written (backslashes and quotes included), without the blanks around them; a
// file that is missing or unreadable reads as empty.
class ArquivoIni {
public:
    static ArquivoIni ler(const QString& caminho);
    static ArquivoIni deTexto(const QString& texto);

    std::optional<QString> valor(QStringView secao, QStringView chave) const;
    // Whether some key of the file lies under the section.
    bool temSecao(QStringView secao) const;
    QString valor(QStringView secao, QStringView chave, const QString& padrao) const
    {
        return valor(secao, chave).value_or(padrao);
    }

private:
    struct Entrada {
        QString secao, chave, valor;
    };
    std::vector<Entrada> m_entradas;
};
