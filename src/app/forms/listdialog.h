#pragma once

#include "app/formmodel.h"

#include <QAbstractTableModel>
#include <QDialog>

#include <memory>

class QHBoxLayout;
class QMenu;
class QVBoxLayout;
class QTableView;

namespace forms {

// The rows of a list model as a read-only table.
class ListTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ListTableModel(app::ListModel &list, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;
    void fetchAll(); // for a move to the last row
    void reload();

private:
    app::ListModel &m_list;
    QList<app::ListColumn> m_columns; // read again on each reload
};

// The widgets of a list model: its boxes in a row above the table (a line edit per text box,
// a drop-down per choice, named after the box, then the box buttons), a table of its rows (a
// click picks a row, Enter the current one, the right button opens its menu), the model's
// buttons; Enter in a text box searches, Escape leaves as Escape. A click or Space on the cell
// of a tickable check column ticks it.
class ListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListDialog(app::ListModel &list, QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    // The right-click menu of the row, its items bound to the model's actions; null when the
    // row has none.
    std::unique_ptr<QMenu> contextMenu(int row);
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBoxes(QVBoxLayout *layout, const app::ListLook &look);
    void addButton(QHBoxLayout *row, const app::FormButton &fb);
    // Enter in a search box: "zoek" pressed, when the list has that button.
    void search();
    void refreshBoxes();
    void afterModel();
    int currentRow() const;
    bool isTickable(const QModelIndex &index) const;

    app::ListModel &m_list;
    ListTableModel *m_rows;
    QTableView *m_table;
    int m_scrollLeftSeen = 0;
};

} // namespace forms
