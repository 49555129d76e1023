#include "maintenance/tablegrid.h"

#include "app/runcontext.h"
#include "maintenance/viewdb.h"

namespace maintenance {

QString gridRow(const TableGridModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(row, column);
        if (model.fieldType(column) == 'L')
            cells.append(
                    QString(model.data(index, Qt::CheckStateRole) == Qt::Checked ? u'T' : u'F'));
        else
            cells.append(model.data(index).toString());
    }
    return cells.join(u' ');
}

void showTableGrid(app::RunContext &ctx, TableGridModel &model)
{
    if (TableGridHost *host = ctx.services.tableGridHost.get()) {
        host->show(model);
        return;
    }
    // No window installed (the tests): the records as a pick list.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(gridRow(model, row));
    ctx.ui().choose({model.tableName(), rows, 0, true});
}

} // namespace maintenance
