#pragma once

#include "store/error.h"

#include <QString>

#include <functional>

namespace store {

// Where the store reports what it did on its own: a unit of work rolled back at open, a cut-off
// last record left out, a memo pointer that leads nowhere. A table gets the sink it is opened
// with, the work areas' one for the tables they open; the program points the work areas' sink
// at its event log. Without a sink the lines go nowhere.
using LogSink = std::function<void(const QString &line)>;
void log(const LogSink &sink, const QString &line);
// Logs line only the first time this process reports it for key (a file, say).
void logOnce(const LogSink &sink, const QString &key, const QString &line);

// A damage found, with its table, file and English reason; nothing for another error.
void logDamage(const LogSink &sink, const Error &error);
// Any refusal of an open of the table at path (Table::open logs each): a damage as above,
// another failure with the table, the file it concerns and the English reason; nothing for a
// table that is missing.
void logRefusal(const LogSink &sink, const Error &error, const QString &path);

} // namespace store
