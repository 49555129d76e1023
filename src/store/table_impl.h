#pragma once

// The inside of an open table, for the store's own source files only.

#include "store/codepage.h"
#include "store/dbfheader.h"
#include "store/memofile.h"
#include "store/table.h"
#include "store/writeguard.h"

#include <array>
#include <functional>
#include <vector>

namespace store {

class TableIndexes;

struct Table::Impl
{
    static constexpr qint64 WindowBytes = 256 * 1024;

    QString path;
    OpenMode mode = OpenMode::Shared;
    bool writable = true;
    bool dirty = false; // written since the last sync
    // Delete marks leave another program's index file and the header's index mark alone.
    bool foreignIndexSurvivesDeleteMarks = false;
    int fd = -1;
    TableLayout layout;
    QList<quint32> nameHashes; // per field, for lookups by name without allocating
    const CodePage *codePage = nullptr;
    std::unique_ptr<MemoFile> memo;
    WriteGuard *guard = nullptr; // while a unit of work runs on the table
    // What the open tolerated (openWarnings()).
    QStringList warnings;
    LogSink logSink; // where what the table repairs on its own is reported
    mutable bool memoDamageLogged = false;
    // Told after the table's bytes changed under it (a unit of work rolled back), once the
    // header is read again and the caches are dropped; what keeps derived state adds itself.
    std::vector<std::function<void()>> externalChangeListeners;
    std::unique_ptr<TableIndexes> indexes; // the tags in memory (tagindex.h), made on first use

    // Whole records read by one pread, kept equal to the file by the table's own writes.
    struct ReadWindow
    {
        QByteArray bytes;
        qint64 start = 0;
        qint64 held = 0; // what the last read got, up to bytes.size()
        const char *find(qint64 off, qint64 len) const
        {
            return off >= start && off + len <= start + held ? bytes.constData() + (off - start)
                                                             : nullptr;
        }
        // Fills the window from start; false when the file holds less than off + len.
        bool fill(int fd, qint64 from, qint64 off, qint64 len);
        void written(qint64 pos, const QByteArray &data);
    };
    // A scan is served by the large window; a read away from it (a tag order that jumps, a
    // seek) by the small one, so that such a read costs a page, not the large window again.
    mutable ReadWindow window;
    mutable ReadWindow near;
    static constexpr qint64 NearBytes = 4096;

    // Field numbers by the name last asked for at the caller's address: callers name fields by
    // the same literals again and again. load() empties it, with the fields it describes.
    struct NameSlot
    {
        const QChar *data = nullptr;
        qsizetype size = 0;
        int index = -1;
        char16_t text[16];
    };
    mutable std::array<NameSlot, 64> nameCache; // 64: the shift in fieldIndex()
    mutable size_t nameCacheTurn = 0;

    ~Impl();

    // Opens what fd refers to: header, fields, memo file; fd is locked already.
    Error load();
    // The header counts one record more than the file holds whole: a crash cut the last one
    // off. It is left out, also from the count on disk when the table is writable.
    Error leaveOutCutRecord(qint64 fileSize);
    void noteMemoDamage(const Field &field, const QString &why) const;
    Error afterExternalChange();

    qint64 recordOffset(quint32 recno) const
    {
        return layout.headerLength + qint64(recno - 1) * layout.recordLength;
    }
    // The record's bytes (deleted flag first), nullptr when the file does not hold it.
    const char *record(quint32 recno) const;
    void dropCache() const { window.held = near.held = 0; }

    Value decodeField(int field, const char *record) const;
    // The field's bytes for value into out; a memo is written to the memo file here, in place
    // of oldMemoBlock when it fits.
    Error encodeField(int field, const Value &value, quint32 oldMemoBlock, char *out);
    QByteArray blankRecord() const;

    // Every byte the store changes in a .dbf goes through these two.
    // bytes may run one byte past the record, for the end-of-file mark after the last one.
    Error writeRecordBytes(quint32 recno, int offset, const QByteArray &bytes);
    Error writeHeader(); // the 32 fixed bytes from layout.fixed

    // Today's date in the header, written once a day.
    // keepIndexMark: a delete mark of a table whose foreign index survives it.
    Error touchHeader(bool keepIndexMark = false);
    Error appendRecord(const QByteArray &record, quint32 *recno);
    Error readCount(quint32 *count) const; // the count as the file says now

    // In shared mode the header's count is moved under a lock, so that appends of several
    // processes do not collide.
    Error lockHeader();
    void unlockHeader();
    void noteUnreadableDate(const Field &f, const char *rec) const;
    bool appendsHeld = false; // lockAppends(): the lock stays beyond each change

    static quint32 nameHash(QStringView name); // the same for any case
    int fieldIndex(QStringView name) const;
    int lookUpField(QStringView name) const; // without the cache

    Error ioError(const QString &what) const;
    Error invalid(const QString &what) const;
};

struct TableAccess
{
    using Impl = Table::Impl;
    static Table::Impl &impl(Table &table) { return *table.d; }
    static const Table::Impl &impl(const Table &table) { return *table.d; }
};

} // namespace store
