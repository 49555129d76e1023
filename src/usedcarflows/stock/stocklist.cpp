/*
 * Shows the records that pass the work area's filter and lets the user act on one of them.
 * Searching swaps the filter and reloads; editing, deleting and putting back change a record and
 * reload with the record number to stand on. A flow that opens a list of its own takes another
 * path: runFlowAndClose() makes the car current, keeps the flow in m_flow and closes the list, and
 * showStockList() runs the flow after runList() has returned. Throughout, a car counts as unsold
 * while its factnr is 0.
 */
#include "usedcarflows/stock/stocklist.h"

#include "app/caption.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/lookup.h"
#include "usedcarflows/stock/okkazie2form.h"
#include "usedcarflows/usedcarflows.h"
#include "usedcars/usedcarentries.h"

#include <iterator>

namespace usedcars {

namespace {

using app::BoxKind;
using app::FormButton;
using app::ListAction;
using app::ListColumn;

using app::Caption;

// search() casts the chosen position to StockSearch, so an entry that is moved or added here must
// move in that enum as well.
const Caption searchEntries[] = {
        {u"Merk/model", u"Marque/Modèle"},
        {u"Naam van de klant", u"Nom du client"},
        {u"Chassisnummer", u"N° Chassis"},
        {u"Niet verkochte okkazies", u"Pas vendu"},
};

struct Column
{
    const char16_t *field;
    Caption heading;
};

// Both columns() and cell() go by the position in this table, so a heading cannot drift away from
// its field when a column is added or moved.
const Column gridColumns[] = {
        {u"indatum", {u"indatum", u"Date d'achat"}},
        {u"merk", {u"merk", u"Marque"}},
        {u"chassis", {u"chassis", u"N°chassis"}},
        {u"cilinder", {u"cilinder", u"Cylindrée"}},
        {u"brandstof", {u"brandstof", u"Carburant"}},
        {u"kleur", {u"kleur", u"Couleur"}},
        {u"catprijs", {u"catprijs", u"Prix de vente"}},
        {u"ingebruik", {u"ingebruik", u"1° Inscrit"}},
        {u"kmstand", {u"kmstand", u"Kilometrage"}},
        {u"btw", {u"btw", u"%TVA"}},
        {u"factnr", {u"factnr", u"factnr"}},
        {u"klantnaam", {u"Klantnaam", u"Klantnaam"}},
};

// The shortcut menu: which cars an item is for, and whether French screens offer it.
enum class For { Unsold, Sold, Any };

struct MenuItem
{
    const char16_t *name;
    Caption text;
    For enabledFor;
    bool french;
};

// The items without a French text are the ones marked false, which menu() skips on French screens;
// an item switched to true needs a French text first.
const MenuItem menuItems[] = {
        {u"verkoop", {u"Verkoop okkazie", u"Vente occassion"}, For::Unsold, true},
        {u"wijzig",
         {u"Gegevens okkazie wijzigen", u"Modifier données occassion"},
         For::Unsold,
         true},
        {u"verwijder", {u"Okkazie verwijderen", u"Supprimer occasion"}, For::Any, true},
        {u"bestelbon", {u"Bestelbon/Voorschot", u"Bon de commande"}, For::Unsold, true},
        {u"leveringsbon", {u"Leveringsbon", nullptr}, For::Unsold, false},
        {u"okkazieblad", {u"Okkazieblad voorruit", nullptr}, For::Unsold, false},
        {u"terugstock", {u"Reset okkazie, terug in stock plaatsen", nullptr}, For::Sold, false},
        {u"commissie",
         {u"Verkoop okkazie met commissie/consignatievoertuig", nullptr},
         For::Unsold,
         false},
};

bool isUnsold(const store::WorkArea &car)
{
    return car.number(u"factnr").isZero();
}

} // namespace

StockList::StockList(app::RunContext &ctx)
    : CarListModel(ctx, app::slot::okkazie, searchEntries, int(StockSearch::Unsold), false)
{
    // The filter goes on before the rows are read, so the first list holds just the unsold cars.
    filterUnsold({});
    reload();
}

QList<ListColumn> StockList::columns() const
{
    QList<ListColumn> out;
    for (const Column &c : gridColumns)
        out.append({c.heading.text(m_french)});
    return out;
}

QString StockList::cell(int row, int column) const
{
    if (column < 0 || column >= int(std::size(gridColumns)))
        return {};
    // Dates are shown in the run's own date format; other values use their plain text form.
    const store::Value value = field(row, gridColumns[column].field);
    if (std::holds_alternative<QDate>(value.data()))
        return m_ctx.formatDate(value.toDate());
    return value.toText();
}

// With voorschot 500 and catprijs -1 the row is yellow; with voorschot 0 and catprijs -1 it is
// light red; with voorschot 0 and catprijs 0 or more it gets no colour of its own. takeTradeIn()
// writes the -1 for a car that came in through an order.
QColor StockList::rowColour(int row) const
{
    // A deposit outweighs a selling price still to be fixed.
    if (field(row, u"voorschot").toDecimal() > store::Decimal())
        return QColor(255, 255, 0);
    if (field(row, u"catprijs").toDecimal() < store::Decimal())
        return QColor(255, 128, 128);
    return {};
}

QList<FormButton> StockList::buttons() const
{
    return {{QStringLiteral("zoek"),
             m_french ? QStringLiteral("Chercher") : QStringLiteral("Zoek")},
            {QStringLiteral("clear"), QStringLiteral("Clear")},
            {QStringLiteral("nieuw"),
             m_french ? QStringLiteral("Introduire occassion")
                      : QStringLiteral("Inbrengen occassie in stock")}};
}

void StockList::press(const QString &button)
{
    if (button == u"zoek")
        search();
    else if (button == u"clear")
        clearSearch();
    else if (button == u"nieuw")
        newCar();
}

// The make is captured by value because the area keeps the condition long after this call has
// returned. An empty make lets every unsold car through.
void StockList::filterUnsold(const QString &make)
{
    // The text is only ever a value to look for, never part of an expression.
    cars().setFilter([make](const store::WorkArea &car) {
        return !car.isDeleted() && isUnsold(car)
               && (make.isEmpty() || customers::matchesSearch(car.text(u"merk"), make));
    });
}

void StockList::search()
{
    const QString text = m_search.text().trimmed();
    const StockSearch field = StockSearch(m_search.field());
    store::WorkArea &area = cars();
    area.clearFilter();
    // Here an empty text is a valid search, giving all unsold cars, and a make without matches
    // simply leaves the list empty, without the message the other searches give.
    if (field == StockSearch::Unsold) {
        filterUnsold(text);
    } else {
        // The names are string literals, which live as long as the program, so the filter may hold
        // the bare pointer.
        const char16_t *name = field == StockSearch::Merk        ? u"merk"
                               : field == StockSearch::Klantnaam ? u"klantnaam"
                                                                 : u"chassis";
        // An empty text finds nothing.
        area.setFilter([name, text](const store::WorkArea &car) {
            return !car.isDeleted() && !text.isEmpty()
                   && customers::matchesSearch(car.text(name), text);
        });
        // After goTop() under the new filter, eof() means that no record passes it. The list then
        // falls back to every car not deleted, sold ones included, instead of staying empty.
        area.goTop();
        if (area.eof()) {
            area.setFilter([](const store::WorkArea &car) { return !car.isDeleted(); });
            m_ctx.ui().message(noCarsFound);
        }
    }
    reload();
}

// Clearing shows sold cars as well, so it is wider than the filter the list opens with.
void StockList::clearSearch()
{
    cars().setFilter([](const store::WorkArea &car) { return !car.isDeleted(); });
    reload();
}

void StockList::edit(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // The rows hold record numbers. A number still names the same car after the reload, when its
    // row may have shifted or dropped out of the filter.
    const quint32 recno = m_rows[row];
    okkazie2(m_ctx, recno);
    reload(recno);
}

void StockList::newCar()
{
    okkazie2(m_ctx, 0);
    const store::WorkArea &area = cars();
    // The form leaves the area on some record or at the end of the file; at the end there is no
    // car to return to and 0 is passed.
    reload(area.eof() ? 0 : area.recno());
}

QList<ListAction> StockList::menu(int row) const
{
    if (!validRow(row))
        return {};
    const bool isSold = sold(row);
    QList<ListAction> out;
    for (const MenuItem &item : menuItems) {
        if (m_french && !item.french)
            continue;
        // The comparison covers both remaining cases: for an unsold car isSold is false, so an
        // Unsold item gives false == false and is enabled, while a Sold item gives true == false
        // and is not.
        const bool enabled = item.enabledFor == For::Any
                             || (item.enabledFor == For::Sold) == isSold;
        out.append({QString::fromUtf16(item.name), item.text.text(m_french), enabled});
    }
    return out;
}

void StockList::trigger(int row, const QString &action)
{
    if (!enabled(row, action))
        return;
    if (action == u"verkoop")
        runFlowAndClose(row, [this] { fcokk(m_ctx, SaleMode::New); });
    else if (action == u"wijzig")
        edit(row);
    else if (action == u"verwijder")
        deleteRow(row);
    else if (action == u"bestelbon")
        runFlowAndClose(row, [this] { rptbestocc(m_ctx); });
    else if (action == u"leveringsbon")
        runFlowAndClose(row, [this] { leveringsbon(m_ctx); });
    else if (action == u"okkazieblad") {
        // The sheet prints while this list stays up. Printing may move the record pointer, so the
        // car's number is handed to reload() afterwards.
        select(row);
        const quint32 recno = m_rows[row];
        okkazieblad(m_ctx, int(recno));
        reload(recno);
    } else if (action == u"terugstock")
        putBackInStock(row);
    else if (action == u"commissie")
        runFlowAndClose(row, [this] { fcokkcon(m_ctx, QStringLiteral(" ")); });
}

void StockList::runFlowAndClose(int row, const std::function<void()> &flow)
{
    // The flows are given the context but no record number, so the car has to be the current
    // record before the list closes.
    select(row);
    m_flow = flow;
    close(app::FormExit::Ok);
}

// A "no" or a refused delete returns before the reload, leaving the rows as they were.
// afterDeleting() needs the row's old position, so it is worked out before reload() rebuilds the
// rows.
void StockList::deleteRow(int row)
{
    select(row);
    const QString question = m_french ? QStringLiteral("suprimmer occassion?")
                                      : QStringLiteral("okkazie verwijderen?");
    if (!m_ctx.ui().askYesNo(question, true, app::Icon::Question))
        return;
    if (const store::Error e = cars().deleteRecord()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return;
    }
    // The next car becomes current, or the last when there is none after it.
    reload(afterDeleting(row));
}

void StockList::putBackInStock(int row)
{
    select(row);
    store::WorkArea &car = cars();
    // Writing 0 to factnr is what makes the car unsold again for the filters, the menu and the
    // stock report; the other three fields are emptied along with it.
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"factnr", store::Value(0)},
            {u"factdat", store::Value(QDate())},
            {u"klantnaam", store::Value(QString())},
            {u"klantext", store::Value(QString())},
    };
    for (const auto &[name, value] : fields) {
        if (const store::Error e = car.replace(name, value)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    m_ctx.ui().message(backInStock);
    reload(m_rows[row]);
}

app::FormExit showStockList(app::RunContext &ctx)
{
    // The flow's lambda reaches the context through the list's this pointer, so the list object
    // must still exist when the flow runs; it does, being a local that lives until this function
    // returns. The result is the list's own exit, Ok when a flow closed it, not the outcome of the
    // flow.
    ctx.workAreas().select(app::slot::okkazie);
    StockList list(ctx);
    const app::FormExit exit = ctx.ui().runList(list);
    // Run while this list was still up, the flow's own list opened over it.
    if (const std::function<void()> flow = list.takeFlow())
        flow();
    return exit;
}

} // namespace usedcars
