/*
 * Prints a stored invoice again for the list, the series and a renumbering. bekijkfactuur and
 * prevfactuur enter the same reprint with a different Use; it then branches on the stored type, to
 * a trade's own routine or to the document printers. The caller must have the invoice current in
 * the header area, since type and VAT rate are read from that record and not looked up by number.
 * Print settings travel in ctx.vars, so setReprintContext comes before printDocument, which
 * adjusts them for the chosen technology.
 */
#include "lists/invoicereprint.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/driverrules.h"
#include "docflow/pdfwait.h"
#include "documents/typecode.h"
#include "documents/vat.h"
#include "newcars/newcarentries.h"
#include "printing/documentoutput.h"
#include "printing/printerchoice.h"
#include "usedcars/usedcarentries.h"

#include <QDir>
#include <QFileInfo>

namespace lists {

namespace {

constexpr int ReportPauseMs = 250; // lets the previous job leave the spooler first

enum class Use { List, AfterRenumber };

// A rate lost on a document that is not exempt becomes the standard rate, kept in the record.
void repairRate(app::RunContext &ctx, const config::FcVar &fc)
{
    store::WorkArea &h = ctx.workAreas()[app::slot::header];
    const store::Decimal stored = h.number(u"btwvoet");
    const store::Decimal rate = documents::reopenedVatRate(stored, h.text(u"betveld"), fc.btwvoet);
    // An unchanged rate writes nothing, so an ordinary reprint leaves the record alone here.
    if (rate == stored)
        return;
    if (store::Error e = h.replace(u"btwvoet", rate))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

} // namespace

void setReprintContext(app::RunContext &ctx, const config::FcVar &fc, qint64 number)
{
    app::SharedVars &v = ctx.vars;
    v.factdb = QStringLiteral("factuur");
    v.verkdb = QStringLiteral("verkoop");
    // All these values are set, even to false or zero, because the shared variables keep what an
    // earlier print or dialog left in them.
    v.her = false;
    v.off = false;
    v.flijn = 0;
    v.email = false;
    v.printnum = 1;
    v.printheader = true;
    v.zoekfc = number;
    const documents::driver::Letterheads heads = documents::driver::letterheadsOf(
            ctx.workAreas()[app::slot::header].text(u"type"), fc.fcnaam);
    v.header2 = heads.header2;
    v.header3 = heads.header3;
}

namespace {

// The document printer of the reprint rule on the selected device.
void printDocument(app::RunContext &ctx, const config::FcVar &fc)
{
    const printing::Technology technology = printing::choosePrinter(ctx, printing::Caller::Reprint);
    if (technology == printing::Technology::Report
        || technology == printing::Technology::ReportVatPerLine) {
        documents::pdfPause(ctx).pause(ReportPauseMs);
        // Overrides the true from setReprintContext, which must therefore have run already; the
        // paper has its heading printed on it.
        if (fc.preprintedPaper())
            ctx.vars.printheader = false;
        ctx.vars.printnum = 1;
    }
    ctx.workAreas().select(app::slot::header);
    printing::printWith(ctx, printing::documentOutput(ctx), technology);
}

void reprint(app::RunContext &ctx, qint64 number, Use use)
{
    store::WorkAreas &areas = ctx.workAreas();
    ctx.vars.zoekfc = number;
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    // A table already open in the slot is used as it is, as after a renumbering.
    if (!areas[app::slot::lines].isOpen()) {
        if (store::Error e = areas.use(app::slot::lines, QStringLiteral("verkoop"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    areas.select(app::slot::header);
    // Comes before the branch, so that trade sales get the repaired rate too.
    repairRate(ctx, fc);

    const QString type = areas[app::slot::header].text(u"type");
    if (documents::isUsedCarSale(type)) {
        usedcars::fcokk(ctx, usedcars::SaleMode::Print);
    } else if (documents::isNewCarSale(type)) {
        newcars::fcnw(ctx, QStringLiteral("print"));
    } else {
        setReprintContext(ctx, fc, number);
        printing::DocumentOutput &out = printing::documentOutput(ctx);
        // The configuration flag counts only after a renumbering; from the list the same invoice
        // goes to the configured printer.
        if (use == Use::AfterRenumber && fc.fcdepannag) {
            const QString path = ctx.path(renumberedPdfFile(number));
            // Creates the folder if it is not there yet, as the PDF is written into it.
            QDir().mkpath(QFileInfo(path).absolutePath());
            // Must exist before the device is selected, and lives until the print is done.
            const documents::FreshPdf pdf(path); // the older file of the name goes first
            if (out.select(ctx, printing::OutputDevice::pdf(path, true)))
                printDocument(ctx, fc);
        } else if (out.select(ctx, printing::OutputDevice::configuredPrinter(fc.printnaam))) {
            printDocument(ctx, fc);
        }
        // Reached whether or not the selection succeeded, so the next print does not inherit this
        // device.
        out.reset(ctx);
    }
    areas.select(app::slot::header);
}

} // namespace

void bekijkfactuur(app::RunContext &ctx, qint64 number)
{
    reprint(ctx, number, Use::List);
}

void prevfactuur(app::RunContext &ctx, qint64 number)
{
    reprint(ctx, number, Use::AfterRenumber);
}

QString renumberedPdfFile(qint64 number)
{
    // The number is not padded: 1234 gives "facturen/factuur1234.pdf".
    return QStringLiteral("facturen/factuur%1.pdf").arg(number);
}

} // namespace lists
