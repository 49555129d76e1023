/*
 * Rewrites a table into new files and switches them in by renaming, and on a later open finishes
 * or clears away a switch that was cut off. run checks its conditions, lets writeNew fill and sync
 * the .new files, sets the marker, calls finishSwitch, and then moves the open Table over to the
 * new descriptor. recover shares only the disk state with run: the marker's presence decides
 * between finishing and discarding. The order of syncs, renames and removals is therefore the
 * protocol itself, and changing it can leave a table paired with the wrong memo file.
 */
#include "store/tablerewrite.h"

#include "store/fieldcodec.h"
#include "store/fileio.h"
#include "store/filenames.h"
#include "store/memofile.h"
#include "store/storelog.h"
#include "store/tagindex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace store::rewrite {

namespace {

// 1 MiB. Data is added before the size is tested, so the buffer can exceed this by one record or
// memo.
constexpr qint64 FlushBytes = 1 << 20;
const QLatin1String NewSuffix(".new");
const QLatin1String MarkerSuffix(".switch");

Error ioError(const QString &path, const QString &what)
{
    return io::refusal(path, what);
}

// Most significant byte first, whatever the machine's own order: 00 00 01 40 gives 320. The casts
// through uchar keep bytes above 7F from turning negative.
quint32 be32(const char *p)
{
    return quint32(uchar(p[0])) << 24 | quint32(uchar(p[1])) << 16 | quint32(uchar(p[2])) << 8
           | quint32(uchar(p[3]));
}

void putBe32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (24 - 8 * i)) & 0xFF);
}

void putLe32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}

