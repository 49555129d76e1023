#include "store/table.h"

#include "store/fieldcodec.h"
#include "store/fileio.h"
#include "store/filenames.h"
#include "store/journal.h"
#include "store/table_impl.h"
#include "store/tablerewrite.h"
#include "store/tagindex.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace store {

namespace {

void setError(Error *out, const Error &e)
{
    if (out)
        *out = e;
}

quint32 le32(const char *p)
{
    return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8 | quint32(uchar(p[2])) << 16
           | quint32(uchar(p[3])) << 24;
}

// Takes the open lock: shared holders exclude an exclusive one and the other way round.
Error lockForMode(int fd, OpenMode mode, const QString &path)
{
    if (io::lockRange(fd,
                      io::OpenLockByte,
                      1,
                      mode == OpenMode::Exclusive ? io::Lock::Write : io::Lock::Read))
        return {};
    if (errno == EAGAIN)
        return mode == OpenMode::Exclusive
                       ? Error::refused(Error::Kind::Locked,
                                        Error::Cause::InUse,
                                        path,
                                        QStringLiteral("%1 is in use by another program").arg(path))
                       : Error::refused(Error::Kind::Locked,
                                        Error::Cause::HeldExclusively,
                                        path,
                                        QStringLiteral("%1 is held exclusively by another program")
                                                .arg(path));
    if (errno == EBADF)
        return Error::refused(Error::Kind::Io,
                              Error::Cause::ReadOnly,
                              path,
                              QStringLiteral("%1 is read-only").arg(path));
    return Error::refused(Error::Kind::Io,
                          Error::Cause::None,
                          path,
                          QStringLiteral("%1: cannot lock: %2").arg(path, io::lastError()));
}

// The memo file beside dbfPath with the given extension, its name in any case.
QString memoPathFor(const QString &dbfPath, const char *extension)
{
    const QFileInfo info(dbfPath);
    return findFileNoCase(info.path(),
                          info.completeBaseName() + QLatin1Char('.') + QLatin1String(extension));
}

} // namespace

Table::Impl::~Impl()
{
    if (guard)
        guard->closing();
    if (indexes && fd >= 0)
        indexes->keep();
    // The memos before the records that point to them.
    if (memo && dirty)
        memo->sync();
    if (fd >= 0) {
        if (dirty)
            io::syncData(fd);
        ::close(fd);
    }
}

Error Table::Impl::ioError(const QString &what) const
{
    return io::refusal(path, what);
}

Error Table::Impl::invalid(const QString &what) const
{
    return Error::make(Error::Kind::Invalid, QStringLiteral("%1: %2").arg(path, what));
}

