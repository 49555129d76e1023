/*
 * Prints the document in the header slot as direct text, in Dutch or French. Both entry points
 * share one routine and differ in the body function and the name used in the log. The body draws
 * on the caller's job and returns its bases and totals, which then go to the run's variables and
 * the header.
 */
#include "printing/directprint.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "store/workareas.h"

namespace printing {

namespace {

using Body = FooterResult (*)(const PrintContext &, print::PrintJob &);

bool printDocument(app::RunContext &ctx, print::PrintJob &job, const QString &name, Body body)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    // Selected before the check, so this slot is current even when nothing prints.
    areas.select(app::slot::header);
    if (!header.isOpen() || header.eof())
        return false;
    const PrintContext pc = printContext(ctx);
    const FooterResult printed = body(pc, job);
    ctx.vars.nulbtw = printed.bases.free;
    ctx.vars.zesbtw = printed.bases.six;
    // The page is drawn either way; a header that cannot take its totals is logged.
    if (const store::Error e = documents::storeTotals(header, printed.totals); !e.ok())
        app::tolog(ctx, QStringLiteral("%1 %2: %3").arg(name).arg(pc.header.factnr).arg(e.reason));
    return true;
}

} // namespace

bool txtprint(app::RunContext &ctx, print::PrintJob &job)
{
    return printDocument(ctx, job, QStringLiteral("txtprint"), printDutch);
}

bool fraprint(app::RunContext &ctx, print::PrintJob &job)
{
    return printDocument(ctx, job, QStringLiteral("fraprint"), printFrench);
}

} // namespace printing
