/*
 * Shows the dealer and vehicle lists over `klanten` and carries a dealer's data onto vehicle
 * records. copyDealerData puts the current dealer into the shared variables, and writeDealerCopy
 * later writes them to whichever record is current, so the first must have run before the second.
 * KlantenRows keeps a pager of record numbers plus the current row, and its subclasses decide what
 * a click, Enter or a button does. The handelzoek and wagenzoek lists close with a chosen record,
 * whereas wagenzoek2 edits vehicles and stays open.
 */
#include "customers/dealerlists.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/blanks.h"
#include "customers/dealerforms.h"
#include "customers/formconfig.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/recordkinds.h"
#include "customers/vincheck.h"

namespace customers {

namespace {

// These names link buttons() and menu() to press() and trigger(), which compare against them.
const QString newButton = QStringLiteral("nieuw");
const QString cancelButton = QStringLiteral("cancel");
const QString deleteAction = QStringLiteral("verwijder");

// Headings and cells are both taken from this table, so a column can be moved or added here alone.
const RowColumn dealerColumns[] = {
        {u"klantnaam", u"Handelaar", u"Nom", false},
        {u"straat", u"Straat", u"Adresse", false},
        {u"postcode", u"postcode", u"Postal", false},
        {u"plaats", u"Plaats", u"Place", false},
        {u"klantbtw", u"BTW nummer", u"N° TVA", false},
        {u"telefoon", u"Telefoon", u"Telephone", false},
};

} // namespace

// Managed takes the eight basic fields, Picked adds the country, and NewVehicle adds country and
// e-mail, ten in all.
QStringList dealerCopyFields(DealerCopy which)
{
    QStringList fields = {
            "klantnaam", "straat", "postcode", "plaats", "klantbtw", "telefoon", "gsm", "frans"};
    if (which != DealerCopy::Managed)
        fields.insert(4, QStringLiteral("land"));
    if (which == DealerCopy::NewVehicle)
        fields << QStringLiteral("email");
    return fields;
}

// Reads the current record, so it has to run while the dealer is current and before a filter or a
// vehicle list moves `klanten`.
void copyDealerData(app::RunContext &ctx)
{
    const store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    app::SharedVars &v = ctx.vars;
    v.xklant = k.text(u"klantnaam");
    v.xstraat = k.text(u"straat");
    v.xpostcode = k.text(u"postcode");
    v.xplaats = k.text(u"plaats");
    v.xland = k.text(u"land");
    v.xklantbtw = k.text(u"klantbtw");
    v.xtelefoon = k.text(u"telefoon");
    v.xgsm = k.text(u"gsm");
    v.xfrans = k.logical(u"frans");
    v.xemail = k.text(u"email");
}

bool writeDealerCopy(app::RunContext &ctx, DealerCopy which)
{
    store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    const app::SharedVars &v = ctx.vars;
    auto copyOf = [&v](const QString &field) -> store::Value {
        if (field == u"klantnaam")
            return v.xklant;
        if (field == u"straat")
            return v.xstraat;
        if (field == u"postcode")
            return v.xpostcode;
        if (field == u"plaats")
            return v.xplaats;
        if (field == u"land")
            return v.xland;
        if (field == u"klantbtw")
            return v.xklantbtw;
        if (field == u"telefoon")
            return v.xtelefoon;
        if (field == u"gsm")
            return v.xgsm;
        if (field == u"frans")
            return v.xfrans;
        // Every field not matched above gets the e-mail address, so a field added to
        // dealerCopyFields needs a branch of its own here.
        return v.xemail;
    };
    for (const QString &field : dealerCopyFields(which)) {
        // The first refusal ends the loop; the fields before it have already been written.
        if (store::Error e = k.replace(field, copyOf(field))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    return true;
}

// ----------------------------------------------------------------------- KlantenRows

KlantenRows::KlantenRows(app::RunContext &ctx)
    : m_ctx(ctx)
    , m_french(formConfig(ctx).french)
{
    // The rows are loaded at once, so the list has a current row as soon as it opens on a table
    // with records.
    refresh();
}

store::WorkArea &KlantenRows::klanten() const
{
    return m_ctx.workAreas().area(app::slot::klanten);
}

// Reloads the pager around record `keep` and returns the row where it is shown, negative when it
// is not among the rows. The row index is then brought back into range.
int KlantenRows::reloadRows(quint32 keep)
{
    store::WorkArea &k = klanten();
    // 0 stands for no current record. The position is saved because the pager reads through the
    // same work area.
    const quint32 current = k.eof() ? 0 : k.recno();
    const int shown = m_pager.reload(k, keep);
    if (current != 0)
        k.go(current);
    // With row 4 current and three rows left, this gives 2; with no rows left it gives -1, meaning
    // no current row.
    if (m_current >= m_pager.size())
        m_current = m_pager.size() - 1;
    if (m_current < 0 && m_pager.size() > 0)
        m_current = 0;
    return shown;
}

void KlantenRows::refresh()
{
    reloadRows(klanten().eof() ? 0 : klanten().recno());
}

void KlantenRows::refreshShowing(quint32 recno)
{
    const int shown = reloadRows(recno);
    // When the record is not shown, the row chosen by reloadRows stays.
    if (shown >= 0)
        m_current = shown;
}

void KlantenRows::fetchMore()
{
    store::WorkArea &k = klanten();
    const quint32 at = k.recno(); // scrolling on leaves the current record where it was
    m_pager.fetchMore(k);
    k.go(at);
}

QString KlantenRows::field(int row, const char16_t *name) const
{
    const store::Table *table = klanten().table();
    if (!table || !validRow(row))
        return {};
    // Reading by record number from the table leaves the current record of the work area alone, so
    // drawing cells does not move it.
    return table->value(m_pager.rows()[row], table->fieldIndex(name)).toText();
}

// Moves list and work area together. The row is not checked here, so callers test validRow first.
void KlantenRows::select(int row)
{
    m_current = row;
    klanten().go(m_pager.rows()[row]);
}

void KlantenRows::choose(quint32 recno, app::FormExit exit)
{
    // The choice is set before the close, so it is there when the form ends.
    m_chosen = recno;
    close(exit);
}

void KlantenRows::pick(int row, app::FormExit exit)
{
    if (!validRow(row))
        return;
    select(row);
    choose(m_pager.rows()[row], exit);
}

void KlantenRows::cancel()
{
    // The flag tells the calling flow to stop, beyond the exit code.
    m_ctx.vars.stopfactuur = true;
    close(app::FormExit::Cancel);
}

// On success the new blank record is current, and the replacements that follow rely on that.
bool KlantenRows::appendRecord()
{
    if (store::Error e = klanten().appendBlank()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

bool KlantenRows::fill(std::initializer_list<std::pair<const char16_t *, store::Value>> fields)
{
    for (const auto &[name, value] : fields) {
        if (store::Error e = klanten().replace(name, value)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    return true;
}

// Deletes the current record of the work area, while `row` only says which line leaves the list;
// the two must agree, so trigger selects the row first.
bool KlantenRows::deleteRecord(int row)
{
    if (store::Error e = klanten().deleteRecord()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    m_pager.removeAt(row);
    // The next record moves up into the same row. Deleting the last of three rows selects row 1,
    // and deleting the only row gives -1.
    m_current = row < m_pager.size() ? row : m_pager.size() - 1;
    if (m_current >= 0)
        klanten().go(m_pager.rows()[m_current]);
    else
        klanten().goTop(); // none left: no record is current
    return true;
}

QList<app::ListColumn> KlantenRows::headings(std::span<const RowColumn> columns) const
{
    QList<app::ListColumn> out;
    for (const RowColumn &c : columns)
        out.append({QString::fromUtf16(m_french && c.french ? c.french : c.dutch), c.hidden});
    return out;
}

QString KlantenRows::columnCell(std::span<const RowColumn> columns, int row, int column) const
{
    return column >= 0 && column < int(columns.size()) ? field(row, columns[column].field)
                                                       : QString();
}

// -------------------------------------------------------------------- handelzoek

HandelzoekList::HandelzoekList(app::RunContext &ctx)
    : KlantenRows(ctx)
{}

QList<app::ListColumn> HandelzoekList::columns() const
{
    return headings(dealerColumns);
}

QString HandelzoekList::cell(int row, int column) const
{
    return columnCell(dealerColumns, row, column);
}

QList<app::FormButton> HandelzoekList::buttons() const
{
    return {{newButton,
             m_french ? QStringLiteral("Nouvelle commerçant") : QStringLiteral("Nieuwe handelaar")},
            {cancelButton, QStringLiteral("Cancel")}};
}

void HandelzoekList::press(const QString &button)
{
    if (button == cancelButton) {
        cancel();
        return;
    }
    if (button != newButton)
        return;
    // The plate and VIN typed in the start dialog are the car's: they go to its vehicle
    // record, so the master gets a placeholder and never holds the car's plate.
    store::WorkArea &k = klanten();
    const QString plate = newPlaceholderPlate(*k.table());
    if (!appendRecord())
        return;
    // The name typed in the start dialog becomes the dealer's name, and the dealer mark in make
    // and VIN makes the record a master rather than a vehicle.
    fill({
            {u"nummerpl", plate},
            {u"klantnaam", withoutLeadingBlanks(m_ctx.vars.zklant)},
            {u"handelaar", true},
            {u"merk", dealerMark},
            {u"chassisnr", dealerMark},
    });
    choose(k.recno(), app::FormExit::New);
}

void HandelzoekList::click(int row)
{
    pick(row, app::FormExit::Picked);
}

void HandelzoekList::enter(int row)
{
    pick(row, app::FormExit::Enter);
}

// ---------------------------------------------------------------------- VehicleRows

QList<app::ListColumn> VehicleRows::columns() const
{
    // The order has to match the cases in cell(). The hidden date column still counts, which is
    // why the customer name is column 4.
    if (m_french)
        return {{"Plaque"}, {"Marque"}, {"N°chassis"}, {"Ingebruik", true}, {"Nom Client"}};
    return {{"NrPlaat"}, {"Automerk"}, {"Chassisnr"}, {"Ingebruik", true}, {"Naam Klant"}};
}

QString VehicleRows::cell(int row, int column) const
{
    switch (column) {
    case 0:
        return field(row, u"nummerpl");
    case 1:
        return field(row, u"merk");
    case 2:
        return field(row, u"chassisnr");
    case 3: {
        const store::Table *table = klanten().table();
        if (!table || !validRow(row))
            return {};
        // The date is formatted by the run context instead of being shown as the field's plain
        // text.
        return m_ctx.formatDate(
                table->value(m_pager.rows()[row], table->fieldIndex(u"ingebruik")).toDate());
    }
    case 4:
        return field(row, u"klantnaam");
    default:
        return {};
    }
}

QList<app::FormButton> VehicleRows::buttons() const
{
    return {{newButton,
             m_french ? QStringLiteral("Nouvelle voiture") : QStringLiteral("Nieuwe wagen")},
            {cancelButton, QStringLiteral("Cancel")}};
}

QList<app::ListAction> VehicleRows::menu(int row) const
{
    if (!validRow(row))
        return {};
    return {{deleteAction,
             m_french ? QStringLiteral("supprimer voiture")
                      : QStringLiteral("Verwijder auto van handelaar")}};
}

void VehicleRows::trigger(int row, const QString &action)
{
    if (action != deleteAction || !validRow(row))
        return;
    // The make is read before the question because it names the car the user is about to delete.
    const QString make = field(row, u"merk");
    const QString question = (m_french ? QStringLiteral("supprimer voiture ")
                                       : QStringLiteral("Verwijderen van "))
                             + make + u'?';
    // Besides marking the row, this makes its record current, which deleteRecord depends on. After
    // a No the row stays selected.
    select(row);
    if (!m_ctx.ui().askYesNo(question))
        return;
    if (deleteRecord(row))
        refresh();
}

// ---------------------------------------------------------------------- wagenzoek

WagenzoekList::WagenzoekList(app::RunContext &ctx, NewVehicleSeed seed)
    : VehicleRows(ctx)
    , m_seed(std::move(seed))
{}

// Adds a vehicle for the dealer in the copy variables, using the plate and VIN the caller handed
// over as seed.
void WagenzoekList::press(const QString &button)
{
    if (button == cancelButton) {
        cancel();
        return;
    }
    if (button != newButton)
        return;
    store::WorkArea &k = klanten();
    store::Table &table = *k.table();
    table.refresh(); // plates that other workstations stored count too
    QString plate = m_seed.plate.trimmed().toUpper().left(plateLength);
    // The typed plate is used only when it is free: " 1-abc-234 " becomes "1-ABC-234", but if
    // another record has that plate, or none was typed, the vehicle gets a placeholder.
    if (plate.isEmpty() || plateTaken(table, plate))
        plate = newPlaceholderPlate(table, 8);
    if (!appendRecord())
        return;
    // Each write runs only when the one before it succeeded.
    if (k.replace(u"nummerpl", plate).ok()
        && k.replace(u"chassisnr", m_seed.vin.trimmed().toUpper().left(vinLength)).ok())
        writeDealerCopy(m_ctx, DealerCopy::NewVehicle);
    choose(k.recno(), app::FormExit::New);
}

void WagenzoekList::click(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // Unlike Enter, a click overwrites the vehicle's customer data with the copy variables, so
    // these must hold the right dealer by now.
    writeDealerCopy(m_ctx, DealerCopy::Picked);
    choose(m_pager.rows()[row], app::FormExit::Picked);
}

void WagenzoekList::enter(int row)
{
    pick(row, app::FormExit::Enter);
}

// --------------------------------------------------------------------- wagenzoek2

Wagenzoek2List::Wagenzoek2List(app::RunContext &ctx)
    : VehicleRows(ctx)
{}

// Edits the current vehicle, then returns to it and reloads, so the list shows the changed values
// with the same vehicle selected. The form's exit code is not used: the list stays open either
// way.
void Wagenzoek2List::editVehicle()
{
    const quint32 vehicle = klanten().recno();
    autoedit(m_ctx);
    klanten().go(vehicle);
    refreshShowing(vehicle);
}

void Wagenzoek2List::press(const QString &button)
{
    if (button == cancelButton) {
        cancel();
        return;
    }
    if (button != newButton)
        return;
    store::WorkArea &k = klanten();
    // The placeholder also matters for the form that follows, since autoedit unlocks the plate box
    // only for a placeholder.
    const QString plate = newPlaceholderPlate(*k.table());
    if (!appendRecord())
        return;
    // The dealer's name has to be on the record before the reload in editVehicle, because
    // showDealerCars builds its filter from that name.
    if (k.replace(u"nummerpl", plate).ok() && writeDealerCopy(m_ctx, DealerCopy::Managed))
        editVehicle();
}

void Wagenzoek2List::click(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // The dealer's current data is refreshed on the vehicle before editing; if the store refuses
    // it, the form does not open.
    if (writeDealerCopy(m_ctx, DealerCopy::Managed))
        editVehicle();
}

} // namespace customers
