#pragma once

// Clean checks of a table kept between runs in a folder of this workstation (the tag cache's),
// so that a whole-table check (every memo pointer, the start-up's clean-up) reads the records
// again only when the table's files changed since it last passed. A mark holds only for the
// very files it was taken from, unchanged by any process: the .dbf and the memo file each with
// the same device, inode, size, modification and change times (tagcache.h), and only when it
// was taken a clock tick after their last change.

#include "store/tagcache.h"

#include <QString>

namespace store::checkmark {

struct Stamps
{
    tagcache::FileStamp table;
    tagcache::FileStamp memo; // size -1 for a table without a memo file
    quint32 records = 0;
    bool operator==(const Stamps &) const = default;
};

// Whether check was noted clean in dir for the table at tablePath with these stamps.
bool holds(const QString &dir, const QString &tablePath, const QString &check, const Stamps &now);
// Notes check clean; false (and nothing kept) when the files changed too recently to tell a
// later write apart, or the note cannot be written.
bool note(const QString &dir, const QString &tablePath, const QString &check, const Stamps &now);

} // namespace store::checkmark
