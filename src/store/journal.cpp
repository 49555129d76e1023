/*
 * Keeps the undo record of a unit of work: the sizes files had before it and the bytes it is about
 * to overwrite. A Writer queues entries in memory and sync() makes them durable, which has to
 * happen before the files themselves change. A unit that spans directories has one primary journal
 * listing its secondaries, and each secondary names the primary; the unit is over once the primary
 * is gone. The writer's lock tells recover(), which undoes units of dead owners, that an owner
 * still lives, while undo() rolls back from a journal without locking it.
 */
#include "store/journal.h"

#include "store/fileio.h"
#include "store/storelog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace store::journal {

namespace {

const QByteArray Magic = QByteArrayLiteral("TARVJNL1");
const QString Prefix = QStringLiteral("journal-");
const QString Suffix = QStringLiteral(".jnl");
const QString CreatingSuffix = QStringLiteral(".tmp");
constexpr int EntryHead = 5; // type and payload length
constexpr int CrcSize = 4;
constexpr qint64 MaxFileSize = qint64(1) << 32; // no xBase file of the store is larger

quint32 crcOf(const char *data, qsizetype size)
{
    return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef *>(data), uInt(size)));
}

// Low byte first whatever the machine: 0x0102 in 2 bytes is stored as 02 01.
void putLe(QByteArray *out, quint64 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out->append(char((v >> (8 * i)) & 0xFF));
}

quint64 le(const char *p, int bytes)
{
    quint64 v = 0;
    // Starts at the highest byte, the last one stored. The uchar cast keeps a byte above 0x7F from
    // being sign-extended over the others.
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uchar(p[i]);
    return v;
}

// id ties images to their file within one journal. sizeBefore is both the limit for those images
// and the length the file is cut back to.
struct FileEntry
{
    quint16 id = 0;
    QString name;
    qint64 sizeBefore = 0;
};

struct Image
{
    quint16 id = 0;
    qint64 offset = 0;
    QByteArray bytes;
};

// The content of one journal, up to its first unusable entry. Files are bare names beside the
// journal, while primary and secondaries are paths used as they stand.
struct Parsed
{
    quint64 unit = 0;
    QString primary; // empty in a primary
    QList<FileEntry> files;
    QList<Image> images;
    QStringList secondaries;
    QString refused; // why an entry shows it was not written by the store; empty when none
};

// A file name of the journal's own directory, nothing that leads elsewhere.
bool plainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(u'/') && !name.contains(QChar(0));
}

bool journalName(const QString &name)
{
    // fileName() pads the id to 16 digits, so a full name has 8 + 16 + 4 = 28 characters.
    return name.size() == Prefix.size() + 16 + Suffix.size() && name.startsWith(Prefix)
           && name.endsWith(Suffix);
}

