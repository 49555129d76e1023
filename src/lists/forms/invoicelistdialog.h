#pragma once

#include "lists/invoicelisthost.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QMenu;
class QTableView;

namespace lists {

class InvoiceList;

namespace forms {

class InvoiceTableModel;

// The widgets of the invoice list: the search line, the buttons and the grid. A click on a row
// opens its invoice, so does Enter; the right button opens the row's menu; Escape and the close
// box close the list.
class InvoiceListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit InvoiceListDialog(InvoiceList &list, QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    // The right-click menu of the row, its items bound to the list's operations; null off the
    // rows.
    std::unique_ptr<QMenu> contextMenu(int row);
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void afterModel();
    int currentRow() const;

    InvoiceList &m_list;
    InvoiceTableModel *m_rows;
    QTableView *m_table;
    QLineEdit *m_text;
    QComboBox *m_field;
    int m_scrollLeftSeen = 0;
};

// Runs the dialog modally over the active window.
class QtInvoiceListHost : public InvoiceListHost
{
public:
    void run(InvoiceList &list) override;
};

} // namespace forms
} // namespace lists
