#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

// File helpers of the maintenance tools. Names are matched without regard to case, as the
// tables' own names are. Symbolic links are never taken by the lists and copies: a folder
// another PC controls (the cloud data directory) could point one at any file of this PC. The
// links passed over are named in *links, for the caller's event log.
namespace platform::files {

// "*" and "?" wildcards over a file name.
bool matchesMask(const QString &fileName, const QString &mask);
// Full paths of the files (not folders) directly in dir matching any of the masks, sorted.
QStringList filesMatching(const QString &dir,
                          const QStringList &masks,
                          QStringList *links = nullptr);
// The path of the file directly in dir whose name equals fileName in any letter case; empty if
// none.
QString findFile(const QString &dir, const QString &fileName);

// Year, month, day, hours, minutes, seconds as fourteen digits: 20240301140509.
QString timeStamp14(const QDateTime &when);

// Deletes the files directly in dir (not in its folders) last changed `days` days or more
// before today, counted in calendar days. Returns how many were deleted.
int removeOlderThan(const QString &dir, int days, const QDate &today);

// Copies a file over another, replacing it whole: the copy is written beside the target first
// and renamed over it, so a target that is a link is replaced, never written through. A source
// that is a link is refused.
bool copyOver(const QString &from, const QString &to, QString *error = nullptr);
// Copies every file directly in fromDir into toDir (created when missing), replacing files there.
bool copyAllFiles(const QString &fromDir,
                  const QString &toDir,
                  QString *error = nullptr,
                  QStringList *links = nullptr);

// The files of a table: those named `name` with one of the extensions (all extensions when
// the list is empty), directly in dir.
inline const QStringList tableExtensions = {
        QStringLiteral("dbf"), QStringLiteral("fpt"), QStringLiteral("cdx")};
QStringList tableFiles(const QString &dir,
                       const QString &name,
                       const QStringList &extensions = tableExtensions,
                       QStringList *links = nullptr);
// Copies the table's files to toDir under toName (the same name when empty), each extension kept.
bool copyTable(const QString &fromDir,
               const QString &name,
               const QString &toDir,
               const QString &toName = {},
               const QStringList &extensions = tableExtensions,
               QString *error = nullptr,
               QStringList *links = nullptr);
// Renames the table's files in dir to newName, each extension kept, replacing files of that name.
bool renameTable(const QString &dir,
                 const QString &name,
                 const QString &newName,
                 const QStringList &extensions = tableExtensions,
                 QString *error = nullptr);

// Removes dir with everything in it, but only when it lies inside root (root itself refused),
// judged on the real paths with links resolved. A missing dir counts as removed.
bool removeTree(const QString &dir, const QString &root, QString *error = nullptr);

} // namespace platform::files
