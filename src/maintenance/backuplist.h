#pragma once

#include "maintenance/restorepoints.h"

#include <QDateTime>
#include <QString>

namespace app {
class RunContext;
}

namespace maintenance {

// Asks which restore point to restore from: the full path of the chosen point, empty when none
// was chosen.
class RestorePointChooser
{
public:
    virtual ~RestorePointChooser() = default;
    virtual QString choose(const QList<restorepoints::RestorePoint> &points, bool french) = 0;
};

// The list of restore points to restore from, through the chooser in the run's services (the
// program's form). Without one it is a pick list with the form's caption and one row per point,
// which the tests play.
QString backuplist(app::RunContext &ctx,
                   const QList<restorepoints::RestorePoint> &points,
                   bool french = false);

// What the form says to "Recover databases" with no row chosen.
QString backuplistNoRowText(bool french);
// The caption of the list, as a form or as a pick list.
QString backuplistCaption();
// The date and time of last change, as the list shows it.
QString backuplistWhen(const QDateTime &when);
// One row of the pick list: the path and the date and time of last change.
QString backuplistRow(const restorepoints::RestorePoint &point, int pathWidth);

} // namespace maintenance
