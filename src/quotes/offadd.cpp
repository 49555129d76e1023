/*
 * Starts a new document of the quote book, or opens an existing one, and hands it to the document
 * editor. For a new one the order is fixed: reset the shared variables, propose a number, run the
 * dialog, settle the customer, then start the editor. The dialog writes plate, name, date and
 * letterhead straight into `ctx.vars`, where the customer lookup and the editor find them; the
 * choice between quote and estimate stays in the form until `prepare` turns it into `zdoc`. Tables
 * are opened on demand, and a slot that already holds the right one is left alone.
 */
#include "quotes/offadd.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "customers/placeholder.h"
#include "docflow/factform.h"
#include "docflow/fcadd.h"
#include "books/plateseek.h"
#include "quotes/quotebook.h"
#include "store/workareas.h"

namespace lists {

namespace {

using app::Box;
using app::FormButton;

// Serves as the button's name and as its caption, so changing the text changes the name as well.
const QString cardButton = QStringLiteral("EID Card");

// These limit the boxes on screen and also cut the text in `leave`.
constexpr int plateLength = 10;
constexpr int nameLength = 32;

// Opens the table in the slot unless the slot holds it already; the reason is shown.
bool open(app::RunContext &ctx, int slot, const QString &table)
{
    store::WorkAreas &areas = ctx.workAreas();
    // A table found open keeps its record, order and filter, so callers that depend on those must
    // set them again, as `openCustomersAndCodes` does.
    if (areas.area(slot).isOpen()
        && areas.area(slot).alias().compare(table, Qt::CaseInsensitive) == 0)
        return true;
    if (store::Error e = areas.use(slot, table)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

bool openCustomersAndCodes(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (!open(ctx, app::slot::codes, QStringLiteral("codes"))
        || !open(ctx, app::slot::klanten, QStringLiteral("klanten")))
        return false;
    // A failure here is shown but does not stop the flow; a table that cannot be opened does.
    if (store::Error e = areas.area(app::slot::codes).setOrder(QStringLiteral("artikel")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    // A filter left by an earlier user of the slot would hide customers from the searches that
    // follow.
    areas.area(app::slot::klanten).clearFilter();
    return true;
}

// The one anonymous customer, made the first time it is needed.
bool anonymousCustomer(app::RunContext &ctx)
{
    store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    // Found or newly appended, the anonymous customer is the current record of the slot when this
    // returns true.
    if (k.locate([](const store::WorkArea &a) {
            return a.text(u"nummerpl").trimmed() == customers::anonymousPlate;
        }))
        return true;
    store::Error e = k.appendBlank();
    // An `Error` tests true when something failed, so the plate is written only after a successful
    // append.
    if (!e)
        e = k.replace(u"nummerpl", customers::anonymousPlate);
    if (e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

// Leaves a customer current for the editor; false stops the new document. `zdoc` must be set
// beforehand, because it decides whether a customer may be left out.
bool customerStep(app::RunContext &ctx, customers::IdCardReader &reader)
{
    app::SharedVars &v = ctx.vars;
    const bool typed = !v.znplt.trimmed().isEmpty() || !v.zklant.trimmed().isEmpty();
    if (!openCustomersAndCodes(ctx))
        return false;
    ctx.workAreas().select(app::slot::klanten);
    // A quote with both plate and name blank goes to the anonymous customer without any lookup. An
    // estimate or delivery note ("B") goes through the lookup even when both are blank.
    if (v.zdoc != u"B" && !typed)
        return anonymousCustomer(ctx);
    v.stopfactuur = false;
    // `nieuweklant` is read again after the lookup to choose the customer mode; an old true would
    // present a known customer as just made.
    v.nieuweklant = false;
    const customers::LookupRequest request = customers::lookupRequestFromStartDialog(v);
    // The vehicle mode and the general mode each have their own pair of lookup and customer
    // screen. In both, a stopped lookup skips the screen.
    if (config::currentFcVar(ctx).autobeh) {
        if (customers::fczoekk(ctx, reader, request).stops())
            return false;
        return !customers::flowStops(
                ctx,
                customers::klantedit2(ctx,
                                      v.nieuweklant ? customers::CustomerMode::JustMade
                                                    : customers::CustomerMode::Known));
    }
    if (customers::fczoekka(ctx, reader, request).stops())
        return false;
    return !customers::flowStops(ctx, customers::klantedit3(ctx));
}

bool prepare(app::RunContext &ctx, customers::IdCardReader &reader)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (!open(ctx, app::slot::lines, QStringLiteral("offverk")))
        return false;
    areas.select(app::slot::header);
    // The reset comes before the assignments below, which would otherwise be at its mercy.
    documents::resetStartVariables(ctx.vars, app::today(ctx));
    app::SharedVars &v = ctx.vars;
    v.zchass = QString(17, u' ');
    v.fcdat = app::today(ctx);
    // Worked out from today's date before the dialog opens; a date changed in the dialog leaves
    // the number as it is.
    v.zoekfc = nextQuoteNumber(*areas.area(app::slot::header).table(), v.fcdat);

    OffaddForm dialog(ctx, reader);
    ctx.ui().runForm(dialog);
    // A run that returns with the dialog still open counts as an escape, so `exit()` has an
    // outcome to give.
    if (!dialog.isClosed())
        dialog.escape();
    if (customers::flowStops(ctx, dialog.exit()))
        return false;
    // "B" stands for the estimate and the delivery note alike. It has to be set here, as
    // `customerStep` tests it.
    v.zdoc = dialog.quote() ? QStringLiteral("O") : QStringLiteral("B");
    return customerStep(ctx, reader);
}

} // namespace

// The place in the list is the option number that `choose` stores: 0 is "Garage", 1 sets
// `header2`, 2 sets `header3`. The "#" is tested first, so a name with one gets two options
// whatever else it contains.
QStringList quoteLetterheadOptions(const QString &fcnaam)
{
    if (fcnaam.contains(u'#'))
        return {QStringLiteral("Garage"), config::letterheadCode(fcnaam)};
    if (config::isGarageVariant(fcnaam, config::GarageVariant::Zepa))
        return {QStringLiteral("Garage"), QStringLiteral("ZEPA"), QStringLiteral("NERU")};
    return {};
}

// The settings are read once, so captions and options stay the same while the dialog is open.
OffaddForm::OffaddForm(app::RunContext &ctx, customers::IdCardReader &reader)
    : StartFormModel(ctx, reader, cardButton)
{
    const config::FcVar fc = config::currentFcVar(ctx);
    m_french = fc.frans;
    m_vehicleMode = fc.autobeh;
    m_deliveryNotes = fc.deliveryNoteInsteadOfEstimate();
    m_cardShown = fc.showsIdCardReader();
    m_letterheads = quoteLetterheadOptions(fc.fcnaam);
}

QString OffaddForm::heading() const
{
    if (m_french)
        return QStringLiteral("Introduire une nouvelle Devis/Offre");
    return m_deliveryNotes ? QStringLiteral("Nieuwe Leveringsbon of Offerte")
                           : QStringLiteral("Nieuw Bestek of Offerte");
}

QList<Box> OffaddForm::boxes() const
{
    const bool fr = m_french;
    QList<Box> out;
    out << app::textBox(QStringLiteral("znplt"),
                        plateLength,
                        fr              ? QStringLiteral("Nr de plaque")
                        : m_vehicleMode ? QStringLiteral("Nummerplaat van de klant :")
                                        : QStringLiteral("Telefoonnummer klant"));
    out << app::textBox(QStringLiteral("zklant"),
                        nameLength,
                        fr ? QStringLiteral("Nom de client")
                           : QStringLiteral("Naam van de klant :"));
    // The order must match `choice` and `choose`, where 0 is the quote and 1 the estimate or
    // delivery note, in either language.
    out << app::choiceBox(QStringLiteral("zdoc"),
                          QString(),
                          fr                ? QStringList{"Offre", "Devis"}
                          : m_deliveryNotes ? QStringList{"Offerte", "Leveringsbon"}
                                            : QStringList{"Offerte", "Bestek"});
    out << app::dateBox(QStringLiteral("fcdat"), QStringLiteral("Datum van de Offerte"));
    Box letterhead = app::choiceBox(QStringLiteral("header"),
                                    m_letterheads.size() == 2
                                            ? QStringLiteral("Bestek/offerte opstellen voor ")
                                            : QStringLiteral("Factuur opstellen voor "),
                                    m_letterheads);
    // Without options the box is still in the list, but hidden.
    letterhead.visible = !m_letterheads.isEmpty();
    out << letterhead;
    return out;
}

QList<FormButton> OffaddForm::buttons() const
{
    return {{documents::startOkButton, documents::startOkButton},
            {documents::startCancelButton, documents::startCancelButton},
            {cardButton, cardButton, m_cardShown}};
}

// The shared variables may be padded with blanks, which are dropped for display.
QString OffaddForm::text(const QString &box) const
{
    if (box == u"znplt")
        return documents::withoutTrailingBlanks(m_ctx.vars.znplt);
    if (box == u"zklant")
        return documents::withoutTrailingBlanks(m_ctx.vars.zklant);
    return {};
}

// Text is cut, not refused: a plate of 12 characters keeps its first 10. The result is true in
// every case, so no entry holds the user in a box.
bool OffaddForm::leave(const QString &box, const QString &text)
{
    app::SharedVars &v = m_ctx.vars;
    if (box == u"znplt") {
        v.znplt = text.left(plateLength);
    } else if (box == u"zklant") {
        v.zklant = text.left(nameLength);
        v.zklanteid = false; // typed, whatever a card left before
    }
    return true;
}

QDate OffaddForm::date(const QString &box) const
{
    return box == u"fcdat" ? m_ctx.vars.fcdat : QDate();
}

void OffaddForm::leaveDate(const QString &box, const QDate &date)
{
    // An emptied box keeps the date: a document is never written without one.
    if (box == u"fcdat" && date.isValid())
        m_ctx.vars.fcdat = date;
}

int OffaddForm::choice(const QString &box) const
{
    if (box == u"zdoc")
        return m_quote ? 0 : 1;
    // `header3` is tested first and wins if both flags are 1; with neither set, "Garage" is shown.
    if (box == u"header" && !m_letterheads.isEmpty())
        return m_ctx.vars.header3 == 1 ? 2 : m_ctx.vars.header2 == 1 ? 1 : 0;
    return -1;
}

void OffaddForm::choose(const QString &box, int option)
{
    app::SharedVars &v = m_ctx.vars;
    if (box == u"zdoc" && (option == 0 || option == 1)) {
        m_quote = option == 0;
    } else if (box == u"header" && option >= 0 && option < m_letterheads.size()) {
        // Both flags are written each time, so at most one is 1 afterwards. An option beyond the
        // list is ignored: with two letterheads, option 2 changes nothing.
        v.header2 = option == 1 ? 1 : 0;
        v.header3 = option == 2 ? 1 : 0;
    }
}

bool offaddPrepare(app::RunContext &ctx, customers::IdCardReader &reader)
{
    // The result is kept so that the header slot is selected on the cancelled path as well.
    const bool through = prepare(ctx, reader);
    ctx.workAreas().select(app::slot::header);
    return through;
}

void offadd(app::RunContext &ctx)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    if (offaddPrepare(ctx, reader))
        documents::factform(
                ctx, {documents::Book::Quotes, documents::DocumentMode::New, ctx.vars.zoekfc});
    // Done after a cancelled start too, not just after the editor.
    ctx.vars.status.clear();
    ctx.workAreas().select(app::slot::header);
}

void offedit(app::RunContext &ctx, qint64 number)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (!open(ctx, app::slot::fcvar, QStringLiteral("fcvar"))
        || !open(ctx, app::slot::lines, QStringLiteral("offverk")))
        return;
    // Without an open quote book, or with an empty one, there is no current record to take a plate
    // from.
    store::WorkArea &headers = areas.area(app::slot::header);
    if (!headers.isOpen() || headers.table()->recordCount() == 0)
        return;
    // The plate comes from the current record, not from `number`, so the caller must already stand
    // on that document; `QuoteList::edit` sees to it with `positionOn`.
    const QString plate = headers.text(u"nummerpl");
    if (!openCustomersAndCodes(ctx))
        return;
    goToCustomerOfPlate(areas.area(app::slot::klanten), plate);
    areas.select(app::slot::header);
    documents::factform(ctx, {documents::Book::Quotes, documents::DocumentMode::Edit, number});
    // Puts the quote book back as the selected area for the list, whatever the editor left
    // selected.
    areas.select(app::slot::header);
}

} // namespace lists
