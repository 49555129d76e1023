#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

struct ArchiveEntry
{
    QString name;
    QDateTime modified; // local time, as zip stores it
    qint64 size = 0;
};

// Zip archives of the backups. Every entry is stored under its bare file name.
namespace archive {

// Adds the files (creating the archive when missing). An entry of the same name, in any letter
// case, is replaced: of two files with one name the later in the list wins, and a file added
// again replaces what an earlier call stored.
bool add(const QString &zipPath, const QStringList &files, QString *error = nullptr);

std::optional<QList<ArchiveEntry>> list(const QString &zipPath, QString *error = nullptr);

// Writes the archive's entries (all of them, or only the named members, matched without regard
// to case) into targetDir, overwriting files there. Only entries whose name is a bare file name
// and that are not symbolic links are taken; others are passed over and named in *skipped. Each
// entry is written to a staging folder inside targetDir first and then moved in place, so a failed
// read leaves no half file.
// The most an extraction may write, counted in the bytes actually written (what an archive
// declares may lie). One budget may be shared by several calls.
struct ExtractBudget
{
    qint64 bound = 0;
    qint64 written = 0;
    bool exceeded() const { return written > bound; }
};

// With a budget, the extraction stops as soon as it would write more than the bound, removes
// what it staged and moves nothing in place (exceeded() then says why).
bool extract(const QString &zipPath,
             const QString &targetDir,
             const QStringList &members = {},
             QString *error = nullptr,
             QStringList *skipped = nullptr,
             ExtractBudget *budget = nullptr);

// Replaces the content of the entry of that name (matched without regard to case) with the
// file, keeping its name and time; every other entry is copied as it is stored, byte for byte.
// False when the archive holds no such entry.
bool replaceEntry(const QString &zipPath,
                  const QString &name,
                  const QString &file,
                  QString *error = nullptr);

// A name that can only mean a file directly in the target: no separators, no drive, not "." or
// "..".
bool isBareName(const QString &name);

} // namespace archive
} // namespace platform
