#include "maintenance/restorepoints.h"

#include "platform/archive.h"
#include "platform/fileutil.h"
#include "store/table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <optional>

namespace maintenance::restorepoints {

namespace {

void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The name the new archive is built under: it does not match data*.zip, so a half-written one
// is never offered for a restore.
const QString pendingName = QStringLiteral("~data(new).zip.part");

bool checkEntries(const QString &zipPath, const QStringList &files, QString *error)
{
    QSet<QString> expected;
    for (const QString &file : files)
        expected.insert(QFileInfo(file).fileName().toLower());
    const auto entries = platform::archive::list(zipPath, error);
    if (!entries)
        return false;
    QSet<QString> found;
    for (const platform::ArchiveEntry &e : *entries)
        found.insert(e.name.toLower());
    for (const QString &name : std::as_const(expected)) {
        if (!found.contains(name)) {
            fail(error, name + QStringLiteral(" ontbreekt in het archief"));
            return false;
        }
    }
    if (found.size() != expected.size()) {
        fail(error, QStringLiteral("onverwachte bestanden in het archief"));
        return false;
    }
    return true;
}

bool rename(const QString &from, const QString &to, QString *error)
{
    if (QFile::rename(from, to))
        return true;
    fail(error, from + QStringLiteral(" -> ") + to + QStringLiteral(": niet hernoemd"));
    return false;
}

// Oldest first, so every name is free when its turn comes; only the oldest is ever deleted.
bool rotate(const QDir &dir, QString *error)
{
    for (int n = oldest + 1; n <= 0; ++n) {
        const QString current = dir.filePath(fileName(n));
        if (!QFileInfo::exists(current))
            continue;
        const QString older = dir.filePath(fileName(n - 1));
        if (QFileInfo::exists(older) && !QFile::remove(older)) {
            fail(error, older + QStringLiteral(": niet verwijderd"));
            return false;
        }
        if (!rename(current, older, error))
            return false;
    }
    return true;
}

std::optional<int> pointNumber(const QString &path)
{
    static const QRegularExpression re(QStringLiteral("^data\\((-?\\d+)\\)\\.zip$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(QFileInfo(path).fileName());
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).toInt();
}

} // namespace

QString fileName(int number)
{
    return QStringLiteral("data(%1).zip").arg(number);
}

QString backupDirectory(const QString &configured, const QString &tarvdir)
{
    const QString dir = configured.trimmed();
    if (!dir.isEmpty() && QFileInfo(dir).isDir())
        return dir;
    return QDir(tarvdir).filePath(QStringLiteral("backupdata"));
}

bool push(const QString &dirPath, const QStringList &files, QString *error)
{
    const QDir dir(dirPath);
    if (!QDir().mkpath(dirPath)) {
        fail(error, dirPath + QStringLiteral(": map niet aangemaakt"));
        return false;
    }
    const QString pending = dir.filePath(pendingName);
    if (QFileInfo::exists(pending) && !QFile::remove(pending)) {
        fail(error, pending + QStringLiteral(": niet verwijderd"));
        return false;
    }
    if (!platform::archive::add(pending, files, error) || !checkEntries(pending, files, error)) {
        QFile::remove(pending);
        return false;
    }
    if (!rotate(dir, error)) {
        QFile::remove(pending);
        return false;
    }
    return rename(pending, dir.filePath(fileName(0)), error);
}

QList<RestorePoint> find(const QStringList &dirs)
{
    QList<RestorePoint> points;
    QSet<QString> seen;
    for (const QString &dir : dirs) {
        const QString real = QFileInfo(dir).canonicalFilePath();
        if (real.isEmpty() || seen.contains(real))
            continue;
        seen.insert(real);
        for (const QString &path :
             platform::files::filesMatching(dir, {QStringLiteral("data*.zip")}))
            points.append({path, QFileInfo(path).lastModified()});
    }
    // Points of the same moment: the higher number is the newer.
    std::sort(points.begin(), points.end(), [](const RestorePoint &a, const RestorePoint &b) {
        if (a.modified != b.modified)
            return a.modified > b.modified;
        const auto na = pointNumber(a.path);
        const auto nb = pointNumber(b.path);
        if (na && nb && *na != *nb)
            return *na > *nb;
        return a.path < b.path;
    });
    return points;
}

bool blankField(const QString &zipPath, const QString &table, const QString &field, QString *error)
{
    QTemporaryDir work;
    if (!work.isValid()) {
        fail(error, work.errorString());
        return false;
    }
    const QString dbf = table + QStringLiteral(".dbf");
    if (!platform::archive::extract(
                zipPath, work.path(), {dbf, table + QStringLiteral(".fpt")}, error))
        return false;
    const QString path = platform::files::findFile(work.path(), dbf);
    if (path.isEmpty())
        return true;
    bool changed = false;
    {
        store::Error e;
        auto copy = store::Table::open(path, store::OpenMode::Exclusive, &e);
        if (!copy) {
            fail(error, zipPath + QStringLiteral(": ") + e.reason);
            return false;
        }
        const int index = copy->fieldIndex(field);
        for (quint32 recno = 1; index >= 0 && recno <= copy->recordCount(); ++recno) {
            if (copy->value(recno, index).toText().isEmpty())
                continue;
            if ((e = copy->setValue(recno, index, store::Value(QString())))) {
                fail(error, zipPath + QStringLiteral(": ") + e.reason);
                return false;
            }
            changed = true;
        }
        if (changed && (e = copy->flush())) {
            fail(error, zipPath + QStringLiteral(": ") + e.reason);
            return false;
        }
    }
    return !changed || platform::archive::replaceEntry(zipPath, dbf, path, error);
}

} // namespace maintenance::restorepoints
