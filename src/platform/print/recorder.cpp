/*
 * Keeps a drawn job in memory, counting pages from 1 as PrintJob does, so items can be looked up
 * by page and position.
 */
#include "platform/print/recorder.h"

#include <cmath>

namespace print {

bool Recorder::begin(QString *)
{
    pages = 1;
    return true;
}

bool Recorder::finish(QString *)
{
    finished = true;
    return true;
}

QList<TextItem> Recorder::textsOn(int page) const
{
    QList<TextItem> result;
    for (const TextItem &t : texts) {
        if (t.page == page)
            result << t;
    }
    return result;
}

// The result points into texts, so recording more text can invalidate it.
const TextItem *Recorder::textAt(int page, double row, double col) const
{
    for (const TextItem &t : texts) {
        if (t.page == page && std::abs(t.row - row) < 1e-9 && std::abs(t.col - col) < 1e-9)
            return &t;
    }
    return nullptr;
}

} // namespace print
