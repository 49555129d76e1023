/*
 * Shows the customers as a searchable list and starts the work on a single one: editing, deleting,
 * invoice history, copying to a new plate and a dealer's cars. klantenlijst1() opens the tables,
 * runs the list and restores the table setup afterwards. A search puts a condition on `klanten`
 * through m_filter, which the edit form and the dealer's cars also receive. The row actions make
 * the row's record current, do their work and then call reload(), which rebuilds the rows around
 * whichever record is current by then.
 */
#include "customers/klantenlijst.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/dealercars.h"
#include "customers/formconfig.h"
#include "customers/history.h"
#include "customers/klantedit.h"
#include "customers/klanteditform.h"
#include "customers/lookup.h"
#include "customers/lookuplists.h"
#include "customers/recordkinds.h"

namespace customers {

namespace {

const QString searchBox = QStringLiteral("zoektekst");
const QString fieldBox = QStringLiteral("veld");

// headings() and columnCell() both read this table, so a heading and its cells stay together when
// entries move.
const RowColumn listColumns[] = {
        {u"nummerpl", u"NrPlaat", u"Plaque", false},
        {u"klantnaam", u"Naam Klant", u"Nom Client", false},
        {u"straat", u"Straat", u"Adresse", false},
        {u"postcode", u"postcode", nullptr, true},
        {u"plaats", u"Plaats", u"Place", false},
        {u"klantbtw", u"BTW nummer", u"N° TVA", false},
        {u"telefoon", u"Telefoon", nullptr, true},
        {u"merk", u"Automerk", u"Voiture", false},
        {u"chassisnr", u"Chassisnr", u"N° Chassis", false},
};

struct SearchItem
{
    const char16_t *dutch;
    const char16_t *french;
};

// The position of an entry is its SearchField number, because chooseOption() casts the chosen
// index. A new or moved entry needs the same change in the enum.
const SearchItem searchItems[] = {
        {u"Nummerplaat", u"Plaque"},
        {u"Naam van de klant", u"Nom client"},
        {u"Adres van de klant", u"Adresse client"},
        {u"Auto van de klant", u"Voiture client"},
        {u"Chassisnummer", u"N° Chassis"},
        {u"Enkel Handelaars/Garages", u"Commerçants"},
        {u"Opmerkingen", u"Remarque"},
};

struct MenuItem
{
    const char16_t *name;
    const char16_t *dutch;
    const char16_t *french;
};

// The names are the ones trigger() compares with. "handelaar" has to stay last, since menu() and
// trigger() reach it through last().
const MenuItem menuItems[] = {
        {u"wijzig", u"Wijzig klant", u"Modifier client"},
        {u"verwijder", u"Verwijder klant", u"Suprimer client"},
        {u"facturen", u"Factuuroverzicht", u"Factures des client"},
        {u"copieer", u"Copieer gegevens naar nieuwe nummerplaat", u"Nouvelle plaque pour client"},
        {u"handelaar", u"Beheer autos van handelaar", u"Traiter voitures"},
};

QString caption(bool french, const char16_t *dutch, const char16_t *frenchText)
{
    // An entry without a French text falls back on the Dutch one.
    return QString::fromUtf16(french && frenchText ? frenchText : dutch);
}

} // namespace

// Tests one record against the search. An address search is met by the street, the postcode or the
// place, while the dealer search ignores the text altogether.
bool matchesCustomerSearch(const store::WorkArea &k, SearchField field, const QString &text)
{
    switch (field) {
    case SearchField::Nummerplaat:
        return matchesSearch(k.text(u"nummerpl"), text);
    case SearchField::Naam:
        return matchesSearch(k.text(u"klantnaam"), text);
    case SearchField::Adres:
        return matchesSearch(k.text(u"straat"), text) || matchesSearch(k.text(u"postcode"), text)
               || matchesSearch(k.text(u"plaats"), text);
    case SearchField::Auto:
        return matchesSearch(k.text(u"merk"), text);
    case SearchField::Chassis:
        return matchesSearch(k.text(u"chassisnr"), text);
    case SearchField::Handelaar:
        return isDealerMaster(k);
    case SearchField::Opmerking:
        return matchesSearch(k.text(u"klantopm"), text);
    }
    return false;
}

// Needs `klanten` open, because the filter is built on it at once. The list starts unfiltered, in
// plate order, at the first customer.
KlantenLijst::KlantenLijst(app::RunContext &ctx)
    : KlantenRows(ctx)
    , m_filter(klanten())
{
    store::WorkArea &k = klanten();
    k.setOrder(QStringLiteral("nummerpl"));
    m_filter.clear();
    k.goTop();
    m_current = -1;
    reload();
}

QList<app::ListColumn> KlantenLijst::columns() const
{
    return headings(listColumns);
}

QString KlantenLijst::cell(int row, int column) const
{
    return columnCell(listColumns, row, column);
}

QList<app::FormButton> KlantenLijst::buttons() const
{
    return {{QStringLiteral("zoek"),
             m_french ? QStringLiteral("Chercher") : QStringLiteral("Zoek")},
            {QStringLiteral("clear"), QStringLiteral("Clear")},
            {QStringLiteral("nieuw"),
             m_french ? QStringLiteral("Nouveau client") : QStringLiteral("Nieuwe klant")}};
}

QList<app::Box> KlantenLijst::boxes() const
{
    app::Box text = app::textBox(
            searchBox, 0, m_french ? QStringLiteral("Chercher sur") : QStringLiteral("Zoeken op "));
    app::Box field;
    field.name = fieldBox;
    field.kind = app::BoxKind::Choice;
    field.label = m_french ? QStringLiteral("Dans champs") : QStringLiteral("In Veld");
    for (const SearchItem &item : searchItems)
        field.options << caption(m_french, item.dutch, item.french);
    return {text, field};
}

QString KlantenLijst::boxText(const QString &box) const
{
    return box == searchBox ? m_searchText : QString();
}

void KlantenLijst::editBox(const QString &box, const QString &text)
{
    if (box == searchBox)
        m_searchText = text;
}

int KlantenLijst::boxChoice(const QString &box) const
{
    // -1 tells that the box has no choice, as for the search text.
    return box == fieldBox ? int(m_field) : -1;
}

void KlantenLijst::chooseOption(const QString &box, int option)
{
    // Valid options are 0 to 6 for the seven entries; -1 or 7 leaves the field as it was, so the
    // cast gets only numbers that have an entry.
    if (box == fieldBox && option >= 0 && option < int(std::size(searchItems)))
        m_field = SearchField(option);
}

void KlantenLijst::press(const QString &button)
{
    if (button == u"zoek")
        search();
    else if (button == u"clear")
        clearSearch();
    else if (button == u"nieuw")
        newCustomer();
}

void KlantenLijst::search()
{
    const QString text = m_searchText.trimmed();
    // The dealers are found with or without a text; the other fields need one.
    if (text.isEmpty() && m_field != SearchField::Handelaar)
        return;
    narrow(m_field, text);
    // Needed after narrow() as well: when nothing was found it leaves the table at its end, and
    // reload() would have no record to show.
    klanten().goTop();
    m_current = -1;
    reload();
}

// Limits `klanten` to the records that match. A search without a hit does not leave an empty list:
// the filter is taken off again and a message is shown, so the full list returns.
void KlantenLijst::narrow(SearchField field, const QString &text)
{
    store::WorkArea &k = klanten();
    m_filter.clear();
    // The field and text are captured by value because the condition outlives this call. Typing in
    // the search box afterwards does not change the rows until the next search.
    m_filter.set([field, text](const store::WorkArea &a) {
        return matchesCustomerSearch(a, field, text);
    });
    k.goTop();
    if (k.eof()) {
        m_filter.clear();
        m_ctx.ui().message(noCustomersFound);
    }
}

// Empties the text and shows all customers again from the top; the chosen field is kept.
void KlantenLijst::clearSearch()
{
    m_filter.clear();
    m_searchText.clear();
    klanten().goTop();
    m_current = -1;
    reload();
}

void KlantenLijst::reload()
{
    const store::WorkArea &k = klanten();
    // At the end of the table there is no current record, and 0 stands for that.
    refreshShowing(k.eof() ? 0 : k.recno());
}

void KlantenLijst::edit(int row)
{
    if (!validRow(row))
        return;
    select(row);
    // The pager's rows are record numbers, so the row index is translated before the call. The
    // form gets the filter because a new plate clears it, which reload() then shows.
    klantedit(m_ctx, m_pager.rows()[row], &m_filter);
    reload();
}

void KlantenLijst::newCustomer()
{
    // Record number 0 asks klantedit() to append a customer.
    klantedit(m_ctx, 0, &m_filter);
    reload();
}

QList<app::ListAction> KlantenLijst::menu(int row) const
{
    if (!validRow(row))
        return {};
    const store::Table *table = klanten().table();
    // Read from the table by record number, so opening the menu does not move the current record.
    const bool dealer = table->value(m_pager.rows()[row], table->fieldIndex(u"handelaar")).toBool();
    QList<app::ListAction> out;
    for (const MenuItem &item : menuItems)
        out.append({QString::fromUtf16(item.name), caption(m_french, item.dutch, item.french)});
    // Only a dealer master has cars to manage, in either language.
    out.last().enabled = dealer;
    return out;
}

// Runs a menu action on a row. An invalid row must be turned away first, since menu() returns an
// empty list for it and last() needs an entry.
void KlantenLijst::trigger(int row, const QString &action)
{
    if (!validRow(row))
        return;
    if (action == u"wijzig")
        edit(row);
    else if (action == u"verwijder")
        deleteRow(row);
    else if (action == u"facturen")
        history(row);
    else if (action == u"copieer")
        copyRow(row);
    else if (action == u"handelaar" && menu(row).last().enabled)
        dealerCars(row);
}

void KlantenLijst::deleteRow(int row)
{
    select(row);
    // Taken from the record that select() has just made current, so the question names the
    // customer of this row.
    const QString name = klanten().text(u"klantnaam").trimmed();
    const QString question = (m_french ? QStringLiteral("supprimer client ")
                                       : QStringLiteral("klant verwijderen "))
                             + name + u'?';
    if (!m_ctx.ui().askYesNo(question, true, app::Icon::Question))
        return;
    // The rows are rebuilt only after a deletion that succeeded; otherwise the list stays as it
    // is.
    if (deleteRecord(row))
        reload();
}

void KlantenLijst::history(int row)
{
    select(row);
    facturenvanklanten(m_ctx);
    // Goes back to the row's own record, since reload() shows the current one and the history may
    // have ended on another.
    klanten().go(m_pager.rows()[row]);
    reload();
}

void KlantenLijst::copyRow(int row)
{
    select(row);
    // The edit form opens only if the copy was made; the rows are rebuilt in both cases.
    if (copyToNewPlate(m_ctx))
        klantedit2(m_ctx);
    reload();
}

void KlantenLijst::dealerCars(int row)
{
    select(row);
    showDealerCars(m_ctx, &m_filter);
    reload();
}

// Opens the tables, runs the list and closes all work areas. If `klanten` cannot be opened the
// reason is shown and no list appears, but the closing steps still run.
void klantenlijst1(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (const store::Error e = areas.use(app::slot::klanten, QStringLiteral("klanten")); e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    } else {
        areas.select(app::slot::klanten);
        // This object and the list live only inside this block, so both are gone, the list first,
        // before closeAll() closes the table that the list's filter works on.
        const app::MenuBarOff menuBarOff(ctx.ui());
        KlantenLijst list(ctx);
        ctx.ui().runList(list);
    }
    areas.closeAll();
    // closeAll() closes `fcvar` too, so it is opened again for what runs after the list.
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
}

} // namespace customers
