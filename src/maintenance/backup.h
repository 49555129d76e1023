#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace maintenance {

// The backup: the automatic one of start-up (at most once a day; the word "0"), or on demand
// (the word "1").
enum class BackupMode { Automatic, OnDemand };
BackupMode parseBackupMode(const QString &word); // "1" on demand, anything else automatic
void fcbackup(app::RunContext &ctx, BackupMode mode);
// Restore of the data directory from a restore point the user picks.
void fcrecover(app::RunContext &ctx);
// Restore of the code table alone from the newest restore point.
void fcrecocodes(app::RunContext &ctx);

// Writes every entry of the restore point into the data directory, the letterhead bitmaps
// header.bmp and footer.bmp into bitmaps instead. The tables must be closed.
bool restoreFrom(app::RunContext &ctx, const QString &zipfile, QString *error = nullptr);

} // namespace maintenance
