/*
 * Builds, searches and updates sorted key entries for the tags of one open table. A lookup goes
 * through prepare(), which first brings built tags level with the table's record count, then
 * builds the missing ones, from the tag cache or by one pass over the records. Built tags share
 * one high-water mark, m_indexed, and one file stamp, so they are extended and dropped together. A
 * write is bracketed by an IndexedChange: beforeChange() must see the file before the bytes
 * change, afterChange() once they have. keep() hands the built tags to the cache while the
 * descriptor is still open.
 */
#include "store/tagindex.h"

#include "store/fileio.h"
#include "store/filenames.h"
#include "store/storelog.h"
#include "store/tagcache.h"

#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>

#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace store {

namespace {

// From this many records on, each tag after the first sorts on its own thread; below it they sort
// one after another.
constexpr quint32 ParallelSortRecords = 100000;
// The longest a close waits for the clock to pass the file's last change before keeping tags.
constexpr qint64 MaxSettleWaitNs = 25'000'000;

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// A write by another process within this time of the stamp may carry the same stamp: the
// file system takes modification times from the coarse clock.
qint64 stampResolutionNs()
{
    static const qint64 ns = [] {
        timespec res;
        const qint64 tick = ::clock_getres(CLOCK_REALTIME_COARSE, &res) == 0 ? nanoseconds(res)
                                                                             : 10'000'000;
        // Two ticks, but at least 2 ms: a 4 ms tick gives 8 ms, a 0.5 ms tick gives 2 ms, and the
        // 10 ms fallback gives 20 ms.
        return qMax<qint64>(2 * tick, 2'000'000);
    }();
    return ns;
}

// Whether another open of the file (another process, or another Table in this one) holds it.
bool othersHoldOpen(int fd)
{
    // Zeroed because the kernel refuses an open file description lock request whose l_pid is not
    // 0.
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = io::OpenLockByte;
    probe.l_len = 1;
    // When the kernel cannot answer, the file counts as held, the answer that makes callers
    // distrust a recent stamp.
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0)
        return true;
    // The kernel sets l_type to F_UNLCK when the lock could be had; otherwise it describes the
    // lock in the way. Locks of this kind belong to an open, not a process, so a second open in
    // this process shows up too.
    return probe.l_type != F_UNLCK;
}

} // namespace

struct TableIndexes::Tag
{
    TagDef def;
    bool temporary = false;
    // Empty until a build is tried, and after one whose key could not be made; a built tag has
    // one.
    std::optional<KeyBuilder> builder;
    QString unusable; // why the key cannot be made, after a build was tried
    KeyIndex index;
    bool built = false;
    // The file's stamp when the entries were last taken from or kept in the tag cache: while
    // the file still carries it, the kept tag is what it holds.
    std::optional<tagcache::FileStamp> keptAt;
};

TableIndexes::TableIndexes(TableAccess::Impl &table)
    : m_table(table)
{
    // The listener holds a bare this, so the object must last as long as the table may call it;
    // of() stores it in the table for that.
    m_table.externalChangeListeners.push_back([this] { markStale(); });
}

// Defined here because destroying m_tags needs Tag complete, and the header only declares it.
TableIndexes::~TableIndexes() = default;

TableIndexes &TableIndexes::of(TableAccess::Impl &table)
{
    if (!table.indexes)
        table.indexes = std::make_unique<TableIndexes>(table);
    return *table.indexes;
}

TableIndexes &TableIndexes::of(Table &table)
{
    return of(TableAccess::impl(table));
}

TableIndexes::Tag *TableIndexes::find(const QString &name) const
{
    const QString n = name.trimmed();
    for (const auto &t : m_tags) {
        if (t->def.name.compare(n, Qt::CaseInsensitive) == 0)
            return t.get();
    }
    return nullptr;
}

QString TableIndexes::tagName(const QString &name) const
{
    const Tag *t = find(name);
    return t ? t->def.name : QString();
}

void TableIndexes::define(const QList<TagDef> &tags)
{
    std::erase_if(m_tags, [](const auto &t) { return !t->temporary; });
    for (const TagDef &def : tags) {
        // A temporary tag gives way to a definition of the same name, and of two definitions with
        // one name the later wins.
        std::erase_if(m_tags, [&](const auto &t) {
            return t->def.name.compare(def.name, Qt::CaseInsensitive) == 0;
        });
        auto t = std::make_unique<Tag>();
        t->def = def;
        m_tags.push_back(std::move(t));
    }
    // A temporary tag that stayed may be built, and then m_indexed still counts its records; with
    // nothing built it must go back to 0.
    if (!anyBuilt())
        m_indexed = 0;
}

