#pragma once

// Whether the application's exception handler is in place: installed before the first connection,
// so that every later failure reaches it.

// Installs the application's exception handler; every later call only installs it again.
void verificaAppException();
bool tratadorInstalado();
