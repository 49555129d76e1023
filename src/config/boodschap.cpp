/*
 * Reads and writes one text of the configuration record and lets the user edit it, in the
 * services' window or else in a prompt.
 */
#include "config/boodschap.h"

#include "app/runcontext.h"
#include "app/storereason.h"

namespace config {

namespace {

const QString title = QStringLiteral("fcboodschap");
const QString explanation = QStringLiteral("Deze boodschap wordt op elke factuur geplaatst.");

} // namespace

QString generalRemark(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::fcvar).value(u"boodschap").toText();
}

store::Error setGeneralRemark(app::RunContext &ctx, const QString &remark)
{
    store::WorkArea &area = ctx.workAreas().area(app::slot::fcvar);
    // The flush runs only after a successful replace, so the error shown and returned is the first
    // that occurred.
    store::Error error = area.replace(u"boodschap", remark);
    if (!error)
        error = area.table()->flush();
    if (error)
        ctx.ui().message(app::storeReason(ctx.ui(), error), app::Icon::Stop);
    return error;
}

void fcboodschap(app::RunContext &ctx)
{
    if (GeneralRemarkWindow *window = ctx.services.generalRemarkWindow.get()) {
        window->open(ctx, title, explanation);
        return;
    }
    // Cancelling gives no value; an empty answer is one, and blanks the remark.
    if (const auto remark = ctx.ui().inputText(explanation, generalRemark(ctx), {}, title))
        setGeneralRemark(ctx, *remark);
}

} // namespace config
