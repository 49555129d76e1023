/*
 * Puts the conditions of sale on a job that the caller has already opened. The data directory
 * decides which templates print, and these are loaded as a set before the first is rendered. The
 * scope then picks the work area and the filter that supply the rows, and every template gets the
 * same rows along with the settings in slot fcvar. Both failure paths tell the user why, in the
 * language of the screens.
 */
#include "usedcarflows/print/conditionspages.h"

#include "app/runcontext.h"
#include "platform/fileutil.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "store/workareas.h"

#include <QDir>

#include <optional>
#include <vector>

namespace usedcars {

QStringList conditionsTemplates(const QString &dataDir, bool federationPage)
{
    auto scanned = [&](int page) {
        return !platform::files::findFile(dataDir, QStringLiteral("vwdverkoop%1.jpg").arg(page))
                        .isEmpty();
    };
    // A page counts only when every page before it is there.
    QStringList pages;
    for (int page = 1; page <= 3 && scanned(page); ++page)
        pages << QStringLiteral("vwdverkoop%1").arg(page);
    if (pages.isEmpty())
        return {QStringLiteral("vwdverkoop")};
    // The extra page needs the full set: with two scanned pages the flag has no effect.
    if (pages.size() == 3 && federationPage)
        pages << QStringLiteral("traxio2");
    return pages;
}

namespace {

bool french(app::RunContext &ctx)
{
    return ctx.ui().language() == app::Language::French;
}

void refuse(app::RunContext &ctx, const QString &why)
{
    ctx.ui().message(
            french(ctx) ? QStringLiteral("Les conditions de vente n'ont pas été "
                                         "imprimées: %1")
                                  .arg(why)
                        : QStringLiteral("De verkoopsvoorwaarden zijn niet afgedrukt: %1").arg(why),
            app::Icon::Stop);
}

} // namespace

bool printConditionsPages(app::RunContext &ctx,
                          print::PrintJob &job,
                          const ConditionsOptions &options)
{
    const QString dataDir = ctx.path(QStringLiteral("data"));
    const QStringList names = conditionsTemplates(dataDir, options.federationPage);
    // Loading everything first means a template that cannot be found is refused while the job
    // still has no page from here.
    std::vector<report::Template> templates;
    for (const QString &name : names) {
        QString error;
        std::optional<report::Template> tpl = report::findTemplate(
                ctx.path(QStringLiteral("reports")), name, &error);
        if (!tpl) {
            refuse(ctx, error);
            return false;
        }
        templates.push_back(std::move(*tpl));
    }

    store::WorkAreas &areas = ctx.workAreas();
    const int selected = areas.selected();
    store::WorkArea &area = options.scope == ConditionsScope::Invoice
                                    ? areas.area(app::slot::header)
                                    : areas.area(selected);
    // Stays empty when the area is not open; the templates are then rendered without rows, and a
    // successful render alone counts as printed.
    std::optional<report::WorkAreaRows> rows;
    if (area.isOpen()) {
        if (options.scope == ConditionsScope::Invoice) {
            const qint64 number = ctx.vars.zoekfc;
            rows.emplace(area, [number](const store::WorkArea &h) {
                return !h.isDeleted() && h.number(u"factnr").toInt() == number;
            });
        } else {
            // The record number is taken now and copied into the filter, so the choice does not
            // shift when rendering moves through the area. At end of file the filter looks for 0.
            const quint32 current = area.eof() ? 0 : area.recno();
            rows.emplace(area, [current](const store::WorkArea &r) {
                return r.recno() == current && !r.isDeleted();
            });
        }
    }
    const report::WorkAreaRecord fcvar(areas.area(app::slot::fcvar));

    bool printed = false;
    for (size_t i = 0; i < templates.size(); ++i) {
        report::Data data;
        data.rows = rows ? &*rows : nullptr;
        data.addTable(QStringLiteral("fcvar"), fcvar);
        data.bitmapDir = ctx.path(QStringLiteral("bitmaps"));
        // A scanned page's template draws the garage's image, named here.
        const QString &name = names[qsizetype(i)];
        const bool scanned = name != u"vwdverkoop" && name.startsWith(u"vwdverkoop");
        // Set for every template, empty for the text and federation pages, because `data` is built
        // anew on each pass.
        data.variables.set(
                QStringLiteral("vwdpagina"),
                scanned ? platform::files::findFile(dataDir, name + QStringLiteral(".jpg"))
                        : QString());
        QString error;
        if (!report::render(templates[i], data, job, {}, &error)) {
            refuse(ctx, error);
            // Leaves the loop instead of returning, so the eject and the reselection below still
            // happen. If page 1 printed and page 2 fails, the result is still true.
            break;
        }
        printed = printed || !rows || rows->size() > 0;
    }
    // The caller's next page continues the job; without it the last page is closed here.
    if (!options.joinsJob)
        job.eject();
    areas.select(selected);
    return printed;
}

} // namespace usedcars
