/*
 * Shows the work orders in date order and handles making, editing, printing and deleting them. The
 * list works on the table in the header slot, so a row operation first puts the record pointer on
 * its row, and rows are read again after a sheet or a deletion. Showing the sheet is an action
 * handed to the list. A new work order starts with the customer dialogs, and a record is appended
 * only once they have left a customer current. werklijst1 frees the work areas, opens the tables,
 * runs the list and closes them again.
 */
#include "workorders/werkbook.h"

#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "customers/dealers.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "docflow/startdialogs.h"
#include "workorders/werkprint.h"
#include "workorders/werksheet.h"
#include "store/workareas.h"

namespace lists {

namespace {

constexpr int monthDays = 30;

// A slot that already holds the table, upper and lower case aside, is left open as it is. A failed
// open gives false, but a failed order is only reported: the table can still be used in the order
// it has.
bool opened(app::RunContext &ctx, int slot, const QString &table, const QString &order = {})
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &area = areas.area(slot);
    if (!area.isOpen() || area.alias().compare(table, Qt::CaseInsensitive) != 0) {
        if (store::Error e = areas.use(slot, table)) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    if (!order.isEmpty()) {
        if (store::Error e = area.setOrder(order))
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    }
    return true;
}

// The customer whose plate the current work order carries; none when no customer has it.
void customerOfCurrentWorkOrder(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &k = areas.area(app::slot::klanten);
    // A filter left by another flow could hide the customer looked for.
    k.clearFilter();
    const QString plate = areas.area(app::slot::header).text(u"nummerpl").trimmed().toUpper();
    // A blank plate must not be searched for, as it would match the first customer without one.
    if (plate.isEmpty() || !k.locate([&plate](const store::WorkArea &a) {
            return a.text(u"nummerpl").trimmed().toUpper() == plate;
        })) {
        // One step past the last record gives the end of the file, so no unrelated customer stays
        // current for the sheet.
        k.goBottom();
        k.skip();
    }
}

struct Column
{
    const char16_t *field;
    const char16_t *dutch;
    const char16_t *french;
    int width; // in characters (capitals): lower-case text takes about half the room
};

// The date as shown, the whole plate, the summary of the planned work as far as the window
// allows; name and make as far as they usually go.
const Column werkColumns[] = {
        {u"wdatum", u"Werkdatum", u"Date", 10},
        {u"nummerpl", u"Nummerplaat", u"Plaque", 10},
        {u"wwerk", u"Geplande werken", u"Travail", 40},
        {u"klantnaam", u"Naam van de klant", u"Nom client", 20},
        {u"merkmodel", u"Automerk", u"Voiture", 16},
};

} // namespace

// A month is 30 days here, and the limit itself is kept: on 31 March the limit is 1 March, so an
// order of 1 March stays and one of 28 February goes. Orders without a valid date stay. The result
// counts successful deletions; one that fails is passed over and the walk goes on.
int deleteOlderThanAMonth(store::WorkArea &werk, const QDate &today)
{
    const QDate limit = today.addDays(-monthDays);
    const quint32 at = werk.recno();
    int deleted = 0;
    for (werk.goTop(); !werk.eof(); werk.skip()) {
        const QDate d = werk.date(u"wdatum");
        // The deletion stands last in the condition, so it is reached only by records that pass
        // the other tests.
        if (!werk.isDeleted() && d.isValid() && d < limit && werk.deleteRecord().ok())
            ++deleted;
    }
    werk.go(at);
    return deleted;
}

WerkBookActions WerkBookActions::standard()
{
    WerkBookActions a;
    a.sheet = [](app::RunContext &ctx, quint32 recno) { haalwrk2(ctx, recno); };
    return a;
}

WerkList::WerkList(app::RunContext &ctx, WerkBookActions actions)
    : BookList(ctx)
    , m_actions(std::move(actions))
{
    // Read once, so headings, buttons and menu keep one language while the list is open.
    m_french = config::currentFcVar(ctx).frans;
    if (opened(ctx, app::slot::header, QStringLiteral("werk"), QStringLiteral("wdatum")))
        firstByDate();
}

void WerkList::firstByDate()
{
    // Set again on each call, so the first row is the earliest date whatever order was left
    // behind.
    if (store::WorkArea *area = book())
        area->setOrder(QStringLiteral("wdatum"));
    firstRow();
}

QList<app::ListColumn> WerkList::columns() const
{
    QList<app::ListColumn> columns;
    for (const Column &c : werkColumns)
        columns.append(
                {QString::fromUtf16(m_french ? c.french : c.dutch), false, false, false, c.width});
    return columns;
}

QString WerkList::cell(int row, int column) const
{
    if (column < 0 || column >= int(std::size(werkColumns)))
        return {};
    const store::Value v = value(row, QString::fromUtf16(werkColumns[column].field));
    // Column 0 is the date in werkColumns; a change of order there has to be followed here.
    return column == 0 ? m_ctx.formatDate(v.toDate()) : v.toText();
}

app::ListLook WerkList::look() const
{
    app::ListLook look;
    look.minWidth = 1100; // the summary of the planned work reads on one line
    return look;
}

QList<app::FormButton> WerkList::buttons() const
{
    return {{werklistname::New,
             m_french ? QStringLiteral("Nouveau travail") : QStringLiteral("Nieuwe werkfiche")},
            {werklistname::NextDay,
             m_french ? QStringLiteral("Imprimer bon de travail jour suivante")
                      : QStringLiteral("Werkfiches volgende werkdag afdrukken")}};
}

void WerkList::press(const QString &button)
{
    if (button == werklistname::New)
        newWorkOrder();
    else if (button == werklistname::NextDay)
        printNextWorkDay();
}

QList<app::ListAction> WerkList::menu(int row) const
{
    // A click outside the rows now loaded gets no menu.
    if (row < 0 || row >= m_pager.size())
        return {};
    if (m_french)
        return {{werkop::Print, QStringLiteral("Imprimer fiche de travail")},
                {werkop::Edit, QStringLiteral("Modifier fiche de travail")},
                {werkop::Delete, QStringLiteral("Supprimer fiche de travail")},
                {werkop::DeleteOld, QStringLiteral("Supprimer > 1 mois")}};
    return {{werkop::Print, QStringLiteral("Printen werkfiche")},
            {werkop::Edit, QStringLiteral("Wijzig werkfiche")},
            {werkop::Delete, QStringLiteral("Verwijder werkfiche")},
            {werkop::DeleteOld, QStringLiteral("Verwijder ouder 1 maand")}};
}

void WerkList::trigger(int row, const QString &operation)
{
    // Without a record under the row nothing is done. The row operations position again
    // themselves, so they can also be called directly.
    if (!positionOn(row))
        return;
    if (operation == werkop::Print)
        printRow(row);
    else if (operation == werkop::Edit)
        open(row);
    else if (operation == werkop::Delete)
        remove(row);
    else if (operation == werkop::DeleteOld)
        removeOld();
}

void WerkList::open(int row)
{
    if (!positionOn(row))
        return;
    // Remembered by number, because the sheet may move the pointer; it is used below to return to
    // this order before the rows are read again.
    const quint32 recno = book()->recno();
    if (!opened(m_ctx, app::slot::klanten, QStringLiteral("klanten"))
        || !opened(m_ctx, app::slot::fcvar, QStringLiteral("fcvar")))
        return;
    // Has to come before the sheet, which is opened with the order's customer current.
    customerOfCurrentWorkOrder(m_ctx);
    m_ctx.workAreas().select(app::slot::header);
    m_actions.sheet(m_ctx, recno);
    m_ctx.workAreas().select(app::slot::header);
    book()->go(recno);
    refresh();
}

void WerkList::newWorkOrder()
{
    const quint32 recno = appendWorkOrder(m_ctx);
    // The customer dialogs leave another area selected, so this is needed when they were stopped
    // too.
    m_ctx.workAreas().select(app::slot::header);
    if (recno == 0) {
        refresh();
        return;
    }
    m_actions.sheet(m_ctx, recno);
    m_ctx.workAreas().select(app::slot::header);
    book()->go(recno);
    // The new work order becomes the current row once the rows are read again.
    m_current = -1;
    const int at = m_pager.reload(*book(), recno);
    // If the new record is not among the rows, the first row becomes current; with no rows at all
    // there is no current one.
    m_current = at >= 0 ? at : (m_pager.size() > 0 ? 0 : -1);
    if (m_current >= 0)
        positionOn(m_current);
}

void WerkList::printRow(int row)
{
    if (!positionOn(row))
        return;
    const config::FcVar fc = config::currentFcVar(m_ctx);
    // The `fcdepannag` setting decides between a PDF and the configured printer.
    const printing::OutputDevice device = fc.fcdepannag ? printing::OutputDevice::pdf(
                                                  workOrderPdf(m_ctx), true)
                                                        : printing::OutputDevice::configuredPrinter(
                                                                fc.printnaam);
    printWorkOrders(m_ctx, {book()->recno()}, device);
}

void WerkList::printNextWorkDay()
{
    store::WorkArea *area = book();
    if (!area)
        return;
    const QDate next = nextWorkDate(*area, app::today(m_ctx));
    // An invalid date means there is no coming day with work orders, and the user is told so.
    if (next.isValid()) {
        // Always paper: the mechanics take these sheets along.
        printWorkOrders(
                m_ctx,
                workOrdersOn(*area, next),
                printing::OutputDevice::configuredPrinter(config::currentFcVar(m_ctx).printnaam));
    } else {
        m_ctx.ui().message(NoWorkOrdersMessage, app::Icon::Information);
    }
    firstByDate();
}

void WerkList::remove(int row)
{
    if (!positionOn(row))
        return;
    if (store::Error e = book()->deleteRecord())
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    // Also done after a failed deletion, so the list shows what the table holds.
    refresh();
    // The row that took the deleted one's place, or the last one when it was the last.
    if (m_pager.size() > 0)
        positionOn(std::min(row, m_pager.size() - 1));
}

void WerkList::removeOld()
{
    if (store::WorkArea *area = book())
        deleteOlderThanAMonth(*area, app::today(m_ctx));
    // The row that was current may be among the deleted ones, so the list starts again at the top.
    firstRow();
}

// Gives the record number of the new order, or 0 when a table could not be opened, the user
// stopped, or the append failed. The customer comes first and the append last, so stopping in a
// dialog leaves no empty order behind.
quint32 appendWorkOrder(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (!opened(ctx, app::slot::header, QStringLiteral("werk"))
        || !opened(ctx, app::slot::klanten, QStringLiteral("klanten"))
        || !opened(ctx, app::slot::fcvar, QStringLiteral("fcvar")))
        return 0;
    // These variables are shared between flows; resetting them keeps an earlier search or stop
    // from steering this one.
    app::SharedVars &v = ctx.vars;
    v.zklant = QString(24, u' ');
    v.znplt = QString(10, u' ');
    v.zchass = QString(17, u' ');
    v.zhand = false;
    v.stopfactuur = false;
    v.nieuweklant = false;
    if (customers::flowStops(ctx, documents::startDialog(ctx, documents::StartDialog::Fcadd4)))
        return 0;
    store::WorkArea &k = areas.area(app::slot::klanten);
    k.clearFilter();
    areas.select(app::slot::klanten);
    // Cleared above, so it is true only if the start dialog set it.
    if (v.zhand) {
        if (!customers::dealerFlow(ctx, customers::DealerStart::Lookup))
            return 0;
    } else {
        const customers::LookupResult found = customers::fczoekk(
                ctx, customers::lookupRequestFromStartDialog(v));
        if (found.stops() || k.eof())
            return 0;
        if (customers::flowStops(ctx,
                                 customers::klantedit2(ctx, customers::CustomerMode::JustMade)))
            return 0;
    }
    // Checked once more for both routes, as either may raise the stop flag or leave no customer
    // current.
    if (k.eof() || v.stopfactuur)
        return 0;
    areas.select(app::slot::header);
    store::WorkArea &w = areas.area(app::slot::header);
    store::Error e = w.appendBlank();
    // The date is written only after a successful append; otherwise it would land on whatever
    // record was current.
    if (!e)
        e = w.replace(u"wdatum", app::today(ctx));
    if (e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return 0;
    }
    // Uses the customer chosen above, so nothing may move that pointer between the dialogs and
    // this call.
    copyCustomerIntoWorkOrder(ctx);
    return w.recno();
}

void werklijst1(app::RunContext &ctx, WerkBookActions actions)
{
    store::WorkAreas &areas = ctx.workAreas();
    ctx.ui().closeWindows();
    areas.closeAll();
    // The first table that fails to open ends the chain, and the list is then not shown. The work
    // orders themselves are opened by the list.
    if (opened(ctx, app::slot::fcvar, QStringLiteral("fcvar"))
        && opened(ctx, app::slot::klanten, QStringLiteral("klanten"), QStringLiteral("nummerpl"))
        && opened(ctx, werkslot::invoices, QStringLiteral("factuur"), QStringLiteral("factnr"))) {
        ctx.vars.stopfactuur = false;
        // Lives until the end of the block, so it covers the whole run of the list.
        app::MenuBarOff menuBarOff(ctx.ui());
        WerkList list(ctx, std::move(actions));
        ctx.ui().runList(list);
    }
    areas.closeAll();
    // Closing everything also closed the settings table; it is opened again for whatever runs
    // next, even when the list could not be shown.
    if (store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

} // namespace lists
