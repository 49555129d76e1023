#pragma once

#include <QDialog>

class QTableView;

namespace app {
class Ui;
}

namespace maintenance {

class TableGridModel;

// Shows the grid until the user closes it. Under the program's own Ui it is the window below;
// under any other Ui (the tests) a pick list titled with the table's name, one row per record.
void showTableGrid(app::Ui &ui, TableGridModel &model);

// One record as a row of the pick list: its fields' texts, a blank between them.
QString gridRow(const TableGridModel &model, int row);

namespace forms {

// The full-screen grid over the table; cells are edited in place.
class ViewDbWindow : public QDialog
{
    Q_OBJECT
public:
    explicit ViewDbWindow(TableGridModel &model, QWidget *parent = nullptr);

    QTableView *view() const { return m_view; }

private:
    QTableView *m_view;
};

} // namespace forms
} // namespace maintenance
