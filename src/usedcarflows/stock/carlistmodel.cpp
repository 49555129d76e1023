/*
 * Keeps a car list as record numbers and reads the cell values from the table on demand. reload
 * fills m_rows and sets the current row; field, select and afterDeleting translate rows through
 * it, so it must be run again after cars are added, deleted or filtered differently.
 */
#include "usedcarflows/stock/carlistmodel.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"

namespace usedcars {

CarListModel::CarListModel(app::RunContext &ctx,
                           int slot,
                           std::span<const app::Caption> searchEntries,
                           int searchField,
                           bool dropDown)
    : m_ctx(ctx)
    , m_french(config::currentFcVar(ctx).frans)
    , m_search(m_french, app::captions(searchEntries, m_french), searchField, dropDown)
    , m_slot(slot)
    , m_searchEntries(searchEntries)
    , m_searchField(searchField)
    , m_dropDown(dropDown)
{}

store::WorkArea &CarListModel::cars() const
{
    return m_ctx.workAreas().area(m_slot);
}

store::Value CarListModel::field(int row, const char16_t *name) const
{
    // Read by record number, so that drawing the rows never moves the current car; a table
    // that a flow has closed or shortened meanwhile gives nothing.
    const store::Table *table = cars().table();
    if (!table || !validRow(row) || m_rows[row] > table->recordCount())
        return {};
    const int index = table->fieldIndex(name);
    return index < 0 ? store::Value() : table->value(m_rows[row], index);
}

bool CarListModel::sold(int row) const
{
    return field(row, u"factnr").toDecimal() > store::Decimal();
}

void CarListModel::select(int row)
{
    // The row is not checked here: callers must pass a valid one, or the lookup in m_rows goes out
    // of range.
    m_current = row;
    cars().go(m_rows[row]);
    m_ctx.workAreas().select(m_slot);
}

void CarListModel::reload(quint32 showing)
{
    store::WorkArea &area = cars();
    m_rows.clear();
    for (area.goTop(); !area.eof(); area.skip())
        m_rows.append(area.recno());
    // Both 0 and a record that the filter now hides give -1, which falls back to the first row, or
    // to no row when the list is empty.
    const int shown = showing != 0 ? int(m_rows.indexOf(showing)) : -1;
    m_current = shown >= 0 ? shown : (m_rows.isEmpty() ? -1 : 0);
    if (m_current >= 0)
        area.go(m_rows[m_current]);
    else
        area.goTop(); // none listed: no car is current
}

void CarListModel::resetSearch()
{
    m_search = app::SearchBoxes(
            m_french, app::captions(m_searchEntries, m_french), m_searchField, m_dropDown);
}

bool CarListModel::enabled(int row, const QString &action) const
{
    // An action missing from the row's menu counts as disabled; if a name occurs twice, the last
    // entry decides.
    bool on = false;
    for (const app::ListAction &a : menu(row)) {
        if (a.name == action)
            on = a.enabled;
    }
    return on;
}

quint32 CarListModel::afterDeleting(int row) const
{
    // With records 10, 20 and 30, deleting the middle row gives 30 and deleting the last gives 20.
    // A sole row gives 0, which reload takes as no preference. Ask before reloading, while m_rows
    // still holds the deleted car.
    return row + 1 < m_rows.size() ? m_rows[row + 1] : row > 0 ? m_rows[row - 1] : 0;
}

} // namespace usedcars
