#include "docflow/factform.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "carpass/carpassservices.h"
#include "config/fcvarrecord.h"
#include "customers/headercustomer.h"
#include "docflow/driveroutput.h"
#include "docflow/driverrules.h"
#include "documents/betveld.h"
#include "documents/docstore.h"
#include "documents/entrytotal.h"
#include "documents/payment.h"
#include "documents/vat.h"
#include "editor/fconscr.h"
#include "newcars/newcarentries.h"
#include "printing/documentoutput.h"
#include "usedcars/usedcarentries.h"

namespace documents {

namespace {

using store::Decimal;
using store::Value;

// Writes fields into the current record and keeps the first refusal for the user.
class Fields
{
public:
    explicit Fields(store::WorkArea &area)
        : m_area(area)
    {}
    void set(QStringView field, const Value &value)
    {
        if (m_error.ok())
            m_error = m_area.replace(field, value);
    }
    const store::Error &error() const { return m_error; }

private:
    store::WorkArea &m_area;
    store::Error m_error;
};

bool failed(app::RunContext &ctx, const store::Error &e)
{
    if (e.ok())
        return false;
    ctx.ui().message(app::storeReason(e, ctx.ui().language()), app::Icon::Stop);
    return true;
}

// The header current in slot 1 is document `zoekfc`, or is made so; false when it is not there.
bool onDocument(app::RunContext &ctx)
{
    store::WorkArea &headers = ctx.workAreas()[app::slot::header];
    if (!headers.eof() && headers.number(u"factnr") == Decimal::fromInt(ctx.vars.zoekfc))
        return true;
    return findDocument(headers, ctx.vars.zoekfc);
}

// The header of a new document: type, paid mark, the customer of slot 2, the rate, and the
// letterhead type the start dialog chose.
store::Error makeHeader(app::RunContext &ctx, Book book, const config::FcVar &fc)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &h = areas[app::slot::header];
    // Another workstation may have taken the proposed number meanwhile; a deleted record taken
    // up again starts blank, so none of the old document's marks pass into the new one.
    bool restored = false;
    if (store::Error e = takeUpNextHeader(h, book, &ctx.vars.zoekfc, &restored))
        return e;
    if (restored) {
        if (store::Error e = blankTakenUpHeader(h, ctx.vars.zoekfc))
            return e;
    }
    const app::SharedVars &v = ctx.vars;
    const driver::NewType kind = driver::typeForNewDocument(v.zdoc, book, fc, v.header2, v.header3);

    Fields f(h);
    f.set(u"type", driver::withLetterheadType(kind.type, v.zdoc, book, fc, v.header2, v.header3));
    f.set(u"betaald", kind.paid);
    f.set(u"factnr", Decimal::fromInt(v.zoekfc));
    f.set(u"fckm", Decimal(v.zkkm));
    f.set(u"fccarpass", false);
    f.set(u"factdatum", v.fcdat);
    if (!f.error().ok())
        return f.error();
    return customers::writeCustomerIntoHeader(
            h, areas[app::slot::klanten], fc.btwvoet, {true, v.zveld1});
}

// A document opened again without a rate gets the standard one, unless it is VAT-exempt.
store::Error reopenRate(app::RunContext &ctx, const config::FcVar &fc)
{
    store::WorkArea &h = ctx.workAreas()[app::slot::header];
    const Decimal rate = reopenedVatRate(h.number(u"btwvoet"), h.text(u"betveld"), fc.btwvoet);
    if (rate == h.number(u"btwvoet"))
        return {};
    return h.replace(u"btwvoet", rate);
}

// What follows a save: the letterheads, the paid mark, the entered-total pricing.
store::Error afterSave(app::RunContext &ctx, const config::FcVar &fc)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &h = areas[app::slot::header];
    const driver::Letterheads heads = driver::letterheadsOf(h.text(u"type"), fc.fcnaam);
    ctx.vars.header2 = heads.header2;
    ctx.vars.header3 = heads.header3;

    const QString betaling = h.text(u"betaling");
    Fields f(h);
    if (payment::marksPaid(betaling))
        f.set(u"betaald", true);
    f.set(u"bettype", betaling.toUpper());
    if (f.error())
        return f.error();

    if (fc.enterInvoiceTotal()) {
        areas.select(app::slot::lines);
        store::Error e;
        const Pricing priced = fcdiag(ctx, &e);
        areas.select(app::slot::header);
        if (priced == Pricing::Failed)
            return e;
    }
    return {};
}

} // namespace

