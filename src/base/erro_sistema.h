#pragma once

#include <QString>

// What a failed operation of the operating system means, in the users' words: "não há espaço livre
// no dispositivo", "permissão negada"... for the error number `erro` (errno).
QString textoErroSistema(int erro);
