/*
 * Keeps the numbered slots through which tables are opened, walked and changed. WorkAreas::use()
 * resolves a name to a file, shares one Table among the slots that open that file, and puts the
 * slot on its first visible record. Within a slot, movement goes through scan(), which finds the
 * next visible record, and then position(), which sets the record number and both end flags
 * together. Reads and writes act on that current record through the Table. The settings object is
 * shared by all slots, so hiding deleted records affects every one of them at once.
 */
#include "store/workareas.h"

#include "store/filenames.h"
#include "store/tagindex.h"
#include "store/workareas_impl.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <array>
#include <utility>

namespace store {

namespace {

Error noTable()
{
    return Error::make(Error::Kind::Invalid, QStringLiteral("no table is open in this work area"));
}

// A change asked at the end of the table, as after a search that found nothing.
Error noRecord(const Table &table, const QString &alias)
{
    return Error::refused(Error::Kind::Invalid,
                          Error::Cause::NoRecord,
                          table.path(),
                          QStringLiteral("%1: no current record").arg(alias));
}

} // namespace

// --- WorkArea ---

bool WorkArea::isOpen() const
{
    // A default-constructed area has no d at all; a closed slot has d but no table. The other
    // methods rely on this test before they touch d->table.
    return d && d->table;
}

// The pointer is borrowed: the slots own the table, and closing the last one that holds it may end
// its life.
Table *WorkArea::table() const
{
    return d ? d->table.get() : nullptr;
}

QString WorkArea::alias() const
{
    return isOpen() ? d->table->name() : QString();
}

quint32 WorkArea::recno() const
{
    return isOpen() ? d->recno : 0;
}

bool WorkArea::eof() const
{
    // A closed slot reports both eof and bof, so a loop that runs until eof() ends at once.
    return !isOpen() || d->eof;
}

bool WorkArea::bof() const
{
    return !isOpen() || d->bof;
}

// Without conditions the record number is returned and the current position is left alone; with
// conditions the position moves along. Callers therefore go by the result and then call
// position(), or put the old position back as count() does.
quint32 WorkArea::scan(quint32 from, int step, const Condition *also)
{
    const bool hide = d->settings->hideDeleted;
    // from is the first record looked at (0: none); the steps follow the current order.
    for (quint32 recno = from; recno != 0; recno = d->neighbour(recno, step)) {
        // Tested before the conditions, so a filter is not run on hidden deleted records.
        if (hide && d->table->isDeleted(recno))
            continue;
        if (!d->filter && !(also && *also))
            return recno;
        // Conditions read the fields through this work area, so it stands on the record.
        d->recno = recno;
        // value() answers with blanks while eof is set, so a scan that starts at the end of the
        // file must clear it before a condition reads fields.
        d->eof = false;
        if (d->filter && !d->filter(*this))
            continue;
        if (also && *also && !(*also)(*this))
            continue;
        return recno;
    }
    return 0;
}

void WorkArea::position(quint32 recno)
{
    // Each move clears bof, so callers that want it set must do so after this call.
    d->bof = false;
    if (recno == 0) {
        // With 5 records the end of file is record 6, a number that no record has yet.
        d->recno = d->table->recordCount() + 1;
        d->eof = true;
    } else {
        d->recno = recno;
        d->eof = false;
    }
}

void WorkArea::goTop()
{
    if (!isOpen())
        return;
    d->table->refresh();
    const quint32 r = scan(d->end(1), 1, nullptr);
    position(r);
    d->bof = r == 0; // nothing visible: both ends at once
}

void WorkArea::goBottom()
{
    if (!isOpen())
        return;
    d->table->refresh();
    const quint32 r = scan(d->end(-1), -1, nullptr);
    position(r);
    d->bof = r == 0;
}

void WorkArea::go(quint32 recno)
{
    if (!isOpen())
        return;
    if (recno > d->table->recordCount())
        d->table->refresh(); // another process may have appended it
    // Numbers past the end, and 0, lead to end of file. Filter and deletion marks are not
    // consulted, so go() can stand on a record that skip() would pass over.
    position(recno <= d->table->recordCount() ? recno : 0);
}

void WorkArea::skip(int n)
{
    if (!isOpen())
        return;
    // Each round moves to one visible record, so hidden ones do not use up the count. Reaching the
    // end stops the loop, whatever is left of n.
    for (; n > 0; --n) {
        if (d->eof)
            return;
        const quint32 r = scan(d->neighbour(d->recno, 1), 1, nullptr);
        position(r);
        if (r == 0)
            return;
    }
    for (; n < 0; ++n) {
        // From end of file, one step back lands on the last visible record: with 5 visible
        // records, skip(-1) goes from 6 to 5.
        const quint32 from = d->eof ? d->end(-1) : d->neighbour(d->recno, -1);
        const quint32 r = from == 0 ? 0 : scan(from, -1, nullptr);
        // Example: in record order with all records visible, skip(-3) from record 2 goes to 1,
        // finds nothing before it, and stays on 1 with bof set.
        if (r == 0) {
            // Before the first record: stay on the first visible one.
            const quint32 first = scan(d->end(1), 1, nullptr);
            // If no record is visible, first is 0 and the slot ends up with both eof and bof set.
            position(first);
            d->bof = true;
            return;
        }
        position(r);
    }
}

// The position does not move, so the current record may fail the new filter until the next
// movement. Set the filter after use(), which closes the slot first and thereby drops it.
void WorkArea::setFilter(Condition condition)
{
    if (d)
        d->filter = std::move(condition);
}

WorkArea::Condition WorkArea::filter() const
{
    return d ? d->filter : Condition();
}

void WorkArea::clearFilter()
{
    if (d)
        d->filter = nullptr;
}

bool WorkArea::locate(Condition condition)
{
    if (!isOpen())
        return false;
    // Kept in the slot so that continueLocate() can go on with it; it lasts until the next
    // locate() or until the slot is closed.
    d->locateCondition = std::move(condition);
    d->table->refresh();
    const quint32 r = scan(d->end(1), 1, &d->locateCondition);
    position(r);
    return r != 0;
}

bool WorkArea::continueLocate()
{
    if (!isOpen() || !d->locateCondition)
        return false;
    // A search that has run out does not start again from the top; that takes a new locate().
    if (d->eof)
        return false;
    // The search goes on from wherever the slot stands now, so moving between two calls changes
    // which matches are found.
    const quint32 r = scan(d->neighbour(d->recno, 1), 1, &d->locateCondition);
    position(r);
    return r != 0;
}

Value WorkArea::value(QStringView field) const
{
    if (!isOpen())
        return {};
    const int index = d->table->fieldIndex(field);
    if (index < 0)
        return {};
    // At end of file the record number points past the last record, so there is nothing to read
    // from the table.
    if (d->eof)
        return d->table->blank(index);
    return d->table->value(d->recno, index);
}

QString WorkArea::text(QStringView field) const
{
    QString t = value(field).toText();
    qsizetype end = t.size();
    // Strips spaces at the end only; leading spaces and other white space stay.
    while (end > 0 && t[end - 1] == u' ')
        --end;
    t.truncate(end);
    return t;
}

Decimal WorkArea::number(QStringView field) const
{
    return value(field).toDecimal();
}

QDate WorkArea::date(QStringView field) const
{
    return value(field).toDate();
}

bool WorkArea::logical(QStringView field) const
{
    return value(field).toBool();
}

// With a field 10 wide, "Springfield" becomes "Springfiel". For an unknown field or a closed slot
// the text comes back uncut.
QString WorkArea::fitted(QStringView field, const QString &text) const
{
    const Table *t = table();
    const int index = t ? t->fieldIndex(field) : -1;
    const int width = index >= 0 ? t->fields()[index].length : 0;
    return width > 0 ? text.left(width) : text;
}

// Checks table, field and record in that order, so a wrong field name is reported even at end of
// file. The slot stays on the record it changed.
Error WorkArea::replace(QStringView field, const Value &value)
{
    if (!isOpen())
        return noTable();
    const int index = d->table->fieldIndex(field);
    if (index < 0)
        return Error::make(Error::Kind::Invalid,
                           QStringLiteral("%1 has no field %2").arg(alias(), field.toString()));
    if (d->eof)
        return noRecord(*d->table, alias());
    return d->table->setValue(d->recno, index, value);
}

Error WorkArea::appendBlank()
{
    if (!isOpen())
        return noTable();
    quint32 r = 0;
    if (Error e = d->table->appendBlank(&r))
        return e;
    // The new record becomes current even if the filter would hide it, so that its fields can be
    // filled next. After a failed append the position is unchanged.
    position(r);
    return {};
}

Error WorkArea::deleteRecord()
{
    if (!isOpen())
        return noTable();
    if (d->eof)
        return noRecord(*d->table, alias());
    // Sets the mark and does not move. The record stays current even while deleted ones are
    // hidden, so recall() can still undo it.
    return d->table->setDeleted(d->recno, true);
}

Error WorkArea::recall()
{
    if (!isOpen())
        return noTable();
    if (d->eof)
        return noRecord(*d->table, alias());
    return d->table->setDeleted(d->recno, false);
}

bool WorkArea::isDeleted() const
{
    return isOpen() && !d->eof && d->table->isDeleted(d->recno);
}

quint32 WorkArea::count() const
{
    if (!isOpen())
        return 0;
    d->table->refresh();
    // With nothing to hide, the table's own count will do; it includes records marked deleted.
    if (!d->filter && !d->settings->hideDeleted)
        return d->table->recordCount();
    // Counting walks the records through this area; its position is put back afterwards.
    auto *self = const_cast<WorkArea *>(this);
    // Everything saved here must be put back before returning, the order included, or a const call
    // would visibly move the slot.
    const quint32 saved = d->recno;
    const bool savedEof = d->eof, savedBof = d->bof;
    const QString savedOrder = std::exchange(d->order, QString()); // record order is quicker
    quint32 n = 0;
    // Steps from r rather than from d->recno, because scan() does not move the slot when there is
    // no filter.
    for (quint32 r = self->scan(d->end(1), 1, nullptr); r != 0;
         r = self->scan(d->neighbour(r, 1), 1, nullptr))
        ++n;
    d->recno = saved;
    d->eof = savedEof;
    d->bof = savedBof;
    d->order = savedOrder;
    return n;
}

// --- WorkAreas ---

struct WorkAreas::Impl
{
    // Every slot holds this same object, so a changed setting takes effect without telling the
    // slots.
    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    // Slot 0 stays closed; it answers for slot numbers out of range.
    std::array<WorkArea, SlotCount + 1> areas;
    int selected = 1;
    QStringList searchPath;
    // One Table per file, whatever the number of slots it is open in.
    QHash<QString, std::weak_ptr<Table>> open;
    // The lower-case key lets a table find its definition however its name is written.
    QHash<QString, TableDef> definitions; // by lower-case name
    LogSink logSink;
    QString tagCache;
    quint32 tagCacheMinRecords = 0;
};

WorkAreas::WorkAreas()
    : d(std::make_unique<Impl>())
{
    // Slot 0 gets its Impl too, so the area handed out for a wrong slot number behaves like a
    // closed one.
    for (WorkArea &a : d->areas) {
        a.d = std::make_shared<WorkArea::Impl>();
        a.d->settings = d->settings;
    }
}

WorkAreas::~WorkAreas()
{
    // Copies of a WorkArea share its Impl, so closing the slots here leaves such copies closed
    // instead of holding a table open.
    closeAll();
}

// A second definition of the same name replaces the first. Definitions are applied when use()
// opens a file that no slot holds yet, so a table already open does not take up a later one.
void WorkAreas::define(const TableDef &definition)
{
    d->definitions.insert(definition.name.toLower(), definition);
}

const TableDef *WorkAreas::definition(const QString &tableName) const
{
    const auto it = d->definitions.constFind(tableName.toLower());
    // The pointer leads into the hash, so do not keep it across a later define().
    return it == d->definitions.constEnd() ? nullptr : &*it;
}

void WorkAreas::setSearchPath(const QStringList &directories)
{
    d->searchPath = directories;
}

QStringList WorkAreas::searchPath() const
{
    return d->searchPath;
}

// Turns "orders" into "orders.dbf" and tries the directories in their given order; the current
// directory stands in for an empty search path. A name with a slash skips the search.
QString WorkAreas::resolve(const QString &tableName) const
{
    QString file = tableName.trimmed();
    if (file.isEmpty())
        return {};
    if (!file.endsWith(QLatin1String(".dbf"), Qt::CaseInsensitive))
        file += QLatin1String(".dbf");
    if (file.contains(u'/')) {
        const QString p = existingPathNoCase(file);
        return p.isEmpty() ? QString() : QFileInfo(p).absoluteFilePath();
    }
    const QStringList dirs = d->searchPath.isEmpty() ? QStringList{QDir::currentPath()}
                                                     : d->searchPath;
    for (const QString &dir : dirs) {
        const QString p = findFileNoCase(dir, file);
        if (!p.isEmpty())
            return QFileInfo(p).absoluteFilePath();
    }
    return {};
}

void WorkAreas::setLogSink(LogSink sink)
{
    d->logSink = std::move(sink);
}

// use() passes these values on when it first opens a table that has a definition, so set them
// before opening.
void WorkAreas::setTagCache(const QString &directory, quint32 minRecords)
{
    d->tagCache = directory;
    d->tagCacheMinRecords = minRecords;
}

QString WorkAreas::tagCache() const
{
    return d->tagCache;
}

const LogSink &WorkAreas::logSink() const
{
    return d->logSink;
}

void WorkAreas::setHideDeleted(bool hide)
{
    // No slot moves: one standing on a deleted record stays there until its next movement.
    d->settings->hideDeleted = hide;
}

bool WorkAreas::hideDeleted() const
{
    return d->settings->hideDeleted;
}

void WorkAreas::setExclusiveDefault(bool exclusive)
{
    d->settings->exclusiveDefault = exclusive;
}

bool WorkAreas::exclusiveDefault() const
{
    return d->settings->exclusiveDefault;
}

Error WorkAreas::use(int slot, const QString &nameOrPath)
{
    return use(slot,
               nameOrPath,
               d->settings->exclusiveDefault ? OpenMode::Exclusive : OpenMode::Shared);
}

Error WorkAreas::use(int slot, const QString &nameOrPath, OpenMode mode)
{
    if (slot == 0)
        slot = d->selected;
    if (slot < 1 || slot > SlotCount)
        return Error::make(Error::Kind::Invalid,
                           QStringLiteral("there is no work area %1").arg(slot));
    // Done before the new name is resolved, so if anything below fails, the slot is left closed.
    close(slot);
    const QString path = resolve(nameOrPath);
    if (path.isEmpty())
        return Error::refused(
                Error::Kind::Missing,
                Error::Cause::None,
                nameOrPath,
                nameOrPath.contains(u'/')
                        ? QStringLiteral("%1 does not exist").arg(nameOrPath)
                        : QStringLiteral("table %1 is not on the search path").arg(nameOrPath));
    // The canonical path resolves symbolic links, so two paths to the same file find the same
    // Table.
    const QString key = QFileInfo(path).canonicalFilePath();
    // The hash holds weak references; lock() gives null when no one holds the table any more, and
    // the file is then opened anew.
    std::shared_ptr<Table> table = d->open.value(key).lock();
    if (table) {
        // This process holds it already: exclusive only if no other process has it open.
        if (mode == OpenMode::Exclusive && table->mode() == OpenMode::Shared) {
            // If the change is refused, this slot stays closed while the slots that already had
            // the table keep it.
            if (Error e = table->changeMode(OpenMode::Exclusive)) {
                logRefusal(d->logSink, e, path);
                return e;
            }
        }
    } else {
        Error e;
        std::unique_ptr<Table> opened = Table::open(path, mode, &e, d->logSink);
        if (!opened)
            return e; // logged by the open
        table = std::move(opened);
        d->open.insert(key, table);
        // Applies to a fresh Table only; further slots share the tags and settings made here.
        if (const TableDef *def = definition(table->name())) {
            TableAccess::impl(*table).foreignIndexSurvivesDeleteMarks
                    = def->foreignIndexSurvivesDeleteMarks;
            TableIndexes &indexes = TableIndexes::of(*table);
            indexes.define(def->tags);
            indexes.setCache(d->tagCache, d->tagCacheMinRecords);
        }
    }
    WorkArea &a = d->areas[slot];
    a.d->table = std::move(table);
    a.d->key = key;
    // Records what this slot asked for, which may differ from the table's actual mode. close()
    // needs it to decide whether exclusive use can end.
    a.d->requested = mode;
    a.goTop();
    return {};
}

void WorkAreas::close(int slot)
{
    if (slot == 0)
        slot = d->selected;
    if (slot < 1 || slot > SlotCount)
        return;
    WorkArea::Impl &a = *d->areas[slot].d;
    // Taking the table out of the slot first keeps it alive for the mode check below, and keeps
    // this slot from being counted among its holders.
    std::shared_ptr<Table> table = std::move(a.table);
    const QString key = a.key;
    a.table.reset();
    a.key.clear();
    a.recno = 0;
    a.eof = a.bof = true;
    a.filter = nullptr;
    a.locateCondition = nullptr;
    a.order.clear();
    a.requested = OpenMode::Shared;
    if (!table)
        return;
    if (table->mode() == OpenMode::Exclusive) {
        // The exclusive use ends with the last slot that asked for it.
        bool stillExclusive = false, stillOpen = false;
        // Example: slot 1 asked for exclusive and slot 2 for shared use of one table. Closing slot
        // 1 returns the table to shared; closing slot 2 instead leaves it exclusive.
        for (int s = 1; s <= SlotCount; ++s) {
            const WorkArea::Impl &o = *d->areas[s].d;
            if (o.table == table) {
                stillOpen = true;
                stillExclusive = stillExclusive || o.requested == OpenMode::Exclusive;
            }
        }
        if (stillOpen && !stillExclusive)
            table->changeMode(OpenMode::Shared);
    }
    // The local reference must go before the test below, or the entry would not yet count as
    // expired. While another slot holds the table, the entry stays.
    table.reset();
    if (d->open.value(key).expired())
        d->open.remove(key);
}

void WorkAreas::closeAll()
{
    for (int s = 1; s <= SlotCount; ++s)
        close(s);
}

void WorkAreas::select(int slot)
{
    // Numbers out of range are ignored, 0 among them, so the selected slot is always one that can
    // be used.
    if (slot >= 1 && slot <= SlotCount)
        d->selected = slot;
}

int WorkAreas::selected() const
{
    return d->selected;
}

int WorkAreas::slotOf(const QString &alias) const
{
    // When a table is open in several slots, the lowest slot number is returned.
    for (int s = 1; s <= SlotCount; ++s) {
        const WorkArea &a = d->areas[s];
        if (a.isOpen() && a.alias().compare(alias, Qt::CaseInsensitive) == 0)
            return s;
    }
    return 0;
}

WorkArea &WorkAreas::area(int slot)
{
    if (slot == 0)
        slot = d->selected;
    if (slot < 1 || slot > SlotCount)
        return d->areas[0];
    // The reference stays valid as long as this WorkAreas lives, but it means the slot, not the
    // table: after another use() it shows the new one.
    return d->areas[slot];
}

} // namespace store
