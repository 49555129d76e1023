#pragma once

#include "config/config2.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace app {
class RunContext;
}

// The shared tables between the local data directory and a cloud data directory that several
// PCs keep in step, one PC at a time.
namespace maintenance {

// The tables that may live in the cloud data directory, in the order they are moved. Each
// with all its files: every file named after the table, whatever its extension.
const QStringList &sharedTables();

inline const QString closingMessage = QStringLiteral(
        "Het programma wordt afgesloten om de nieuwe structuur te activeren");

// The PC-in-use lock that start-up took in the cloud data directory still names this PC.
// False when start-up took no lock (no cloud data directory in use) or another PC has since
// taken it over.
bool holdsCloudLock(app::RunContext &ctx);
// The guard of every step that changes the shared tables: true when no cloud data directory
// is in use this run or this PC holds its lock; otherwise says who holds it and gives false.
bool requireCloudLock(app::RunContext &ctx);

// The directories of the copy dialog. nullopt for "Terug".
struct CopyDirs
{
    QString local;
    QString cloud;
};
std::optional<CopyDirs> copycloud(app::RunContext &ctx, const CopyDirs &offered);

// The move of fccloud, with what came of it.
struct MoveResult
{
    enum class Outcome {
        Moved,     // every table found was copied, checked and renamed
        Cancelled, // "Terug" in the copy dialog
        Refused,   // another PC holds a lock, or the safety copy failed
        Failed,    // a copy failed or a directory was missing: nothing was renamed
    };
    Outcome outcome = Outcome::Failed;
    QString target; // the directory the tables went to, as the copy dialog left it
};
// mode: a directory, "nocopy" to rename the local tables only, blank for the stored datadir.
MoveResult moveSharedTables(app::RunContext &ctx, const QString &mode);

// The cloud section's OK (cases a to f and the unticked box), ending with the closing
// message; the caller then shuts the program down.
void cloudSectionOk(app::RunContext &ctx, const config::CloudSectionInput &input);

// The prompt for a new cloud directory when the configured one is missing, ending with the
// closing message; the caller then shuts the program down.
void clouddir(app::RunContext &ctx);

} // namespace maintenance
