/*
 * Turns one document of the quote book into an invoice. The main routine opens both books side by
 * side, proposes a number and date, lets a dialog change them, moves header and lines in one unit
 * of work, prices the result and opens the editor on it. Number and date travel between these
 * steps in `ctx.vars`, so they are set before the dialog and read after it. Cancelling, errors and
 * success alike end in `backToQuoteList`, which swaps the open tables for those the quote list
 * needs.
 */
#include "quotes/fcbestek.h"

#include "app/clock.h"
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/factform.h"
#include "docflow/startdialogs.h"
#include "documents/docstore.h"
#include "documents/totals.h"
#include "books/fieldwrites.h"
#include "quotes/quoteentries.h"
#include "books/plateseek.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

namespace lists {

namespace {

using store::Error;
using store::WorkArea;

// Slots of their own for the quote book: the invoice book takes the usual header and line slots,
// and `move` reads the one while it writes the other.
constexpr int quoteHeaderSlot = 7;
constexpr int quoteLineSlot = 6;

// The estimate's header fields the invoice takes as they are; the rate and the exempt mark
// with them, so that an exempt customer's invoice stays exempt.
const char16_t *const headerFields[] = {
        u"nummerpl",
        u"fckm",
        u"klantnaam",
        u"straat",
        u"plaats",
        u"klantbtw",
        u"btw6",
        u"frans",
        u"chassisnr",
        u"merk",
        u"ingebruik",
        u"factopm",
        u"numcodes",
        u"self",
        u"betveld",
        u"btwvoet",
};
// Number and date are left out, because `move` sets them from the new invoice and not from the
// quote.
const char16_t *const lineFields[] = {
        u"artikel", u"aantal", u"arteuros", u"beschrijf", u"artkort", u"artbtw"};

// Stops at the first table that fails and leaves the earlier ones open; the caller's way back
// closes them.
Error openTables(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    const std::pair<int, const char *> tables[] = {
            {app::slot::fcvar, "fcvar"},
            {quoteHeaderSlot, "offerte"},
            {quoteLineSlot, "offverk"},
            {app::slot::header, "factuur"},
            {app::slot::lines, "verkoop"},
            {app::slot::codes, "codes"},
            {app::slot::klanten, "klanten"},
    };
    for (const auto &[slot, name] : tables) {
        if (Error e = areas.use(slot, QString::fromLatin1(name)))
            return e;
    }
    if (Error e = areas[app::slot::header].setOrder(QStringLiteral("factnr")))
        return e;
    // `move` looks up articles by code with `seek`, which depends on this order.
    return areas[app::slot::codes].setOrder(QStringLiteral("artikel"));
}

bool holds(const WorkArea &area, qint64 number)
{
    return area.number(u"factnr") == store::Decimal::fromInt(number);
}

// Steps 4 and 5 as one whole; the reason when nothing was moved.
Error move(app::RunContext &ctx, qint64 number, bool stock)
{
    store::WorkAreas &areas = ctx.workAreas();
    WorkArea &estimate = areas[quoteHeaderSlot];
    WorkArea &estimateLines = areas[quoteLineSlot];
    WorkArea &h = areas[app::slot::header];
    WorkArea &lines = areas[app::slot::lines];
    WorkArea &codes = areas[app::slot::codes];
    // The number as the dialog left it, which may differ from the one proposed.
    const qint64 invoice = ctx.vars.zoekfc;

    store::UnitOfWork unit(areas);
    FieldWrites w;
    if (estimate.locate([&](const WorkArea &e) { return holds(e, number); })) {
        w.take(documents::takeUpBlankHeader(h, invoice));
        w(h, u"factnr", store::Decimal::fromInt(invoice));
        w(h, u"factdatum", ctx.vars.fcdat);
        w(h, u"veld1", QString(12, u' '));
        for (const char16_t *field : headerFields)
            w(h, field, estimate.value(field));
        w(h, u"fccarpass", false);
        w(h, u"betaald", false);
        // The quote's header is deleted only when its fields have gone over without an error.
        if (w.error().ok())
            w.take(estimate.deleteRecord());
    }
    // Walks the whole of `offverk`, passing over the lines of other documents; the first error
    // ends the walk.
    for (estimateLines.goTop(); !estimateLines.eof() && w.error().ok(); estimateLines.skip()) {
        if (!holds(estimateLines, number))
            continue;
        w.take(lines.appendBlank());
        w(lines, u"factnr", store::Decimal::fromInt(invoice));
        // As the editor's save writes it; the articles report reads it.
        w(lines, u"factdatum", ctx.vars.fcdat);
        for (const char16_t *field : lineFields)
            w(lines, field, estimateLines.value(field));
        const QString code = estimateLines.text(u"artikel");
        // Stock changes when stock keeping is on and the line's code is filled in, found exactly
        // and marked `voorraad`. A stock of 10 and a quantity of 3 leave 7; a quantity of -2 would
        // make it 12.
        if (stock && !code.trimmed().isEmpty() && codes.seek(code, WorkArea::SeekMode::Exact)
            && codes.logical(u"voorraad"))
            w(codes, u"artstock", codes.number(u"artstock") - estimateLines.number(u"aantal"));
        if (w.error().ok())
            w.take(estimateLines.deleteRecord());
    }
    w.take(unit.status());
    if (w.error().ok())
        w.take(unit.commit());
    // A failed commit ends here too, since its result went into `w`: quote, invoice and stock are
    // put back together.
    if (!w.error().ok())
        unit.rollBack();
    return w.error();
}

void backToQuoteList(app::RunContext &ctx, const QuoteToInvoiceSteps &steps)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    // `offerte` goes into the header slot, where `factuur` stood during the move, because the
    // quote list reads its book there. When either table does not open, the message takes the
    // place of the list.
    for (const auto &[slot, name] :
         {std::pair{app::slot::fcvar, "fcvar"}, std::pair{app::slot::header, "offerte"}}) {
        if (const Error e = areas.use(slot, QString::fromLatin1(name))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    areas.select(app::slot::header);
    steps.quoteList(ctx);
}

} // namespace

QuoteToInvoiceSteps defaultQuoteToInvoiceSteps()
{
    QuoteToInvoiceSteps s;
    s.askNumberAndDate = [](app::RunContext &ctx) {
        const app::FormExit exit = documents::startDialog(ctx, documents::StartDialog::Fcadd7);
        return exit != app::FormExit::Escape && !ctx.vars.stopfactuur;
    };
    s.openEditor = [](app::RunContext &ctx) {
        documents::factform(
                ctx, {documents::Book::Invoices, documents::DocumentMode::Edit, ctx.vars.zoekfc});
    };
    s.quoteList = &quoteListOfTheMode;
    return s;
}

void fcbestek(app::RunContext &ctx, qint64 number, const QuoteToInvoiceSteps &steps)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    if (const Error e = openTables(ctx)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        backToQuoteList(ctx, steps);
        return;
    }
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    WorkArea &headers = areas[app::slot::header];
    headers.goBottom();
    ctx.vars.zoekfc = app::nextDocumentNumber(headers, app::today(ctx));
    ctx.vars.fcdat = app::today(ctx);
    ctx.vars.zveld1 = QString(12, u' ');
    // The default dialog step reads this flag afterwards; a true left by an earlier run would
    // cancel this one.
    ctx.vars.stopfactuur = false;
    areas.select(app::slot::header);
    // Nothing has been moved yet, so cancelling leaves the quote in its own book.
    if (!steps.askNumberAndDate(ctx)) {
        backToQuoteList(ctx, steps);
        return;
    }
    if (const Error e = move(ctx, number, fc.stockbeh)) {
        ctx.ui().message(QStringLiteral("Document %1 is niet overgezet: %2")
                                 .arg(number)
                                 .arg(app::storeReason(ctx.ui(), e)),
                         app::Icon::Stop);
        backToQuoteList(ctx, steps);
        return;
    }
    // The plate is read from the current header just below, so the new invoice has to be current.
    // The lookup goes by the invoice number, the message names the quote's.
    if (!documents::findDocument(headers, ctx.vars.zoekfc)) {
        ctx.ui().message(QStringLiteral("Document %1 is niet gevonden.").arg(number),
                         app::Icon::Stop);
        backToQuoteList(ctx, steps);
        return;
    }
    goToCustomerOfPlate(areas[app::slot::klanten], headers.text(u"nummerpl"));
    // Priced before the editor: an editor left without saving leaves no unpriced invoice.
    areas.select(app::slot::header);
    // The move is committed by now: an error in pricing skips the editor but does not bring the
    // quote back.
    if (const Error e = documents::fcincbtw(ctx))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    else
        steps.openEditor(ctx);
    backToQuoteList(ctx, steps);
}

} // namespace lists
