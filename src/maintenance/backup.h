#pragma once

#include <QString>
#include <QStringList>

#include <optional>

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

// Once the Car-Pass password has left the configuration: the restore points made before still
// hold it in their copy of fcvar, and are rewritten without it. Returns the points that could
// not be rewritten and so still may hold it.
QStringList blankCarPassPasswordInRestorePoints(app::RunContext &ctx);

// What a restore did not do: the entries it passed over (names that are not bare, links) and,
// for an archive refused whole, the size its entries declare against the bound.
struct RestoreReport
{
    QString error;
    QStringList skipped;
    qint64 unpacked = 0;
    qint64 bound = 0;
    bool tooLarge() const { return unpacked > bound; }
};

// The most a restore point may unpack to: ten times the data directory's size, at least 2 GB.
qint64 restoreBound(const QString &dataDir);

// Writes every entry of the restore point into the data directory, the letterhead bitmaps
// header.bmp and footer.bmp into bitmaps instead. The tables must be closed. An archive whose
// entries declare more than the bound (restoreBound() when none is given) is refused before
// anything is written.
bool restoreFrom(app::RunContext &ctx, const QString &zipfile, QString *error = nullptr);
bool restoreFrom(app::RunContext &ctx,
                 const QString &zipfile,
                 RestoreReport &report,
                 std::optional<qint64> bound = std::nullopt);

} // namespace maintenance