Error Table::Impl::load()
{
    auto damaged = [this](Error::Damage code, const QString &why) {
        return Error::damaged(code, path, QStringLiteral("%1: %2").arg(path, why));
    };
    QByteArray fixed(header::FixedSize, '\0');
    const qint64 got = io::readAt(fd, fixed.data(), fixed.size(), 0);
    if (got < 0)
        return ioError(QStringLiteral("cannot read the header"));
    fixed.resize(got);
    QString why;
    if (!header::parseFixed(fixed, &layout, &why))
        return damaged(got < header::FixedSize ? Error::Damage::FileTruncated
                                               : Error::Damage::HeaderInvalid,
                       why);
    QByteArray head(layout.headerLength, '\0');
    const qint64 headGot = io::readAt(fd, head.data(), head.size(), 0);
    if (headGot < 0)
        return ioError(QStringLiteral("cannot read the header"));
    if (headGot < head.size())
        return damaged(Error::Damage::FileTruncated,
                       QStringLiteral("the file is shorter than its header"));
    if (!header::parseFields(head, &layout, &why))
        return damaged(Error::Damage::HeaderInvalid, why);
    // The size is taken after the count: other processes append the record before they count
    // it, so the file never holds fewer records than a count read earlier.
    const qint64 size = io::fileSize(fd);
    if (size < 0)
        return ioError(QStringLiteral("cannot read the file size"));
    qint64 held = (size - layout.headerLength) / layout.recordLength;
    // One whole record more than counted is an append under way (or cut off before its
    // count); more is a count that lies. A unit of work being undone restores the count
    // before it cuts the file back, under the append lock: taken, the two agree again.
    if (held > qint64(layout.recordCount) + 1
        && io::lockRange(fd, io::AppendLockByte, 1, io::Lock::Write, io::AppendLockWaitMs)) {
        quint32 count = layout.recordCount;
        const qint64 sizeNow = io::fileSize(fd);
        if (!readCount(&count).ok() || sizeNow < 0) {
            io::lockRange(fd, io::AppendLockByte, 1, io::Lock::Unlock);
            return ioError(QStringLiteral("cannot read the record count"));
        }
        io::lockRange(fd, io::AppendLockByte, 1, io::Lock::Unlock);
        layout.recordCount = count;
        held = (sizeNow - layout.headerLength) / layout.recordLength;
    }
    if (held > qint64(layout.recordCount) + 1) {
        Error e = damaged(Error::Damage::RecordCountMismatch,
                          QStringLiteral("the header counts %1 records, the file holds %2")
                                  .arg(layout.recordCount)
                                  .arg(held));
        e.counted = layout.recordCount;
        e.held = held;
        return e;
    }
    if (held + 1 < layout.recordCount) {
        Error e = damaged(Error::Damage::RecordCountMismatch,
                          QStringLiteral("the header counts %1 records, the file holds %2")
                                  .arg(layout.recordCount)
                                  .arg(held));
        e.counted = layout.recordCount;
        e.held = held;
        return e;
    }
    if (held < layout.recordCount) {
        if (Error e = leaveOutCutRecord(size))
            return e;
    }

    for (const Field &f : layout.fields)
        nameHashes.append(nameHash(f.name));
    codePage = &CodePage::forMark(layout.codePageMark);
    if (!CodePage::knownMark(layout.codePageMark))
        logOnce(logSink,
                QFileInfo(path).absoluteFilePath(),
                QStringLiteral("%1: unknown code page mark 0x%2, read as Windows-1252")
                        .arg(path)
                        .arg(layout.codePageMark, 2, 16, QLatin1Char('0')));

    if (layout.hasMemoFields()) {
        MemoForm form = layout.memoForm();
        QString memoPath = memoPathFor(path, form == MemoForm::Dbt ? "dbt" : "fpt");
        if (memoPath.isEmpty() && layout.version == 0x03) {
            // a dBase III table that should have said 0x83
            memoPath = memoPathFor(path, "dbt");
            form = MemoForm::Dbt;
        }
        if (memoPath.isEmpty()) {
            Error e = damaged(Error::Damage::MemoMissing,
                              QStringLiteral("its memo file is missing"));
            const QFileInfo info(path);
            e.file = info.path() + u'/' + info.completeBaseName()
                     + QLatin1String(form == MemoForm::Dbt ? ".dbt" : ".fpt");
            return e;
        }
        Error e;
        memo = MemoFile::open(memoPath, form, writable, &e);
        if (!memo)
            return e;
    }
    window.bytes.resize(qMax<qint64>(WindowBytes / layout.recordLength, 1) * layout.recordLength);
    near.bytes.resize(qMax<qint64>(NearBytes / layout.recordLength, 1) * layout.recordLength);
    nameCache = {};
    return {};
}

void Table::Impl::noteUnreadableDate(const Field &f, const char *rec) const
{
    const char *p = rec + f.offset;
    if (std::all_of(p, p + f.length, [](char c) { return c == ' ' || c == '\0'; }))
        return; // the empty date, read on every scan: nothing to allocate
    const QByteArray raw(p, f.length);
    // Once per field and process, as an unknown code page: a table full of them would flood.
    logOnce(logSink,
            QFileInfo(path).absoluteFilePath() + u'/' + f.name,
            QStringLiteral("%1: field %2 holds \"%3\", which is no date; read as blank")
                    .arg(path, f.name, QString::fromLatin1(raw)));
}

