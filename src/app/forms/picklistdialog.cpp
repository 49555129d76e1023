/*
 * Runs a modal choice from a list: pick() builds the dialog on the stack, waits in exec() and
 * reads the current row before the dialog goes. The result is an index into the entries as given.
 */
#include "app/forms/picklistdialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QListWidget>
#include <QVBoxLayout>

namespace forms {

PickListDialog::PickListDialog(const app::PickList &list, QWidget *parent)
    : QDialog(parent)
    , m_list(new QListWidget(this))
{
    setWindowTitle(list.title);
    auto *layout = new QVBoxLayout(this);
    if (list.fixedPitch)
        m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->addItems(list.entries);
    // An index outside the entries, such as -1, is not passed on to the list.
    if (list.current >= 0 && list.current < list.entries.size())
        m_list->setCurrentRow(list.current);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    layout->addWidget(m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    m_list->setFocus();
}

int PickListDialog::chosen() const
{
    return m_list->currentRow();
}

int PickListDialog::pick(QWidget *parent, const app::PickList &list)
{
    PickListDialog dialog(list, parent);
    // Cancel and Escape give -1, as does OK while no row is current, for instance with an empty
    // list.
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : -1;
}

} // namespace forms
