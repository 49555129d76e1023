/*
 * Follows the store's file operations and works out which files a power cut could leave. Each
 * observer hook calls cutPoint() first and records its own operation afterwards, so a cut() taken
 * there shows the state before it. Contents are tracked by device and inode, names separately per
 * directory, so a rename does not disturb what is known of the data. cut() joins the two again,
 * and restore() writes the result out.
 */
#include "powercut_recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the file as it is now, unsynced writes included. A negative size or count ends as an empty
// array, and a short read trims it.
QByteArray readAll(int fd)
{
    QByteArray all(qsizetype(qMax<qint64>(0, store::io::fileSize(fd))), '\0');
    all.resize(qsizetype(qMax<qint64>(0, store::io::readAt(fd, all.data(), all.size(), 0))));
    return all;
}

QString canonical(const QString &directory)
{
    // Directories are compared as strings, so links and relative paths are resolved. The result is
    // empty for a path that does not exist, hence the fallback.
    const QString c = QFileInfo(directory).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(directory).absoluteFilePath() : c;
}

} // namespace

PowerCutRecorder::PowerCutRecorder(const QStringList &directories)
{
    for (const QString &d : directories)
        m_directories.append(canonical(d));
    m_durableNames.resize(m_directories.size());
    for (int i = 0; i < m_directories.size(); ++i) {
        listDurably(i);
        // file() starts a record with empty durable contents, which fits only files made later, so
        // those already present are read here.
        for (const Id &id : std::as_const(m_durableNames[i]))
            m_files[id].durable = readAll(m_files[id].holder);
    }
    store::io::setObserver(this);
}

PowerCutRecorder::~PowerCutRecorder()
{
    store::io::setObserver(nullptr);
    for (const File &f : std::as_const(m_files))
        ::close(f.holder);
}

void PowerCutRecorder::cutPoint()
{
    ++m_cutPoints;
    if (!atCutPoint)
        return;
    // The callback may use the store itself; with the observer on, those operations would be
    // recorded and lead back here.
    store::io::setObserver(nullptr);
    atCutPoint();
    store::io::setObserver(this);
}

// Finds or adds the record of the inode behind fd. The reference points into m_files and holds
// only until the next insertion, so use it at once.
PowerCutRecorder::File &PowerCutRecorder::file(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        qFatal("power-cut recorder: fstat failed");
    const Id id(st.st_dev, st.st_ino);
    auto it = m_files.find(id);
    if (it == m_files.end()) {
        // Not there at the start and not held since: made during the run, empty when durable.
        File f;
        // Reopening through /proc gives a readable descriptor even if fd is write-only or the file
        // has lost its name, and it outlives the caller's close.
        f.holder = ::open(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                          O_RDONLY | O_CLOEXEC);
        if (f.holder < 0)
            qFatal("power-cut recorder: cannot hold a file");
        it = m_files.insert(id, f);
    }
    return *it;
}

PowerCutRecorder::File *PowerCutRecorder::fileAt(const QString &path, Id *id)
{
    // A symbolic link fails to open because of O_NOFOLLOW, and a file that vanished since the
    // listing gives null as well.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    File &f = file(fd);
    ::close(fd);
    *id = Id(st.st_dev, st.st_ino);
    return &f;
}

QMap<QString, PowerCutRecorder::Id> PowerCutRecorder::listNow(int directoryIndex)
{
    QMap<QString, Id> names;
    const QDir dir(m_directories[directoryIndex]);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        Id id;
        if (fileAt(dir.filePath(name), &id))
            names.insert(name, id);
    }
    return names;
}

void PowerCutRecorder::listDurably(int directoryIndex)
{
    m_durableNames[directoryIndex] = listNow(directoryIndex);
    dropUnreachable();
}

