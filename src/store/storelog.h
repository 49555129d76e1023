#pragma once

#include <QString>

#include <functional>

namespace store {

// Where the store reports what it did on its own: a unit of work rolled back at open, a cut-off
// last record left out, a memo pointer that leads nowhere. The program points it at its event
// log; until then the lines go nowhere.
using LogSink = std::function<void(const QString &line)>;
void setLogSink(LogSink sink);
void log(const QString &line);

} // namespace store
