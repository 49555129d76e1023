// Index order, seek and the whole-table operations of a work area.

#include "store/tableops.h"
#include "store/tagindex.h"
#include "store/workareas_impl.h"

#include <algorithm>

namespace store {

namespace {

Error noTable()
{
    return Error::make(Error::Kind::Invalid, QStringLiteral("no table is open in this work area"));
}

} // namespace

// Without a tag the ends are record 1 and the record count, so an empty table gives 0 in both
// directions.
quint32 WorkArea::Impl::end(int step) const
{
    if (order.isEmpty()) {
        const quint32 count = table->recordCount();
        return step > 0 ? (count > 0 ? 1 : 0) : count;
    }
    return TableIndexes::of(*table).first(order, step);
}

quint32 WorkArea::Impl::neighbour(quint32 recno, int step) const
{
    if (order.isEmpty()) {
        // The sum is made in 64 bits because an unsigned step back from 0 would wrap to a huge
        // number. With 10 records, 10 and step 1 gives 11, 1 and step -1 gives 0, and both come
        // back as 0, past the end.
        const qint64 r = qint64(recno) + step;
        return r >= 1 && r <= table->recordCount() ? quint32(r) : 0;
    }
    return TableIndexes::of(*table).neighbour(order, recno, step);
}

Error WorkArea::setOrder(const QString &tag)
{
    if (!isOpen())
        return noTable();
    if (tag.trimmed().isEmpty()) {
        d->order.clear();
        return {};
    }
    TableIndexes &indexes = TableIndexes::of(*d->table);
    // The order changes only after the tag is prepared, so a failure leaves the former order in
    // force.
    if (Error e = indexes.prepare(tag))
        return e;
    d->order = indexes.tagName(tag);
    return {};
}

QString WorkArea::order() const
{
    return isOpen() ? d->order : QString();
}

bool WorkArea::seek(const Value &key, SeekMode mode)
{
    if (!isOpen())
        return false;
    // Without an order there is no tag to search, so the area ends up as after a seek that finds
    // nothing.
    if (d->order.isEmpty()) {
        position(0);
        return false;
    }
    TableIndexes &indexes = TableIndexes::of(*d->table);
    // In shared mode another user may have changed the indexes, so the table is refreshed before
    // they are searched.
    if (d->table->mode() == OpenMode::Shared && indexes.changedByOthers())
        d->table->refresh();
    const bool hide = d->settings->hideDeleted;
    const quint32 r = indexes.seek(d->order, key, mode == SeekMode::Exact, [&](quint32 recno) {
        if (hide && d->table->isDeleted(recno))
            return false;
        if (!d->filter)
            return true;
        // The filter reads the fields through this work area, so it stands on the record.
        d->recno = recno;
        d->eof = false;
        return d->filter(*this);
    });
    // The callback moves recno and eof while it tests candidates, so the position has to be set
    // afterwards, also when nothing was accepted.
    position(r);
    return r != 0;
}

bool WorkArea::seekIncludingDeleted(const Value &key, SeekMode mode)
{
    if (!isOpen())
        return false;
    const bool hide = d->settings->hideDeleted;
    d->settings->hideDeleted = false;
    // seek reads hideDeleted from the settings, so the flag is off just for this call and then
    // gets its former value back.
    const bool found = seek(key, mode);
    d->settings->hideDeleted = hide;
    return found;
}

// No value means that the look-up could not be made: closed area, unknown tag or a failed match.
// Neither the filter nor hideDeleted is applied here, and the area is not repositioned.
std::optional<QList<quint32>> WorkArea::recordsWithKey(const QString &tag, const Value &key) const
{
    if (!isOpen())
        return std::nullopt;
    TableIndexes &indexes = TableIndexes::of(*d->table);
    if (indexes.tagName(tag).isEmpty())
        return std::nullopt;
    if (d->table->mode() == OpenMode::Shared && indexes.changedByOthers())
        d->table->refresh();
    QList<quint32> records;
    if (!indexes.matching(tag, key, &records))
        return std::nullopt;
    std::sort(records.begin(), records.end()); // a descending tag holds them the other way
    return records;
}

Error WorkArea::pack()
{
    if (!isOpen())
        return noTable();
    if (Error e = store::pack(*d->table))
        return e;
    // Packing can renumber records, so the old position may stand for another record; the area
    // restarts at the top.
    goTop();
    return {};
}

Error WorkArea::zap()
{
    if (!isOpen())
        return noTable();
    if (Error e = store::zap(*d->table))
        return e;
    goTop();
    return {};
}

Error WorkArea::reindex()
{
    if (!isOpen())
        return noTable();
    if (Error e = store::reindex(*d->table))
        return e;
    goTop();
    return {};
}

} // namespace store