void TableIndexes::addTemporary(const TagDef &def)
{
    std::erase_if(m_tags, [&](const auto &t) {
        return t->def.name.compare(def.name, Qt::CaseInsensitive) == 0;
    });
    auto t = std::make_unique<Tag>();
    t->def = def;
    t->temporary = true;
    m_tags.push_back(std::move(t));
    if (!anyBuilt())
        m_indexed = 0;
}

bool TableIndexes::anyBuilt() const
{
    for (const auto &t : m_tags) {
        if (t->built)
            return true;
    }
    return false;
}

// Definitions stay and only the entries go, so the next prepare() builds them again.
void TableIndexes::markStale()
{
    for (const auto &t : m_tags) {
        t->built = false;
        t->index.clear();
        t->keptAt.reset();
    }
    m_indexed = 0;
    m_stampValid = false;
}

void TableIndexes::ensureCurrent()
{
    if (!anyBuilt())
        return;
    // With m_indexed at 10, a record count of 8 drops every tag, as entries 9 and 10 point at
    // nothing; a count of 12 adds just records 11 and 12.
    if (m_table.layout.recordCount < m_indexed)
        markStale();
    else if (m_table.layout.recordCount > m_indexed)
        extend();
}

bool TableIndexes::keyOf(const Tag &tag, quint32 recno, char *out) const
{
    const char *rec = m_table.record(recno);
    if (!rec)
        return false;
    tag.builder->build(rec, out);
    return true;
}

void TableIndexes::extend()
{
    std::vector<char> entry;
    for (quint32 r = m_indexed + 1; r <= m_table.layout.recordCount; ++r) {
        const char *rec = m_table.record(r);
        // m_indexed stays at the last record taken in, so the next call starts again at the one
        // that could not be read.
        if (!rec)
            break;
        for (const auto &t : m_tags) {
            if (!t->built)
                continue;
            // One buffer serves all tags, and their entry sizes differ.
            entry.resize(size_t(t->index.entrySize()));
            t->builder->build(rec, entry.data());
            // The key already stands at the front of the buffer; the entry is completed in place
            // with the record number.
            t->index.makeEntry(entry.data(), r, entry.data());
            t->index.insert(entry.data());
        }
        m_indexed = r;
    }
}

Error TableIndexes::build(const std::vector<Tag *> &tags)
{
    std::vector<Tag *> todo;
    for (Tag *t : tags) {
        t->unusable.clear();
        // Made anew at each build, since the layout or code page may differ from the last time; on
        // failure the reason lands in unusable.
        t->builder = KeyBuilder::make(t->def, m_table.layout, *m_table.codePage, &t->unusable);
        if (t->builder)
            todo.push_back(t);
    }
    // No error here: prepare() finds its tag still not built and reports the reason kept in
    // unusable.
    if (todo.empty())
        return {};
    const bool first = !anyBuilt();
    if (first && m_table.mode == OpenMode::Shared) {
        // Taken before the records are read: a change made while they are read shows later.
        takeStamp();
        // Records cached earlier may be older than the stamp just taken, and the stamp would then
        // vouch for old bytes.
        m_table.dropCache();
    }
    if (first && loadKept(todo))
        return {};
    // Beside tags already built, new ones read only as far as m_indexed, the span the others hold.
    const quint32 count = first ? m_table.layout.recordCount : m_indexed;
    ++m_recordPasses;
    std::vector<std::vector<char>> flat(todo.size());
    for (size_t i = 0; i < todo.size(); ++i) {
        todo[i]->index = KeyIndex(todo[i]->builder->width());
        flat[i].resize(size_t(count) * size_t(todo[i]->index.entrySize()));
    }
    quint32 held = 0;
    for (quint32 r = 1; r <= count; ++r) {
        const char *rec = m_table.record(r);
        if (!rec)
            break;
        for (size_t i = 0; i < todo.size(); ++i) {
            const KeyIndex &index = todo[i]->index;
            // Each record has a fixed place: with entries of 14 bytes, record 3 starts at byte 28.
            char *entry = flat[i].data() + size_t(r - 1) * size_t(index.entrySize());
            todo[i]->builder->build(rec, entry);
            index.makeEntry(entry, r, entry);
        }
        held = r;
    }
    // The tags of a large table sort at the same time, each on a thread of its own.
    std::vector<std::thread> sorters;
    for (size_t i = 1; i < todo.size(); ++i) {
        // i is captured by value because a thread may run after the loop has moved on; flat and
        // held are reached by reference and must outlive the joins below.
        auto sort = [&, i] { todo[i]->index.assign(std::move(flat[i]), held); };
        try {
            if (held >= ParallelSortRecords) {
                // The thread gets a copy of the closure, and the entries are moved only when it
                // runs. If no thread starts, flat[i] is still whole for the call below.
                sorters.emplace_back(sort);
                continue;
            }
        } catch (const std::system_error &) {
            // no thread to be had: sorted here
        }
        sort();
    }
    // The first tag sorts on this thread, so a single tag starts no other.
    todo[0]->index.assign(std::move(flat[0]), held);
    for (std::thread &t : sorters)
        t.join();
    // Set only after the joins, when every index is complete.
    for (Tag *t : todo)
        t->built = true;
    m_indexed = held;
    return {};
}

