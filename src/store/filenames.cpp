/*
 * Looks a file up by its exact name first and scans the directory only when that fails, so an
 * exact match wins over names that differ in case.
 */
#include "store/filenames.h"

#include <QDir>
#include <QFileInfo>

namespace store {

QString findFileNoCase(const QString &dir, const QString &fileName)
{
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    const QString exact = d.filePath(fileName);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = d.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    }
    // An empty string means no match, not an error.
    return {};
}

QString existingPathNoCase(const QString &path)
{
    const QFileInfo info(path);
    return findFileNoCase(info.path(), info.fileName());
}

} // namespace store
