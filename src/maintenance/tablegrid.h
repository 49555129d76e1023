#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace maintenance {

class TableGridModel;

// Shows the grid over a table until the user closes it.
class TableGridHost
{
public:
    virtual ~TableGridHost() = default;
    virtual void show(TableGridModel &model) = 0;
};

// Shows the grid through the host in the run's services (the program's full-screen window).
// Without one it is a pick list titled with the table's name, one row per record, which the
// tests play.
void showTableGrid(app::RunContext &ctx, TableGridModel &model);

// One record as a row of the pick list: its fields' texts, a blank between them.
QString gridRow(const TableGridModel &model, int row);

} // namespace maintenance
