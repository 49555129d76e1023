#pragma once

#include "maintenance/tablegrid.h"

#include <QDialog>

class QTableView;

namespace maintenance::forms {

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

// The program's grid: the window above, modal over the active window.
class WindowTableGridHost : public TableGridHost
{
public:
    void show(TableGridModel &model) override;
};

} // namespace maintenance::forms