void TableIndexes::setCache(const QString &dir, quint32 minRecords)
{
    m_cacheDir = dir;
    m_cacheMinRecords = minRecords;
}

QByteArray TableIndexes::signature(const Tag &tag) const
{
    const TableLayout &layout = m_table.layout;
    // Version 3, header 97, record 40 and code page mark 3 give the line "v3 h97 r40 cp3". A
    // change in any of these, or in any field, makes a kept tag not fit.
    QByteArray s = "v" + QByteArray::number(layout.version) + " h"
                   + QByteArray::number(layout.headerLength) + " r"
                   + QByteArray::number(layout.recordLength) + " cp"
                   + QByteArray::number(m_table.codePage->mark()) + "\n";
    for (const Field &f : layout.fields)
        s += f.name.toUtf8() + ' ' + f.type + ' ' + QByteArray::number(f.offset) + ' '
             + QByteArray::number(f.length) + ' ' + QByteArray::number(f.decimals) + '\n';
    // A descending tag NAME over the field CITY with form 0 gives "tag NAME desc CITY:0".
    s += "tag " + tag.def.name.toUtf8() + (tag.def.descending ? " desc" : "");
    for (const KeyPart &p : tag.def.parts)
        s += ' ' + p.field.toUtf8() + ':' + QByteArray::number(int(p.form));
    return s;
}

bool TableIndexes::loadKept(const std::vector<Tag *> &tags)
{
    const quint32 count = m_table.layout.recordCount;
    // The limit is at least 1, so an empty table does not use the cache even with a minimum of 0.
    if (m_cacheDir.isEmpty() || count < qMax<quint32>(m_cacheMinRecords, 1))
        return false;
    const tagcache::FileStamp now = tagcache::stampOf(m_table.fd);
    for (Tag *t : tags) {
        KeyIndex index(t->builder->width());
        // All or nothing: one tag that is missing costs a pass over the records anyway, and that
        // pass builds the others too. Those already loaded are not marked built, so they are
        // simply replaced.
        if (!tagcache::load(
                    m_cacheDir, m_table.path, t->def.name, signature(*t), now, count, &index))
            return false;
        t->index = std::move(index);
    }
    for (Tag *t : tags) {
        t->built = true;
        t->keptAt = now;
    }
    m_indexed = count;
    if (m_table.mode == OpenMode::Shared)
        takeStamp();
    return true;
}

void TableIndexes::keep()
{
    const quint32 count = m_table.layout.recordCount;
    // Only tags that cover every record, in a file nobody else changed, may be kept under the
    // stamp taken next.
    if (m_cacheDir.isEmpty() || count < qMax<quint32>(m_cacheMinRecords, 1) || !anyBuilt()
        || m_indexed != count || changedByOthers())
        return;
    const tagcache::FileStamp now = tagcache::stampOf(m_table.fd);
    if (const qint64 wait = tagcache::nsUntilSettled(now);
        wait > 0 && wait <= MaxSettleWaitNs && !othersHoldOpen(m_table.fd)) {
        // Closed right after one's own change (a save, then the list again): a short wait
        // lets the tag be kept, where the next open would read every record.
        std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        // Somebody wrote during the sleep, so the entries may no longer match the file.
        if (tagcache::stampOf(m_table.fd) != now)
            return;
    }
    // The file must end right after the last record, or one byte later for the end-of-file mark:
    // if record count + 1 would start at 497, sizes 497 and 498 pass.
    if (now.size != m_table.recordOffset(count + 1)
        && now.size != m_table.recordOffset(count + 1) + 1)
        return; // more records on disk than this open has taken in
    for (const auto &t : m_tags) {
        if (!t->built || t->temporary || t->keptAt == now)
            continue; // nothing changed since the cache took or gave it
        if (tagcache::save(
                    m_cacheDir, m_table.path, t->def.name, signature(*t), now, count, t->index))
            t->keptAt = now;
    }
}