bool Table::Impl::ReadWindow::fill(int fd, qint64 from, qint64 off, qint64 len)
{
    start = from;
    const qint64 got = io::readAt(fd, bytes.data(), bytes.size(), start);
    held = got < 0 ? 0 : got;
    return off + len <= start + held;
}

void Table::Impl::ReadWindow::written(qint64 pos, const QByteArray &data)
{
    // A write at the window's end (an append) extends it, as far as it goes, so that the
    // record just appended is read from memory.
    if (held > 0 && pos >= start && pos <= start + held)
        held = qMax(held, qMin(pos + data.size() - start, bytes.size()));
    const qint64 from = qMax(pos, start);
    const qint64 to = qMin(pos + data.size(), start + held);
    if (from < to)
        memcpy(bytes.data() + (from - start), data.constData() + (from - pos), size_t(to - from));
}

const char *Table::Impl::record(quint32 recno) const
{
    if (recno == 0 || recno > layout.recordCount)
        return nullptr;
    const qint64 off = recordOffset(recno);
    const qint64 len = layout.recordLength;
    if (const char *rec = window.find(off, len))
        return rec;
    if (const char *rec = near.find(off, len))
        return rec;
    // Windows start at multiples of their size, so that stepping back is as cheap as forward.
    auto aligned = [&](const ReadWindow &w) {
        const qint64 per = w.bytes.size() / len;
        return recordOffset(quint32((recno - 1) / per * per + 1));
    };
    // The record next to either window continues a scan, forward or back: the large window
    // moves there. Any other is a jump and costs one small read.
    const bool scanning = (window.held > 0
                           && (off == window.start + window.held || off + len == window.start))
                          || (near.held > 0
                              && (off == near.start + near.held || off + len == near.start))
                          || (window.held == 0 && near.held == 0);
    ReadWindow &w = scanning ? window : near;
    if (!w.fill(fd, aligned(w), off, len))
        return nullptr;
    return w.find(off, len);
}

Value Table::Impl::decodeField(int field, const char *rec) const
{
    const Field &f = layout.fields[field];
    const FieldCodec codec = layout.codecs[field];
    if (codec != FieldCodec::Memo) {
        Value v = codec::decodeInRecord(layout, field, rec, *codePage);
        if (codec == FieldCodec::Date && v.isNull())
            noteUnreadableDate(f, rec);
        return v;
    }
    if (layout.isNull(field, rec))
        return {};
    if (!memo)
        return Value(QString());
    QString why;
    const QByteArray data = memo->read(codec::memoBlock(f, rec + f.offset), &why);
    if (!why.isEmpty())
        noteMemoDamage(f, why);
    return Value(codePage->decode(data.constData(), data.size()));
}

Error Table::Impl::encodeField(int field, const Value &value, quint32 oldMemoBlock, char *out)
{
    const Field &f = layout.fields[field];
    const FieldCodec codec = layout.codecs[field];
    if (codec != FieldCodec::Memo)
        return codec::encode(f, codec, value, *codePage, out);
    QByteArray data;
    if (const auto *raw = std::get_if<QByteArray>(&value.data()))
        data = *raw;
    else
        data = codePage->encode(value.toText());
    if (data.isEmpty()) {
        codec::putMemoBlock(f, 0, out);
        return {};
    }
    if (!memo)
        return invalid(QStringLiteral("no memo file for %1").arg(f.name));
    quint32 block = 0;
    const Error e = memo->write(oldMemoBlock, data, mode == OpenMode::Shared, &block);
    if (e)
        return e;
    dirty = true;
    codec::putMemoBlock(f, block, out);
    return {};
}

QByteArray Table::Impl::blankRecord() const
{
    QByteArray rec(layout.recordLength, ' ');
    for (qsizetype i = 0; i < layout.fields.size(); ++i) {
        const Field &f = layout.fields[i];
        codec::blank(f, layout.codecs[i], rec.data() + f.offset);
    }
    codec::blankSystemFields(layout, rec.data());
    return rec;
}