// false when the header is not whole; entries are read up to the first that is not.
bool parse(const QByteArray &bytes, Parsed *out)
{
    const char *p = bytes.constData();
    const qint64 size = bytes.size();
    // Magic, unit id and the length of the primary's path: 8 + 8 + 2 = 18 bytes. With no primary,
    // the header and its CRC take 22.
    const qint64 fixed = Magic.size() + 8 + 2;
    if (size < fixed + CrcSize || !bytes.startsWith(Magic))
        return false;
    out->unit = le(p + Magic.size(), 8);
    const qint64 primaryLength = qint64(le(p + Magic.size() + 8, 2));
    const qint64 headerEnd = fixed + primaryLength;
    // The size test comes first, so that the CRC is read only when it lies inside the buffer.
    if (size < headerEnd + CrcSize || le(p + headerEnd, 4) != crcOf(p, headerEnd))
        return false;
    out->primary = QString::fromUtf8(p + fixed, primaryLength);

    // Sizes by id of the files named so far; an image is accepted only after the entry of its
    // file.
    QHash<quint16, qint64> sizes;
    for (qint64 at = headerEnd + CrcSize; at + EntryHead + CrcSize <= size;) {
        const char type = p[at];
        const qint64 length = qint64(le(p + at + 1, 4));
        // A last write cut short can leave a length that runs past the end. With 100 bytes and an
        // entry at 80, the payload may have at most 100 - 80 - 5 - 4 = 11.
        if (length > size - at - EntryHead - CrcSize)
            break;
        const char *payload = p + at + EntryHead;
        if (le(payload + length, 4) != crcOf(p + at, EntryHead + length))
            break;
        at += EntryHead + length + CrcSize;
        // Both F and B payloads begin with a 2-byte id and an 8-byte number, so the name or the
        // image starts at byte 10.
        if (type == 'F' && length >= 10) {
            FileEntry f;
            f.id = quint16(le(payload, 2));
            f.sizeBefore = qint64(le(payload + 2, 8));
            f.name = QString::fromUtf8(payload + 10, length - 10);
            // A repeated id is refused too, since images could no longer be matched to one file.
            // The result is still true: the header was whole, and checkTargets() turns the reason
            // into an error.
            if (f.sizeBefore < 0 || f.sizeBefore > MaxFileSize || !plainName(f.name)
                || sizes.contains(f.id)) {
                out->refused = QStringLiteral("it names the file \"%1\"").arg(f.name);
                return true; // not written by the store: trust none of it
            }
            sizes.insert(f.id, f.sizeBefore);
            out->files.append(f);
        } else if (type == 'B' && length >= 10) {
            Image b;
            b.id = quint16(le(payload, 2));
            b.offset = qint64(le(payload + 2, 8));
            b.bytes = QByteArray(payload + 10, length - 10);
            // Only bytes the file had before the unit are ever imaged.
            const auto known = sizes.constFind(b.id);
            // Compared by subtraction, as offset plus size could overflow with a huge offset. For
            // a file of 1000 bytes, an image at 990 may hold at most 10.
            if (known == sizes.cend() || b.offset < 0 || b.offset > *known
                || b.bytes.size() > *known - b.offset)
                return true;
            out->images.append(b);
        } else if (type == 'S') {
            out->secondaries.append(QString::fromUtf8(payload, length));
        } else {
            return true;
        }
    }
    return true;
}

