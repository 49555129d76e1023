/*
 * Finishes a document: closeWithDialog asks for what is still needed and then runs complete, which
 * can also be called directly. The two are tied by ctx.vars.printnum, where fcopm leaves the
 * number of prints and from which complete decides whether to run. complete also uses that
 * variable as a countdown while printing and restores it afterwards. The configuration, header and
 * lines are reached through their fixed slots, which must be open.
 */
#include "texteditor/closing.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "carpass/carpassservices.h"
#include "config/fcvarrecord.h"
#include "documents/entrytotal.h"
#include "documents/payment.h"
#include "printing/documentoutput.h"
#include "printing/printerchoice.h"
#include "store/workareas.h"
#include "texteditor/fcopm.h"

#include <QDir>

namespace texteditor {

namespace {

config::FcVar fcvar(app::RunContext &ctx)
{
    return config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
}

// The garage that wants every invoice with a reading is asked until it gets one or Escape.
void askOdometer(app::RunContext &ctx, app::Screen &screen)
{
    store::WorkArea &header = ctx.workAreas().area(app::slot::header);
    // A reading that is already there is not asked for again.
    if (!header.number(u"fckm").isZero() || !fcvar(ctx).isVariant(config::GarageVariant::PWielen))
        return;
    const QString label = QStringLiteral("Kmstand van de auto           ");
    screen.say(10, 10, QStringLiteral("Gelieve de Km-stand in te brengen of ESC"));
    screen.say(12, 10, label);
    store::Decimal km;
    for (;;) {
        const app::NumberResult r = screen.getNumber(
                12, 10 + int(label.size()), QStringLiteral("999999"), km);
        // Escape is the one way out without a reading; an entry of zero asks again.
        if (r.key == app::Key::Escape) {
            km = store::Decimal(0);
            break;
        }
        km = r.value;
        if (!km.isZero())
            break;
    }
    header.replace(u"fckm", km);
}

printing::OutputDevice outputDevice(app::RunContext &ctx, const config::FcVar &fc)
{
    // With fcdepannag set the output is a PDF in the facturen directory: invoice 123 becomes
    // factuur123.pdf, while a quote is named offerte.pdf whatever its number.
    if (!fc.fcdepannag)
        return printing::OutputDevice::configuredPrinter(fc.printnaam);
    const QString file = ctx.vars.off ? QStringLiteral("offerte.pdf")
                                      : QStringLiteral("factuur%1.pdf").arg(ctx.vars.zoekfc);
    return printing::OutputDevice::pdf(QDir(ctx.path(QStringLiteral("facturen"))).filePath(file),
                                       true);
}

// The printer is chosen anew for each copy.
void printOnce(app::RunContext &ctx)
{
    printing::printWith(ctx,
                        printing::documentOutput(ctx),
                        printing::choosePrinter(ctx, printing::Caller::TextEditor));
}

} // namespace

bool closeWithDialog(app::RunContext &ctx, app::Screen &screen, bool vdu)
{
    screen.clear();
    askOdometer(ctx, screen);
    screen.clear();
    fcopm(ctx);
    store::WorkArea &header = ctx.workAreas().area(app::slot::header);
    // Only cash marks the document paid here; a card payment leaves it open.
    if (documents::payment::code(header.text(u"betaling")) == documents::payment::Cash) {
        header.replace(u"betaald", true);
        header.replace(u"bettype", QStringLiteral("C"));
    }
    return complete(ctx, screen, vdu);
}

bool complete(app::RunContext &ctx, app::Screen &screen, bool vdu)
{
    // This is the case after "Opslaan" or "Cancel" in the dialog.
    if (ctx.vars.printnum <= 0)
        return false;
    store::WorkAreas &areas = ctx.workAreas();
    const config::FcVar fc = fcvar(ctx);
    areas.select(app::slot::lines);
    if (fc.enterInvoiceTotal())
        documents::fcdiag(ctx);

    ctx.vars.header2 = 0;
    ctx.vars.header3 = 0;
    ctx.vars.printheader = true;
    screen.clear();

    printing::DocumentOutput &out = printing::documentOutput(ctx);
    // A PDF is made once, whatever number was typed. This must be set before the number of copies
    // is read below.
    if (fc.fcdepannag)
        ctx.vars.printnum = 1;
    out.select(ctx, outputDevice(ctx, fc));
    const int copies = ctx.vars.printnum;
    // Each print is told how many are still to come, itself included.
    for (int left = copies; left > 0; --left) {
        ctx.vars.printnum = left;
        // Each print starts with the header area current, whatever area the previous one selected.
        areas.select(app::slot::header);
        printOnce(ctx);
    }
    // The loop leaves 1 in printnum, so the number asked for is put back for the code that reads
    // it later.
    ctx.vars.printnum = copies;
    out.reset(ctx);

    areas.select(app::slot::header);
    const store::WorkArea &header = areas.area(app::slot::header);
    // The transfer needs the odometer features and a configured sender, and skips quotes and
    // headers already marked in fccarpass.
    if (vdu && !fc.cpsenderid.trimmed().isEmpty() && !header.logical(u"fccarpass") && !ctx.vars.off)
        carpass::carPassServices(ctx).carpass(ctx);
    areas.select(app::slot::header);
    return true;
}

} // namespace texteditor