Error Table::Impl::writeRecordBytes(quint32 recno, int offset, const QByteArray &bytes)
{
    if (!writable)
        return Error::refused(Error::Kind::Io,
                              Error::Cause::ReadOnly,
                              path,
                              QStringLiteral("%1 is read-only").arg(path));
    const qint64 pos = recordOffset(recno) + offset;
    if (guard) {
        if (Error e = guard->beforeWrite(pos, bytes.size()))
            return e;
    }
    if (!io::writeAt(fd, bytes.constData(), bytes.size(), pos))
        return ioError(QStringLiteral("cannot write record %1").arg(recno));
    dirty = true;
    window.written(pos, bytes);
    near.written(pos, bytes);
    return {};
}

Error Table::Impl::writeHeader()
{
    if (!writable)
        return Error::refused(Error::Kind::Io,
                              Error::Cause::ReadOnly,
                              path,
                              QStringLiteral("%1 is read-only").arg(path));
    if (guard) {
        if (Error e = guard->beforeWrite(0, header::FixedSize))
            return e;
    }
    if (!io::writeAt(fd, layout.fixed.constData(), header::FixedSize, 0))
        return ioError(QStringLiteral("cannot write the header"));
    dirty = true;
    return {};
}

Error Table::Impl::readCount(quint32 *count) const
{
    char bytes[4];
    if (io::readAt(fd, bytes, 4, 4) != 4)
        return ioError(QStringLiteral("cannot read the record count"));
    *count = le32(bytes);
    return {};
}

Error Table::Impl::lockHeader()
{
    if (mode == OpenMode::Exclusive || guard || appendsHeld)
        return {};
    if (!io::lockRange(fd, io::AppendLockByte, 1, io::Lock::Write, io::AppendLockWaitMs))
        return Error::refused(
                Error::Kind::Locked,
                Error::Cause::Busy,
                path,
                QStringLiteral("%1: another program keeps the header busy").arg(path));
    return {};
}

void Table::Impl::unlockHeader()
{
    if (mode == OpenMode::Shared && !guard && !appendsHeld)
        io::lockRange(fd, io::AppendLockByte, 1, io::Lock::Unlock);
}

Error Table::Impl::touchHeader(bool keepIndexMark)
{
    const QDate today = QDate::currentDate();
    if (header::stampedOn(layout, today, keepIndexMark))
        return {};
    if (Error e = lockHeader())
        return e;
    auto unlock = qScopeGuard([this] { unlockHeader(); });
    if (mode == OpenMode::Shared) {
        quint32 count = 0;
        if (Error e = readCount(&count))
            return e;
        layout.recordCount = count;
    }
    header::stamp(&layout, today, keepIndexMark);
    return writeHeader();
}

Error Table::Impl::appendRecord(const QByteArray &rec, quint32 *recno)
{
    const IndexedChange change(*this, 0, -1);
    if (Error e = lockHeader())
        return e;
    auto unlock = qScopeGuard([this] { unlockHeader(); });
    if (mode == OpenMode::Shared) {
        quint32 count = 0;
        if (Error e = readCount(&count))
            return e;
        layout.recordCount = count;
    }
    if (layout.recordCount == 0xFFFFFFFFu)
        return invalid(QStringLiteral("the table is full"));
    const quint32 n = layout.recordCount + 1;
    // The record and the end-of-file mark first; only then does the count include it.
    if (Error e = writeRecordBytes(n, 0, rec + '\x1A'))
        return e;
    layout.recordCount = n;
    header::stamp(&layout, QDate::currentDate());
    if (Error e = writeHeader())
        return e;
    if (recno)
        *recno = n;
    return {};
}

Table::Table()
    : d(std::make_unique<Impl>())
{}

Table::~Table() = default;

