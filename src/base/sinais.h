#pragma once

#include <functional>

// Ctrl-C and the termination signal belong to the program. The embedded database engine installs
// handlers of its own when it attaches and, given a signal, shuts its connections down under a
// running statement; so the signals are blocked in every thread from the start and one thread of
// ours waits for them.

// Call first thing in main, before any other thread exists.
void instalarTratamentoDeSinais();

// What an interruption does, called once from the signals' own thread: cancel the running work,
// close the window... With nothing set, the program ends at once with status 130. A second
// interruption while the first is being handled ends the program at once too (both saying
// "Operação interrompida pelo usuário").
void definirAoInterromper(std::function<void()> aoInterromper);

// Whether an interruption arrived.
bool houveInterrupcao();
