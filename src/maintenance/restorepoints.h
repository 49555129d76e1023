#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The restore points: a row of archives data(0).zip (the newest) down to data(-100).zip in the
// backup directory.
namespace maintenance::restorepoints {

inline constexpr int oldest = -100;

// "data(0).zip", "data(-1).zip", ...
QString fileName(int number);

// The configured directory when it is not blank and exists, else backupdata under the install
// directory (not created here).
QString backupDirectory(const QString &configured, const QString &tarvdir);

// Writes the files into a new archive under a temporary name, reads it back to check that every
// file is there under its bare name, and only then shifts the existing points one number down
// (the oldest falls off) and puts the new archive in place as data(0).zip. Of two files with
// the same name the later in the list is kept. On failure the points are left as they were.
bool push(const QString &dir, const QStringList &files, QString *error = nullptr);

struct RestorePoint
{
    QString path;
    QDateTime modified;
};

// Every data*.zip directly in the directories (a directory named twice is looked in once),
// newest first on date and time of day.
QList<RestorePoint> find(const QStringList &dirs);

// Blanks a field in every record of a table the restore point holds (the entry table.dbf, read
// with its memo file when the point has one) and puts the table back in place of that entry
// alone; the other entries stay byte for byte as they were. Nothing is rewritten when the
// field is blank everywhere or the point lacks the table. False when the point could not be
// read or rewritten.
bool blankField(const QString &zipPath,
                const QString &table,
                const QString &field,
                QString *error = nullptr);

} // namespace maintenance::restorepoints
