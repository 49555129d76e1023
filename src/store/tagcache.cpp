/*
 * Keeps built tag indexes in files of their own, so that an unchanged table's tag can be loaded
 * instead of built again. save writes a head with the key's signature, the table's stamp and the
 * counts, then the entries in index order, then a checksum; load accepts the file only if all of
 * these match what the caller expects. A false from either means there is no usable copy, and load
 * changes the caller's index only at its very end. Both must agree on the layout, so change them
 * together.
 */
#include "store/tagcache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>
#include <ctime>
#include <vector>

#include <sys/stat.h>

namespace store::tagcache {

namespace {

constexpr char Magic[8] = {'T', 'A', 'R', 'V', 'T', 'A', 'G', '1'};

qint64 nanoseconds(const timespec &t)
{
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The canonical path makes links to one table share a file, and the lowered tag name does the same
// for NAME and name. Hashing turns both into a file name of fixed length without path separators.
QString fileFor(const QString &dir, const QString &tablePath, const QString &tag)
{
    const QString canonical = QFileInfo(tablePath).canonicalFilePath();
    const QByteArray id = QCryptographicHash::hash((canonical + u'\n' + tag.toLower()).toUtf8(),
                                                   QCryptographicHash::Sha1)
                                  .toHex();
    return QDir(dir).filePath(QString::fromLatin1(id) + QStringLiteral(".tag"));
}

// A word-wise hash: enough to tell a damaged or cut file from a whole one.
quint64 checksum(const char *data, qsizetype size)
{
    // The size is part of the start value, so data that differ only in length start from different
    // values.
    quint64 h = 0x9E3779B97F4A7C15ull ^ quint64(size);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 w;
        std::memcpy(&w, data + i, 8);
        h = (h ^ w) * 0x100000001B3ull;
        h ^= h >> 29;
    }
    // The last 1 to 7 bytes go in singly: 21 bytes make two words and five single steps.
    for (; i < size; ++i)
        h = (h ^ uchar(data[i])) * 0x100000001B3ull;
    return h;
}

void putStamp(QDataStream &out, const FileStamp &s)
{
    out << s.mtime << s.ctime << s.size << s.inode << s.device;
}

} // namespace

FileStamp stampOf(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return {};
    return {nanoseconds(st.st_mtim),
            nanoseconds(st.st_ctim),
            qint64(st.st_size),
            qint64(st.st_ino),
            qint64(st.st_dev)};
}

// File times move in clock ticks, so a second write within the same tick can leave the stamp
// unchanged. A stamp counts as settled two ticks after its later time, and at least 2 ms: a tick
// of 4 ms means waiting until 8 ms have passed.
qint64 nsUntilSettled(const FileStamp &stamp)
{
    timespec res, now;
    const qint64 tick = ::clock_getres(CLOCK_REALTIME_COARSE, &res) == 0 ? nanoseconds(res)
                                                                         : 10'000'000;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 settled = qMax(stamp.mtime, stamp.ctime) + qMax<qint64>(2 * tick, 2'000'000);
    return qMax<qint64>(0, settled - nanoseconds(now));
}

bool tooRecent(const FileStamp &stamp)
{
    return nsUntilSettled(stamp) > 0;
}

bool save(const QString &dir,
          const QString &tablePath,
          const QString &tag,
          const QByteArray &signature,
          const FileStamp &stamp,
          quint32 records,
          const KeyIndex &index)
{
    // The count must match because the body is sized from records while the loop below runs over
    // the index.
    if (stamp.size < 0 || tooRecent(stamp) || quint64(index.size()) != records)
        return false;
    const int entry = index.entrySize();
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.writeRawData(Magic, sizeof Magic);
        out << signature;
        putStamp(out, stamp);
        out << records << qint32(entry);
    }
    const qsizetype head = body.size();
    body.resize(head + qsizetype(records) * entry + 8);
    char *at = body.data() + head;
    for (KeyIndex::Pos p = index.begin(); p != index.end(); p = index.next(p), at += entry)
        std::memcpy(at, index.entryAt(p), size_t(entry));
    const quint64 sum = checksum(body.constData(), body.size() - 8);
    std::memcpy(body.data() + body.size() - 8, &sum, 8);

    if (!QDir().mkpath(dir))
        return false;
    // QSaveFile writes to a temporary file and renames it on commit, so a reader never meets a
    // half-written one. A failed write makes commit return false, which is why write is not tested
    // itself.
    QSaveFile file(fileFor(dir, tablePath, tag));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(body);
    return file.commit();
}

bool load(const QString &dir,
          const QString &tablePath,
          const QString &tag,
          const QByteArray &signature,
          const FileStamp &stamp,
          quint32 records,
          KeyIndex *index)
{
    if (stamp.size < 0)
        return false;
    QFile file(fileFor(dir, tablePath, tag));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read once into what becomes the entries: a big table's tag is megabytes.
    std::vector<char> entries(size_t(file.size()));
    // The order matters: the length is tested before memcmp reads the first bytes, and it also
    // keeps bodySize from going below zero.
    if (file.read(entries.data(), qint64(entries.size())) != qint64(entries.size())
        || entries.size() < sizeof Magic + 8
        || std::memcmp(entries.data(), Magic, sizeof Magic) != 0)
        return false;
    const qsizetype bodySize = qsizetype(entries.size()) - 8;
    quint64 sum;
    std::memcpy(&sum, entries.data() + bodySize, 8);
    if (sum != checksum(entries.data(), bodySize))
        return false;

    // fromRawData does not copy, so entries must stay untouched until the head has been read.
    QDataStream in(QByteArray::fromRawData(entries.data(), bodySize));
    in.skipRawData(sizeof Magic);
    QByteArray keptSignature;
    FileStamp kept;
    quint32 keptRecords = 0;
    qint32 entry = 0;
    in >> keptSignature >> kept.mtime >> kept.ctime >> kept.size >> kept.inode >> kept.device
            >> keptRecords >> entry;
    // Taken from the stream because the signature's length varies.
    const qsizetype head = qsizetype(in.device()->pos());
    if (in.status() != QDataStream::Ok || keptSignature != signature || kept != stamp
        || keptRecords != records || entry != index->entrySize()
        || bodySize - head != qsizetype(records) * entry)
        return false;
    // Drops the head in front; the resize then cuts off the checksum at the end.
    entries.erase(entries.begin(), entries.begin() + head);
    entries.resize(size_t(records) * size_t(entry));

    // Every record once, and in order: what a build from the records gives.
    std::vector<bool> seen(size_t(records) + 1, false);
    const int width = index->keyWidth();
    for (quint32 i = 0; i < records; ++i) {
        const auto *e = reinterpret_cast<const uchar *>(entries.data()) + size_t(i) * entry;
        // The record number follows the key, highest byte first: with a key width of 10 it is in
        // bytes 10 to 13. This way comparing whole entries as bytes sorts equal keys by record
        // number.
        const quint32 recno = quint32(e[width]) << 24 | quint32(e[width + 1]) << 16
                              | quint32(e[width + 2]) << 8 | e[width + 3];
        // As there are exactly as many entries as records, numbers in range without a repeat mean
        // that none is missing.
        if (recno == 0 || recno > records || seen[recno])
            return false;
        seen[recno] = true;
        if (i > 0 && std::memcmp(e - entry, e, size_t(entry)) >= 0)
            return false;
    }
    index->assign(std::move(entries), records);
    return true;
}

} // namespace store::tagcache