// A journal may touch only files of the store's own kinds beside it, each a regular file; a
// journal in a shared folder is written by other machines, so a name that leads elsewhere is
// refused before anything of the unit is undone.
Error checkTargets(const QString &journalPath, const Parsed &journal)
{
    auto refuse = [&journalPath](const QString &why) {
        return Error::damaged(Error::Damage::JournalInvalid,
                              journalPath,
                              QStringLiteral("%1: not replayed: %2").arg(journalPath, why));
    };
    if (!journal.refused.isEmpty())
        return refuse(journal.refused);
    const QString directory = QFileInfo(journalPath).absolutePath();
    for (const FileEntry &f : journal.files) {
        const QString suffix = QFileInfo(f.name).suffix().toLower();
        // The suffix was lowered above, so "DBF" passes as well.
        if (!QStringList{"dbf", "fpt", "dbt", "cdx"}.contains(suffix))
            return refuse(QStringLiteral("\"%1\" is no table file").arg(f.name));
        struct stat st;
        const QByteArray native = QFile::encodeName(directory + u'/' + f.name);
        // lstat looks at the name itself, not at what a link points to. A missing file passes, and
        // apply() skips it.
        if (::lstat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return refuse(QStringLiteral("\"%1\" is not a regular file").arg(f.name));
    }
    for (const QString &s : journal.secondaries) {
        struct stat st;
        if (!journalName(QFileInfo(s).fileName()))
            return refuse(QStringLiteral("\"%1\" is no journal").arg(s));
        if (::lstat(QFile::encodeName(s).constData(), &st) == 0 && !S_ISREG(st.st_mode))
            return refuse(QStringLiteral("\"%1\" is not a regular file").arg(s));
    }
    return {};
}

// The journal at path opened and locked, when no one else holds it and it is still there.
struct Held
{
    int fd = -1;
    Held() = default;
    // A copy would close the same descriptor twice; closing it is also what gives up the lock.
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;
    ~Held() { release(); }
    void release()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

Error ioError(const QString &path, const char *what)
{
    return io::refusal(path, QLatin1String(what));
}

// false with no error: held by a live owner, or removed meanwhile.
bool hold(const QString &path, Held *held, Error *error)
{
    const int fd = io::openFile(path, O_RDWR);
    if (fd < 0) {
        if (errno != ENOENT)
            *error = ioError(path, "cannot open the journal");
        return false;
    }
    held->fd = fd;
    // A write lock needs a descriptor opened for writing, hence O_RDWR although the journal is
    // only read.
    if (!io::lockRange(fd, io::OpenLockByte, 1, io::Lock::Write)) {
        if (errno != EAGAIN)
            *error = ioError(path, "cannot lock the journal");
        held->release();
        return false;
    }
    // Another process may have finished with it between our open and our lock.
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_nlink == 0) {
        held->release();
        return false;
    }
    return true;
}

bool readAll(int fd, QByteArray *out)
{
    const qint64 size = io::fileSize(fd);
    if (size < 0)
        return false;
    out->resize(size);
    const qint64 got = io::readAt(fd, out->data(), size, 0);
    if (got < 0)
        return false;
    // The file may have become shorter since its size was taken.
    out->resize(got);
    return true;
}

// Takes no lock, so undo() can read a journal whose Writer is still open: these locks conflict
// between two opens even in one process. A broken header is not an error here but leaves whole
// false.
bool readJournal(const QString &path, Parsed *parsed, bool *whole, Error *error)
{
    const int fd = io::openFile(path, O_RDONLY);
    if (fd < 0) {
        *error = ioError(path, "cannot open the journal");
        return false;
    }
    QByteArray bytes;
    const bool ok = readAll(fd, &bytes);
    ::close(fd);
    if (!ok) {
        *error = ioError(path, "cannot read the journal");
        return false;
    }
    *whole = parse(bytes, parsed);
    return true;
}

// Puts the before-images back (newest first, so the oldest wins), then cuts each file back to
// its size: a reader in between sees the old count with the longer file, which it accepts.
// lockAppends: wait for appends of other processes that are under way.
Error apply(const QString &directory, const Parsed &journal, bool lockAppends, QStringList *names)
{
    struct Open
    {
        int fd = -1;
        qint64 sizeBefore = 0;
        QString path;
    };
    // Files open for the undo, by journal id. An append lock taken below lasts until closeAll(),
    // so it covers both the restoring and the cutting.
    QHash<quint16, Open> files;
    auto closeAll = [&files] {
        for (const Open &o : std::as_const(files))
            ::close(o.fd);
    };
    for (const FileEntry &f : journal.files) {
        const QString path = directory + u'/' + f.name;
        const int fd = io::openFile(path, O_RDWR);
        if (fd < 0) {
            if (errno == ENOENT)
                continue; // removed since; nothing of it to restore
            const Error e = ioError(path, "cannot open to undo a unit of work");
            closeAll();
            return e;
        }
        if (lockAppends)
            io::lockRange(fd, io::AppendLockByte, 1, io::Lock::Write, io::AppendLockWaitMs);
        files.insert(f.id, Open{fd, f.sizeBefore, path});
        names->append(f.name);
    }
    Error failed;
    // If a range was imaged first as A and later as B, B is written and then A, which leaves the
    // bytes from before the unit.
    for (qsizetype i = journal.images.size() - 1; i >= 0 && !failed; --i) {
        const Image &b = journal.images[i];
        const auto it = files.constFind(b.id);
        // Images of a file that no longer exists find no entry and are passed over.
        if (it != files.cend()
            && !io::writeAt(it->fd, b.bytes.constData(), b.bytes.size(), b.offset))
            failed = ioError(it->path, "cannot restore");
    }
    for (const Open &o : std::as_const(files)) {
        if (failed)
            break;
        const qint64 size = io::fileSize(o.fd);
        // A file already at or below its old size is not touched, as truncating could lengthen it.
        // The sync runs both when no cut was needed and when the cut succeeded.
        if (size > o.sizeBefore && !io::truncate(o.fd, o.sizeBefore))
            failed = ioError(o.path, "cannot cut back");
        else if (!io::syncData(o.fd))
            failed = ioError(o.path, "cannot make the restored file durable");
    }
    closeAll();
    return failed;
}

// The directory is synced because a journal that came back after a power cut would be replayed
// over whatever had changed since.
void removeDurably(const QString &path)
{
    if (QFile::remove(path))
        io::syncDirectory(QFileInfo(path).absolutePath());
}

// A journal found in its directory and not held by anyone: its owner died.
Error recoverJournal(const QString &path, int depth, const LogSink &logSink)
{
    // Keeps the lock until return unless released below, so two processes cannot replay the same
    // journal at once.
    Held held;
    Error e;
    if (!hold(path, &held, &e))
        return e;
    QByteArray bytes;
    if (!readAll(held.fd, &bytes))
        return ioError(path, "cannot read the journal");
    Parsed own;
    if (!parse(bytes, &own)) {
        // Journals get their name only once the header is durable: not one of ours.
        log(logSink, QStringLiteral("%1 is no journal of this program; removed").arg(path));
        removeDurably(path);
        return {};
    }
    if (!own.primary.isEmpty()) {
        // Recovering the primary locks this secondary through an open of its own, which would
        // conflict with the lock held here.
        held.release();
        Parsed primary;
        bool whole = false;
        Error ignored;
        // The unit is undone from its primary, which lists every secondary. The id must match,
        // since another unit's journal may stand at that path, and depth stops a chain of journals
        // after one step.
        if (depth == 0 && QFileInfo::exists(own.primary)
            && readJournal(own.primary, &primary, &whole, &ignored) && whole
            && primary.unit == own.unit && primary.primary.isEmpty())
            return recoverJournal(own.primary, depth + 1, logSink);
        // Without its primary the unit had committed; this one was left over.
        if (QFileInfo::exists(path) && hold(path, &held, &e))
            removeDurably(path);
        return e;
    }

    struct Secondary
    {
        QString path;
        Parsed parsed;
        std::unique_ptr<Held> held = std::make_unique<Held>();
    };
    // Held can be neither copied nor moved, so each Secondary keeps it behind a pointer and the
    // vector can grow. The locks last until this function returns.
    std::vector<Secondary> secondaries;
    for (const QString &s : std::as_const(own.secondaries)) {
        Secondary sec;
        sec.path = s;
        if (!journalName(QFileInfo(s).fileName()) || !hold(s, sec.held.get(), &e)) {
            if (e)
                return e;
            continue; // never created, or done with
        }
        QByteArray sb;
        if (!readAll(sec.held->fd, &sb))
            return ioError(s, "cannot read the journal");
        // A journal of another unit is left alone; it gets its own turn when its directory is
        // recovered.
        if (!parse(sb, &sec.parsed) || sec.parsed.unit != own.unit)
            continue;
        secondaries.push_back(std::move(sec));
    }
    // Every journal of the unit is checked before the first file changes, and the first refusal is
    // kept. The journals then stay in place, so the next recover() meets them again.
    Error refused = checkTargets(path, own);
    for (const Secondary &s : secondaries) {
        if (!refused)
            refused = checkTargets(s.path, s.parsed);
    }
    if (refused) {
        log(logSink, refused.reason);
        return refused;
    }
    QStringList names;
    // On failure the journals remain and the undo can be run again: it writes fixed bytes at fixed
    // offsets, so repeating a part already done gives the same bytes.
    for (const Secondary &s : secondaries) {
        if (Error failed = apply(QFileInfo(s.path).absolutePath(), s.parsed, true, &names))
            return failed;
    }
    if (Error failed = apply(QFileInfo(path).absolutePath(), own, true, &names))
        return failed;
    // The primary goes last. After a crash in between it is still there, and its replay skips the
    // secondaries already gone. apply() has synced the restored files by now, so the images are no
    // longer needed.
    for (const Secondary &s : secondaries)
        removeDurably(s.path);
    removeDurably(path);
    log(logSink,
        QStringLiteral("%1: undid a unit of work that was not finished (%2)")
                .arg(path, names.isEmpty() ? QStringLiteral("no changes") : names.join(u", ")));
    return {};
}

} // namespace

