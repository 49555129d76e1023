/*
 * Prints the copies of a used car's order, on the configured printer or into one PDF.
 * `printOrderCopies` chooses the device, counts the copies down and leaves the drawing to a
 * callback, so it serves different forms. `printUsedCarOrder` is such a form: the buyer's language
 * flag picks the French page or the Dutch template, and the Dutch one can be followed by the
 * conditions of sale. `printDutchOrder` joins the lines made by `orderLines` with the tables and
 * terms under the names the template uses. Both read car, buyer and settings from the work areas,
 * which must be open on the right records.
 */
#include "usedcarflows/order/orderprint.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "printing/documentoutput.h"
#include "usedcarflows/order/orderlines.h"
#include "usedcarflows/print/conditionspages.h"

#include <QDir>

namespace usedcars {

namespace {

QList<report::Value> values(const QStringList &lines)
{
    QList<report::Value> out;
    for (const QString &line : lines)
        out << report::Value(line);
    return out;
}

// These names tie the terms to the template's expressions, so renaming one here means changing the
// templates as well.
void setTerms(report::Variables &v, const OrderTerms &t)
{
    v.set(QStringLiteral("zdatum"), report::Value(t.zdatum));
    v.set(QStringLiteral("besteur"), report::Value(t.besteur));
    v.set(QStringLiteral("bestvoor"), report::Value(t.bestvoor));
    v.set(QStringLiteral("bestdat"), report::Value(t.bestdat));
    v.set(QStringLiteral("bestdoc"), report::Value(t.bestdoc));
    v.set(QStringLiteral("bestcarp"), report::Value(t.bestcarp));
    v.set(QStringLiteral("bestgar"), report::Value(t.bestgar));
    v.set(QStringLiteral("bestexp"), report::Value(t.bestexp));
    v.set(QStringLiteral("bestbtw"), report::Value(t.bestbtw));
    v.set(QStringLiteral("bestexcl"), report::Value(t.bestexcl));
    v.set(QStringLiteral("bestnet"), report::Value(t.bestnet));
    v.set(QStringLiteral("bestsaldo"), report::Value(t.bestsaldo));
    // The trade-in comes from the terms of this order, not from the car's record.
    const TradeIn &a = t.tradeIn;
    v.set(QStringLiteral("aankmerx"), report::Value(a.merk));
    v.set(QStringLiteral("aankchasx"), report::Value(a.chassis));
    v.set(QStringLiteral("aankbranx"), report::Value(a.brandstof));
    v.set(QStringLiteral("aankingex"), report::Value(a.ingebruik));
    v.set(QStringLiteral("aankaanx"), report::Value(a.amount));
    v.set(QStringLiteral("aankbtwx"), report::Value(a.vatCar));
    v.set(QStringLiteral("aankkleux"), report::Value(a.kleur));
    v.set(QStringLiteral("aankcilx"), report::Value(a.cilinder));
    v.set(QStringLiteral("aankkmx"), report::Value(a.km));
    // Neither a quote nor a reminder copy.
    v.set(QStringLiteral("off"), report::Value(false));
    v.set(QStringLiteral("her"), report::Value(false));
}

// This is the language of the messages on screen. The language of the form is decided by the
// buyer's `frans` field.
bool french(app::RunContext &ctx)
{
    return ctx.ui().language() == app::Language::French;
}

} // namespace

QString orderTemplate(const QString &layoutLetter)
{
    const QString letter = layoutLetter.trimmed().toLower();
    // Only the letter e has a template of its own: " E " gives `okkbese`, while an empty or other
    // letter gives `okkbest`.
    return letter == u"e" ? QStringLiteral("okkbes") + letter : QStringLiteral("okkbest");
}

bool printDutchOrder(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &terms)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::okkazie);
    const store::WorkArea &car = areas.area(app::slot::okkazie);
    const store::WorkArea &klanten = areas.area(app::slot::klanten);
    const config::FcVar fc = config::currentFcVar(ctx);
    const OrderLines lines = orderLines(terms, car, klanten, fc.fcnaam);

    QString error;
    // The template is looked up before anything is drawn, so when it cannot be found the job gets
    // nothing from this function.
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), orderTemplate(fc.layoutLetter()), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    // One detail row a line of `glijn`: the template breaks the page where the remarks need it.
    // Blank lines after the last text take no room.
    QStringList glijn = lines.glijn;
    // `orderLines` fills `glijn` up to 27 lines of blanks, and each line left here would become a
    // detail row. An order without guarantee, export or remarks comes down to the three lines of
    // the description.
    while (!glijn.isEmpty() && glijn.last().trimmed().isEmpty())
        glijn.removeLast();
    report::TableRows rows(QStringLiteral("glijn"), {QStringLiteral("tekst")});
    for (const QString &line : glijn)
        rows.append({report::Value(line)});
    const report::WorkAreaRecord carRecord(car);
    const report::WorkAreaRecord buyer(klanten);
    const report::WorkAreaRecord fcvar(areas.area(app::slot::fcvar));
    report::Data data;
    // Holds a pointer, so `rows` has to stay alive and in place until `render` has returned.
    data.rows = &rows;
    data.addTable(QStringLiteral("okkazie"), carRecord);
    data.addTable(QStringLiteral("klanten"), buyer);
    data.addTable(QStringLiteral("fcvar"), fcvar);
    data.bitmapDir = ctx.path(QStringLiteral("bitmaps"));
    report::Variables &v = data.variables;
    // These two go in as arrays, in which the template finds a line by its place; leaving out
    // blank lines here would shift the others. `glijn` can be shortened because it goes in as
    // rows.
    v.setArray(QStringLiteral("flijn"), values(lines.flijn));
    v.setArray(QStringLiteral("hlijn"), values(lines.hlijn));
    v.set(QStringLiteral("headerbmp"),
          report::Value(QDir(data.bitmapDir).filePath(QStringLiteral("header.bmp"))));
    v.set(QStringLiteral("footerbmp"),
          report::Value(QDir(data.bitmapDir).filePath(QStringLiteral("footer.bmp"))));
    setTerms(v, terms);
    if (!report::render(*tpl, data, job, {}, &error)) {
        ctx.ui().message(french(ctx) ? QStringLiteral("Erreur dans le modèle %1.").arg(error)
                                     : QStringLiteral("Fout in het sjabloon %1.").arg(error),
                         app::Icon::Stop);
        return false;
    }
    return true;
}

