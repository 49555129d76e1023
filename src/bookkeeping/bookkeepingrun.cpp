/*
 * Shared steps of the bookkeeping runs: finding a template, previewing, opening the invoice book
 * and closing down. Failures are shown to the user here, so callers only need to stop or go on.
 */
#include "bookkeeping/bookkeepingrun.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "platform/report/parser.h"

namespace printing {

std::optional<report::Template> bookkeepingTemplate(app::RunContext &ctx, const QString &name)
{
    QString error;
    std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), name, &error);
    if (!tpl)
        ctx.ui().message(error, app::Icon::Stop);
    return tpl;
}

void previewReport(app::RunContext &ctx, const report::Template &tpl, const report::Data &data)
{
    QString error;
    QStringList lines;
    // A trial rendering whose lines are not used: it brings out an error as a message before the
    // preview opens.
    if (!report::renderLines(tpl, data, &lines, {}, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return;
    }
    ctx.ui().preview(tpl.title, [&](print::PrintJob &job) { report::render(tpl, data, job); });
}

bool openInvoiceBook(app::RunContext &ctx, bool withLines)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::Error e = areas.use(app::slot::header, QStringLiteral("factuur"));
    // The lines are tried only after the header opened, so e holds the first failure.
    if (!e && withLines)
        e = areas.use(app::slot::lines, QStringLiteral("verkoop"));
    if (e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

void closeBookkeepingRun(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    // Must come before opening fcvar, which would otherwise be closed again with the rest.
    areas.closeAll();
    if (const store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

} // namespace printing
