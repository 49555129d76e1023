// The checks of an open table beyond what its header says: a cut-off last record, memo
// pointers, and taking up bytes that changed under the open table.

#include "store/checkmark.h"
#include "store/fieldcodec.h"
#include "store/fileio.h"
#include "store/storelog.h"
#include "store/table_impl.h"

#include "store/dbfheader.h"
#include "store/filenames.h"
#include "store/tableops.h"

#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

namespace store {

// Compares what a .dbf header claims with what the files hold, and puts the header or the table's
// memory right where it can. countRecordsIn() works on a path with no Table open and raises a
// count that is too low, while leaveOutCutRecord() lowers one that is a record too high. The Table
// checks read through the open table's record window and stop at the first damage. Both verify()
// forms do the same scan, the one with a folder going through unlessPassed(), which skips it while
// the file stamps still match a noted pass.
Error countRecordsIn(const QString &dbfPath, qint64 *counted, qint64 *held)
{
    const QString path = existingPathNoCase(dbfPath);
    if (path.isEmpty())
        return Error::make(Error::Kind::Missing, QStringLiteral("%1 does not exist").arg(dbfPath));
    const int fd = io::openFile(path, O_RDWR);
    auto ioError = [&path](const QString &what) { return io::refusal(path, what); };
    if (fd < 0)
        return ioError(QStringLiteral("cannot open"));
    auto close = qScopeGuard([fd] { ::close(fd); });
    // Taken before the header and size are read, so that the two are compared, and the header
    // rewritten, while the lock is held.
    if (!io::lockRange(fd, io::OpenLockByte, 1, io::Lock::Write))
        return Error::refused(Error::Kind::Locked,
                              Error::Cause::InUse,
                              path,
                              QStringLiteral("%1 is in use by another program").arg(path));
    QByteArray fixed(header::FixedSize, '\0');
    TableLayout layout;
    QString why;
    if (io::readAt(fd, fixed.data(), fixed.size(), 0) != fixed.size()
        || !header::parseFixed(fixed, &layout, &why))
        return Error::damaged(
                Error::Damage::HeaderInvalid, path, QStringLiteral("%1: %2").arg(path, why));
    const qint64 size = io::fileSize(fd);
    if (size < 0)
        return ioError(QStringLiteral("cannot read the file size"));
    // Whole records only, as the division drops a partial one or an end-of-file mark: with a
    // header of 296 bytes and records of 50, a file of 447 bytes gives 151 / 50 = 3. A file
    // shorter than its header counts as 0.
    const qint64 whole = qMax<qint64>(0, (size - layout.headerLength) / layout.recordLength);
    // The count as found, handed out before any correction below; either pointer may be null.
    if (counted)
        *counted = layout.recordCount;
    if (held)
        *held = whole;
    // The count is only ever raised here. A file with fewer records than counted is left as it is,
    // and so is one whose records do not fit the header's 32-bit count.
    if (whole <= qint64(layout.recordCount) || whole > qint64(0xFFFFFFFFu))
        return {};
    layout.recordCount = quint32(whole);
    header::stamp(&layout, QDate::currentDate(), true);
    if (!io::writeAt(fd, layout.fixed.constData(), header::FixedSize, 0) || !io::syncData(fd))
        return ioError(QStringLiteral("cannot write the header"));
    return {};
}

Error Table::Impl::leaveOutCutRecord(qint64 fileSize)
{
    // Kept because the count is lowered below, while the message and the comparison with the disk
    // need the old one. With a header of 296 bytes, records of 50 and a file of 420, record 3
    // starts at 396, so 24 of its 50 bytes are there.
    const quint32 last = layout.recordCount;
    const QString what = QStringLiteral("%1: the last record (%2) was cut off, %3 of its %4 bytes "
                                        "are there; it is left out")
                                 .arg(path)
                                 .arg(last)
                                 .arg(fileSize - recordOffset(last))
                                 .arg(layout.recordLength);
    warnings.append(what);
    log(logSink, what);
    // Lowered in memory first, so a table that cannot be written leaves the record out as well.
    layout.recordCount = last - 1;
    if (!writable)
        return {};
    // On disk too, so that the next append of any process takes the cut record's place.
    if (Error e = lockHeader())
        return e;
    auto unlock = qScopeGuard([this] { unlockHeader(); });
    quint32 count = 0;
    // Read again under the lock, as the count in memory dates from before it was held.
    if (Error e = readCount(&count))
        return e;
    if (count != last) {
        // Another process was quicker; it dealt with the record.
        layout.recordCount = count;
        return {};
    }
    header::stamp(&layout, QDate::currentDate());
    return writeHeader();
}

void Table::Impl::noteMemoDamage(const Field &field, const QString &why) const
{
    // Once per open: a table whose memo file lost its tail would flood the log.
    if (memoDamageLogged)
        return;
    memoDamageLogged = true;
    log(logSink, QStringLiteral("%1: field %2: %3").arg(path, field.name, why));
}

Error Table::Impl::afterExternalChange()
{
    // Dropped before anything can fail, so that even an error return leaves no old record bytes to
    // be served.
    dropCache();
    QByteArray fixed(header::FixedSize, '\0');
    if (io::readAt(fd, fixed.data(), fixed.size(), 0) != fixed.size())
        return ioError(QStringLiteral("cannot read the header"));
    // Parsed into a copy: a header that does not parse leaves the open table's layout untouched.
    // Only the count, flags and fixed bytes are taken over; fields, codecs and lengths stay as
    // they were at the open.
    TableLayout fresh = layout;
    QString why;
    if (!header::parseFixed(fixed, &fresh, &why))
        return Error::damaged(
                Error::Damage::HeaderInvalid, path, QStringLiteral("%1: %2").arg(path, why));
    layout.recordCount = fresh.recordCount;
    layout.flags = fresh.flags;
    layout.fixed = fresh.fixed;
    // Last, so that listeners already see the new count and empty caches.
    for (const auto &listener : externalChangeListeners)
        listener();
    return {};
}

QStringList Table::openWarnings() const
{
    return d->warnings;
}

Error Table::verify() const
{
    if (!d->memo)
        return {};
    MemoFile::Scan memos(*d->memo);
    // Deleted records are checked too, as the count is the physical one.
    for (quint32 recno = 1; recno <= d->layout.recordCount; ++recno) {
        const char *rec = d->record(recno);
        if (!rec) {
            Error e = Error::damaged(
                    Error::Damage::RecordUnreadable,
                    d->path,
                    QStringLiteral("%1: record %2 cannot be read").arg(d->path).arg(recno));
            e.recno = recno;
            logDamage(d->logSink, e);
            return e;
        }
        for (qsizetype i = 0; i < d->layout.fields.size(); ++i) {
            if (d->layout.codecs[i] != FieldCodec::Memo)
                continue;
            const Field &f = d->layout.fields[i];
            const quint32 block = codec::memoBlock(f, rec + f.offset);
            Error e = memos.check(block);
            if (e) {
                // The memo scan knows only the block, so the place is added here, in the text and
                // in the error's own fields.
                e.reason = QStringLiteral("%1: record %2, field %3: %4")
                                   .arg(d->path)
                                   .arg(recno)
                                   .arg(f.name, e.reason);
                e.recno = recno;
                e.field = f.name;
                logDamage(d->logSink, e);
                return e;
            }
        }
    }
    return {};
}

Error Table::unlessPassed(const QString &keptDir,
                          const QString &name,
                          const std::function<Error()> &pass) const
{
    if (keptDir.isEmpty())
        return pass();
    const auto stamps = [this] {
        checkmark::Stamps s;
        s.table = tagcache::stampOf(d->fd);
        if (d->memo)
            s.memo = tagcache::stampOf(d->memo->fd());
        s.records = d->layout.recordCount;
        return s;
    };
    const checkmark::Stamps before = stamps();
    if (checkmark::holds(keptDir, d->path, name, before))
        return {};
    // A failed pass is not noted, so it runs again next time.
    if (Error e = pass())
        return e;
    // Noted only when nothing was written meanwhile, by the pass or another process: what was
    // appended under it was not looked at.
    if (stamps() == before)
        checkmark::note(keptDir, d->path, name, before);
    return {};
}

Error Table::verify(const QString &keptDir) const
{
    if (!d->memo)
        return {};
    // The name is part of what a pass is noted under; with another text, passes noted earlier
    // would no longer be found.
    return unlessPassed(keptDir, QStringLiteral("memo pointers"), [this] { return verify(); });
}

} // namespace store