QString fileName(quint64 unitId)
{
    // Unit 255 gives "journal-00000000000000ff.jnl".
    return Prefix + QStringLiteral("%1").arg(unitId, 16, 16, QLatin1Char('0')) + Suffix;
}

Error recover(const QString &directory, const LogSink &logSink)
{
    // The list is a snapshot: recovering a primary may remove a secondary listed later in the same
    // directory, and hold() then finds nothing to do.
    const QStringList found = QDir(directory).entryList({Prefix + u'*'}, QDir::Files);
    Error first;
    for (const QString &name : found) {
        const QString path = directory + u'/' + name;
        Error e;
        if (name.endsWith(CreatingSuffix)) {
            // Left by an earlier version's owner that died while creating it, before any
            // change; journals are made under a hidden name now.
            Held held;
            if (hold(path, &held, &e))
                removeDurably(path);
        } else if (journalName(name)) {
            e = recoverJournal(path, 0, logSink);
        }
        // One failing journal does not keep the others from being recovered; only the first error
        // is returned.
        if (e && !first)
            first = e;
    }
    return first;
}

// Works from the file, so entries still queued in a Writer and not yet synced are not undone.
// Unlike recover() it leaves the journals in place, for the Writer to remove.
Error undo(const QString &path)
{
    Parsed own;
    bool whole = false;
    Error e;
    if (!readJournal(path, &own, &whole, &e))
        return e;
    if (!whole)
        return Error::damaged(Error::Damage::JournalInvalid,
                              path,
                              QStringLiteral("%1: the journal's header is damaged").arg(path));
    if (Error refused = checkTargets(path, own))
        return refused;
    std::vector<std::pair<QString, Parsed>> secondaries;
    for (const QString &s : std::as_const(own.secondaries)) {
        Parsed sec;
        if (!QFileInfo::exists(s))
            continue;
        if (!readJournal(s, &sec, &whole, &e))
            return e;
        // A journal with a broken header or of another unit has no part in this undo.
        if (whole && sec.unit == own.unit) {
            if (Error refused = checkTargets(s, sec))
                return refused;
            secondaries.emplace_back(s, std::move(sec));
        }
    }
    QStringList names;
    for (const auto &[s, sec] : secondaries) {
        if (Error failed = apply(QFileInfo(s).absolutePath(), sec, false, &names))
            return failed;
    }
    return apply(QFileInfo(path).absolutePath(), own, false, &names);
}

