/*
 * Each clean check is a small file of its own, named after a hash of the table's canonical path
 * and the check. Its content is rebuilt from the present stamps and compared byte for byte, so
 * notes are not parsed, and a changed table, another format or a damaged note all simply fail to
 * match.
 */
#include "store/checkmark.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace store::checkmark {

namespace {

constexpr char Magic[8] = {'T', 'A', 'R', 'V', 'C', 'H', 'K', '1'};

// The line break keeps path and check apart in the hashed text; without it "ab" with "c" and "a"
// with "bc" would share a name.
QString fileFor(const QString &dir, const QString &tablePath, const QString &check)
{
    const QString canonical = QFileInfo(tablePath).canonicalFilePath();
    const QByteArray id = QCryptographicHash::hash((canonical + u'\n' + check).toUtf8(),
                                                   QCryptographicHash::Sha1)
                                  .toHex();
    return QDir(dir).filePath(QString::fromLatin1(id) + QStringLiteral(".chk"));
}

QByteArray image(const QString &tablePath, const QString &check, const Stamps &s)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream.writeRawData(Magic, sizeof Magic);
    stream << QFileInfo(tablePath).canonicalFilePath() << check << s.records;
    for (const tagcache::FileStamp &f : {s.table, s.memo})
        stream << f.mtime << f.ctime << f.size << f.inode << f.device;
    // The digest tells a whole note from a cut or damaged one.
    out += QCryptographicHash::hash(out, QCryptographicHash::Sha1);
    return out;
}

} // namespace

bool holds(const QString &dir, const QString &tablePath, const QString &check, const Stamps &now)
{
    if (dir.isEmpty() || now.table.size < 0)
        return false;
    QFile file(fileFor(dir, tablePath, check));
    return file.open(QIODevice::ReadOnly) && file.readAll() == image(tablePath, check, now);
}

bool note(const QString &dir, const QString &tablePath, const QString &check, const Stamps &now)
{
    if (dir.isEmpty() || now.table.size < 0 || tagcache::tooRecent(now.table)
        || (now.memo.size >= 0 && tagcache::tooRecent(now.memo)))
        return false;
    const QString path = fileFor(dir, tablePath, check);
    const QByteArray body = image(tablePath, check, now);
    {
        // The block closes kept before the same path is replaced below.
        QFile kept(path);
        if (kept.open(QIODevice::ReadOnly) && kept.readAll() == body)
            return true; // no write when nothing changed
    }
    if (!QDir().mkpath(dir))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write needs no test: QSaveFile remembers a failed write, and commit then
    // returns false and leaves an earlier note in place.
    file.write(body);
    return file.commit();
}

} // namespace store::checkmark
