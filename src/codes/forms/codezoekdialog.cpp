/*
 * Offers the rows of the model for one choice and reports the result to the model, not through the
 * dialog's return value. The table is filled once, in the constructor, because the dialog closes
 * on the first choice, new code or cancel. Keys reach the table and mouse events its viewport, so
 * the event filter watches both; Enter that arrives at the dialog itself is handled in
 * keyPressEvent. Picking a row ends in choose(), which passes on its number, or -1 for no row.
 */
#include "codes/forms/codezoekdialog.h"

#include "codes/articlesearch.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace codes::forms {

namespace {

QTableWidgetItem *item(const QString &text, bool number = false)
{
    auto *cell = new QTableWidgetItem(text);
    if (number)
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

// Return is the main key and Enter the one on the number pad; Qt reports them as different keys.
bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

CodeZoekDialog::CodeZoekDialog(CodePickList &list, QWidget *parent)
    : QDialog(parent)
    , m_list(list)
    , m_table(new QTableWidget(this))
    , m_newCode(new QPushButton(list.newCodeCaption(), this))
    , m_cancel(new QPushButton(list.cancelCaption(), this))
{
    setWindowTitle(QStringLiteral("codezoek"));
    setModal(true);
    const QStringList captions = list.captions();
    m_table->setColumnCount(int(captions.size()));
    m_table->setHorizontalHeaderLabels(captions);
    m_table->setRowCount(int(list.rows().size()));
    for (int r = 0; r < list.rows().size(); ++r) {
        const CodePickList::Row &row = list.rows().at(r);
        m_table->setItem(r, 0, item(row.artikel));
        m_table->setItem(r, 1, item(row.beschrijf));
        m_table->setItem(r, 2, item(row.arteuros.toString(2), true));
        // The fourth cell is filled only when stock is shown, while the number of columns comes
        // from captions(), so the model must keep the two in step.
        if (list.stockShown())
            m_table->setItem(r, 3, item(row.artstock.toString(2), true));
    }
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The first row is made current so that Enter takes it without any arrow key. An empty table
    // keeps -1 as its current row.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, 0);
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);

    m_newCode->setObjectName(QStringLiteral("nieuwecode"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    connect(m_newCode, &QPushButton::clicked, this, [this] {
        m_list.newCode();
        // Closes with accept() because reject() would also tell the model that the user cancelled.
        accept();
    });
    connect(m_cancel, &QPushButton::clicked, this, &CodeZoekDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_newCode);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    resize(760, 420);
    m_table->setFocus();
}

// The model is told first, so it knows of the cancel by the time exec() returns to the caller.
void CodeZoekDialog::reject()
{
    m_list.cancel();
    QDialog::reject();
}

bool CodeZoekDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress
        && isEnter(static_cast<QKeyEvent *>(event))) {
        choose(m_table->currentRow());
        return true;
    }
    // The filter does not test which mouse button was released, so the right one chooses as well.
    if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex at = m_table->indexAt(mouse->position().toPoint());
        // With three rows, a click below the third has no valid index and is ignored. With no
        // rows, a click anywhere in the viewport passes -1.
        if (at.isValid() || m_table->rowCount() == 0)
            choose(at.isValid() ? at.row() : -1);
    }
    return QDialog::eventFilter(watched, event);
}

void CodeZoekDialog::keyPressEvent(QKeyEvent *event)
{
    // Settled here because QDialog would otherwise click its default button, whatever the user had
    // selected in the table. A focused button is clicked; with the focus elsewhere the current row
    // is taken.
    if (isEnter(event)) {
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        else
            choose(m_table->currentRow());
        return;
    }
    QDialog::keyPressEvent(event);
}

// Accepts even for -1, so the dialog's result does not tell a choice from an empty list; only the
// model knows.
void CodeZoekDialog::choose(int row)
{
    m_list.choose(row);
    accept();
}

} // namespace codes::forms
