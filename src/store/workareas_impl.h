#pragma once

// The inside of a work area, for workareas.cpp and workareas_order.cpp only.

#include "store/workareas.h"

namespace store {

struct Settings
{
    bool hideDeleted = false;
    bool exclusiveDefault = false;
};

struct WorkArea::Impl
{
    std::shared_ptr<Settings> settings;
    std::shared_ptr<Table> table;
    QString key; // canonical path, the registry's key
    OpenMode requested = OpenMode::Shared;
    quint32 recno = 0;
    bool eof = true;
    bool bof = true;
    Condition filter;
    Condition locateCondition;
    QString order; // the tag navigation follows; empty: record order

    // In the current order: the first (step > 0) or last record, 0 when there is none.
    quint32 end(int step) const;
    // The record after (step > 0) or before recno, 0 past either end.
    quint32 neighbour(quint32 recno, int step) const;
};

} // namespace store
