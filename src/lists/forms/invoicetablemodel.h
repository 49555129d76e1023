#pragma once

#include <QAbstractTableModel>

namespace lists {

class InvoiceList;

namespace forms {

// The rows of the invoice list for a read-only grid: texts, check boxes and the yellow of open
// invoices.
class InvoiceTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit InvoiceTableModel(InvoiceList &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void reload();

private:
    InvoiceList &m_list;
};

} // namespace forms
} // namespace lists
