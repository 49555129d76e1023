/*
 * Prints the sheet of the car current in slot 3, either on a target the caller supplies or,
 * through `nwblad`, on the configured printer.
 */
#include "newcarflows/windscreensheet.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "newcarflows/newcarflows.h"
#include "platform/print/directprinter.h"
#include "usedcarflows/stock/windscreensheet.h"

namespace newcars {

bool printNewCarSheet(app::RunContext &ctx, print::Target &target)
{
    store::WorkArea &cars = ctx.workAreas().area(app::slot::gvdwagen);
    if (cars.eof())
        return false;
    // Remembered so that the same car can be made current again after the report has worked on the
    // slot.
    const quint32 car = cars.recno();
    if (!usedcars::printRecordSheet(
                ctx, app::slot::gvdwagen, car, QStringLiteral("nwblad"), target))
        return false;
    cars.go(car);
    return true;
}

// On the configured paper printer, never on a PDF device a print run left selected.
void nwblad(app::RunContext &ctx)
{
    const QString name = QStringLiteral("nwblad");
    // The printer service is optional in a run; without it the user is told and nothing prints.
    if (!ctx.services.directPrinter) {
        app::serviceMissing(ctx, name);
        return;
    }
    const std::shared_ptr<print::Target> target = ctx.services.directPrinter->printerTarget(
            config::currentFcVar(ctx).printnaam.trimmed(), name);
    printNewCarSheet(ctx, *target);
}

} // namespace newcars
