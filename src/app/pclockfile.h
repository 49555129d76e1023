#pragma once

#include <QString>

// The PC-in-use lock file `pcingebruik.mem` of a cloud data directory: it names the workstation
// that has the shared tables open, or "geen". Read and written whole; start-up's lock dialogue
// and the cloud move both use it.
namespace app::pclock {

inline const QString Free = QStringLiteral("geen");

// pcingebruik.mem in the directory.
QString filePath(const QString &cloudDir);
// The holder named in the file; "geen" when the file is missing.
QString readHolder(const QString &path);
bool writeHolder(const QString &path, const QString &holder);
// Free when nobody is named, when the file says "geen", or when it names this very
// workstation (compared whole: "KANTOOR2" does not hold what "KANTOOR" holds).
bool isFree(const QString &holder, const QString &ownId);

} // namespace app::pclock
