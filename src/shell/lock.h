#pragma once

#include "app/pclockfile.h"

#include <QString>

namespace app {
class RunContext;
}

// The PC-in-use lock of the cloud data directory: a marker file naming the workstation that has
// the shared tables open, "geen" when none has. It is read and then written whole; the user
// may take it over.
namespace shell::lock {

using app::pclock::filePath;
using app::pclock::Free;
using app::pclock::isFree;
using app::pclock::readHolder;
using app::pclock::writeHolder;

enum class Outcome {
    Taken,
    Aborted,
    Unlocked, // the lock file could not be written; the user chose to go on alone
};

// Takes the lock in the cloud data directory for ownId, asking the user while another PC holds
// it, and logs every step of that dialogue. Sets pcinusefile and pcingebruik. On Abort the file
// is left as it was. A lock file that cannot be written is never taken as held: the user stops
// (Aborted) or goes on alone at his own risk (Unlocked), both logged.
Outcome take(app::RunContext &ctx, const QString &cloudDir, const QString &ownId);

// Writes "geen" when the lock was taken at start-up; does nothing otherwise.
void release(app::RunContext &ctx);

} // namespace shell::lock
