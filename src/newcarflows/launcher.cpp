/*
 * Offers the car list and the stock report, and carries out the report itself. `press()` opens the
 * list or passes a previewer to `previewNewCarStock()`, which opens the tables, finds the
 * template, tries it out and then shows it.
 */
#include "newcarflows/launcher.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/uipreviewer.h"
#include "config/currentfcvar.h"
#include "newcarflows/newcarflows.h"
#include "newcarflows/storeerror.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "platform/report/preview.h"

namespace newcars {

Launcher::Launcher(app::RunContext &ctx)
    : m_ctx(ctx)
    , m_french(config::currentFcVar(ctx).frans)
{}

QList<app::FormButton> Launcher::buttons() const
{
    const bool fr = m_french;
    return {{QStringLiteral("beheer"),
             fr ? QStringLiteral("Changer données d'une nouvelle voiture")
                : QStringLiteral("Beheer wagens (inbreng, verkoop)")},
            {QStringLiteral("lijst"),
             fr ? QStringLiteral("Liste des nouvelles voitures")
                : QStringLiteral("Lijst van de nieuwe wagens in stock")}};
}

void Launcher::press(const QString &button)
{
    // Once the launcher is closed, a late click does nothing.
    if (isClosed())
        return;
    if (button == u"beheer") {
        wagenlijst(m_ctx);
    } else if (button == u"lijst") {
        app::UiPreviewer previewer(m_ctx.ui());
        previewNewCarStock(m_ctx, m_french, previewer);
    }
}

bool previewNewCarStock(app::RunContext &ctx, bool french, report::Previewer &previewer)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (!writeSucceeded(ctx, areas.use(app::slot::fcvar, QStringLiteral("fcvar")))) {
        return false;
    }
    areas.select(app::slot::fcvar);
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")),
            french ? QStringLiteral("nwlijstf") : QStringLiteral("nwlijst"),
            &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkArea &cars = areas.area(app::slot::gvdwagen);
    // True when slot 3 is empty or holds another table. Only then is `gvdwagen` opened here and
    // closed at the end; a table the caller had open stays open.
    const bool opened = !cars.isOpen() || cars.alias() != u"gvdwagen";
    if (opened) {
        if (!writeSucceeded(ctx, areas.use(app::slot::gvdwagen, QStringLiteral("gvdwagen")))) {
            return false;
        }
    }
    bool shown = false;
    {
        // Deleted cars and cars with an invoice number are skipped: `factnr` 0 is listed, 1234 is
        // not.
        report::WorkAreaRows rows(cars, [](const store::WorkArea &car) {
            return !car.isDeleted() && car.number(u"factnr").isZero();
        });
        report::Data data;
        data.rows = &rows;
        data.variables.set(QStringLiteral("okknr"), 1);
        data.variables.set(QStringLiteral("datum"), app::today(ctx));
        // A template that does not run is found at the first drawing; check it first.
        QStringList lines;
        if (!report::renderLines(*tpl, data, &lines, {}, &error)) {
            ctx.ui().message(error, app::Icon::Stop);
        } else {
            // The drawing function refers to the template and `data`, and through it to `rows`,
            // all local here, so it may be called only until `show()` returns.
            previewer.show(tpl->title,
                           [&](print::PrintJob &job) { report::render(*tpl, data, job); });
            shown = true;
        }
    }
    // Reached after a failed trial run too, so the slot is released either way. `rows` reads from
    // this table and has already ended with the block above.
    if (opened)
        areas.close(app::slot::gvdwagen);
    areas.select(app::slot::fcvar);
    return shown;
}

} // namespace newcars
