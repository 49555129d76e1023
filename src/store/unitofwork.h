#pragma once

#include "store/error.h"

#include <memory>

namespace store {

class Table;
class WorkAreas;

// A group of changes over several tables that is applied whole or not at all, also when the
// process dies half way:
//
//     store::UnitOfWork unit(workAreas);
//     ... deletes, appends and replaces through the work areas or tables as usual ...
//     if (Error e = unit.commit()) ...
//
// The tables taking part are those open in the work areas when the unit begins, and those
// join()ed later. Before any byte of theirs changes, what it was goes to a journal beside the
// table, made durable first: with the records the unit was told of beforehand
// (Table::willChange), so that a save costs one sync of the journal, not one per record.
// commit() makes the changed files durable and removes the journal. A unit
// that ends without commit() puts every byte back and cuts appended records and memos off
// again; so does the next open of any table in that directory after the process died.
// Meanwhile the unit holds the tables' append locks: other processes' appends wait.
// Whole-table operations (pack, zap) have no place in a unit.
class UnitOfWork
{
public:
    UnitOfWork();
    explicit UnitOfWork(WorkAreas &areas);
    ~UnitOfWork(); // rolls back unless committed
    UnitOfWork(const UnitOfWork &) = delete;
    UnitOfWork &operator=(const UnitOfWork &) = delete;

    // Takes the table into the unit; Locked when another process keeps its appends busy,
    // Invalid when it takes part in another unit. A read-only table needs no joining.
    Error join(Table &table);
    // The first failure so far; once there is one, every further write of the unit's tables
    // fails with it and commit() rolls back.
    Error status() const;
    Error commit();
    // Puts everything back now; the tables that are still open read the restored bytes.
    Error rollBack();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace store
