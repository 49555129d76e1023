#pragma once

#include "app/formmodel.h"
#include "app/rowpager.h"

#include <QList>

#include <initializer_list>
#include <span>
#include <utility>

namespace customers {

// Which of the dealer's data, copied into the shared variables, a vehicle list writes into a
// vehicle record.
enum class DealerCopy {
    Picked,     // a click in the vehicle pick list: all but the e-mail (nine fields)
    NewVehicle, // a new vehicle in the pick list: all ten
    Managed,    // the management list: neither the country nor the e-mail (eight fields)
};
QStringList dealerCopyFields(DealerCopy which);
// Copies the dealer's data from the current record into `xklant` ... `xemail`.
void copyDealerData(app::RunContext &ctx);
// Writes the copy into the current record.
bool writeDealerCopy(app::RunContext &ctx, DealerCopy which);

// A column of a list over `klanten`: its field, heading and whether it is hidden.
struct RowColumn
{
    const char16_t *field;
    const char16_t *dutch;
    const char16_t *french; // nullptr: the Dutch heading stays
    bool hidden;
};

// The rows of a list over `klanten` (slot 2) as its filter shows them, by record number.
class KlantenRows : public app::ListModel
{
public:
    explicit KlantenRows(app::RunContext &ctx);

    // The rows read so far, a page at a time as the grid scrolls on.
    int rowCount() const override { return m_pager.size(); }
    int moreRows() const override { return m_pager.ahead(); }
    void fetchMore() override;
    int currentRow() const override { return m_current; }
    // The record chosen or made; 0 when none.
    quint32 chosen() const { return m_chosen; }

protected:
    // Reads the rows again; the current record stays current.
    void refresh();
    // The rows read again, on to keep when it is listed; its row or -1. The current record
    // stays current.
    int reloadRows(quint32 keep);
    // Reads the rows again and shows the record's row current when it is among them.
    void refreshShowing(quint32 recno);
    QString field(int row, const char16_t *name) const;
    bool validRow(int row) const { return row >= 0 && row < m_pager.size(); }
    // Makes the row's record current.
    void select(int row);
    void choose(quint32 recno, app::FormExit exit);
    // Makes the row's record current and closes the list with it chosen; none on a bad row.
    void pick(int row, app::FormExit exit);
    // Cancel: stops the document flow (`stopfactuur`) and closes.
    void cancel();
    // Deletes the record of the row, which is current; afterwards the next row, or the last,
    // is current. A refusal of the store is shown and gives false.
    bool deleteRecord(int row);
    // Appends a blank record, current afterwards, and stores the fields into it. A refusal of
    // the store is shown and gives false; the fields after a refused one stay blank.
    bool appendRecord();
    bool fill(std::initializer_list<std::pair<const char16_t *, store::Value>> fields);
    // The headings and cells of a list whose columns are fields.
    QList<app::ListColumn> headings(std::span<const RowColumn> columns) const;
    QString columnCell(std::span<const RowColumn> columns, int row, int column) const;
    store::WorkArea &klanten() const;

    app::RunContext &m_ctx;
    bool m_french;
    app::RowPager m_pager;
    int m_current = -1;
    quint32 m_chosen = 0;
};

// `handelzoek`: the dealers the lookup's filter lets through.
class HandelzoekList : public KlantenRows
{
public:
    explicit HandelzoekList(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("handelzoek"); }
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    // "nieuw": a new dealer master from the typed name, with a placeholder plate; "cancel".
    void press(const QString &button) override;
    void click(int row) override;
    void enter(int row) override;
};

// What the vehicle lists share: the columns and the deletion from the right-click menu.
class VehicleRows : public KlantenRows
{
public:
    using KlantenRows::KlantenRows;

    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;
    QList<app::FormButton> buttons() const override;
    QList<app::ListAction> menu(int row) const override;
    // "verwijder": deletes the vehicle after a question; the next one, or the last, is current.
    void trigger(int row, const QString &action) override;
};

// The plate and VIN of the car typed in the start dialog, for a new vehicle.
struct NewVehicleSeed
{
    QString plate;
    QString vin;
};

// `wagenzoek`: the vehicle pick list of the document flows.
class WagenzoekList : public VehicleRows
{
public:
    WagenzoekList(app::RunContext &ctx, NewVehicleSeed seed = {});

    QString title() const override { return QStringLiteral("wagenzoek"); }
    // "nieuw": a new vehicle with the seed's plate (a placeholder of eight digits when none
    // was typed or another record holds it), the seed's VIN and the whole copy; "cancel".
    void press(const QString &button) override;
    // Writes the copy, but for the e-mail, into the vehicle and closes.
    void click(int row) override;
    // Closes with the vehicle current, writing nothing. Nothing happens on an empty list.
    void enter(int row) override;

private:
    NewVehicleSeed m_seed;
};

// `wagenzoek2`: the management list of a dealer's vehicles; the caller has set the filter.
class Wagenzoek2List : public VehicleRows
{
public:
    Wagenzoek2List(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("wagenzoek2"); }
    // "nieuw": a new vehicle with a six-digit placeholder and the copy, then the vehicle form;
    // "cancel".
    void press(const QString &button) override;
    // Writes the copy into the vehicle and opens the vehicle form; the list stays open.
    void click(int row) override;
    void enter(int) override {}

private:
    void editVehicle();
};

} // namespace customers
