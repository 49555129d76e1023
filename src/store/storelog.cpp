#include "store/storelog.h"

#include <QMutex>

namespace store {

namespace {

QMutex sinkMutex;

LogSink &currentSink()
{
    static LogSink sink;
    return sink;
}

} // namespace

void setLogSink(LogSink sink)
{
    QMutexLocker lock(&sinkMutex);
    currentSink() = std::move(sink);
}

void log(const QString &line)
{
    LogSink sink;
    {
        QMutexLocker lock(&sinkMutex);
        sink = currentSink();
    }
    if (sink)
        sink(line);
}

} // namespace store
