#include "powercut_recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readAll(int fd)
{
    QByteArray all(qsizetype(qMax<qint64>(0, store::io::fileSize(fd))), '\0');
    all.resize(qsizetype(qMax<qint64>(0, store::io::readAt(fd, all.data(), all.size(), 0))));
    return all;
}

QString canonical(const QString &directory)
{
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
    store::io::setObserver(nullptr);
    atCutPoint();
    store::io::setObserver(this);
}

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

void PowerCutRecorder::listDurably(int directoryIndex)
{
    QMap<QString, Id> names;
    const QDir dir(m_directories[directoryIndex]);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        Id id;
        if (fileAt(dir.filePath(name), &id))
            names.insert(name, id);
    }
    m_durableNames[directoryIndex] = names;
    dropUnreachable();
}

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

PowerCutRecorder::Disk PowerCutRecorder::cut(Kept kept, std::mt19937 &random) const
{
    Disk disk(m_directories.size());
    for (int i = 0; i < m_directories.size(); ++i) {
        for (auto it = m_durableNames[i].cbegin(); it != m_durableNames[i].cend(); ++it) {
            const File &f = *m_files.constFind(it.value());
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