std::unique_ptr<Table> Table::open(const QString &dbfPath,
                                   OpenMode mode,
                                   Error *error,
                                   LogSink logSink)
{
    setError(error, {});
    // Every refusal is logged with the table, its file and the English reason; a table that
    // is not there is no refusal.
    const auto fail = [&](Error e, const QString &path) -> std::unique_ptr<Table> {
        if (e.file.isEmpty())
            e.file = path;
        logRefusal(logSink, e, path);
        setError(error, e);
        return nullptr;
    };
    const QString path = existingPathNoCase(dbfPath);
    if (path.isEmpty())
        return fail(
                Error::make(Error::Kind::Missing, QStringLiteral("%1 does not exist").arg(dbfPath)),
                dbfPath);
    // A pack or zap cut off is completed or undone, so that the files belong together.
    if (Error e = rewrite::recover(path, logSink))
        return fail(e, path);
    // What a unit of work left unfinished there is undone before anything is read.
    if (Error e = journal::recover(QFileInfo(path).absolutePath(), logSink))
        return fail(e, path);
    std::unique_ptr<Table> t(new Table);
    t->d->path = path;
    t->d->mode = mode;
    t->d->logSink = logSink;
    int fd = io::openFile(path, O_RDWR);
    if (fd < 0 && (errno == EACCES || errno == EROFS) && mode == OpenMode::Shared) {
        fd = io::openFile(path, O_RDONLY);
        t->d->writable = false;
    }
    if (fd < 0)
        return fail(errno == ENOENT ? Error::make(Error::Kind::Missing,
                                                  QStringLiteral("%1 does not exist").arg(path))
                                    : t->d->ioError(QStringLiteral("cannot open")),
                    path);
    t->d->fd = fd;
    Error e = lockForMode(fd, mode, path);
    if (!e)
        e = t->d->load();
    if (e)
        return fail(e, path);
    return t;
}

std::unique_ptr<Table> Table::create(const QString &dbfPath,
                                     const QList<FieldDef> &fields,
                                     Error *error)
{
    setError(error, {});
    auto fail = [error](Error::Kind kind, const QString &why) {
        setError(error, Error::make(kind, why));
        return nullptr;
    };
    if (!existingPathNoCase(dbfPath).isEmpty())
        return fail(Error::Kind::Invalid, QStringLiteral("%1 exists already").arg(dbfPath));
    QByteArray headerBytes;
    TableLayout layout;
    QString why;
    if (!header::build(fields, QDate::currentDate(), &headerBytes, &layout, &why))
        return fail(Error::Kind::Invalid, QStringLiteral("%1: %2").arg(dbfPath, why));

    const QFileInfo info(dbfPath);
    const bool upper = info.suffix() == QLatin1String("DBF");
    QString memoPath;
    if (layout.hasMemoFields()) {
        memoPath = info.path() + QLatin1Char('/') + info.completeBaseName()
                   + QLatin1String(upper ? ".FPT" : ".fpt");
        if (!existingPathNoCase(memoPath).isEmpty())
            return fail(Error::Kind::Invalid, QStringLiteral("%1 exists already").arg(memoPath));
    }

    const int fd = io::openFile(dbfPath, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0)
        return fail(errno == EEXIST ? Error::Kind::Invalid : Error::Kind::Io,
                    QStringLiteral("%1: cannot create: %2").arg(dbfPath, io::lastError()));
    std::unique_ptr<Table> t(new Table);
    t->d->path = dbfPath;
    t->d->mode = OpenMode::Exclusive;
    t->d->fd = fd;
    auto undo = qScopeGuard([&] {
        t.reset();
        QFile::remove(dbfPath);
        if (!memoPath.isEmpty())
            QFile::remove(memoPath);
    });
    Error e = lockForMode(fd, OpenMode::Exclusive, dbfPath);
    if (e) {
        setError(error, e);
        return nullptr;
    }
    if (!memoPath.isEmpty()) {
        e = MemoFile::create(memoPath, MemoFile::DefaultBlockSize);
        if (e) {
            memoPath.clear(); // not ours to remove
            setError(error, e);
            return nullptr;
        }
    }
    // An empty table: the header and the end-of-file mark.
    if (!io::writeAt(fd, (headerBytes + '\x1A').constData(), headerBytes.size() + 1, 0)
        || !io::syncData(fd)) {
        setError(error, t->d->ioError(QStringLiteral("cannot write the new table")));
        return nullptr;
    }
    e = t->d->load();
    if (e) {
        setError(error, e);
        return nullptr;
    }
    undo.dismiss();
    return t;
}

