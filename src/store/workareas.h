#pragma once

#include "store/table.h"
#include "store/tabledef.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace store {

class WorkAreas;

// One numbered slot: an open table and its current record.
class WorkArea
{
public:
    using Condition = std::function<bool(const WorkArea &)>;

    bool isOpen() const;
    Table *table() const;
    QString alias() const; // the table's name

    quint32 recno() const; // recordCount()+1 at end of file
    bool eof() const;
    bool bof() const;
    void goTop();
    void goBottom();
    void go(quint32 recno);
    void skip(int n = 1);

    // Records failing the filter, and deleted ones while they are hidden, are passed over.
    void setFilter(Condition condition);
    void clearFilter();
    Condition filter() const;         // empty when none is set
    bool locate(Condition condition); // from the top; false leaves eof()
    bool continueLocate();            // the next match after the current record

    Value value(QStringView field) const;  // blank of the type at eof; unknown field: null
    QString text(QStringView field) const; // without trailing blanks
    Decimal number(QStringView field) const;
    QDate date(QStringView field) const;
    bool logical(QStringView field) const;
    Error replace(QStringView field, const Value &value);
    // The text cut to the width of the character field, which refuses a longer one.
    QString fitted(QStringView field, const QString &text) const;
    Error appendBlank(); // and makes it current
    Error deleteRecord();
    Error recall();
    bool isDeleted() const;
    quint32 count() const; // records visible through filter and the deleted setting

    // Index order: a tag of the table's definition (see WorkAreas::define), or empty for
    // record order. Navigation follows the order; Invalid for an unknown tag.
    Error setOrder(const QString &tag);
    QString order() const;
    // Seeks the key in the current order: Prefix finds the first key that begins with the
    // given text (numbers and dates compare whole), Exact the whole key. Found: positioned on
    // it; not found: eof(). The IncludingDeleted form also finds hidden deleted records.
    enum class SeekMode { Prefix, Exact };
    bool seek(const Value &key, SeekMode mode = SeekMode::Prefix);
    bool seekIncludingDeleted(const Value &key, SeekMode mode = SeekMode::Prefix);
    // The records whose key in the tag equals key, deleted ones included and whatever the
    // filter, in record order; nullopt when the table has no such tag or cannot make its key.
    // Moves no record pointer; takes up other processes' changes first, as a seek does.
    std::optional<QList<quint32>> recordsWithKey(const QString &tag, const Value &key) const;

    // Whole-table operations on the table of this slot; pack, zap and reindex need it open
    // exclusively. Afterwards the slot stands on the first record.
    Error pack(); // removes deleted records for good, compacts the memo file
    Error zap();  // removes every record
    Error reindex();

private:
    friend class WorkAreas;
    struct Impl;
    // The first record from `from` in steps of `step` that is visible and meets `also`; 0
    // when none. Leaves the position on the last record looked at.
    quint32 scan(quint32 from, int step, const Condition *also);
    void position(quint32 recno); // 0: end of file
    std::shared_ptr<Impl> d;
};

// The numbered work-area slots (1 to SlotCount), the table search path and the run-wide
// settings. A table opened in two slots is one Table shared by both.
class WorkAreas
{
public:
    static constexpr int SlotCount = 32;

    WorkAreas();
    ~WorkAreas();

    // The program's own table definitions; a table opened under a defined name gets the
    // definition's index tags.
    void define(const TableDef &definition);
    const TableDef *definition(const QString &tableName) const;

    void setSearchPath(const QStringList &directories);
    QStringList searchPath() const;
    // Path of the first hit of name.dbf (case-insensitive) on the search path; empty if none.
    QString resolve(const QString &tableName) const;

    // Where the tables they open report what they repair on their own (see storelog.h).
    void setLogSink(LogSink sink);
    const LogSink &logSink() const;

    // A folder of this workstation where the defined tags of big tables are kept between runs
    // (tagcache.h); empty, the default: built from the records at every open.
    void setTagCache(const QString &directory, quint32 minRecords = 20000);
    QString tagCache() const;

    void setHideDeleted(bool hide); // run-wide
    bool hideDeleted() const;
    void setExclusiveDefault(bool exclusive); // the mode of use() without an explicit mode
    bool exclusiveDefault() const;

    // Opens a table by name (search path) or by path (contains a '/') in the slot; what the
    // slot held is closed first. slot 0 means the selected slot.
    Error use(int slot, const QString &nameOrPath);
    Error use(int slot, const QString &nameOrPath, OpenMode mode);
    void close(int slot);
    void closeAll();

    void select(int slot);
    int selected() const;
    int slotOf(const QString &alias) const; // 0 when not open
    WorkArea &area(int slot = 0);           // 0 means the selected slot
    WorkArea &operator[](int slot) { return area(slot); }

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace store
