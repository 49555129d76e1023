#include "usedcarflows/stock/windscreensheet.h"

#include "app/runcontext.h"
#include "platform/print/directprinter.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

bool printWindscreenSheet(app::RunContext &ctx, int rn, print::Target &target)
{
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), QStringLiteral("okkazieblad"), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkArea &cars = ctx.workAreas().area(app::slot::okkazie);
    const quint32 car = quint32(rn);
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
    return true;
}

// On the run's direct printer, the default one, without a dialog; the list stays as it was.
void okkazieblad(app::RunContext &ctx, int rn)
{
    const QString name = QStringLiteral("okkazieblad");
    if (!ctx.services.directPrinter) {
        app::serviceMissing(ctx, name);
        return;
    }
    const std::shared_ptr<print::Target> target = ctx.services.directPrinter->target(name);
    printWindscreenSheet(ctx, rn, *target);
}

} // namespace usedcars
