/*
 * Shows the rental contracts as a list and starts the actions on them: new, edit, delete, invoice
 * and fleet management. reload() collects the record numbers in m_rows, and cells are read from
 * the table through those numbers without moving the current record. select() is the step that
 * makes a row's contract current in slot 15, so it comes before the actions that work on the
 * current contract. Most actions end in reload(), since row positions may have changed; the
 * invoice instead empties the list and closes it. A new contract passes from newContract() through
 * newContractSteps() to huurcont().
 */
#include "rentalflows/contractlist.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/dealers.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "docflow/startdialogs.h"
#include "rentalflows/carlist.h"
#include "rentalflows/contractform.h"
#include "rentalflows/contractnumber.h"
#include "rentalflows/rentalcars.h"
#include "rentalflows/rentalinvoice.h"

#include <algorithm>
#include <iterator>

namespace rental {

namespace {

struct Column
{
    const char16_t *caption;
    const char16_t *field;
};

// The order here is the column order, and cell() uses the column number as index. The contract
// number must stay first, because columns() and cell() treat column 0 specially.
const Column gridColumns[] = {
        {u"Huurnr", u"huurnr"},
        {u"Huurder", u"huurnaam"},
        {u"Bestuurder", u"bstrnaam"},
        {u"Telefoon", u"bstrtel"},
        {u"Huurauto", u"automerk"},
        {u"Nummerplaat", u"autonplt"},
        {u"Begin huur", u"autodatu"},
        {u"Eind huur", u"autodati"},
};

} // namespace

ContractList::ContractList(app::RunContext &ctx, customers::IdCardReader &reader)
    : m_ctx(ctx)
    , m_reader(reader)
{
    reload(0);
}

QList<app::ListColumn> ContractList::columns() const
{
    QList<app::ListColumn> out;
    for (const Column &c : gridColumns)
        out.append({QString::fromUtf16(c.caption)});
    out.first().alignRight = true;
    return out;
}

// Reads by record number straight from the table, so painting the list leaves the current contract
// alone. A closed table, a bad row, a record past the end or an unknown field gives an empty
// value.
store::Value ContractList::field(int row, const char16_t *name) const
{
    const store::Table *table = contracts(m_ctx).table();
    if (!table || !validRow(row) || m_rows[row] > table->recordCount())
        return {};
    const int index = table->fieldIndex(name);
    return index < 0 ? store::Value() : table->value(m_rows[row], index);
}

bool ContractList::closed(int row) const
{
    return field(row, u"afgesloten").toBool();
}

QString ContractList::cell(int row, int column) const
{
    if (column < 0 || column >= int(std::size(gridColumns)))
        return {};
    const store::Value value = field(row, gridColumns[column].field);
    // Dates are recognised by the type of the stored value, not by column, so a date column added
    // to gridColumns is formatted too.
    if (std::holds_alternative<QDate>(value.data()))
        return m_ctx.formatDate(value.toDate());
    if (column == 0)
        return QString::number(value.toDecimal().toInt());
    return value.toText();
}

QColor ContractList::rowColour(int row) const
{
    return closed(row) ? QColor(192, 192, 192) : QColor(Qt::white);
}

void ContractList::setCurrentRow(int row)
{
    if (validRow(row))
        select(row);
}

QList<app::FormButton> ContractList::buttons() const
{
    return {{QStringLiteral("nieuw"), QStringLiteral("Nieuw huurcontract wagen")},
            {QStringLiteral("beheer"), QStringLiteral("Beheer Huurwagens ")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

void ContractList::press(const QString &button)
{
    if (button == u"nieuw") {
        newContract();
    } else if (button == u"beheer") {
        huuralijst2(m_ctx);
        m_ctx.workAreas().select(app::slot::huurcont);
        // The record number is looked up before reload() clears the rows, so the same contract
        // stays selected.
        reload(recnoAt(m_current));
    } else if (button == u"cancel") {
        close(app::FormExit::Cancel);
    }
}

QList<app::ListAction> ContractList::menu(int row) const
{
    if (!validRow(row))
        return {};
    // An invoiced contract can no longer be changed or invoiced from the menu, but its delete
    // action stays enabled.
    const bool open = !closed(row);
    return {{QStringLiteral("wijzig"), QStringLiteral("Wijzig gegevens huurcontract"), open},
            {QStringLiteral("verwijder"), QStringLiteral("Verwijder huurcontract")},
            {QStringLiteral("factuur"), QStringLiteral("Maak factuur van huurcontract"), open}};
}

// The row is checked here for remove() and invoice(), which index m_rows without a check of their
// own. A closed row is ignored for "wijzig", while "factuur" goes on to invoice() to get its
// message.
void ContractList::trigger(int row, const QString &action)
{
    if (!validRow(row))
        return;
    if (action == u"wijzig" && !closed(row))
        edit(row);
    else if (action == u"verwijder")
        remove(row);
    else if (action == u"factuur")
        invoice(row);
}

// `showing` is the record number to select afterwards. With 0, or a record that is no longer
// listed, the first row is selected.
void ContractList::reload(quint32 showing)
{
    store::WorkArea &area = contracts(m_ctx);
    const store::Table *table = area.table();
    m_rows.clear();
    QList<std::pair<qint64, quint32>> numbered;
    const int number = table ? table->fieldIndex(u"huurnr") : -1;
    for (quint32 recno = 1; number >= 0 && recno <= table->recordCount(); ++recno) {
        // Deleted records keep their place in the table and are skipped here.
        if (!table->isDeleted(recno))
            numbered.append({table->value(recno, number).toDecimal().toInt(), recno});
    }
    // Highest number first; equal numbers are ordered by record number, the later record first.
    // Numbers 7, 9, 9 in records 1, 2, 3 give the rows 3, 2, 1.
    std::sort(numbered.begin(), numbered.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second > b.second;
    });
    for (const auto &entry : numbered)
        m_rows.append(entry.second);
    const int shown = showing != 0 ? int(m_rows.indexOf(showing)) : -1;
    m_current = shown >= 0 ? shown : (m_rows.isEmpty() ? -1 : 0);
    // Keeps slot 15 in step with the selected row; an empty list puts the area at its end, so no
    // contract is current.
    if (m_current >= 0)
        area.go(m_rows[m_current]);
    else
        toEnd(area);
}

// Requires a valid row, as m_rows is indexed directly.
void ContractList::select(int row)
{
    m_current = row;
    contracts(m_ctx).go(m_rows[row]);
    m_ctx.workAreas().select(app::slot::huurcont);
}

void ContractList::edit(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // Kept as a record number, because reload() rebuilds the rows and finds the contract again by
    // it.
    const quint32 recno = m_rows[row];
    huurcont(m_ctx, ContractMode::Edit, m_reader);
    reload(recno);
}

void ContractList::remove(int row)
{
    select(row);
    store::WorkArea &contract = contracts(m_ctx);
    if (!m_ctx.ui().askYesNo(deleteContractQuestion(contract.text(u"huurnaam")),
                             true,
                             app::Icon::Question,
                             QStringLiteral("Verwijder huurcontract")))
        return;
    // The car is released while the contract is still there to tell which one it is. If that
    // fails, the contract is not deleted.
    store::Error e = releaseCar(fleet(m_ctx), contract);
    if (!e)
        e = contract.deleteRecord();
    if (e)
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    // Picks the neighbour from the old rows: the row below, or the one above for the last row. Of
    // 5 rows, deleting row 4 selects old row 3 and deleting row 1 selects old row 2; deleting the
    // only row gives -1 and thus 0.
    const int next = row < m_rows.size() - 1 ? row + 1 : row - 1;
    reload(next >= 0 ? m_rows[next] : 0);
}

void ContractList::invoice(int row)
{
    if (closed(row)) {
        m_ctx.ui().message(alreadyInvoicedMessage);
        return;
    }
    // The number on the next line is read from the current contract, so the row must be selected
    // first.
    select(row);
    fchuur(m_ctx, contracts(m_ctx).number(u"huurnr").toInt(), m_reader);
    // The invoice closed every table: back to the main screen.
    m_rows.clear();
    // Together with the emptied rows this makes validRow() refuse every row, so a later repaint or
    // click reaches no table.
    m_current = -1;
    close(app::FormExit::Ok);
}

// Resets the shared search values, so nothing from an earlier search carries over into the start
// dialog.
void ContractList::newContract()
{
    app::SharedVars &v = m_ctx.vars;
    v.zklant = QString(33, u' ');
    v.zchass = QString(20, u' ');
    v.znplt = QString(10, u' ');
    v.zhand = false;
    v.zklanteid = false;
    // Only computed here; huurcont() writes it into the record once the customer steps are done,
    // so stopping earlier leaves no contract behind.
    v.zoekfc = nextContractNumber(*contracts(m_ctx).table(), app::today(m_ctx));
    v.stopfactuur = false;
    const app::FormExit exit = documents::startDialog(
            m_ctx, documents::StartDialog::Fcadd8, m_reader);
    // Escape or a set `stopfactuur` skips the steps, but slot 15 is still selected and the list
    // reloaded.
    if (exit != app::FormExit::Escape && !v.stopfactuur)
        newContractSteps(m_ctx, m_reader, false);
    m_ctx.workAreas().select(app::slot::huurcont);
    // A contract just made has the highest number and so stands in the first row, which 0 selects.
    reload(0);
}

void newContractSteps(app::RunContext &ctx, customers::IdCardReader &reader, bool withVehicle)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &customers = areas.area(app::slot::klanten);
    // Slot 2 may be closed or hold another table, so the alias is compared as well, regardless of
    // case.
    if (!customers.isOpen() || customers.alias().compare(u"klanten", Qt::CaseInsensitive) != 0) {
        if (store::Error e = areas.use(app::slot::klanten, QStringLiteral("klanten"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    // A filter left on the customers would hide some of them from the lookup.
    customers.clearFilter();
    areas.select(app::slot::klanten);
    // By the name alone: the plate and chassis search texts stay blank.
    customers::LookupRequest request;
    request.name = ctx.vars.zklant;
    request.nameFromCard = ctx.vars.zklanteid;
    // Goes on only with a customer found, since huurcont() copies the current record of slot 2
    // into the contract.
    if (customers::fczoekk(ctx, reader, request).stops() || customers.eof())
        return;
    const app::FormExit exit = withVehicle ? customers::klantedit2(ctx)
                                           : customers::klantedit3(ctx);
    if (customers::flowStops(ctx, exit))
        return;
    areas.select(app::slot::huurcont);
    huurcont(ctx, ContractMode::New, reader);
}

} // namespace rental