void factform(app::RunContext &ctx, const DriverRequest &request)
{
    const bool add = request.mode == DocumentMode::New;
    app::SharedVars &v = ctx.vars;
    // The editor, the printers and the mail read the document being worked on from here.
    v.zoekfc = request.document;
    v.off = false;
    v.her = false;
    v.email = false;
    switchBook(v, request.book);
    v.off = request.book == Book::Quotes;
    v.typeadd = add;
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    out.reset(ctx);
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::header);
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);

    if (add) {
        if (failed(ctx, makeHeader(ctx, request.book, fc)))
            return;
    } else {
        if (!onDocument(ctx)) {
            ctx.ui().message(QStringLiteral("Document %1 is niet gevonden.").arg(v.zoekfc),
                             app::Icon::Stop);
            return;
        }
        if (failed(ctx, reopenRate(ctx, fc)))
            return;
    }

    v.printnum = 1;
    editor::fconscr(ctx, v.zoekfc, request.alsoOnSave);
    areas.select(app::slot::header);
    if (!onDocument(ctx)) {
        out.reset(ctx);
        return;
    }

    // A cancelled editor leaves the document as it was: not paid, not priced, not printed.
    bool carPass = false;
    if (v.printnum >= 0) {
        if (failed(ctx, afterSave(ctx, fc))) {
            out.reset(ctx);
            return;
        }
        v.printheader = true;
        const store::WorkArea &h = areas[app::slot::header];
        carPass = driver::carPassFlag({request.book,
                                       h.logical(u"fccarpass"),
                                       v.printnum,
                                       h.text(u"chassisnr"),
                                       h.number(u"fckm"),
                                       h.text(u"betveld")});
        driveroutput::output(ctx);
    }

    out.reset(ctx);
    areas.select(app::slot::header);
    const config::FcVar now = config::readFcVar(areas[app::slot::fcvar]);
    if (carPass && !now.cpsenderid.trimmed().isEmpty() && now.carPassJson() && onDocument(ctx)
        && !areas[app::slot::header].logical(u"fccarpass")) {
        carpass::carPassServices(ctx).carpasjson0(ctx);
        areas.select(app::slot::header);
    }
}

void fcedit(app::RunContext &ctx, qint64 number)
{
    store::WorkAreas &areas = ctx.workAreas();
    auto open = [&](int slot, const QString &name) {
        store::WorkArea &a = areas[slot];
        if (a.isOpen() && a.alias().compare(name, Qt::CaseInsensitive) == 0)
            return true;
        return !failed(ctx, areas.use(slot, name));
    };
    if (!open(app::slot::fcvar, QStringLiteral("fcvar"))
        || !open(app::slot::lines, QStringLiteral("verkoop")))
        return;
    areas.select(app::slot::header);
    store::WorkArea &invoices = areas[app::slot::header];
    if (!invoices.isOpen() || !invoices.table() || invoices.table()->recordCount() == 0)
        return;

    if (!open(app::slot::klanten, QStringLiteral("klanten")))
        return;
    store::WorkArea &customers = areas[app::slot::klanten];
    if (failed(ctx, customers.setOrder(QStringLiteral("nummerpl"))))
        return;
    customers.seek(invoices.text(u"nummerpl").toUpper().leftJustified(10, u' ', true),
                   store::WorkArea::SeekMode::Exact);
    areas.select(app::slot::header);

    ctx.vars.status = QStringLiteral("codeveld/WERK/XXX/") + QChar(24) + QStringLiteral("/CTRL-W");
    const QString kind = invoices.text(u"type").left(5).trimmed().toLower();
    if (kind == u"wagen" || kind == u"okkaz") {
        // The sale forms and their printers find the sale by the document being worked on.
        ctx.vars.zoekfc = number;
    }
    if (kind == u"wagen") {
        if (open(app::slot::codes, QStringLiteral("gvdwagen"))) {
            areas.select(app::slot::header);
            newcars::fcnw(ctx, QStringLiteral("edit"));
        }
    } else if (kind == u"okkaz") {
        usedcars::fcokk(ctx, usedcars::SaleMode::Edit);
    } else if (open(app::slot::codes, QStringLiteral("codes"))
               && !failed(ctx, areas[app::slot::codes].setOrder(QStringLiteral("artikel")))) {
        areas.select(app::slot::header);
        factform(ctx, {Book::Invoices, DocumentMode::Edit, number});
    }
    ctx.vars.status.clear();
}

void fcarchive(app::RunContext &ctx)
{
    driveroutput::archiveCopy(ctx);
}

} // namespace documents
