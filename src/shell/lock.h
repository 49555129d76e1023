#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The PC-in-use lock of the cloud data directory: a marker file naming the workstation that has
// the shared tables open, "geen" when none has. It is read and then written whole; the user
// may take it over.
namespace shell::lock {

inline const QString Free = QStringLiteral("geen");

// pcingebruik.mem in the directory.
QString filePath(const QString &cloudDir);
// The holder named in the file; "geen" when the file is missing.
QString readHolder(const QString &path);
bool writeHolder(const QString &path, const QString &holder);

// Free when nobody is named, when the file says "geen", or when it names this very
// workstation (compared whole: "KANTOOR2" does not hold what "KANTOOR" holds).
bool isFree(const QString &holder, const QString &ownId);

enum class Outcome { Taken, Aborted };

// Takes the lock in the cloud data directory for ownId, asking the user while another PC holds
// it, and logs every step of that dialogue. Sets pcinusefile and pcingebruik. On Abort the file
// is left as it was.
Outcome take(app::RunContext &ctx, const QString &cloudDir, const QString &ownId);

// Writes "geen" when the lock was taken at start-up; does nothing otherwise.
void release(app::RunContext &ctx);

} // namespace shell::lock
