#pragma once

// What every fuzz target does with files: its input written into a folder of its own (made
// once per process, emptied per input) and, with TARV_FUZZ_SEED_DIR set, its seeds written
// there instead of fuzzing.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fuzzfiles {

QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// The process's work folder, emptied of everything it holds (sub-folders included).
QString freshDir();

// Writes the seeds and ends the process when TARV_FUZZ_SEED_DIR names a folder; for
// LLVMFuzzerInitialize.
void writeSeedsIfAsked(void (*writeSeeds)(const QString &folder));

// The conformance tables of the tests' data, as full paths.
QStringList conformanceTables();

} // namespace fuzzfiles
