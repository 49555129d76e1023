// Stand-ins for the direct printers until their own files are merged: they store the totals
// and draw one line, so the output's job has a page.
#include "app/runcontext.h"
#include "documents/totals.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"

namespace printing {

namespace {

bool stub(app::RunContext &ctx, print::PrintJob &job, const char *name)
{
    documents::fcincbtw(ctx);
    job.text(1, 1, QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(ctx.vars.zoekfc));
    ctx.workAreas().select(app::slot::header);
    return true;
}

} // namespace

bool txtprint(app::RunContext &ctx, print::PrintJob &job)
{
    return stub(ctx, job, "txtprint");
}

bool fraprint(app::RunContext &ctx, print::PrintJob &job)
{
    return stub(ctx, job, "fraprint");
}

} // namespace printing
