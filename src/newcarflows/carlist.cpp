/*
 * Shows the records of gvdwagen that pass a filter and starts the flows offered by a row's menu. A
 * search sets the filter on the work area and reload then refreshes the rows; cells, colours and
 * menu are drawn from those rows. The filter and the current record belong to the area, which the
 * flows share. So a row is selected before its flow starts, its record number is kept aside, and
 * the list is reloaded afterwards.
 */
#include "newcarflows/carlist.h"

#include "app/caption.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "customers/lookup.h"
#include "newcarflows/gvdwagin.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/offer.h"
#include "newcarflows/orderflow.h"
#include "newcarflows/storeerror.h"
#include "newcars/newcarentries.h"

#include <iterator>
#include <string_view>

namespace newcars {

namespace {

using app::BoxKind;
using app::FormButton;
using app::ListAction;
using app::ListColumn;

using app::Caption;

// The position of the chosen entry is cast straight to CarSearch in search(), so these entries
// must stay in the order of its enumerators.
const Caption searchEntries[] = {
        {u"Merk/model", u"Marque/modèle"},
        {u"Chassisnummer", u"N° Chassis"},
        {u"Niet verkochte wagens", u"Voiture en stock"},
        {u"Klantnaam", u"nom du client"},
        {u"Factuurnummer", u"No Facture"},
};

struct Column
{
    const char16_t *field;
    Caption heading;
    bool right;
};

// columns() and cell() both go by the position in this array, so a column is added or moved here
// alone.
const Column gridColumns[] = {
        {u"merk", {u"merk", u"Marque"}, false},
        {u"chassis", {u"chassis", u"N°chassis"}, false},
        {u"brandstof", {u"brandstof", u"Carburant"}, false},
        {u"cilinder", {u"cilinder", u"Cilendrée"}, false},
        {u"kleur", {u"kleur", u"Coleur"}, false},
        {u"bestnw", {u"catprijs", u"Prix de vente"}, true},
        {u"klantnaam", {u"Klantnaam", u"Klantnaam"}, false},
        {u"factnr", {u"factnr", u"N° Facture"}, true},
        {u"factdat", {u"factdat", u"factdat"}, false},
};

// Which cars a menu item is enabled for, on Dutch and on French screens; a French item of
// nullptr caption is not offered there.
enum class For { Unsold, Any, Never };

// name is the key that trigger() compares with; the caption is only shown.
struct MenuItem
{
    const char16_t *name;
    Caption text;
    For dutch;
    For french;
};

// Only "verwijder" is enabled for a sold car. An item with For::Never still appears in the French
// menu, but disabled.
const MenuItem menuItems[] = {
        {u"verkoop", {u"Wagen verkopen", u"Vente voiture"}, For::Unsold, For::Unsold},
        {u"wijzig",
         {u"Gegevens wagen wijzigen", u"Mofifier nouvelle voiture"},
         For::Unsold,
         For::Unsold},
        {u"verwijder", {u"Wagen verwijderen", u"Supprimer nouvelle voiture"}, For::Any, For::Any},
        {u"offerte",
         {u"Offerte voor wagen maken", u"Offre nouvelle voiture"},
         For::Unsold,
         For::Unsold},
        {u"bestelbon",
         {u"Bestelbon voor wagen maken", u"Bestelnota nouvelle voiture"},
         For::Unsold,
         For::Never},
        {u"blad", {u"Blad voorruit", u"Blad voorruit"}, For::Unsold, For::Never},
        {u"kopie", {u"Kopieer wagen in database", nullptr}, For::Unsold, For::Unsold},
        {u"tweedehands", {u"Verplaats wagen naar tweedehands", nullptr}, For::Unsold, For::Unsold},
};

bool live(const store::WorkArea &car)
{
    return !car.isDeleted();
}

// The invoice number is the mark of a sale: zero means unsold. Deletion is not looked at here, so
// filterUnsold adds live().
bool unsold(const store::WorkArea &car)
{
    return car.number(u"factnr").isZero();
}

} // namespace

// An empty search text matches no car at all. A caller that wants every car for an empty text has
// to test for that itself, as filterUnsold does.
bool matchesCarSearch(const store::WorkArea &car, CarSearch field, const QString &text)
{
    const QString search = text.trimmed();
    if (search.isEmpty())
        return false;
    QString value;
    switch (field) {
    case CarSearch::Merk:
    case CarSearch::Unsold:
        value = car.text(u"merk");
        break;
    case CarSearch::Chassis:
        value = car.text(u"chassis");
        break;
    case CarSearch::Klantnaam:
        value = car.text(u"klantnaam");
        break;
    case CarSearch::Factnr:
        // Padded to ten positions: invoice 1234 is compared as six spaces and "1234", an unsold
        // car as nine spaces and "0".
        value = QString::number(car.number(u"factnr").toInt()).rightJustified(10);
        break;
    }
    return customers::matchesSearch(value, search);
}

CarList::CarList(app::RunContext &ctx)
    : CarListModel(ctx, app::slot::gvdwagen, searchEntries, int(CarSearch::Unsold), true)
{
    // The filter comes before the load, so the list opens with the unsold cars only.
    filterUnsold({});
    reload();
}

QList<ListColumn> CarList::columns() const
{
    QList<ListColumn> out;
    for (const Column &c : gridColumns) {
        ListColumn column{c.heading.text(m_french)};
        column.alignRight = c.right;
        out.append(column);
    }
    return out;
}

QString CarList::cell(int row, int column) const
{
    // Guards the array index below against a column outside the grid.
    if (column < 0 || column >= int(std::size(gridColumns)))
        return {};
    const char16_t *name = gridColumns[column].field;
    const store::Value value = field(row, name);
    // Goes by the type of the stored value, not by the column, so it must come before the
    // conversions by name.
    if (std::holds_alternative<QDate>(value.data()))
        return m_ctx.formatDate(value.toDate());
    // A copy not saved yet shows its price as 0, an unsold car its invoice number as 0.
    if (name == std::u16string_view(u"bestnw"))
        return value.toDecimal().toString(2);
    if (name == std::u16string_view(u"factnr"))
        return QString::number(value.toDecimal().toInt());
    return value.toText();
}

QColor CarList::rowColour(int row) const
{
    // voorschot has no column of its own; the yellow row is the only sign in the grid that it is
    // above zero.
    if (field(row, u"voorschot").toDecimal() > store::Decimal())
        return QColor(255, 255, 0);
    return QColor(255, 255, 255);
}

QList<FormButton> CarList::buttons() const
{
    // The first text of each pair is the key press() compares with, the same in both languages.
    return {{QStringLiteral("zoek"),
             m_french ? QStringLiteral("Chercher") : QStringLiteral("Zoek")},
            {QStringLiteral("clear"), QStringLiteral("Clear")},
            {QStringLiteral("nieuw"),
             m_french ? QStringLiteral("Nouvelle voiture")
                      : QStringLiteral("Nieuwe  wagen ingeven")}};
}

void CarList::press(const QString &button)
{
    if (button == u"zoek")
        search();
    else if (button == u"clear")
        showAll();
    else if (button == u"nieuw")
        newCar();
}

// An empty make lists every unsold car. The filter outlives this call, so the lambda holds its own
// copy of the make.
void CarList::filterUnsold(const QString &make)
{
    // The text is only ever a value to look for, never part of an expression.
    cars().setFilter([make](const store::WorkArea &car) {
        return live(car) && unsold(car)
               && (make.isEmpty() || matchesCarSearch(car, CarSearch::Merk, make));
    });
}

void CarList::search()
{
    const QString text = m_search.text().trimmed();
    const CarSearch field = CarSearch(m_search.field());
    store::WorkArea &area = cars();
    area.clearFilter();
    // An unsold search that finds nothing leaves an empty list without a message, unlike the other
    // fields below.
    if (field == CarSearch::Unsold) {
        filterUnsold(text);
    } else {
        area.setFilter([field, text](const store::WorkArea &car) {
            return live(car) && matchesCarSearch(car, field, text);
        });
        area.goTop();
        // goTop ends at eof when no car passes the filter. The list then falls back to all cars
        // not deleted, sold ones included, with a message. An empty text ends here too, since it
        // matches nothing.
        if (area.eof()) {
            area.setFilter(live);
            m_ctx.ui().message(noCarsFound);
        }
    }
    reload();
}

// Drops the unsold filter as well, so sold cars appear.
void CarList::showAll()
{
    cars().setFilter(live);
    reload();
}

void CarList::edit(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // Kept before the form opens, because row positions are only good until the next reload while
    // the record number still finds the car.
    const quint32 recno = m_rows[row];
    gvdwagin(m_ctx, recno, QStringLiteral("wijzig"));
    reload(recno);
}

void CarList::newCar()
{
    gvdwagin(m_ctx, 0, QStringLiteral("nieuw"));
    const store::WorkArea &area = cars();
    // At eof the area stands on no record, so 0 is passed instead of a record number.
    reload(area.eof() ? 0 : area.recno());
}

QList<ListAction> CarList::menu(int row) const
{
    if (!validRow(row))
        return {};
    const bool isSold = sold(row);
    QList<ListAction> out;
    for (const MenuItem &item : menuItems) {
        // Skipped before its rule is read, so an item without a French caption is left out rather
        // than shown disabled.
        if (m_french && !item.text.french)
            continue;
        const For rule = m_french ? item.french : item.dutch;
        // For a sold car on a Dutch screen the rule Unsold gives false and Any gives true.
        const bool enabled = rule == For::Any || (rule == For::Unsold && !isSold);
        out.append({QString::fromUtf16(item.name), item.text.text(m_french), enabled});
    }
    return out;
}

void CarList::trigger(int row, const QString &action)
{
    // The rule of the menu is checked again, so an action disabled for this row does nothing even
    // when it is triggered.
    if (!enabled(row, action))
        return;
    // The flows get only the context, not the row, so the area must stand on this car before they
    // start.
    select(row);
    const quint32 recno = m_rows[row];
    if (action == u"verkoop" || action == u"offerte" || action == u"bestelbon") {
        if (action == u"verkoop")
            fcnw(m_ctx, QStringLiteral(" "));
        else if (action == u"offerte")
            offertewagen(m_ctx, QStringLiteral(" "));
        else
            bestelwagen(m_ctx, QStringLiteral(" "));
        // After a flow the list starts anew: the unsold cars, an empty search.
        resetSearch();
        // A flow can leave another work area selected. The filter is set before the reload, and a
        // car just sold no longer passes it.
        m_ctx.workAreas().select(app::slot::gvdwagen);
        filterUnsold({});
        reload(recno);
        return;
    } else if (action == u"wijzig") {
        edit(row);
        return;
    } else if (action == u"verwijder") {
        deleteRow(row);
        return;
    } else if (action == u"blad") {
        // Of the menu's actions only this one runs on to the shared select and reload at the end;
        // the others return from their own branch.
        nwblad(m_ctx);
    } else if (action == u"kopie") {
        nwcopy(m_ctx);
        reload(recno);
        return;
    } else if (action == u"tweedehands") {
        mv2okk(m_ctx);
        // m_rows still holds the list from before the move. With three rows, row 1 gives the
        // record of row 2, and row 2, the last, gives 0.
        const quint32 next = row + 1 < m_rows.size() ? m_rows[row + 1] : 0;
        reload(next);
        return;
    }
    m_ctx.workAreas().select(app::slot::gvdwagen);
    reload(recno);
}

void CarList::deleteRow(int row)
{
    // Reads the current record, so the caller must have selected the row, as trigger() does.
    const QString make = cars().text(u"merk").trimmed();
    const QString question = m_french ? QStringLiteral("supprimer voiture ") + make + u'?'
                                      : QStringLiteral("wagen ") + make
                                                + QStringLiteral(" verwijderen?");
    if (!m_ctx.ui().askYesNo(question, true, app::Icon::Question))
        return;
    // After a refused delete the rows stay as they are, without a reload.
    if (!writeSucceeded(m_ctx, cars().deleteRecord()))
        return;
    // The next car becomes current, or the last when there is none after it.
    reload(afterDeleting(row));
}

app::FormExit showCarList(app::RunContext &ctx)
{
    // Selected before the list is built, because its constructor already sets the filter and loads
    // the rows.
    ctx.workAreas().select(app::slot::gvdwagen);
    CarList list(ctx);
    return ctx.ui().runList(list);
}

} // namespace newcars
