#pragma once

#include <QAbstractTableModel>
#include <QDialog>

class QVBoxLayout;
class QTableView;

namespace app {
class ListModel;
} // namespace app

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
    void reload();

private:
    app::ListModel &m_list;
};

// The widgets of a list model: its boxes in a row above the table (a line edit per text box,
// a drop-down per choice, named after the box), a table of its rows (a click picks a row,
// Enter the current one, the right button opens its menu), the model's buttons; Escape
// leaves as Escape.
class ListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ListDialog(app::ListModel &list, QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildBoxes(QVBoxLayout *layout);
    void refreshBoxes();
    void afterModel();
    int currentRow() const;

    app::ListModel &m_list;
    ListTableModel *m_rows;
    QTableView *m_table;
};

} // namespace forms
