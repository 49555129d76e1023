/*
 * Prints a single record by running a report template over rows filtered down to that record
 * number. okkazieblad() gets a target from the direct printer, printWindscreenSheet() fixes the
 * table and the template, and printRecordSheet() checks template and record before it creates a
 * print job.
 */
#include "usedcarflows/stock/windscreensheet.h"

#include "app/runcontext.h"
#include "platform/print/directprinter.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

bool printRecordSheet(
        app::RunContext &ctx, int slot, quint32 recno, const QString &name, print::Target &target)
{
    QString error;
    const QString reports = ctx.path(QStringLiteral("reports"));
    const std::optional<report::Template> tpl = report::findTemplate(reports, name, &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkArea &area = ctx.workAreas().area(slot);
    report::WorkAreaRows rows(area, [recno](const store::WorkArea &a) {
        return a.recno() == recno && !a.isDeleted();
    });
    // A deleted or unknown record number gives no row, and the function ends here without a
    // message or a job.
    if (rows.size() == 0)
        return false;
    report::Data data;
    data.rows = &rows;
    print::PrintJob job(target);
    if (!report::render(*tpl, data, job, {}, &error)) {
        // A report that fails halfway is abandoned, so its partial output is not finished as a
        // sheet.
        job.abandon();
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    // Drawing can succeed and the job still fail at the end, so success is reported only after
    // finish().
    if (!job.finish(&error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    return true;
}

bool printWindscreenSheet(app::RunContext &ctx, int rn, print::Target &target)
{
    return printRecordSheet(
            ctx, app::slot::okkazie, quint32(rn), QStringLiteral("okkazieblad"), target);
}

// On the run's direct printer, the default one, without a dialog; the list stays as it was.
void okkazieblad(app::RunContext &ctx, int rn)
{
    const QString name = QStringLiteral("okkazieblad");
    if (!ctx.services.directPrinter) {
        app::serviceMissing(ctx, name);
        return;
    }
    // The shared pointer keeps the target alive until the sheet has been printed.
    const std::shared_ptr<print::Target> target = ctx.services.directPrinter->target(name);
    printWindscreenSheet(ctx, rn, *target);
}

} // namespace usedcars
