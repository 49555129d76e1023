#include "newcarflows/windscreensheet.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "newcarflows/newcarflows.h"
#include "platform/print/directprinter.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"

namespace newcars {

bool printNewCarSheet(app::RunContext &ctx, print::Target &target)
{
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), QStringLiteral("nwblad"), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkArea &cars = ctx.workAreas().area(app::slot::gvdwagen);
    if (cars.eof())
        return false;
    const quint32 car = cars.recno();
    report::WorkAreaRows rows(
            cars, [car](const store::WorkArea &a) { return a.recno() == car && !a.isDeleted(); });
    if (rows.size() == 0)
        return false;
    report::Data data;
    data.rows = &rows;
    print::PrintJob job(target);
    if (!report::render(*tpl, data, job, {}, &error)) {
        job.abandon();
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    if (!job.finish(&error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    cars.go(car);
    return true;
}

// On the configured paper printer, never on a PDF device a print run left selected.
void nwblad(app::RunContext &ctx)
{
    const QString name = QStringLiteral("nwblad");
    if (!ctx.services.directPrinter) {
        app::serviceMissing(ctx, name);
        return;
    }
    const std::shared_ptr<print::Target> target = ctx.services.directPrinter->printerTarget(
            config::currentFcVar(ctx).printnaam.trimmed(), name);
    printNewCarSheet(ctx, *target);
}

} // namespace newcars