QMap<QString, PowerCutRecorder::Id> PowerCutRecorder::namesAfterCut(int directoryIndex,
                                                                    Kept kept,
                                                                    std::mt19937 &random)
{
    const QMap<QString, Id> &durable = m_durableNames[directoryIndex];
    if (kept == Kept::Nothing)
        return durable;
    const QMap<QString, Id> now = listNow(directoryIndex);
    // The names whose file changed since the last sync, grouped by the files they share: a
    // rename takes a file from one name to another, all or nothing.
    QStringList changed;
    QSet<QString> all;
    for (auto it = durable.cbegin(); it != durable.cend(); ++it)
        all.insert(it.key());
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        all.insert(it.key());
    for (const QString &name : std::as_const(all)) {
        // Id(0, 0) stands for a name absent on that side, so created, removed and replaced names
        // all count as changed.
        if (durable.value(name, Id(0, 0)) != now.value(name, Id(0, 0)))
            changed.append(name);
    }
    // A QSet has no fixed order. Sorting settles which name gets which random draw, so the same
    // seed gives the same choice.
    changed.sort();
    QHash<QString, int> group;
    for (const QString &name : std::as_const(changed))
        group.insert(name, int(group.size()));
    const auto ids = [&](const QString &name) {
        QList<Id> found;
        for (const QMap<QString, Id> *side : {&durable, &now}) {
            if (side->contains(name))
                found.append(side->value(name));
        }
        return found;
    };
    // Repeats until a pass merges nothing. Example: a is inode 1, b is inode 2, and a is renamed
    // over b. Then a has {1} and b has {2, 1}; they share 1 and form one group. Decided
    // separately, a could be removed while b still meant inode 2, and inode 1 would be lost.
    for (bool merged = true; merged;) {
        merged = false;
        for (const QString &a : std::as_const(changed)) {
            for (const QString &b : std::as_const(changed)) {
                if (group[a] == group[b])
                    continue;
                const QList<Id> ia = ids(a), ib = ids(b);
                if (std::any_of(ia.cbegin(), ia.cend(), [&](const Id &id) {
                        return ib.contains(id);
                    })) {
                    const int from = group[b], to = group[a];
                    // The whole group of b moves over, so earlier merges stay intact.
                    for (auto &g : group) {
                        if (g == from)
                            g = to;
                    }
                    merged = true;
                }
            }
        }
    }
    QHash<int, bool> keep;
    for (const QString &name : std::as_const(changed)) {
        if (!keep.contains(group[name]))
            keep.insert(group[name], random() % 2 == 0);
    }
    QMap<QString, Id> names = durable;
    for (const QString &name : std::as_const(changed)) {
        if (!keep[group[name]])
            continue;
        if (now.contains(name))
            names.insert(name, now.value(name));
        else
            names.remove(name);
    }
    return names;
}

// Forgets files that no name leads to any more. A deleted file whose name is still durable has to
// stay, since a cut before the next directory sync brings it back.
void PowerCutRecorder::dropUnreachable()
{
    QSet<Id> named;
    for (const auto &names : std::as_const(m_durableNames)) {
        for (const Id &id : names)
            named.insert(id);
    }
    for (auto it = m_files.begin(); it != m_files.end();) {
        struct stat st;
        if (!named.contains(it.key()) && ::fstat(it->holder, &st) == 0 && st.st_nlink == 0) {
            ::close(it->holder);
            it = m_files.erase(it);
        } else {
            ++it;
        }
    }
}

void PowerCutRecorder::writing(int fd, const void *buf, qint64 size, qint64 offset)
{
    cutPoint();
    // The bytes are copied because the caller may reuse its buffer.
    file(fd).changes.append({offset, QByteArray(static_cast<const char *>(buf), size), -1});
}

void PowerCutRecorder::truncating(int fd, qint64 size)
{
    cutPoint();
    file(fd).changes.append({0, {}, size});
}

void PowerCutRecorder::syncing(int fd)
{
    cutPoint();
    // Looked up after cutPoint(), as a cut taken there can add records and move the others.
    // Earlier writes are already in the file, so reading it now gives what the sync makes durable.
    File &f = file(fd);
    f.durable = readAll(f.holder);
    f.changes.clear();
}

void PowerCutRecorder::syncingDirectory(const QString &directory)
{
    cutPoint();
    const qsizetype i = m_directories.indexOf(canonical(directory));
    if (i >= 0)
        listDurably(int(i));
}

PowerCutRecorder::Disk PowerCutRecorder::cut(Kept kept, std::mt19937 &random)
{
    Disk disk(m_directories.size());
    for (int i = 0; i < m_directories.size(); ++i) {
        const QMap<QString, Id> names = namesAfterCut(i, kept, random);
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            // The record is there: dropUnreachable() keeps those with a durable name, and
            // listNow() adds one for each current name.
            const File &f = *m_files.constFind(it.value());
            // With 3 pending changes, random() % 4 gives 0 to 3, so none and all are both
            // possible.
            const qsizetype n = kept == Kept::RandomPrefix
                                        ? qsizetype(random() % quint32(f.changes.size() + 1))
                                        : 0;
            QByteArray bytes = f.durable; // shared until a change applies
            for (qsizetype c = 0; c < n; ++c) {
                const Change &change = f.changes[c];
                if (change.truncateTo >= 0) {
                    bytes.resize(qsizetype(change.truncateTo), '\0');
                    continue;
                }
                const qsizetype end = qsizetype(change.offset) + change.bytes.size();
                // A write beyond the end leaves zeros in between: 4 bytes followed by 3 at offset
                // 10 make 13, with bytes 4 to 9 zero.
                if (bytes.size() < end)
                    bytes.resize(end, '\0');
                memcpy(bytes.data() + change.offset,
                       change.bytes.constData(),
                       size_t(change.bytes.size()));
            }
            disk[i].insert(it.key(), bytes);
        }
    }
    return disk;
}

void PowerCutRecorder::restore(const Disk &disk, const QStringList &directories)
{
    // Matched by position, so directories must be in the recorder's order and no longer than disk.
    for (int i = 0; i < directories.size(); ++i) {
        QDir dir(directories[i]);
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            dir.remove(name);
        for (auto it = disk[i].cbegin(); it != disk[i].cend(); ++it) {
            QFile out(dir.filePath(it.key()));
            if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
                qFatal("power-cut recorder: cannot write what a cut left");
        }
    }
}
