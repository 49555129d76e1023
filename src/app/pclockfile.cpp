/*
 * Stores the holder as a single variable in a memory-variable file, under the one name that
 * readHolder and writeHolder share, and judges whether a holder read from it leaves the tables
 * free.
 */
#include "app/pclockfile.h"

#include "platform/memvars.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFileInfo>

namespace app::pclock {

namespace {
const QString variable = QStringLiteral("pcingebruik");
}

QString filePath(const QString &cloudDir)
{
    return QDir(cloudDir).filePath(QStringLiteral("pcingebruik.mem"));
}

QString readHolder(const QString &path)
{
    if (!QFileInfo::exists(path))
        return Free;
    return platform::MemVars::load(path).text(variable).trimmed();
}

bool writeHolder(const QString &path, const QString &holder)
{
    platform::MemVars mem;
    mem.set(variable, holder);
    return mem.save(path);
}

bool isFree(const QString &holder, const QString &ownId)
{
    // A prefix test: any text that begins with "geen" counts as nobody.
    return holder.isEmpty() || holder.startsWith(Free) || platform::isSameWorkstation(ownId, holder);
}

} // namespace app::pclock
