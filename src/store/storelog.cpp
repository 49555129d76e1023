#include "store/storelog.h"

namespace store {

void log(const LogSink &sink, const QString &line)
{
    if (sink)
        sink(line);
}

} // namespace store
