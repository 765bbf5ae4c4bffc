#pragma once

#include <functional>

// Records of a file that belong to no header of it (the commission members of RPL, the partners
// of HBL), written once: right after the first header, or, in a file without headers, before its
// trailer, so that they are never lost.
class RegistrosIntercalados {
public:
    explicit RegistrosIntercalados(std::function<void()> gravar) : m_gravar(std::move(gravar)) {}
    // Called after each header is written.
    void depoisDoCabecalho() { gravarUmaVez(); }
    // Called after the last header.
    void aoFim() { gravarUmaVez(); }

private:
    void gravarUmaVez()
    {
        if (m_gravados)
            return;
        m_gravados = true;
        m_gravar();
    }
    std::function<void()> m_gravar;
    bool m_gravados = false;
};