bool printUsedCarOrder(app::RunContext &ctx,
                       print::PrintJob &job,
                       const OrderTerms &terms,
                       bool moreCopies)
{
    // Supplies `printvwd` as the printer of the conditions; the longer overload lets a caller pass
    // another one.
    return printUsedCarOrder(ctx, job, terms, moreCopies, printvwd);
}

bool printUsedCarOrder(app::RunContext &ctx,
                       print::PrintJob &job,
                       const OrderTerms &terms,
                       bool moreCopies,
                       const ConditionsPages &conditions)
{
    store::WorkAreas &areas = ctx.workAreas();
    // The French form returns here, so the conditions page below can follow only a Dutch form.
    if (areas.area(app::slot::klanten).logical(u"frans")) {
        printbesf(ctx, job, terms);
        return true;
    }
    if (!printDutchOrder(ctx, job, terms))
        return false;
    if (config::currentFcVar(ctx).conditionsOfSalePage()) {
        // Selected again, so that the conditions page starts from the car's table whatever the
        // form left selected.
        areas.select(app::slot::okkazie);
        conditions(ctx, job, moreCopies);
    }
    return true;
}

void printOrderCopies(app::RunContext &ctx, const CopyPrinter &printer, const QString &pdfName)
{
    app::SharedVars &v = ctx.vars;
    // With no copies asked for, the output device is left untouched.
    if (v.printnum <= 0)
        return;
    const config::FcVar fc = config::currentFcVar(ctx);
    printing::OutputDevice device = printing::OutputDevice::configuredPrinter(fc.printnaam);
    // The PDF setting overrides the number chosen on the data screen: each copy would go to the
    // same file, so 3 becomes 1.
    if (fc.fcdepannag) {
        // One file, shown; each order replaces the one before.
        v.printnum = 1;
        const QString folder = ctx.path(QStringLiteral("facturen"));
        // Creates the folder with any missing parents; an existing one is left as it is.
        QDir().mkpath(folder);
        device = printing::OutputDevice::pdf(QDir(folder).filePath(pdfName), true);
    }
    printing::DocumentOutput &output = printing::documentOutput(ctx);
    if (!output.select(ctx, device)) {
        ctx.ui().message(french(ctx) ? QStringLiteral("L'imprimante n'a pas pu être choisie.")
                                     : QStringLiteral("De printer kon niet gekozen worden."),
                         app::Icon::Stop);
        // The reset is needed on this way out too, as the one after the loop is not reached.
        output.reset(ctx);
        return;
    }
    while (v.printnum > 0) {
        // Counted down before printing, so `more` speaks of the copies after this one: with 2
        // copies it is true for the first and false for the second. The loop does not look at the
        // callback's result, so a copy that fails still counts.
        --v.printnum;
        const bool more = v.printnum > 0;
        output.printOnJob(
                ctx,
                [&](app::RunContext &c, print::PrintJob &job) { return printer(c, job, more); },
                [](app::RunContext &) {});
    }
    // Comes after the last copy, so that all copies share the device chosen above.
    output.reset(ctx);
}

} // namespace usedcars