// --- Writer ---

std::unique_ptr<Writer> Writer::create(const QString &directory,
                                       quint64 unitId,
                                       const QString &primary,
                                       Error *)
{
    // Nothing touches the disk yet: the header is built in memory and the file is made by the
    // first sync(), so a unit that never gets there leaves no journal.
    std::unique_ptr<Writer> w(new Writer);
    w->m_path = directory + u'/' + fileName(unitId);
    w->m_directory = directory;
    QByteArray &head = w->m_head;
    head = Magic;
    putLe(&head, unitId, 8);
    const QByteArray primaryBytes = primary.toUtf8();
    // Counts UTF-8 bytes, not characters, and must fit the 2-byte field, at most 65535.
    putLe(&head, quint64(primaryBytes.size()), 2);
    head += primaryBytes;
    putLe(&head, crcOf(head.constData(), head.size()), 4);
    return w;
}

Error Writer::make()
{
    // Made under a hidden name that recover() never lists, and locked there: a journal is
    // seen by other processes only once it is whole, durable and held by its owner.
    const QString name = QFileInfo(m_path).fileName();
    // For unit 255 this is ".journal-00000000000000ff.tmp" in the same directory, as rename()
    // cannot cross file systems.
    const QString creating = m_directory + QStringLiteral("/.") + name.chopped(Suffix.size())
                             + CreatingSuffix;
    const QByteArray native = QFile::encodeName(creating);
    // O_EXCL makes this fail rather than reuse a file of that name.
    const int fd = io::openFile(creating, O_RDWR | O_CREAT | O_EXCL);
    if (fd < 0)
        return ioError(creating, "cannot create the journal");
    const QByteArray bytes = m_head + m_pending;
    // The order matters: locked, written and durable before the rename shows the name to others.
    // The lock belongs to the open file, so it survives the rename.
    if (!io::lockRange(fd, io::OpenLockByte, 1, io::Lock::Write)
        || !io::writeAt(fd, bytes.constData(), bytes.size(), 0) || !io::syncData(fd)
        || ::rename(native.constData(), QFile::encodeName(m_path).constData()) != 0) {
        // Built before the cleanup, whose calls could overwrite errno.
        const Error e = ioError(m_path, "cannot write the journal");
        ::unlink(native.constData());
        ::close(fd);
        return e;
    }
    // The new name itself is durable only after this; when it fails the name is taken back.
    if (!io::syncDirectory(m_directory)) {
        const Error e = ioError(m_directory, "cannot make the journal durable");
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(fd);
        return e;
    }
    // Set only on full success. After a failure m_fd stays -1 and m_pending is kept, so a later
    // sync() starts over with every entry.
    m_fd = fd;
    m_end = bytes.size();
    m_pending.clear();
    return {};
}

