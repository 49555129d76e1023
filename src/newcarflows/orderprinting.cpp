/*
 * Draws one report template on the current car and restores the tables when a flow ends. Callers
 * add their own variables through a callback, while the tables, the pictures folder and the error
 * messages are handled here. Both functions leave the car current by its record number, which
 * survives moving through the table and reopening it.
 */
#include "newcarflows/orderprinting.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "newcarflows/storeerror.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "store/workareas.h"

namespace newcars {

bool renderOnCar(app::RunContext &ctx,
                 print::PrintJob &job,
                 const QString &name,
                 const VariableSetter &set)
{
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), name, &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::gvdwagen);
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    const quint32 recno = car.recno();
    report::Data data;
    // The rows below move through the table: what the setter reads of the car comes first.
    set(data.variables);
    // The filter lets through just the current car, so the report has one row however many cars
    // the table holds.
    report::WorkAreaRows rows(car,
                              [recno](const store::WorkArea &a) { return a.recno() == recno; });
    const report::WorkAreaRecord carRecord(car);
    const report::WorkAreaRecord klanten(areas.area(app::slot::klanten));
    const report::WorkAreaRecord fcvar(areas.area(app::slot::fcvar));
    // `data` keeps a pointer to the local `rows`, which must therefore live until rendering is
    // done.
    data.rows = &rows;
    data.addTable(QStringLiteral("gvdwagen"), carRecord);
    data.addTable(QStringLiteral("klanten"), klanten);
    data.addTable(QStringLiteral("fcvar"), fcvar);
    data.bitmapDir = ctx.path(QStringLiteral("bitmaps"));
    const bool done = report::render(*tpl, data, job, {}, &error);
    // Done before the result is looked at, so the car is current again after a failed rendering
    // too.
    car.go(recno);
    if (!done)
        ctx.ui().message(QStringLiteral("Fout in het sjabloon %1.").arg(error), app::Icon::Stop);
    return done;
}

void reopenOnCar(app::RunContext &ctx, quint32 recno)
{
    store::WorkAreas &areas = ctx.workAreas();
    // The list shown next sets its own choice of cars.
    areas.closeAll();
    areas.use(app::slot::fcvar, QStringLiteral("fcvar"));
    if (writeSucceeded(ctx, areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen"))))
        areas.area(app::slot::gvdwagen).go(recno);
    // Selected even when the table could not be opened, so slot 3 is the selected area in both
    // cases.
    areas.select(app::slot::gvdwagen);
}

} // namespace newcars
