/*
 * Shows the rental fleet as a list, to pick a car from or to manage the cars. The rows are the
 * record numbers of the cars not deleted, gathered by reload(), and cells and colours are read
 * from the table through them. Selecting a row also moves the fleet's work area, so the current
 * row and the current car go together. Whatever adds, edits or deletes a car must call reload()
 * afterwards, because row numbers may have shifted. Picking leaves a record number behind for the
 * caller to fetch once the list has closed.
 */
#include "rentalflows/carlist.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "rentalflows/carform.h"
#include "rentalflows/rentalcars.h"

#include <iterator>

namespace rental {

namespace {

struct Column
{
    const char16_t *caption;
    const char16_t *field;
    bool right;
};

// The position in this array is the column number: columns() and cell() both read it, so captions
// and contents can't get out of step.
const Column gridColumns[] = {
        {u"Nplt", u"huurnplt", false},
        {u"Merk", u"merk", false},
        {u"Chassis", u"chassis", false},
        {u"Huur/dag", u"huurdag", true},
        {u"Huur/week", u"huurweek", true},
        {u"Verhuurd van", u"dathuur1", false},
        {u"Verhuurd tot", u"dathuur2", false},
};

} // namespace

CarList::CarList(app::RunContext &ctx, CarListMode mode, bool managed)
    : m_ctx(ctx)
    , m_mode(mode)
    , m_managed(managed)
{
    // 0 stands for no particular car, which is possible because record numbers start at 1;
    // reload() then takes the first row.
    reload(fleet(ctx).eof() ? 0 : fleet(ctx).recno());
}

QString CarList::title() const
{
    return m_managed ? QStringLiteral("huuralijst2") : QStringLiteral("huuralijst1");
}

QList<app::ListColumn> CarList::columns() const
{
    QList<app::ListColumn> out;
    for (const Column &c : gridColumns)
        out.append({QString::fromUtf16(c.caption), false, false, c.right});
    return out;
}

store::Value CarList::field(int row, const char16_t *name) const
{
    // Read by record number: drawing the rows never moves the current car.
    const store::Table *table = fleet(m_ctx).table();
    // A missing table, a row outside the list or a record number past the table's end gives an
    // empty value instead of a read.
    if (!table || !validRow(row) || m_rows[row] > table->recordCount())
        return {};
    const int index = table->fieldIndex(name);
    return index < 0 ? store::Value() : table->value(m_rows[row], index);
}

QString CarList::cell(int row, int column) const
{
    if (column < 0 || column >= int(std::size(gridColumns)))
        return {};
    const store::Value value = field(row, gridColumns[column].field);
    // Dates take the context's date format; other values use their plain text.
    if (std::holds_alternative<QDate>(value.data()))
        return m_ctx.formatDate(value.toDate());
    return value.toText();
}

QColor CarList::rowColour(int row) const
{
    // Worked out from the table on each call, so the grey follows changed rental dates without a
    // reload.
    if (rentedOn(field(row, u"dathuur1").toDate(),
                 field(row, u"dathuur2").toDate(),
                 app::today(m_ctx)))
        return QColor(192, 192, 192);
    return QColor(Qt::white);
}

void CarList::setCurrentRow(int row)
{
    if (validRow(row))
        select(row);
}

QList<app::FormButton> CarList::buttons() const
{
    return {{QStringLiteral("nieuw"), QStringLiteral("Nieuwe  huurwagen ingeven")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

void CarList::press(const QString &button)
{
    if (button == u"nieuw") {
        huurauto(m_ctx, {});
        const store::WorkArea &cars = fleet(m_ctx);
        // Cancelling a new car can leave the fleet at its end; the list then falls back to its
        // first row.
        reload(cars.eof() ? 0 : cars.recno());
    } else if (button == u"cancel") {
        close(app::FormExit::Cancel);
    }
}

void CarList::click(int row)
{
    if (m_mode == CarListMode::Pick)
        pick(row, app::FormExit::Picked);
    else
        edit(row);
}

// In manage mode Enter closes the list, whereas a click opens the car form.
void CarList::enter(int row)
{
    if (m_mode == CarListMode::Pick)
        pick(row, app::FormExit::Enter);
    else
        close(app::FormExit::Enter);
}

void CarList::escape()
{
    // Cleared before the base class handles the escape, so that huuralijst1() reports no car.
    m_picked = 0;
    ModalModel::escape();
}

QList<app::ListAction> CarList::menu(int row) const
{
    if (!validRow(row))
        return {};
    QList<app::ListAction> out = {
            {QStringLiteral("wijzig"), QStringLiteral("Wijzig gegevens huurauto")},
            {QStringLiteral("verwijder"), QStringLiteral("Verwijder huurauto")},
    };
    if (m_mode == CarListMode::Pick)
        out.append({QStringLiteral("selecteer"), QStringLiteral("Selecteer huurauto")});
    return out;
}

void CarList::trigger(int row, const QString &action)
{
    if (!validRow(row))
        return;
    if (action == u"wijzig") {
        edit(row);
    } else if (action == u"verwijder") {
        remove(row);
    } else if (action == u"selecteer" && m_mode == CarListMode::Pick) {
        select(row);
        store::WorkArea &contract = contracts(m_ctx);
        // Needs an open contract table standing on a record; without one the car is simply picked.
        // Only this menu entry changes the contract: click() and enter() go straight to pick().
        if (contract.isOpen() && !contract.eof()) {
            if (store::Error e = changeCar(fleet(m_ctx), contract, m_rows[row], true))
                m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        }
        pick(row, app::FormExit::Picked);
    }
}

// Rebuilds the rows and makes one car current. With records 1, 2 and 3 of which 2 is deleted, the
// rows are 1 and 3: `showing` 3 gives row 1, while `showing` 2 isn't found and gives row 0. With
// no cars left the current row is -1 and the work area goes to its end, so no stale car remains
// current.
void CarList::reload(quint32 showing)
{
    store::WorkArea &cars = fleet(m_ctx);
    m_rows.clear();
    const store::Table *table = cars.table();
    for (quint32 recno = 1; table && recno <= table->recordCount(); ++recno) {
        if (!table->isDeleted(recno))
            m_rows.append(recno);
    }
    const int shown = showing != 0 ? int(m_rows.indexOf(showing)) : -1;
    m_current = shown >= 0 ? shown : (m_rows.isEmpty() ? -1 : 0);
    if (m_current >= 0)
        cars.go(m_rows[m_current]);
    else
        toEnd(cars);
}

// Doesn't check the row; callers have to make sure it is valid.
void CarList::select(int row)
{
    m_current = row;
    fleet(m_ctx).go(m_rows[row]);
}

void CarList::edit(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // Taken before the form runs. If the car is deleted there, reload() no longer finds this
    // number and shows the first row.
    const quint32 recno = m_rows[row];
    huurauto(m_ctx, fleet(m_ctx).text(u"chassis"));
    reload(recno);
}

void CarList::remove(int row)
{
    // The question and the deletion both act on the current car, so the row has to be selected
    // first.
    select(row);
    if (!m_ctx.ui().askYesNo(deleteCarQuestion(fleet(m_ctx).text(u"merk")),
                             true,
                             app::Icon::Question,
                             QStringLiteral("Verwijder wagen")))
        return;
    if (store::Error e = fleet(m_ctx).deleteRecord()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    // The next car, or the last one when there is no next.
    const int next = row + 1 < m_rows.size() ? row + 1 : row - 1;
    // m_rows still has the rows from before the deletion, so the neighbour can be looked up in it.
    // With records 1, 3 and 5, removing row 2 gives `next` 1 and so record 3; removing the only
    // row gives -1, passed on as 0.
    reload(next >= 0 ? m_rows[next] : 0);
}

void CarList::pick(int row, app::FormExit exit)
{
    if (validRow(row)) {
        select(row);
        m_picked = m_rows[row];
    }
    // An invalid row closes the list too, leaving m_picked as it was.
    close(exit);
}

quint32 huuralijst1(app::RunContext &ctx)
{
    CarList list(ctx, CarListMode::Pick, false);
    ctx.ui().runList(list);
    // The fleet is put on the picked car explicitly; with nothing picked it isn't moved and 0 is
    // returned.
    if (list.picked() != 0)
        fleet(ctx).go(list.picked());
    return list.picked();
}

void huuralijst2(app::RunContext &ctx)
{
    CarList list(ctx, CarListMode::Manage, true);
    ctx.ui().runList(list);
}

} // namespace rental
