/*
 * Maps common errno values to fixed Portuguese phrases. Any other value gets the C library's
 * strerror text, decoded from the local 8-bit encoding. EDQUOT is mapped only on platforms that
 * define it.
 */
#include "erro_sistema.h"

#include <cerrno>
#include <cstring>

QString textoErroSistema(int erro)
{
    switch (erro) {
    case ENOSPC: return QStringLiteral("não há espaço livre no dispositivo");
    case EACCES:
    case EPERM: return QStringLiteral("permissão negada");
    case EROFS: return QStringLiteral("o dispositivo só permite leitura");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("a cota de disco do usuário acabou");
#endif
    case ENOENT: return QStringLiteral("a pasta não existe");
    case ENOTDIR: return QStringLiteral("o caminho não é uma pasta");
    case EIO: return QStringLiteral("erro de entrada e saída no dispositivo");
    case EISDIR: return QStringLiteral("existe uma pasta com esse nome");
    case ENAMETOOLONG: return QStringLiteral("o nome do arquivo é longo demais");
    default: break;
    }
    return QString::fromLocal8Bit(std::strerror(erro));
}
