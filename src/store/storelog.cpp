#include "store/storelog.h"

#include <QSet>

#include <mutex>

namespace store {

void log(const LogSink &sink, const QString &line)
{
    if (sink)
        sink(line);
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
