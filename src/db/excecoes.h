#pragma once

#include <exception>
#include <functional>

// The application's exception handler: shows, in Portuguese, why an operation failed. Every
// exception that escapes an event handler comes here, and so does the failure of a run. It never
// throws; the silent abort of a cancelled run never reaches it. A lost connection is opened again.
void AppException(std::exception_ptr e);

// How the program ends after a deadlock (replaceable by the tests).
void definirEncerramento(std::function<void()> encerrar);
void encerrarPrograma();
