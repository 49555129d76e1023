#pragma once

#include "maintenance/backuplist.h"

#include <QDialog>

class QLabel;
class QTreeWidget;

namespace maintenance::forms {

// The modal form: three lines of text, the points in two columns, "Recover databases" to
// restore the chosen one and "Terug zonder actie" to leave without a choice. "Recover databases"
// with no row chosen says so under the list and leaves the form open.
class BackupListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit BackupListDialog(const QList<restorepoints::RestorePoint> &points,
                              QWidget *parent = nullptr,
                              bool french = false);

    QTreeWidget *list() const { return m_list; }
    // The line under the list; empty until "Recover databases" is pressed with no row chosen.
    QString notice() const;
    // The path of the chosen row; empty after "Terug zonder actie" or when none was chosen.
    const QString &zipfile() const { return m_zipfile; }

private:
    QTreeWidget *m_list;
    QLabel *m_notice = nullptr; // made when first needed
    QString m_zipfile;
};

// The program's choice of a restore point: the form above, modal over the active window.
class DialogRestorePointChooser : public RestorePointChooser
{
public:
    QString choose(const QList<restorepoints::RestorePoint> &points, bool french) override;
};

} // namespace maintenance::forms
