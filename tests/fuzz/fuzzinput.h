#pragma once

// The table store's fuzz input, shared by the libFuzzer target and the regression test of the
// inputs it found. An input is a .dbf, optionally followed by "@@MEMO@@" and its memo file, and
// by "@@JOURNAL@@" and a unit-of-work journal found beside them.

#include <QByteArray>
#include <QString>

namespace fuzzinput {

// Writes the input's files into dir (emptied first), opens the table, reads every field of
// every record, walks it through a work area, writes to it a little and checks it.
void run(const QByteArray &input, const QString &dir);

// Every conformance table as an input, and each of them once more after a unit of work with
// the journal that undoes it.
void writeSeeds(const QString &target);

} // namespace fuzzinput
