#pragma once

// The index tags of one open table, kept in memory by the Table itself, so that every work
// area using the table sees them and every change through any of them keeps them right.
// No index file is written beside the table: a tag is built from the records when it is first
// used (or taken from this workstation's kept tags, tagcache.h) and then kept up to date by
// the table's own writes. In shared mode, changes by other processes are
// noticed from the file's modification stamp, and the tags are then built again.

#include "store/keyexpr.h"
#include "store/keyindex.h"
#include "store/table_impl.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace store {

class TableIndexes
{
public:
    explicit TableIndexes(TableAccess::Impl &table);
    ~TableIndexes();
    TableIndexes(const TableIndexes &) = delete;
    TableIndexes &operator=(const TableIndexes &) = delete;

    // The table's indexes, made on first use.
    static TableIndexes &of(Table &table);
    static TableIndexes &of(TableAccess::Impl &table);

    // The tags of the table's definition, in place of the ones given before; temporary
    // tags stay. A tag over fields the file lacks is kept, and refused when it is used.
    void define(const QList<TagDef> &tags);
    // A tag for this run only, in place of a tag of the same name.
    void addTemporary(const TagDef &tag);
    // The tag's name as defined, found without regard to case; empty when there is none.
    QString tagName(const QString &name) const;
    // Builds the tag when it is not built yet; Invalid when there is no such tag or its key
    // cannot be made from this table.
    Error prepare(const QString &tag);
    // Every tag built again from the records.
    Error rebuildAll();

    // In the order of a prepared tag: the first (step > 0) or last record, 0 when none.
    quint32 first(const QString &tag, int step);
    // The record after (step > 0) or before recno in that order; 0 at either end.
    quint32 neighbour(const QString &tag, quint32 recno, int step);
    // The records whose key equals key (exact) or begins with it, in the tag's order; the
    // first that accept takes, or 0.
    quint32 seek(const QString &tag,
                 const Value &key,
                 bool exact,
                 const std::function<bool(quint32)> &accept);

    // Every record whose key equals key, deleted ones included, in the tag's order (record
    // order among equal keys); false when the tag cannot be used.
    bool matching(const QString &tag, const Value &key, QList<quint32> *records);

    // Shared mode: whether the file may have been changed by another process since the
    // tags last took it in.
    bool changedByOthers() const;
    // After Table::refresh: tags are built again on next use if the file changed.
    void refreshed();
    // The records changed behind the tags' back (rewritten, rolled back): built again on
    // next use.
    void markStale();

    // Keeps the built tags of a table of at least minRecords records in dir when the table
    // closes, and takes them from there when they fit the file (tagcache.h). Empty: off.
    void setCache(const QString &dir, quint32 minRecords);
    // Before the table's file is closed.
    void keep();
    // How often the records were read to build tags (for tests).
    int recordPasses() const { return m_recordPasses; }

private:
    friend class IndexedChange;
    struct Tag;
    struct Stamp
    {
        qint64 mtime = 0, ctime = 0, size = -1, inode = 0;
        bool operator==(const Stamp &) const = default;
    };

    Tag *find(const QString &name) const;
    void ensureCurrent();
    Error build(const std::vector<Tag *> &tags);
    bool loadKept(const std::vector<Tag *> &tags);
    QByteArray signature(const Tag &tag) const;
    void extend();
    bool keyOf(const Tag &tag, quint32 recno, char *out) const;
    Stamp stamp() const;
    void takeStamp();
    void beforeChange(bool deleteMark);
    void afterChange();
    bool anyBuilt() const;

    TableAccess::Impl &m_table;
    std::vector<std::unique_ptr<Tag>> m_tags;
    quint32 m_indexed = 0; // every built tag holds records 1 to m_indexed
    Stamp m_stamp;
    bool m_stampValid = false;
    bool m_stampRecent = false; // another write could still carry the same stamp
    bool m_foreignIndexChecked = false;
    QString m_cacheDir;
    quint32 m_cacheMinRecords = 0;
    int m_recordPasses = 0;
};

// Keeps the table's tags right across one change of a record (or an append, recno 0), and
// takes care of what a first change of the table must do. Made before the record's bytes
// change, destroyed after.
class IndexedChange
{
public:
    // field: the field that changes, -1 when no key can change (the deleted flag).
    IndexedChange(TableAccess::Impl &table, quint32 recno, int field);
    ~IndexedChange();
    IndexedChange(const IndexedChange &) = delete;
    IndexedChange &operator=(const IndexedChange &) = delete;

private:
    struct Pending
    {
        TableIndexes::Tag *tag;
        QByteArray oldKey;
    };
    TableIndexes &m_indexes;
    quint32 m_recno;
    std::vector<Pending> m_pending;
};

} // namespace store