Error TableIndexes::prepare(const QString &name)
{
    Tag *tag = find(name);
    if (!tag)
        return Error::make(Error::Kind::Invalid,
                           QStringLiteral("%1: no index tag %2").arg(m_table.path, name));
    // Must come before the build, which reads only up to m_indexed when other tags are built.
    ensureCurrent();
    if (!tag->built) {
        // The definition's tags are built together, in one pass over the records.
        std::vector<Tag *> unbuilt;
        for (const auto &t : m_tags) {
            // Tags refused earlier are left out, except the one asked for, which gets another try
            // and a fresh reason.
            if (!t->built && (t.get() == tag || t->unusable.isEmpty()))
                unbuilt.push_back(t.get());
        }
        if (Error e = build(unbuilt))
            return e;
    }
    if (!tag->built)
        return Error::make(Error::Kind::Invalid,
                           QStringLiteral("%1: %2").arg(m_table.path, tag->unusable));
    return {};
}

Error TableIndexes::rebuildAll()
{
    markStale();
    // Tags refused before are tried again here as well.
    std::vector<Tag *> all;
    for (const auto &t : m_tags)
        all.push_back(t.get());
    return build(all);
}

quint32 TableIndexes::first(const QString &name, int step)
{
    if (prepare(name))
        return 0;
    const KeyIndex &index = find(name)->index;
    const KeyIndex::Pos p = step > 0 ? index.begin() : index.last();
    return p == index.end() ? 0 : index.recnoAt(p);
}

quint32 TableIndexes::neighbour(const QString &name, quint32 recno, int step)
{
    if (prepare(name))
        return 0;
    const Tag &tag = *find(name);
    const KeyIndex &index = tag.index;
    QVarLengthArray<char, 512> entry(index.entrySize());
    // The entry is made again from the record's present bytes, so the tag must be in step with
    // them; a record past m_indexed has no entry yet.
    if (recno == 0 || recno > m_indexed || !keyOf(tag, recno, entry.data()))
        return 0;
    index.makeEntry(entry.data(), recno, entry.data());
    // The record number is part of the entry, so this finds the record itself among equal keys:
    // with records 4 and 9 sharing a key, the one after 4 is 9.
    KeyIndex::Pos p = index.find(entry.data());
    if (p == index.end())
        return 0;
    p = step > 0 ? index.next(p) : index.prev(p);
    return p == index.end() ? 0 : index.recnoAt(p);
}

quint32 TableIndexes::seek(const QString &name,
                           const Value &key,
                           bool exact,
                           const std::function<bool(quint32)> &accept)
{
    if (prepare(name))
        return 0;
    const Tag &tag = *find(name);
    QByteArray probe;
    int length = 0;
    if (!tag.builder->probe(key, exact, &probe, &length))
        return 0;
    const KeyIndex &index = tag.index;
    for (KeyIndex::Pos p = index.lowerBound(probe.constData(), length); p != index.end();
         p = index.next(p)) {
        // Matching entries stand together, so the first that differs ends the search. A probe "AB"
        // of length 2 takes "ABC" and stops at "AC".
        if (std::memcmp(index.entryAt(p), probe.constData(), size_t(length)) != 0)
            break;
        const quint32 r = index.recnoAt(p);
        if (accept(r))
            return r;
    }
    return 0;
}

bool TableIndexes::matching(const QString &name, const Value &key, QList<quint32> *records)
{
    records->clear();
    if (prepare(name))
        return false;
    const Tag &tag = *find(name);
    QByteArray probe;
    int length = 0;
    // A value that yields no probe matches no record: an empty list, but the tag itself was
    // usable.
    if (!tag.builder->probe(key, true, &probe, &length))
        return true;
    const KeyIndex &index = tag.index;
    for (KeyIndex::Pos p = index.lowerBound(probe.constData(), length); p != index.end();
         p = index.next(p)) {
        if (std::memcmp(index.entryAt(p), probe.constData(), size_t(length)) != 0)
            break;
        records->append(index.recnoAt(p));
    }
    return true;
}