QString Table::path() const
{
    return d->path;
}

QString Table::name() const
{
    return QFileInfo(d->path).completeBaseName().toLower();
}

OpenMode Table::mode() const
{
    return d->mode;
}

quint8 Table::version() const
{
    return d->layout.version;
}

const QList<Field> &Table::fields() const
{
    return d->layout.fields;
}

quint32 Table::Impl::nameHash(QStringView name)
{
    quint32 h = 2166136261u;
    for (QChar c : name)
        h = (h ^ c.toUpper().unicode()) * 16777619u;
    return h;
}

int Table::Impl::fieldIndex(QStringView name) const
{
    constexpr qsizetype most = std::size(NameSlot{}.text);
    if (name.size() > most)
        return lookUpField(name);
    // A few neighbouring slots per address, so that the names of one loop rarely evict
    // each other.
    constexpr size_t ways = 4;
    const size_t home = size_t((quint64(quintptr(name.data())) * 0x9E3779B97F4A7C15ull) >> 58);
    for (size_t i = 0; i < ways; ++i) {
        const NameSlot &slot = nameCache[(home + i) % nameCache.size()];
        // The address alone could be a string since freed; the text makes it sure.
        if (slot.data == name.data() && slot.size == name.size()
            && std::equal(slot.text, slot.text + slot.size, name.utf16()))
            return slot.index;
    }
    size_t victim = home + (nameCacheTurn++ % ways);
    for (size_t i = 0; i < ways; ++i) {
        if (!nameCache[(home + i) % nameCache.size()].data) {
            victim = home + i;
            break;
        }
    }
    NameSlot &slot = nameCache[victim % nameCache.size()];
    slot.data = name.data();
    slot.size = name.size();
    memcpy(slot.text, name.data(), size_t(name.size()) * sizeof(QChar));
    slot.index = lookUpField(name);
    return slot.index;
}

