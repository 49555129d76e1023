/*
 * Runs the print jobs of one customer document: an archive PDF first, then the copies. The caller
 * supplies the drawing as CopyPrinter callbacks, and `printnum` and the configuration decide which
 * jobs run. A failed archive is reported but does not hold back the copies.
 */
#include "newcarflows/ordercopies.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "docflow/pdfnames.h"
#include "printing/documentoutput.h"

#include <QDir>

namespace newcars {

namespace {

void say(app::RunContext &ctx, const char16_t *dutch, const char16_t *french)
{
    const bool fr = ctx.ui().language() == app::Language::French;
    ctx.ui().message(QString::fromUtf16(fr ? french : dutch), app::Icon::Stop);
}

void printArchive(app::RunContext &ctx, const usedcars::CopyPrinter &archive, const QString &file)
{
    printing::DocumentOutput &output = printing::documentOutput(ctx);
    if (!output.select(ctx, printing::OutputDevice::pdf(file, false))) {
        say(ctx,
            u"De PDF-printer kon niet gekozen worden.",
            u"L'imprimante PDF n'a pas pu être choisie.");
        // The output is put back before leaving, so the copies that follow do not start from the
        // failed PDF selection.
        output.reset(ctx);
        return;
    }
    output.printOnJob(
            ctx,
            [&](app::RunContext &c, print::PrintJob &job) { return archive(c, job, false); },
            [](app::RunContext &) {});
    if (!output.finish(ctx))
        say(ctx,
            u"Het PDF-bestand kon niet gemaakt worden.",
            u"Le fichier PDF n'a pas pu être créé.");
}

} // namespace

// For the prefix "wagenbestel" and 5 March 2024 the name starts with "wagenbestel" and ends in
// "20240305.pdf"; a second print for the same customer on that day gets the same name.
QString customerPdfName(const QString &prefix, const QString &klantnaam, const QDate &date)
{
    return prefix + documents::pdfnames::namedFilePart(klantnaam)
           + date.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".pdf");
}

void printArchiveAndCopies(app::RunContext &ctx,
                           const usedcars::CopyPrinter &archive,
                           const usedcars::CopyPrinter &paper,
                           const QString &pdfName)
{
    // A form cancelled with `printnum` set to 0 ends here, before the archive is made.
    if (ctx.vars.printnum <= 0)
        return;
    const config::FcVar fc = config::currentFcVar(ctx);
    if (!fc.fcdepannag && printing::documentOutput(ctx).pdfPrinterInstalled(ctx)) {
        const QString folder = ctx.path(QStringLiteral("facturen"));
        QDir().mkpath(folder);
        printArchive(ctx, archive, QDir(folder).filePath(pdfName));
    }
    usedcars::printOrderCopies(ctx, paper, pdfName);
}

} // namespace newcars
