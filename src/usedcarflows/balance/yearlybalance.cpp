/*
 * Asks for a period, writes the balance of the cars in `okkazie` to a text file and opens that
 * file for the user. The cars are copied into plain values first, so building the report no longer
 * depends on the table's current record. writeBalance reports its own failures; the flow then
 * still closes the tables and reopens `fcvar`, and skips just the viewer.
 */
#include "usedcarflows/balance/yearlybalance.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "platform/textfile.h"
#include "platform/textviewer.h"
#include "usedcarflows/balance/autorapform.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

namespace {

// The report of the cars of `okkazie`; false, after a message, when the table does not open
// or the file cannot be written (an earlier file then stays as it was).
bool writeBalance(app::RunContext &ctx, const BalancePeriod &period, const QString &path)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (const store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie"))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    store::WorkArea &area = areas.area(app::slot::okkazie);
    QList<BalanceCar> cars;
    // Every undeleted car is taken, whatever its dates, because each block of the report applies
    // its own test. Reading from the top gives the record order that the report keeps for cars of
    // the same day.
    for (area.goTop(); !area.eof(); area.skip()) {
        if (!area.isDeleted())
            cars << balanceCar(area);
    }
    QString why;
    if (!platform::textfile::writeBytes(path, balanceFile(balanceLines(cars, period)), &why)) {
        ctx.ui().message(why, app::Icon::Stop);
        return false;
    }
    return true;
}

} // namespace

void yearlyBalance(app::RunContext &ctx, const QDate &today)
{
    const app::MenuBarOff menuBarOff(ctx.ui());
    AutorapForm form({QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)},
                     config::currentFcVar(ctx).frans);
    ctx.ui().runForm(form);
    if (form.skip())
        return;
    BalancePeriod period = form.period();
    // A run on 15 June with the proposed 31 December reports the stock of 15 June. An empty end is
    // left empty, and the start is not adjusted.
    if (period.end.isValid() && period.end > today)
        period.end = today;

    const QString path = ctx.path(balanceFileName);
    const bool written = writeBalance(ctx, period, path);
    store::WorkAreas &areas = ctx.workAreas();
    // Done whether or not the file was written, so that the caller finds the same tables open
    // either way.
    areas.closeAll();
    if (const store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    if (written)
        app::textViewer(ctx).show(path);
}

void autorap(app::RunContext &ctx)
{
    yearlyBalance(ctx, QDate::currentDate());
}

} // namespace usedcars
