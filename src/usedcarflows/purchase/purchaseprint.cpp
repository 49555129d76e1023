#include "usedcarflows/purchase/purchaseprint.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "printing/documentoutput.h"
#include "usedcarflows/purchase/purchaseprinters.h"

#include <QDir>

namespace usedcars {

namespace {

printing::OutputDevice purchaseDevice(app::RunContext &ctx, const config::FcVar &fc)
{
    if (!fc.fcdepannag)
        return printing::OutputDevice::configuredPrinter(fc.printnaam);
    // A fixed name: each purchase overwrites the file of the one before.
    const QString folder = ctx.path(QStringLiteral("facturen"));
    QDir().mkpath(folder);
    return printing::OutputDevice::pdf(QDir(folder).filePath(QStringLiteral("okkaankoop.pdf")),
                                       true);
}

} // namespace

void printPurchase(app::RunContext &ctx)
{
    app::SharedVars &v = ctx.vars;
    if (v.printnum <= 0)
        return;
    store::WorkAreas &areas = ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas.area(app::slot::fcvar));
    if (fc.fcdepannag)
        v.printnum = 1;
    printing::DocumentOutput &output = printing::documentOutput(ctx);
    if (!output.select(ctx, purchaseDevice(ctx, fc))) {
        const bool french = ctx.ui().language() == app::Language::French;
        ctx.ui().message(french ? QStringLiteral("L'imprimante n'a pas pu être choisie.")
                                : QStringLiteral("De printer kon niet gekozen worden."),
                         app::Icon::Stop);
        output.reset(ctx);
        return;
    }

    const bool frans = areas.area(app::slot::klanten).logical(u"frans");
    store::WorkArea &car = areas.area(app::slot::okkazie);
    areas.select(app::slot::okkazie);
    PurchasePrinters &printers = purchasePrinters(ctx);
    const int copies = v.printnum;
    bool deedPrinted = false;
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0)
            printers.eject(ctx);
        const bool printed = frans ? printers.printaanf(ctx) : printers.printaank(ctx);
        deedPrinted = deedPrinted || printed;
    }
    if (!car.logical(u"btwwagen")) {
        printers.eject(ctx);
        if (frans)
            printers.printbtwf(ctx);
        else
            printers.printbtw(ctx);
    }
    printers.finish(ctx);
    // The output says itself when its device failed; the job reached it whole or not at all.
    const bool delivered = output.finish(ctx);
    // The remarks go with the deed, not with the car; the French deed does not carry them, and
    // a deed that was not produced, or whose job did not reach its device, did not either, so
    // then they stay.
    if (!frans && deedPrinted && delivered) {
        if (store::Error e = car.replace(u"factopm", QString()))
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    }
}

} // namespace usedcars