bool exists(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

bool renameFile(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// A file that is already gone counts as removed, so clean-up can be repeated after a crash.
bool removeFile(const QString &path)
{
    return ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
}

// The memo files a table of this name can have, as they are named on disk.
QStringList memoPaths(const QString &dbfPath)
{
    const QFileInfo info(dbfPath);
    QStringList out;
    for (const char *ext : {".fpt", ".dbt"}) {
        const QString p = findFileNoCase(info.path(), info.completeBaseName() + QLatin1String(ext));
        if (!p.isEmpty())
            out.append(p);
    }
    return out;
}

// Sequential output through a buffer.
class Output
{
public:
    Output(int fd, qint64 start)
        : m_fd(fd)
        , m_pos(start)
    {}
    void add(const char *data, qint64 size) { m_buffer.append(data, size); }
    qint64 position() const { return m_pos + m_buffer.size(); }
    bool flushIfFull() { return m_buffer.size() < FlushBytes || flush(); }
    // The position moves and the buffer empties only after a successful write; on failure both
    // stay as they were.
    bool flush()
    {
        if (!io::writeAt(m_fd, m_buffer.constData(), m_buffer.size(), m_pos))
            return false;
        m_pos += m_buffer.size();
        m_buffer.clear();
        return true;
    }

private:
    int m_fd;
    qint64 m_pos;
    QByteArray m_buffer;
};

// Copies memos from the old memo file into the new one, block after block.
class MemoCopier
{
public:
    MemoCopier(const MemoFile &from, int toFd)
        : m_from(from)
        , m_bs(from.blockSize())
        , m_next(from.form() == MemoForm::Dbt ? 1 : (MemoFile::HeaderSize + m_bs - 1) / m_bs)
        , m_out(toFd, qint64(m_next) * m_bs)
        , m_fromSize(io::fileSize(from.fd())) // nobody else writes while the table is rewritten
    {}

    quint32 nextFree() const { return m_next; }
    Output &output() { return m_out; }

    // The block of the copy of the memo at block, 0 when the old one leads nowhere.
    bool copy(quint32 block, quint32 *newBlock)
    {
        QByteArray image;
        if (m_from.form() == MemoForm::Dbt) {
            // This form has no length in front of the text, so the copy gets its end mark back
            // after the text read.
            image = m_from.read(block);
            image.append("\x1A\x1A", 2);
        } else {
            const qint64 size = m_fromSize;
            const qint64 pos = qint64(block) * m_bs;
            // The eight bytes before a memo are its type word and its length. A block inside the
            // file header, or one whose eight bytes pass the end of the file, gives 0 and still
            // returns true: a lost memo does not stop the pack, a failed read or write does.
            char head[8];
            if (pos < MemoFile::HeaderSize || pos + 8 > size
                || io::readAt(m_from.fd(), head, 8, pos) != 8) {
                *newBlock = 0;
                return true;
            }
            // Type word and all, so that pictures stay pictures.
            const qint64 length = qMin<qint64>(be32(head + 4), size - pos - 8);
            image.resize(8 + length);
            std::memcpy(image.data(), head, 8);
            putBe32(image.data() + 4, quint32(length));
            if (io::readAt(m_from.fd(), image.data() + 8, length, pos + 8) != length)
                return false;
        }
        // Rounded up to whole blocks: a text of 100 bytes makes an image of 108, which takes 2
        // blocks of 64 and 20 zero bytes of padding.
        const qint64 blocks = (image.size() + m_bs - 1) / m_bs;
        // Block numbers are 32 bits wide, so a file that would need more fails here instead of
        // wrapping round to low blocks.
        if (m_next + blocks > 0xFFFFFFFFll)
            return false;
        image.append(QByteArray(blocks * m_bs - image.size(), '\0'));
        m_out.add(image.constData(), image.size());
        *newBlock = m_next;
        m_next += quint32(blocks);
        return m_out.flushIfFull();
    }

private:
    const MemoFile &m_from;
    // Members are initialised in the order they are declared, and each of m_next and m_out is
    // computed from the ones before it. Keep m_bs, m_next and m_out in this order.
    quint32 m_bs;
    quint32 m_next;
    Output m_out;
    qint64 m_fromSize;
};

// A new file beside the old one, locked as the table is, with the old one's permissions.
int createBeside(const QString &path, int oldFd)
{
    // A file left from an earlier attempt would make O_EXCL fail.
    removeFile(path);
    const int fd = io::openFile(path, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0)
        return -1;
    struct stat st;
    // The mode is set on the open file because one given at creation would be narrowed by the
    // umask.
    if (::fstat(oldFd, &st) == 0)
        ::fchmod(fd, st.st_mode & 07777);
    return fd;
}

struct NewFiles
{
    QString dbf, memo; // the .new paths
    int dbfFd = -1, memoFd = -1;

    // Closes the memo file only. The table's descriptor stays open, since run makes it the Table's
    // own.
    void close()
    {
        if (memoFd >= 0)
            ::close(memoFd);
        memoFd = -1;
    }
    void discard()
    {
        close();
        if (dbfFd >= 0)
            ::close(dbfFd);
        dbfFd = -1;
        // The memo goes first and the table file last: recover looks for the table's .new file, so
        // a crash between the two still leaves it something to find.
        if (!memo.isEmpty())
            removeFile(memo);
        removeFile(dbf);
    }
};

// Writes the new files in full and syncs them.
Error writeNew(TableAccess::Impl &t, Keep keep, NewFiles *out)
{
    const TableLayout &layout = t.layout;
    out->dbf = t.path + NewSuffix;
    out->dbfFd = createBeside(out->dbf, t.fd);
    if (out->dbfFd < 0)
        return ioError(out->dbf, QStringLiteral("cannot create"));
    // Locked before the rename, so the new file is already held when it takes over the table's
    // name.
    if (!io::lockRange(out->dbfFd, io::OpenLockByte, 1, io::Lock::Write))
        return ioError(out->dbf, QStringLiteral("cannot lock"));

    QByteArray head(layout.headerLength, '\0');
    if (io::readAt(t.fd, head.data(), head.size(), 0) != head.size())
        return ioError(t.path, QStringLiteral("cannot read the header"));

    std::unique_ptr<MemoCopier> memo;
    QByteArray memoHead;
    if (t.memo) {
        out->memo = t.memo->path() + NewSuffix;
        out->memoFd = createBeside(out->memo, t.memo->fd());
        if (out->memoFd < 0)
            return ioError(out->memo, QStringLiteral("cannot create"));
        // Zero-filled because a memo file may be shorter than a full header; only the first 8
        // bytes must be there.
        memoHead = QByteArray(MemoFile::HeaderSize, '\0');
        if (io::readAt(t.memo->fd(), memoHead.data(), memoHead.size(), 0) < 8)
            return ioError(t.memo->path(), QStringLiteral("cannot read the memo header"));
        memo = std::make_unique<MemoCopier>(*t.memo, out->memoFd);
    }
    QList<int> memoFields;
    for (qsizetype i = 0; i < layout.fields.size(); ++i) {
        if (layout.codecs[i] == FieldCodec::Memo)
            memoFields.append(int(i));
    }

    Output records(out->dbfFd, layout.headerLength);
    quint32 kept = 0;
    QByteArray copy;
    // With Keep::None the loop never runs, and the new file holds just the header and the end
    // mark.
    for (quint32 r = 1; keep == Keep::Live && r <= layout.recordCount; ++r) {
        const char *rec = t.record(r);
        if (!rec)
            return ioError(t.path, QStringLiteral("cannot read record %1").arg(r));
        if (rec[0] == '*')
            continue;
        // A deep copy: the new block numbers are put into it and not into the Table's own record
        // data.
        copy = QByteArray(rec, layout.recordLength);
        for (int f : memoFields) {
            const Field &field = layout.fields[f];
            // Block 0 stands for no memo, and such a field is carried over as it is.
            const quint32 block = codec::memoBlock(field, copy.constData() + field.offset);
            if (block == 0 || !memo)
                continue;
            quint32 moved = 0;
            if (!memo->copy(block, &moved))
                return ioError(out->memo, QStringLiteral("cannot write a memo"));
            if (moved == 0)
                log(t.logSink,
                    QStringLiteral("%1: record %2 field %3: its memo led nowhere and is left "
                                   "empty by the pack")
                            .arg(t.path)
                            .arg(r)
                            .arg(field.name));
            codec::putMemoBlock(field, moved, copy.data() + field.offset);
        }
        records.add(copy.constData(), copy.size());
        if (!records.flushIfFull())
            return ioError(out->dbf, QStringLiteral("cannot write"));
        ++kept;
    }
    records.add("\x1A", 1);
    if (!records.flush())
        return ioError(out->dbf, QStringLiteral("cannot write"));

    // The header is written after the records, when the number kept is known. The field
    // descriptions in head stay as read; only the fixed part at the front is replaced.
    TableLayout fresh = layout;
    fresh.recordCount = kept;
    header::stamp(&fresh, QDate::currentDate());
    head.replace(0, header::FixedSize, fresh.fixed);
    if (!io::writeAt(out->dbfFd, head.constData(), head.size(), 0) || !io::syncData(out->dbfFd))
        return ioError(out->dbf, QStringLiteral("cannot write"));

    if (memo) {
        if (!memo->output().flush())
            return ioError(out->memo, QStringLiteral("cannot write a memo"));
        // Only the first four bytes change, the number of the next free block. The two forms store
        // it in opposite byte orders.
        if (t.memo->form() == MemoForm::Dbt)
            putLe32(memoHead.data(), memo->nextFree());
        else
            putBe32(memoHead.data(), memo->nextFree());
        if (!io::writeAt(out->memoFd, memoHead.constData(), memoHead.size(), 0)
            || !io::syncData(out->memoFd))
            return ioError(out->memo, QStringLiteral("cannot write the memo header"));
    }
    // Syncing the files does not secure their names. The directory has to be synced before the
    // marker is made, or the marker could outlive a crash that the new files did not.
    if (!io::syncDirectory(QFileInfo(t.path).path()))
        return ioError(QFileInfo(t.path).path(), QStringLiteral("cannot sync the directory"));
    return {};
}

// Whether a pack would write the same files again: no record deleted, nothing after the
// records, and the memos of the records filling the memo file from its header to its end,
// each once (a pack drops what no record points to). Costs a read of the files, not a write.
bool alreadyPacked(TableAccess::Impl &t)
{
    const TableLayout &layout = t.layout;
    // The offset just past the last record. The file may end there or have one more byte, the end
    // mark.
    const qint64 end = t.recordOffset(layout.recordCount + 1);
    const qint64 size = io::fileSize(t.fd);
    if (size != end && size != end + 1)
        return false;
    std::vector<std::pair<quint32, quint32>> memos; // first block, blocks
    std::optional<MemoFile::Scan> scan;
    QList<int> memoFields;
    // Without a memo file memoFields stays empty, so scan is never used unset in the loop below.
    if (t.memo) {
        if (t.memo->form() != MemoForm::Fpt)
            return false;
        scan.emplace(*t.memo);
        for (qsizetype i = 0; i < layout.fields.size(); ++i) {
            if (layout.codecs[i] == FieldCodec::Memo)
                memoFields.append(int(i));
        }
    }
    for (quint32 r = 1; r <= layout.recordCount; ++r) {
        const char *rec = t.record(r);
        if (!rec || rec[0] == '*')
            return false;
        for (int f : memoFields) {
            const Field &field = layout.fields[f];
            const quint32 block = codec::memoBlock(field, rec + field.offset);
            qint64 bytes = 0;
            // A memo that fails the check, or takes no space, calls for the rewrite.
            if (block != 0 && (scan->check(block, &bytes) || bytes == 0))
                return false;
            if (block != 0)
                memos.emplace_back(block, quint32(bytes / t.memo->blockSize()));
        }
    }
    if (!t.memo)
        return true;
    char head[4];
    if (io::readAt(t.memo->fd(), head, 4, 0) != 4)
        return false;
    const quint32 bs = t.memo->blockSize();
    // Sorted by first block, the memos must follow one another without gap or overlap. With the
    // header filling 8 blocks, (8, 2) and (10, 1) lead to 11, which must be both the next free
    // block in the header and the file's size in blocks. Two fields sharing one block fail at the
    // second, and the rewrite gives each its own copy.
    std::sort(memos.begin(), memos.end());
    quint32 next = (MemoFile::HeaderSize + bs - 1) / bs;
    for (const auto &[block, blocks] : memos) {
        if (block != next)
            return false;
        next += blocks;
    }
    return next == be32(head) && qint64(next) * bs == t.memo->size();
}

bool writeMarker(const QString &path)
{
    const int fd = io::openFile(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0)
        return false;
    // The text is for people; recover only asks whether the file exists.
    const QByteArray text = "The .new files beside this one are complete; opening the table "
                            "renames them over the old ones.\n";
    const bool ok = io::writeAt(fd, text.constData(), text.size(), 0) && io::syncData(fd);
    ::close(fd);
    return ok && io::syncDirectory(QFileInfo(path).path());
}

// Step 3: the .new files that are left renamed over the originals, then the marker removed.
bool finishSwitch(const QString &dbfPath, const QStringList &memos)
{
    for (const QString &m : memos) {
        if (exists(m + NewSuffix) && !renameFile(m + NewSuffix, m))
            return false;
    }
    if (exists(dbfPath + NewSuffix) && !renameFile(dbfPath + NewSuffix, dbfPath))
        return false;
    const QString dir = QFileInfo(dbfPath).path();
    return io::syncDirectory(dir) && removeFile(dbfPath + MarkerSuffix) && io::syncDirectory(dir);
}

} // namespace

Error run(TableAccess::Impl &t, Keep keep)
{
    if (t.mode != OpenMode::Exclusive)
        return t.invalid(QStringLiteral("needs exclusive use"));
    if (!t.writable)
        return Error::refused(Error::Kind::Io,
                              Error::Cause::ReadOnly,
                              t.path,
                              QStringLiteral("%1 is read-only").arg(t.path));
    if (t.guard)
        return t.invalid(QStringLiteral("cannot be rewritten while a unit of work runs on it"));
    // Checked before anything is changed, so packing a packed table writes nothing. A zap always
    // rewrites.
    if (keep == Keep::Live && alreadyPacked(t))
        return {};
    const IndexedChange change(t, 0, -1); // a first change removes a foreign index file

    NewFiles files;
    if (Error e = writeNew(t, keep, &files)) {
        files.discard();
        return e;
    }
    files.close();
    const QString marker = t.path + MarkerSuffix;
    if (!writeMarker(marker)) {
        const Error e = ioError(marker, QStringLiteral("cannot write"));
        // The marker goes before the new files. In the other order a crash in between would leave
        // a marker that vouches for an incomplete set.
        removeFile(marker);
        files.discard();
        return e;
    }
    const QStringList memos = t.memo ? QStringList{t.memo->path()} : QStringList{};
    if (!finishSwitch(t.path, memos)) {
        // The new files are whole and the marker says so: the next open completes the switch.
        // Until then nothing may be written to the old files.
        const Error e = ioError(t.path, QStringLiteral("cannot put the rewritten table in place"));
        ::close(files.dbfFd);
        t.writable = false;
        return e;
    }

    // The Table goes on with the new file, which it holds locked already.
    ::close(t.fd);
    t.fd = files.dbfFd;
    // What was kept from the old files no longer holds: after a pack that drops record 2, the old
    // record 3 is record 2, and memos have moved to other blocks. All of it is cleared before load
    // reads the new files.
    t.memo.reset();
    t.nameHashes.clear();
    t.warnings.clear();
    t.dropCache();
    t.dirty = false;
    if (Error e = t.load())
        return e;
    // Index entries carry record numbers, which the rewrite may have changed.
    TableIndexes::of(t).markStale();
    return {};
}

Error recover(const QString &dbfPath, const LogSink &logSink)
{
    const QString marker = dbfPath + MarkerSuffix;
    const bool marked = exists(marker);
    // The usual case: nothing was cut off, and the table is not even opened.
    if (!marked && !exists(dbfPath + NewSuffix))
        return {};
    // Only when nobody has the table open: a rewrite still going on holds it exclusively.
    const int fd = io::openFile(dbfPath, O_RDWR);
    if (fd < 0)
        return {};
    auto closeFd = qScopeGuard([fd] { ::close(fd); });
    // Not getting the lock is no error: another process has the table, and the files are left for
    // a later open.
    if (!io::lockRange(fd, io::OpenLockByte, 1, io::Lock::Write))
        return {};
    const QStringList memos = memoPaths(dbfPath);
    if (marked) {
        if (!finishSwitch(dbfPath, memos))
            return ioError(dbfPath,
                           QStringLiteral("cannot complete the interrupted rewrite of the table"));
        log(logSink, QStringLiteral("%1: completed a pack or zap that was cut off").arg(dbfPath));
        return {};
    }
    // Without the marker the .new files may be incomplete. The table's goes last, as it is what
    // brings a later call back here if this one is cut off.
    for (const QString &m : memos)
        removeFile(m + NewSuffix);
    removeFile(dbfPath + NewSuffix);
    log(logSink,
        QStringLiteral("%1: removed the files of a pack or zap that was cut off").arg(dbfPath));
    return {};
}

} // namespace store::rewrite
