#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace app {

class RunContext;

// The event log `eventlog.txt`: in the cloud data directory when it is in use, else in the
// install directory.
QString eventLogPath(const RunContext &ctx);

// One line of it: "dd/mm/yyyy hh:mm:ss text" on a 24-hour clock, ended by CR LF.
QByteArray eventLine(const QString &text, const QDateTime &when);

// Appends the line for now (or for `when`), creating the file when missing. False when the
// file cannot be written; nothing is shown.
bool tolog(const RunContext &ctx, const QString &text);
bool tolog(const RunContext &ctx, const QString &text, const QDateTime &when);

// One line for each symbolic link a copy passed over, each named once:
// "<path>: symbolische link overgeslagen".
void logSkippedLinks(const RunContext &ctx, QStringList links);

} // namespace app
