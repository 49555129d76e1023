/*
 * Finds, copies, renames and removes files, matching names without regard to case. Listings come
 * from filesIn(), and the copying and table calls pass them through take(), which sets symbolic
 * links apart so that they are reported instead of followed. Copies and renames both end in
 * moveOver(), which replaces the target in one step. Calls that handle several files carry on
 * after a failure, return false at the end and leave the text of the last failure in *error.
 * removeTree() deletes only below a given root.
 */
#include "platform/fileutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <filesystem>

namespace platform::files {

namespace {

void fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// One level only, sorted by name. Hidden files are included, and System also brings in links whose
// target is missing.
QFileInfoList filesIn(const QString &dir)
{
    return QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file goes to out, a link to *links.
void take(const QFileInfo &info, QStringList &out, QStringList *links)
{
    if (!info.isSymLink())
        out.append(info.filePath());
    else if (links)
        links->append(info.filePath());
}

bool moveOver(const QString &from, const QString &to, QString *error)
{
    std::error_code ec;
    // Replaces an existing file of that name, but cannot move between file systems.
    std::filesystem::rename(
            QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec) {
        fail(error, to + QStringLiteral(": ") + QString::fromStdString(ec.message()));
        return false;
    }
    return true;
}

} // namespace

bool matchesMask(const QString &fileName, const QString &mask)
{
    // The expression is anchored at both ends, so a mask has to cover the whole name: "*.db" takes
    // "CARS.DB" but not "cars.db.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(mask),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

QStringList filesMatching(const QString &dir, const QStringList &masks, QStringList *links)
{
    QStringList out;
    for (const QFileInfo &info : filesIn(dir)) {
        for (const QString &mask : masks) {
            if (matchesMask(info.fileName(), mask)) {
                take(info, out, links);
                // Without this, a file that fits two masks would be listed twice.
                break;
            }
        }
    }
    return out;
}

QString findFile(const QString &dir, const QString &fileName)
{
    const QString exact = QDir(dir).filePath(fileName);
    // The exact spelling wins where names differ only in case; failing that, the first match in
    // name order is taken, and an empty string means none.
    if (QFileInfo(exact).isFile())
        return exact;
    for (const QFileInfo &info : filesIn(dir)) {
        if (info.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return info.filePath();
    }
    return {};
}

QString timeStamp14(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

int removeOlderThan(const QString &dir, int days, const QDate &today)
{
    int removed = 0;
    for (const QFileInfo &info : filesIn(dir)) {
        // Counts calendar days, not hours: with days = 7, a file last changed on the 3rd goes on
        // the 10th at any time of day. With 0, today's files go too. A file that cannot be removed
        // is not counted.
        if (info.lastModified().date().daysTo(today) >= days && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}

bool copyOver(const QString &from, const QString &to, QString *error)
{
    if (QFileInfo(from).isSymLink()) {
        fail(error, from + QStringLiteral(": symbolic link, not copied"));
        return false;
    }
    // The copy is made beside the target and renamed onto it, so a failed copy leaves the old
    // target whole, and the rename stays within one directory. A leftover must go first, as
    // QFile::copy() does not overwrite.
    const QString temp = to + QStringLiteral(".copy-tmp");
    QFile::remove(temp);
    QFile source(from);
    if (!source.copy(temp)) {
        fail(error, from + QStringLiteral(": ") + source.errorString());
        return false;
    }
    if (!moveOver(temp, to, error)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool copyAllFiles(const QString &fromDir, const QString &toDir, QString *error, QStringList *links)
{
    if (!QDir().mkpath(toDir)) {
        fail(error, toDir + QStringLiteral(": cannot be created"));
        return false;
    }
    bool ok = true;
    QStringList files;
    for (const QFileInfo &info : filesIn(fromDir))
        take(info, files, links);
    // The call stands before "&& ok" so that it still runs after an earlier failure.
    for (const QString &file : files)
        ok = copyOver(file, QDir(toDir).filePath(QFileInfo(file).fileName()), error) && ok;
    return ok;
}

QStringList tableFiles(const QString &dir,
                       const QString &name,
                       const QStringList &extensions,
                       QStringList *links)
{
    QStringList out;
    for (const QFileInfo &info : filesIn(dir)) {
        // The base name reaches up to the last dot: "cars.old.db" belongs to "cars.old", not to
        // "cars".
        if (info.completeBaseName().compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (!extensions.isEmpty() && !extensions.contains(info.suffix(), Qt::CaseInsensitive))
            continue;
        take(info, out, links);
    }
    return out;
}

bool copyTable(const QString &fromDir,
               const QString &name,
               const QString &toDir,
               const QString &toName,
               const QStringList &extensions,
               QString *error,
               QStringList *links)
{
    const QString target = toName.isEmpty() ? name : toName;
    bool ok = true;
    for (const QString &file : tableFiles(fromDir, name, extensions, links)) {
        // The suffix keeps its letter case: "CARS.DB" copied to the name "backup" becomes
        // "backup.DB".
        const QString to = QDir(toDir).filePath(target + u'.' + QFileInfo(file).suffix());
        ok = copyOver(file, to, error) && ok;
    }
    return ok;
}

bool renameTable(const QString &dir,
                 const QString &name,
                 const QString &newName,
                 const QStringList &extensions,
                 QString *error)
{
    bool ok = true;
    for (const QString &file : tableFiles(dir, name, extensions)) {
        const QString to = QDir(dir).filePath(newName + u'.' + QFileInfo(file).suffix());
        ok = moveOver(file, to, error) && ok;
    }
    return ok;
}

bool removeTree(const QString &dir, const QString &root, QString *error)
{
    const QFileInfo target(dir);
    // exists() looks through a link, so one whose target is missing needs the second test. Nothing
    // there at all counts as success.
    if (!target.exists() && !target.isSymLink())
        return true;
    // A link is judged by where it lies, not by where it points: removing it removes the link.
    const QString real = target.isSymLink() ? QFileInfo(target.absolutePath()).canonicalFilePath()
                                                      + u'/' + target.fileName()
                                            : target.canonicalFilePath();
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    // The added slash keeps "/data/workshop" from passing as part of "/data/work", and also
    // refuses the root itself. A path that cannot be resolved comes back empty and is refused too.
    if (realRoot.isEmpty() || real.isEmpty() || !real.startsWith(realRoot + u'/')) {
        fail(error,
             dir + QStringLiteral(" lies outside ") + root + QStringLiteral("; not removed"));
        return false;
    }
    // A link to a directory is handled here, so that only the link goes and the directory behind
    // it keeps its content.
    if (target.isSymLink() || !target.isDir()) {
        if (QFile::remove(target.absoluteFilePath()))
            return true;
        fail(error, dir + QStringLiteral(": cannot be removed"));
        return false;
    }
    if (!QDir(real).removeRecursively()) {
        fail(error, dir + QStringLiteral(": cannot be removed"));
        return false;
    }
    return true;
}

} // namespace platform::files
