/*
 * Adds time-stamped UTF-8 lines to a text log, opening and closing the file for each line so that
 * no handle or state is kept between calls.
 */
#include "app/eventlog.h"

#include "app/runcontext.h"

#include <QDir>
#include <QFile>

namespace app {

QString eventLogPath(const RunContext &ctx)
{
    const QString cloud = ctx.cloudDir();
    return QDir(cloud.isEmpty() ? ctx.tarvdir() : cloud).filePath(QStringLiteral("eventlog.txt"));
}

QByteArray eventLine(const QString &text, const QDateTime &when)
{
    return (when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + u' ' + text).toUtf8() + "\r\n";
}

bool tolog(const RunContext &ctx, const QString &text)
{
    return tolog(ctx, text, QDateTime::currentDateTime());
}

bool tolog(const RunContext &ctx, const QString &text, const QDateTime &when)
{
    QFile file(eventLogPath(ctx));
    // Without the Text flag Qt leaves line ends alone, so the CR LF from eventLine is written
    // unchanged on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray line = eventLine(text, when);
    return file.write(line) == line.size();
}

void logSkippedLinks(const RunContext &ctx, QStringList links)
{
    // The list is taken by value, so removing duplicates leaves the caller's list untouched.
    links.removeDuplicates();
    for (const QString &link : std::as_const(links))
        tolog(ctx,
              QDir::toNativeSeparators(link) + QStringLiteral(": symbolische link overgeslagen"));
}

} // namespace app
