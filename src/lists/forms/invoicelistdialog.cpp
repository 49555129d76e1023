/*
 * Builds the invoice list window and keeps it in step with InvoiceList, which holds the real
 * state: current row, search text, search field and whether the list is closed. Input goes from
 * the widgets into InvoiceList; afterModel() then copies the outcome back to the widgets, or ends
 * the dialog when the list has closed. Handlers that run an operation finish with afterModel(),
 * while typing, choosing a field and moving through the rows only pass the new value on.
 */
#include "lists/forms/invoicelistdialog.h"

#include "app/forms/enterkey.h"
#include "app/forms/tablesize.h"
#include "lists/forms/invoicetablemodel.h"
#include "lists/invoicelist.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace lists::forms {

namespace {

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so without this Enter in the search box would
    // press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

InvoiceListDialog::InvoiceListDialog(InvoiceList &list, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint)
    , m_list(list)
    , m_rows(new InvoiceTableModel(list, this))
    , m_table(new QTableView(this))
    , m_text(new QLineEdit(this))
    , m_field(new QComboBox(this))
{
    setWindowTitle(list.title());
    setModal(true);
    const InvoiceListCaptions &c = list.captions();

    auto *searchLine = new QHBoxLayout;
    searchLine->addWidget(new QLabel(c.searchLabel, this));
    m_text->setObjectName(QStringLiteral("searchText"));
    searchLine->addWidget(m_text, 1);
    searchLine->addWidget(new QLabel(c.fieldLabel, this));
    m_field->setObjectName(QStringLiteral("searchField"));
    for (const SearchChoice &choice : list.choices())
        m_field->addItem(choice.text);
    searchLine->addWidget(m_field);
    QPushButton *zoek = button(this, "zoek", c.search);
    QPushButton *clear = button(this, "clear", c.clear);
    searchLine->addWidget(zoek);
    searchLine->addWidget(clear);

    auto *buttons = new QHBoxLayout;
    QPushButton *nieuw = button(this, "nieuweFactuur", c.newInvoice);
    QPushButton *payments = button(this, "betalingsoverzicht", c.payments);
    QPushButton *remark = button(this, "boodschap", c.generalRemark);
    payments->setVisible(list.showsPaymentsButton());
    buttons->addWidget(nieuw);
    buttons->addWidget(payments);
    buttons->addWidget(remark);
    buttons->addStretch(1);

    m_table->setObjectName(QStringLiteral("rows"));
    m_table->setModel(m_rows);
    // The selection model exists only once setModel() has run, so the order matters. An invalid
    // index is passed over, which lets the list keep its row while the table has none.
    connect(m_table->selectionModel(),
            &QItemSelectionModel::currentRowChanged,
            this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_list.setCurrentRow(current.row());
            });
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->hide();
    // Lets eventFilter() see Enter before the table handles it.
    m_table->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchLine);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    // Wide enough for every column, since the grid has no horizontal scroll bar.
    ::forms::fitToColumns(*this, *m_table, 1000, 600);

    // textEdited reports only the user's typing, so the setText() in afterModel() does not come
    // back here. The same holds for the combo box's activated and setCurrentIndex().
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_list.setSearchText(text);
    });
    connect(m_field, &QComboBox::activated, this, [this](int row) { m_list.setChoice(row); });
    // Makes a click handler out of an InvoiceList operation. The handler holds its own copy of the
    // member pointer, so it stays valid after the constructor has returned.
    const auto act = [this](void (InvoiceList::*operation)()) {
        return [this, operation] {
            (m_list.*operation)();
            afterModel();
        };
    };
    connect(zoek, &QPushButton::clicked, this, act(&InvoiceList::search));
    connect(clear, &QPushButton::clicked, this, act(&InvoiceList::clear));
    connect(nieuw, &QPushButton::clicked, this, act(&InvoiceList::newInvoice));
    connect(payments, &QPushButton::clicked, this, act(&InvoiceList::paymentsOverview));
    connect(remark, &QPushButton::clicked, this, act(&InvoiceList::generalRemark));
    connect(m_table, &QTableView::clicked, this, [this](const QModelIndex &index) {
        m_list.click(index.row());
        afterModel();
    });
    connect(m_table, &QTableView::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = m_table->indexAt(pos);
        // A right click below the last row falls back on the current row; with no current row this
        // is -1.
        const int row = index.isValid() ? index.row() : currentRow();
        if (std::unique_ptr<QMenu> menu = contextMenu(row)) {
            m_list.setCurrentRow(row);
            // The position is in viewport coordinates, hence the mapping through the viewport and
            // not the table. exec() gives null when the menu is dismissed, and then no operation
            // runs.
            if (QAction *chosen = menu->exec(m_table->viewport()->mapToGlobal(pos))) {
                m_list.trigger(row, chosen->data().toString());
                afterModel();
            }
        }
    });
    // The first fill of the widgets, once all of them exist and are connected.
    afterModel();
    m_table->setFocus();
}

std::unique_ptr<QMenu> InvoiceListDialog::contextMenu(int row)
{
    const QList<InvoiceMenuItem> items = m_list.menu(row);
    if (items.isEmpty())
        return nullptr;
    // The caller owns the menu although the dialog is its parent: deleting it first takes it off
    // the dialog's list of children.
    auto menu = std::make_unique<QMenu>(this);
    for (const InvoiceMenuItem &item : items) {
        QAction *action = menu->addAction(item.prompt);
        // The operation's name travels with the action; the right-click handler reads it back and
        // passes it to trigger().
        action->setData(item.operation);
        action->setEnabled(item.enabled);
    }
    return menu;
}

int InvoiceListDialog::currentRow() const
{
    const QModelIndex index = m_table->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// Has to follow each operation that can change or close the list, since the table and the search
// line do not follow InvoiceList by themselves.
void InvoiceListDialog::afterModel()
{
    if (m_list.isClosed()) {
        done(Accepted);
        return;
    }
    // reload() resets the model and the table loses its current cell, so the column is read first
    // and used to put the cursor back in the same place.
    const int column = m_table->currentIndex().isValid() ? m_table->currentIndex().column() : 0;
    m_rows->reload();
    if (m_list.currentRow() >= 0)
        m_table->setCurrentIndex(m_rows->index(m_list.currentRow(), column));
    // Setting the text moves the cursor to the end of the box, so it is done only when the text
    // really differs.
    if (m_text->text() != m_list.searchText())
        m_text->setText(m_list.searchText());
    m_field->setCurrentIndex(m_list.choice());
    // The list counts its requests and the dialog remembers the last count it saw. Several
    // requests between two calls still scroll one page, and the bar stops at its own minimum. The
    // bar works here although it is not shown.
    if (m_list.scrollLeftRequests() != m_scrollLeftSeen) {
        m_scrollLeftSeen = m_list.scrollLeftRequests();
        QScrollBar *bar = m_table->horizontalScrollBar();
        bar->setValue(bar->value() - bar->pageStep());
    }
}

// Escape and the close box both end here. A list that closed itself goes through done() in
// afterModel() instead.
void InvoiceListDialog::reject()
{
    m_list.close();
    QDialog::reject();
}

bool InvoiceListDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the key from the table and the dialog. Without a current row the list
    // is given -1.
    if (watched == m_table && ::forms::isEnterPress(event)) {
        m_list.enter(currentRow());
        afterModel();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void QtInvoiceListHost::run(InvoiceList &list)
{
    InvoiceListDialog dialog(list, QApplication::activeWindow());
    dialog.exec();
    // After a reject() the list has been closed already, so close() must stand being called twice.
    list.close();
}

} // namespace lists::forms
