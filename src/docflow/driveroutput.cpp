/*
 * Turns the editor's outcome into a mail, a plain save, a view-first PDF or paper copies. output()
 * picks the route; the route selects a device, and the printing itself runs through printAs, which
 * chooses between report templates and direct print. The routes share `printnum` in ctx.vars: it
 * is at once the editor's request, the loop counter and a value archiveCopy overwrites, so the
 * order in which it is read and set matters. Printing ends with the header slot selected again.
 */
#include "docflow/driveroutput.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/drivermail.h"
#include "docflow/pdfnames.h"
#include "docflow/pdfwait.h"
#include "documents/docstore.h"
#include "documents/totals.h"
#include "printing/documentoutput.h"
#include "printing/printerchoice.h"

#include <QDir>
#include <QFileInfo>

namespace documents::driveroutput {

namespace {

using printing::OutputDevice;

config::FcVar fcvar(app::RunContext &ctx)
{
    return config::readFcVar(ctx.workAreas()[app::slot::fcvar]);
}

store::WorkArea &header(app::RunContext &ctx)
{
    return ctx.workAreas()[app::slot::header];
}

// The full path of the document's PDF for the purpose, its folder made; empty when the
// document has none for it.
QString pdfPath(app::RunContext &ctx, pdfnames::Purpose purpose)
{
    const store::WorkArea &h = header(ctx);
    const QString relative = pdfnames::pdfFile(purpose,
                                               currentBook(ctx.vars),
                                               h.text(u"type"),
                                               h.text(u"klantnaam"),
                                               h.date(u"factdatum"),
                                               ctx.vars.zoekfc);
    // The empty name is passed on before ctx.path() can turn it into a path, so archiveCopy can
    // recognise it.
    if (relative.isEmpty())
        return {};
    const QString path = ctx.path(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

void storeTotals(app::RunContext &ctx)
{
    if (store::Error e = fcincbtw(ctx))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

void saveOnly(app::RunContext &ctx)
{
    storeTotals(ctx);
    if (printing::documentOutput(ctx).pdfPrinterInstalled(ctx))
        archiveCopy(ctx);
}

void mail(app::RunContext &ctx)
{
    // Nothing to send: the document is kept as a plain save.
    if (documentLines(ctx.workAreas()[app::slot::lines], ctx.vars.zoekfc).isEmpty()) {
        ctx.ui().message(QStringLiteral("Het document heeft geen lijnen en wordt niet gemaild."),
                         app::Icon::Information);
        ctx.vars.email = false;
        saveOnly(ctx);
        return;
    }
    storeTotals(ctx);
    ctx.vars.printnum = 1;
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    const QString path = pdfPath(ctx, pdfnames::Purpose::Mail);
    const FreshPdf pdf(path);
    out.reset(ctx);
    bool printed = false;
    if (out.select(ctx, OutputDevice::pdf(path, false))) {
        ctx.vars.printheader = true;
        // finish() stands first in the && below so that the job is ended even when printOne
        // failed; the other way round a failed print would skip it.
        printed = printOne(ctx, false);
        // The file is written when the job ends: only a whole one is looked for.
        printed = out.finish(ctx) && printed;
    }
    ctx.vars.printnum = 0;
    ctx.workAreas().select(app::slot::header);
    if (!pdf.waitFor(ctx, printed)) {
        ctx.ui().message(QStringLiteral("De PDF van het document werd niet gemaakt; er wordt "
                                        "geen email opgemaakt.\n")
                                 + QDir::toNativeSeparators(path),
                         app::Icon::Exclamation);
        return;
    }
    drivermail::composeMail(ctx, path);
}

void viewFirst(app::RunContext &ctx)
{
    // One copy whatever number was asked: a request for 3 still prints once.
    ctx.vars.printnum = 1;
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    out.reset(ctx);
    out.select(ctx, OutputDevice::pdf(pdfPath(ctx, pdfnames::Purpose::ViewFirst), true));
    printLoop(ctx);
}

void paper(app::RunContext &ctx)
{
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    if (out.pdfPrinterInstalled(ctx)) {
        // archiveCopy leaves `printnum` at 1, so a request for 3 copies would print only one
        // without this note. It also resets the device, hence the printer is selected after it.
        const int copies = ctx.vars.printnum;
        archiveCopy(ctx);
        ctx.vars.printnum = copies;
    }
    out.select(ctx, OutputDevice::configuredPrinter(fcvar(ctx).printnaam));
    printLoop(ctx);
}

} // namespace

namespace {

bool printAs(app::RunContext &ctx, printing::Caller caller, bool preprintedApplies)
{
    ctx.workAreas().select(app::slot::header);
    const printing::Technology technology = printing::choosePrinter(ctx, caller);
    const bool reports = technology == printing::Technology::Report
                         || technology == printing::Technology::ReportVatPerLine;
    // The switch is only turned off here, not on again: a caller that needs the letterhead sets
    // `printheader` to true itself, as mail() does, and passes false for preprintedApplies.
    if (reports && preprintedApplies && fcvar(ctx).preprintedPaper())
        ctx.vars.printheader = false;
    return printing::printWith(ctx, printing::documentOutput(ctx), technology);
}

} // namespace

bool printOne(app::RunContext &ctx, bool preprintedApplies)
{
    return printAs(ctx, printing::Caller::Driver, preprintedApplies);
}

void printLoop(app::RunContext &ctx)
{
    // A copy that fails counts as well, so the loop does not retry; 0 or less prints nothing.
    while (ctx.vars.printnum > 0) {
        printOne(ctx, true);
        --ctx.vars.printnum;
    }
    ctx.workAreas().select(app::slot::header);
}

void output(app::RunContext &ctx)
{
    // Has to come before the `email` test, or a cancelled editor with `email` set would still send
    // a mail.
    if (ctx.vars.printnum < 0)
        return;
    // Mail goes before the number of copies, so `printnum` 0 with `email` set mails instead of
    // just saving. `fcdepannag` matters only from one copy upwards.
    if (ctx.vars.email)
        mail(ctx);
    else if (ctx.vars.printnum == 0)
        saveOnly(ctx);
    else if (fcvar(ctx).fcdepannag)
        viewFirst(ctx);
    else
        paper(ctx);
}

void archiveCopy(app::RunContext &ctx)
{
    // Set before the path is tested, so `printnum` is 1 even when there is nothing to archive.
    ctx.vars.printnum = 1;
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    // A quote-book number may be an invoice's number as well: its document never takes the
    // invoice's archive name, and the quote book keeps no archive.
    const QString path = pdfPath(ctx, pdfnames::Purpose::Archive);
    if (path.isEmpty() || !out.select(ctx, OutputDevice::pdf(path, false))) {
        out.reset(ctx);
        return;
    }
    // Calls printAs directly because printOne would name the driver as the caller when the printer
    // is chosen.
    printAs(ctx, printing::Caller::ArchiveCopy, true);
    ctx.vars.printnum = 1;
    out.reset(ctx);
    ctx.workAreas().select(app::slot::header);
}

} // namespace documents::driveroutput
