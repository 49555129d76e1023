/*
 * Lets the user pick one restore point and gives back its path, through the chooser in the run's
 * services or, without one, through a pick list built here. Small helpers that keep no state
 * supply the caption, the rows and the date text.
 */
#include "maintenance/backuplist.h"

#include "app/runcontext.h"

namespace maintenance {

QString backuplistCaption()
{
    return QStringLiteral("backuplist");
}

QString backuplistNoRowText(bool french)
{
    return french ? QStringLiteral("Choisissez d'abord un point de restauration")
                  : QStringLiteral("Kies eerst een herstelpunt");
}

QString backuplistWhen(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

QString backuplistRow(const restorepoints::RestorePoint &point, int pathWidth)
{
    return point.path.leftJustified(pathWidth) + QStringLiteral("  ")
           + backuplistWhen(point.modified);
}

QString backuplist(app::RunContext &ctx,
                   const QList<restorepoints::RestorePoint> &points,
                   bool french)
{
    if (RestorePointChooser *chooser = ctx.services.restorePointChooser.get())
        return chooser->choose(points, french);
    // No form installed (the tests): the same choice as a pick list.
    qsizetype width = 0;
    // The longest path sets the column: paths of 12 and 20 characters are both padded to 20.
    for (const auto &p : points)
        width = std::max(width, p.path.size());
    QStringList rows;
    for (const auto &p : points)
        rows.append(backuplistRow(p, int(width)));
    const int chosen = ctx.ui().choose({backuplistCaption(), rows, 0, true});
    // A negative answer gives an empty path, as an empty list does.
    return chosen >= 0 && chosen < points.size() ? points[chosen].path : QString();
}

} // namespace maintenance
