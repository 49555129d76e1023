/*
 * Lists the restore points in a modal dialog and hands back the path of the row the user picks.
 * The selection handler keeps the dialog's path in step with the list, the recover button closes
 * the form only when that path is filled, and a rejected dialog empties it. An empty path is
 * therefore the one sign of "no choice" that the chooser passes to its caller.
 */
#include "maintenance/forms/backuplist.h"
#include "app/forms/plainlabel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace maintenance::forms {

QString BackupListDialog::notice() const
{
    return m_notice ? m_notice->text() : QString();
}

QString DialogRestorePointChooser::choose(const QList<restorepoints::RestorePoint> &points,
                                          bool french)
{
    // The result of exec() is not needed: rejecting the dialog clears the path, so a row selected
    // before "Terug zonder actie" does not come back as a choice.
    BackupListDialog dialog(points, QApplication::activeWindow(), french);
    dialog.exec();
    return dialog.zipfile();
}

BackupListDialog::BackupListDialog(const QList<restorepoints::RestorePoint> &points,
                                   QWidget *parent,
                                   bool french)
    : QDialog(parent)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(backuplistCaption());
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    for (const char *line :
         {"Hieronder vindt u een lijst van de gekende herstelpunten, de jongste staat bovenaan .",
          "Gelieve een herstelpunt te selecteren (liefst de bovenste) en zo de corrupte databases",
          "te restoreren."})
        layout->addWidget(::forms::plainLabel(QString::fromUtf8(line), this));

    m_list->setColumnCount(2);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const auto &p : points) {
        auto *item = new QTreeWidgetItem(m_list, {p.path, backuplistWhen(p.modified)});
        // The path is stored beside the shown text, so the selection handler reads it from the
        // item's data and the column text may change without changing the result.
        item->setData(0, Qt::UserRole, p.path);
    }
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Only a row the user selects is a choice: the view's own current row on focus is not.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, [this] {
        // A selection can also be taken away again, as with Ctrl and a click on the selected row;
        // the path then becomes empty and "Recover databases" refuses once more.
        const auto selected = m_list->selectedItems();
        m_zipfile = selected.isEmpty() ? QString()
                                       : selected.first()->data(0, Qt::UserRole).toString();
    });
    layout->addWidget(m_list);

    auto *buttons = new QHBoxLayout;
    auto *recover = new QPushButton(QStringLiteral("Recover databases"), this);
    auto *back = new QPushButton(QStringLiteral("Terug zonder actie"), this);
    recover->setObjectName(QStringLiteral("recover"));
    back->setObjectName(QStringLiteral("back"));
    // french is captured by value because the constructor's parameter is gone when the button is
    // clicked; layout belongs to the dialog and lives as long as the button.
    connect(recover, &QPushButton::clicked, this, [this, layout, french] {
        if (!m_zipfile.isEmpty()) {
            accept();
            return;
        }
        if (!m_notice) {
            // Made once; later presses find the label and only set its text again, so repeated
            // presses do not stack labels under the list.
            m_notice = new QLabel(this);
            m_notice->setTextFormat(Qt::PlainText);
            layout->insertWidget(layout->indexOf(m_list) + 1, m_notice);
        }
        m_notice->setText(backuplistNoRowText(french));
    });
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    // Escape and the close box leave as "Terug zonder actie" does.
    connect(this, &QDialog::rejected, this, [this] { m_zipfile.clear(); });
    buttons->addStretch();
    buttons->addWidget(recover);
    buttons->addWidget(back);
    layout->addLayout(buttons);
}

} // namespace maintenance::forms