TableIndexes::Stamp TableIndexes::stamp() const
{
    struct stat st;
    if (::fstat(m_table.fd, &st) != 0)
        return {};
    return {nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim),
            qint64(st.st_size),
            qint64(st.st_ino)};
}

void TableIndexes::takeStamp()
{
    m_stamp = stamp();
    m_stampValid = m_stamp.size >= 0;
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    // A file time ahead of this clock gives a negative difference and counts as recent too. The
    // flag holds until the next stamp is taken.
    m_stampRecent = nanoseconds(now) - m_stamp.mtime < stampResolutionNs();
}

bool TableIndexes::changedByOthers() const
{
    if (m_table.mode == OpenMode::Exclusive)
        return false;
    if (!m_stampValid || stamp() != m_stamp)
        return true;
    // The same stamp, but taken so soon after a write that a later one may share it.
    return m_stampRecent && othersHoldOpen(m_table.fd);
}

void TableIndexes::refreshed()
{
    if (anyBuilt() && changedByOthers())
        markStale();
}

void TableIndexes::beforeChange(bool deleteMark)
{
    const bool keepForeign = deleteMark && m_table.foreignIndexSurvivesDeleteMarks;
    // A delete mark that spares the foreign index leaves the flag unset, so a later change of
    // another kind still looks for the file.
    if (!m_foreignIndexChecked && m_table.writable && !keepForeign) {
        // An index file of another program no longer matches once the store changes the
        // table; the table is the data, the index is derived from it.
        m_foreignIndexChecked = true;
        const QFileInfo info(m_table.path);
        // Only the last suffix is replaced: a.b.dbf looks for a.b.cdx, in any case.
        const QString cdx = findFileNoCase(info.path(),
                                           info.completeBaseName() + QStringLiteral(".cdx"));
        if (!cdx.isEmpty() && QFile::remove(cdx))
            log(m_table.logSink,
                QStringLiteral("%1 removed: it no longer matches %2").arg(cdx, m_table.path));
    }
    // Must be asked before the write: afterwards the table's own change would hide another's.
    if (anyBuilt() && changedByOthers())
        markStale();
}

void TableIndexes::afterChange()
{
    if (!anyBuilt())
        return;
    // Takes in an appended record; the new stamp below then keeps the table's own write from
    // passing for a foreign one.
    ensureCurrent();
    if (m_table.mode == OpenMode::Shared)
        takeStamp();
}

IndexedChange::IndexedChange(TableAccess::Impl &table, quint32 recno, int field)
    : m_indexes(TableIndexes::of(table))
    , m_recno(recno)
{
    m_indexes.beforeChange(field < 0 && recno != 0);
    // Checked after beforeChange(), which may have dropped the tags and set m_indexed to 0. An
    // append has no old key; afterChange() adds its entry.
    if (field < 0 || recno == 0 || recno > m_indexes.m_indexed)
        return;
    for (const auto &t : m_indexes.m_tags) {
        if (!t->built || !t->builder->usesField(field))
            continue;
        // Room for a whole entry, so the destructor can complete the old key in place. The plain
        // pointer means define() and addTemporary() must not run until then.
        Pending p{t.get(), QByteArray(t->index.entrySize(), Qt::Uninitialized)};
        if (m_indexes.keyOf(*t, recno, p.oldKey.data()))
            m_pending.push_back(std::move(p));
    }
}

IndexedChange::~IndexedChange()
{
    QByteArray now;
    for (Pending &p : m_pending) {
        TableIndexes::Tag &tag = *p.tag;
        if (!tag.built)
            continue;
        now.resize(tag.index.entrySize());
        if (!m_indexes.keyOf(tag, m_recno, now.data()))
            continue;
        const int width = tag.index.keyWidth();
        // Only the key bytes count; the rest of both buffers is not filled in yet. An equal key
        // leaves its entry where it is.
        if (std::memcmp(now.constData(), p.oldKey.constData(), size_t(width)) == 0)
            continue;
        tag.index.makeEntry(p.oldKey.constData(), m_recno, p.oldKey.data());
        tag.index.makeEntry(now.constData(), m_recno, now.data());
        // A missing old entry shows that the tag and the records disagree, so all tags are dropped
        // and the remaining pending keys have nothing left to update.
        if (!tag.index.erase(p.oldKey.constData())) {
            m_indexes.markStale();
            break;
        }
        tag.index.insert(now.constData());
    }
    // Runs for appends and delete marks too, where nothing is pending but the count or the stamp
    // has moved.
    m_indexes.afterChange();
}

} // namespace store