// Closing gives up the lock but leaves the file: a Writer dropped without remove() leaves a unit
// that recover() will undo.
Writer::~Writer()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void Writer::add(char type, const QByteArray &payload)
{
    // m_pending may already hold other entries, and the CRC covers only this one, from its type to
    // the end of its payload. A payload of 3 bytes makes an entry of 5 + 3 + 4 = 12.
    const qsizetype start = m_pending.size();
    m_pending += type;
    putLe(&m_pending, quint64(payload.size()), 4);
    m_pending += payload;
    putLe(&m_pending, crcOf(m_pending.constData() + start, m_pending.size() - start), 4);
}

// Must come before any image with this id, and only once per id. name must be a bare file name, or
// parse() refuses the journal.
Error Writer::addFile(quint16 id, const QString &name, qint64 sizeBefore)
{
    QByteArray payload;
    putLe(&payload, id, 2);
    putLe(&payload, quint64(sizeBefore), 8);
    payload += name.toUtf8();
    add('F', payload);
    return {};
}

// The bytes must lie within the sizeBefore given for id: parse() stops at an image that does not,
// and everything after it is lost to the undo.
Error Writer::addImage(quint16 id, qint64 offset, const QByteArray &bytes)
{
    QByteArray payload;
    payload.reserve(10 + bytes.size());
    putLe(&payload, id, 2);
    putLe(&payload, quint64(offset), 8);
    payload += bytes;
    add('B', payload);
    return {};
}

Error Writer::addSecondary(const QString &path)
{
    add('S', path.toUtf8());
    return {};
}

Error Writer::sync()
{
    // The first call creates the file with the header and all that is queued, even when no entry
    // is.
    if (m_fd < 0)
        return make();
    if (m_pending.isEmpty())
        return {};
    // On failure m_end and m_pending stay as they were, so the next attempt overwrites the partial
    // tail.
    if (!io::writeAt(m_fd, m_pending.constData(), m_pending.size(), m_end))
        return ioError(m_path, "cannot write the journal");
    m_end += m_pending.size();
    m_pending.clear();
    if (!io::syncData(m_fd))
        return ioError(m_path, "cannot make the journal durable");
    return {};
}

Error Writer::remove(const LogSink &logSink)
{
    if (m_fd < 0)
        return {}; // never made
    // For a primary this is the moment of commit: with its name gone, recover() has nothing left
    // to undo and treats leftover secondaries as finished.
    if (::unlink(QFile::encodeName(m_path).constData()) != 0)
        return ioError(m_path, "cannot remove the journal");
    // Only logged, because the name is already gone and the unit cannot be taken back through it.
    if (!io::syncDirectory(m_directory))
        log(logSink,
            QStringLiteral("%1: the removal of %2 may not be durable: %3")
                    .arg(m_directory, m_path, io::lastError()));
    ::close(m_fd);
    // Keeps the destructor from closing the descriptor again.
    m_fd = -1;
    return {};
}

} // namespace store::journal
