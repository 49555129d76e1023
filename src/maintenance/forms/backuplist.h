#pragma once

#include "maintenance/restorepoints.h"

#include <QDialog>

class QTreeWidget;

namespace app {
class Ui;
}

namespace maintenance {

// The list of restore points to restore from. Returns the full path of the chosen point, empty
// when none was chosen. Under the program's own Ui it is the form below; under any other Ui
// (the tests) it is a pick list with the form's caption and one row per point.
QString backuplist(app::Ui &ui, const QList<restorepoints::RestorePoint> &points);

// One row of the pick list: the path and the date and time of last change.
QString backuplistRow(const restorepoints::RestorePoint &point, int pathWidth);

namespace forms {

// The modal form: three lines of text, the points in two columns, "Recover databases" to
// restore the chosen one and "Terug zonder actie" to leave without a choice.
class BackupListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BackupListDialog(const QList<restorepoints::RestorePoint> &points,
                              QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    // The path of the chosen row; empty after "Terug zonder actie" or when none was chosen.
    const QString &zipfile() const { return m_zipfile; }

private:
    QTreeWidget *m_list;
    QString m_zipfile;
};

} // namespace forms
} // namespace maintenance
