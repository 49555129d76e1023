#pragma once

#include "store/error.h"

#include <QList>

namespace store {

// Stands between the store and one file while a unit of work runs (unitofwork.cpp): told
// before any of the file's bytes change, so that it keeps what they were, and when the file
// closes. While a guard is set it holds the file's append lock, so the store does not take or
// release that lock itself.
class WriteGuard
{
public:
    // An error stops the write.
    virtual Error beforeWrite(qint64 offset, qint64 length) = 0;
    // The table's records (and their memos) that are about to change: kept together with the
    // next write's, so that a group of changes costs one sync of what they were.
    virtual void willChange(const QList<quint32> &records) = 0;
    virtual void closing() = 0;

protected:
    ~WriteGuard() = default;
};

} // namespace store
