/*
 * Previews the unsold, undeleted cars through a report template. The template is looked up before
 * `okkazie` is touched, then run once with its output dropped, and only when that succeeds is the
 * previewer given a callback that draws it. A table opened here is closed again after the run,
 * whether or not the report was shown.
 */
#include "usedcarflows/stock/stockreport.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "platform/report/preview.h"

namespace usedcars {

QString stockReportTemplate(bool french)
{
    return french ? QStringLiteral("okkazielijstf") : QStringLiteral("okkazielijst");
}

bool previewStockReport(app::RunContext &ctx, bool french, report::Previewer &previewer)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (const store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar"))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    areas.select(app::slot::fcvar);
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), stockReportTemplate(french), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkArea &cars = areas.area(app::slot::okkazie);
    // The slot may be open on another table, so the alias is checked too; one that already holds
    // `okkazie` is used as it is and left open.
    const bool opened = !cars.isOpen() || cars.alias() != u"okkazie";
    if (opened) {
        if (const store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    bool shown = false;
    {
        // The inner block ends the life of the rows, which read from the table, before the table
        // is closed below.
        report::WorkAreaRows rows(cars, [](const store::WorkArea &car) {
            return !car.isDeleted() && car.number(u"factnr").isZero();
        });
        report::Data data;
        data.rows = &rows;
        data.variables.set(QStringLiteral("okknr"), 1);
        data.variables.set(QStringLiteral("datum"), QDate::currentDate());
        // A template that does not run is found at the first drawing; check it first.
        QStringList lines;
        if (!report::renderLines(*tpl, data, &lines, {}, &error)) {
            ctx.ui().message(error, app::Icon::Stop);
        } else {
            // The callback holds references to the template and the data, so it may be called only
            // until this block ends.
            previewer.show(tpl->title,
                           [&](print::PrintJob &job) { report::render(*tpl, data, job); });
            shown = true;
        }
    }
    if (opened)
        areas.close(app::slot::okkazie);
    areas.select(app::slot::fcvar);
    return shown;
}

} // namespace usedcars
