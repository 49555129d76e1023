/*
 * Presents InvoiceList to a Qt view without keeping rows of its own: each request is answered from
 * the list at that moment. The view does not notice changes in the list until reload() is called.
 */
#include "lists/forms/invoicetablemodel.h"

#include "lists/invoicelist.h"

#include <QColor>

namespace lists::forms {

InvoiceTableModel::InvoiceTableModel(InvoiceList &list, QObject *parent)
    : QAbstractTableModel(parent)
    , m_list(list)
{}

int InvoiceTableModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent gives 0, as Qt expects of a table model.
    return parent.isValid() ? 0 : m_list.rowCount();
}

int InvoiceTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list.columns().size());
}

QVariant InvoiceTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const bool check = m_list.columns().at(index.column()).kind == ColumnKind::Check;
    switch (role) {
    case Qt::DisplayRole:
        // A check column gives no text, so only its box is drawn.
        return check ? QVariant() : QVariant(m_list.cell(index.row(), index.column()));
    case Qt::CheckStateRole:
        // Returning a state for other columns would make the view draw a box there too.
        if (!check)
            return {};
        return m_list.isChecked(index.row(), index.column()) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        return m_list.isOpenInvoice(index.row()) ? QColor(255, 255, 0) : QColor(255, 255, 255);
    case Qt::TextAlignmentRole: {
        const ColumnKind kind = m_list.columns().at(index.column()).kind;
        if (kind == ColumnKind::Number || kind == ColumnKind::Amount)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    default:
        return {};
    }
}

QVariant InvoiceTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The range is tested before at() below, which must not be given an index outside the list.
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= m_list.columns().size())
        return {};
    return m_list.columns().at(section).caption;
}

Qt::ItemFlags InvoiceTableModel::flags(const QModelIndex &index) const
{
    // Read-only, the check boxes too.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void InvoiceTableModel::reload()
{
    // The reset makes the view read everything again, the number of rows included, but drops its
    // selection and current cell; InvoiceListDialog::afterModel() restores the row.
    beginResetModel();
    endResetModel();
}

} // namespace lists::forms