int Table::Impl::lookUpField(QStringView name) const
{
    name = name.trimmed();
    const quint32 h = nameHash(name);
    for (qsizetype i = 0; i < nameHashes.size(); ++i) {
        if (nameHashes[i] == h && name.compare(layout.fields[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

int Table::fieldIndex(QStringView name) const
{
    return d->fieldIndex(name);
}

quint32 Table::recordCount() const
{
    return d->layout.recordCount;
}

bool Table::isDeleted(quint32 recno) const
{
    const char *rec = d->record(recno);
    return rec && rec[0] == '*';
}

Value Table::value(quint32 recno, int field) const
{
    if (field < 0 || field >= d->layout.fields.size())
        return {};
    const char *rec = d->record(recno);
    if (!rec)
        return {};
    return d->decodeField(field, rec);
}

bool Table::holdsNumber(quint32 recno, int field, qint64 n) const
{
    if (field < 0 || field >= d->layout.fields.size())
        return false;
    const char *rec = d->record(recno);
    if (!rec)
        return false;
    const Field &f = d->layout.fields[field];
    if (d->layout.codecs[field] == FieldCodec::Number && d->layout.nullBits[field] < 0 && n >= 0) {
        // Blanks, then digits to the end: the number itself, read in place.
        const char *p = rec + f.offset;
        int i = 0;
        while (i < f.length && p[i] == ' ')
            ++i;
        if (i < f.length) {
            quint64 v = 0;
            int j = i;
            for (; j < f.length && p[j] >= '0' && p[j] <= '9' && j - i < 18; ++j)
                v = v * 10 + quint64(p[j] - '0');
            if (j == f.length)
                return v == quint64(n);
        }
    }
    const Value v = d->decodeField(field, rec);
    return v.toDecimal() == Decimal::fromInt(n);
}

Value Table::blank(int field) const
{
    if (field < 0 || field >= d->layout.fields.size())
        return {};
    return codec::blankValue(d->layout.codecs[field]);
}

Error Table::setValue(quint32 recno, int field, const Value &value)
{
    if (field < 0 || field >= d->layout.fields.size())
        return d->invalid(QStringLiteral("no field %1").arg(field));
    const char *rec = d->record(recno);
    if (!rec)
        return d->invalid(QStringLiteral("no record %1").arg(recno));
    const Field &f = d->layout.fields[field];
    // The value would stay hidden behind the null bit, which the store does not write.
    if (d->layout.isNull(field, rec))
        return d->invalid(QStringLiteral("%1 is null in record %2; writing over a Visual FoxPro "
                                         "null is not supported")
                                  .arg(f.name)
                                  .arg(recno));
    const quint32 oldMemo = d->layout.codecs[field] == FieldCodec::Memo
                                    ? codec::memoBlock(f, rec + f.offset)
                                    : 0;
    const IndexedChange change(*d, recno, field);
    QByteArray bytes(f.length, ' ');
    if (Error e = d->encodeField(field, value, oldMemo, bytes.data()))
        return e;
    if (Error e = d->writeRecordBytes(recno, f.offset, bytes))
        return e;
    return d->touchHeader();
}

Error Table::appendBlank(quint32 *recno)
{
    return d->appendRecord(d->blankRecord(), recno);
}

Error Table::append(const QList<Value> &values, quint32 *recno)
{
    if (values.size() > d->layout.fields.size())
        return d->invalid(QStringLiteral("%1 values for %2 fields")
                                  .arg(values.size())
                                  .arg(d->layout.fields.size()));
    QByteArray rec = d->blankRecord();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (Error e = d->encodeField(int(i), values[i], 0, rec.data() + d->layout.fields[i].offset))
            return e;
    }
    return d->appendRecord(rec, recno);
}

Error Table::setDeleted(quint32 recno, bool deleted)
{
    if (!d->record(recno))
        return d->invalid(QStringLiteral("no record %1").arg(recno));
    const IndexedChange change(*d, recno, -1);
    if (Error e = d->writeRecordBytes(recno, 0, QByteArray(1, deleted ? '*' : ' ')))
        return e;
    return d->touchHeader(d->foreignIndexSurvivesDeleteMarks);
}

Error Table::flush()
{
    if (!d->dirty)
        return {};
    // The memos before the records that point to them.
    if (d->memo) {
        if (Error e = d->memo->sync())
            return e;
    }
    if (!io::syncData(d->fd))
        return d->ioError(QStringLiteral("cannot make the table durable"));
    d->dirty = false;
    return {};
}

void Table::willChange(const QList<quint32> &records)
{
    if (d->guard)
        d->guard->willChange(records);
}

Error Table::refresh()
{
    d->dropCache();
    if (d->mode == OpenMode::Exclusive)
        return {};
    quint32 count = 0;
    if (Error e = d->readCount(&count))
        return e;
    d->layout.recordCount = count;
    if (d->indexes)
        d->indexes->refreshed();
    return {};
}

Error Table::lockAppends()
{
    if (d->appendsHeld || d->mode == OpenMode::Exclusive || d->guard)
        return {};
    if (Error e = d->lockHeader())
        return e;
    d->appendsHeld = true;
    return {};
}

void Table::unlockAppends()
{
    if (!d->appendsHeld)
        return;
    d->appendsHeld = false;
    d->unlockHeader();
}

Error Table::changeMode(OpenMode mode)
{
    if (mode == d->mode)
        return {};
    if (Error e = lockForMode(d->fd, mode, d->path))
        return e;
    d->mode = mode;
    return {};
}

} // namespace store
