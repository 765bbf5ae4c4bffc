#pragma once

#include <QString>

// The empty databases the tests start from, made from the schema files once per test program and
// copied for each test: a fresh database costs a file copy instead of the schema's hundreds of
// statements. The suite's database carries the module's own tables, as the program leaves it
// once it has connected.
enum class ModeloBase { Firebird, Suite, Pcasp };
void copiarBaseModelo(ModeloBase modelo, const QString& destino);
