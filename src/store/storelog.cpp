#include "store/storelog.h"

#include <QFileInfo>
#include <QSet>

#include <mutex>

namespace store {

void log(const LogSink &sink, const QString &line)
{
    if (sink)
        sink(line);
}

void logDamage(const LogSink &sink, const Error &error)
{
    if (error.kind != Error::Kind::Damaged)
        return;
    const QFileInfo file(error.file);
    log(sink,
        QStringLiteral("table %1 is damaged, file %2: %3")
                .arg(file.completeBaseName(), error.file, error.reason));
}

void logRefusal(const LogSink &sink, const Error &error, const QString &path)
{
    if (error.kind == Error::Kind::Damaged) {
        logDamage(sink, error);
        return;
    }
    if (error.kind == Error::Kind::None || error.kind == Error::Kind::Missing)
        return;
    log(sink,
        QStringLiteral("table %1 refused, file %2: %3")
                .arg(QFileInfo(path).completeBaseName(),
                     error.file.isEmpty() ? path : error.file,
                     error.reason));
}

void logOnce(const LogSink &sink, const QString &key, const QString &line)
{
    static std::mutex mutex;
    static QSet<QString> reported;
    {
        std::lock_guard lock(mutex);
        if (reported.contains(key))
            return;
        reported.insert(key);
    }
    log(sink, line);
}

} // namespace store
