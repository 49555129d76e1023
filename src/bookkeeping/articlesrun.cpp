/*
 * Reports which article codes were used in a chosen period, first as a preview and then as a text
 * file. The dialog gives the period, and both templates are found before the table is opened.
 * articlesUsed sums the lines, and one set of rows and variables then feeds both outputs. Once the
 * table has been asked for, each way out passes through closeBookkeepingRun.
 */
#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/services.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "platform/textviewer.h"
#include "bookkeeping/articlesused.h"
#include "bookkeeping/bookkeepingforms.h"
#include "bookkeeping/bookkeepingreports.h"
#include "bookkeeping/bookkeepingrun.h"

namespace printing {

void runArticlesUsed(app::RunContext &ctx)
{
    const app::MenuBarOff menuBarOff(ctx.ui());
    const QDate today = app::today(ctx);
    const std::unique_ptr<PeriodForm> form = articlesForm(ctx.ui(), today);
    ctx.ui().runForm(*form);
    // No work area has been opened yet, so backing out needs no closeBookkeepingRun; the same
    // holds for a missing template below.
    if (form->skip())
        return;
    const Period period = form->accepted();
    const std::optional<report::Template> screen = bookkeepingTemplate(ctx,
                                                                       QStringLiteral("verkoop"));
    // Looked up only when the screen template was found, so at most one message appears.
    // bookkeepingTemplate has already shown it, which is why the run then returns silently.
    const std::optional<report::Template> text = screen ? bookkeepingTemplate(
                                                         ctx, QStringLiteral("verkooptxt"))
                                                        : std::nullopt;
    if (!text)
        return;
    if (const store::Error e = ctx.workAreas().use(app::slot::lines, QStringLiteral("verkoop"))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        closeBookkeepingRun(ctx);
        return;
    }
    const ArticlesUsed used = articlesUsed(*ctx.workAreas().area(app::slot::lines).table(), period);
    report::TableRows rows(QStringLiteral("verkoop"),
                           {QStringLiteral("artikel"),
                            QStringLiteral("beschrijf"),
                            QStringLiteral("lijnen"),
                            QStringLiteral("aantal"),
                            QStringLiteral("bedrag")});
    for (const ArticleUse &a : used.articles) {
        rows.append({store::Value(a.artikel),
                     store::Value(a.beschrijf),
                     store::Value(store::Decimal::fromInt(a.lines)),
                     store::Value(a.quantity),
                     store::Value(a.amount)});
    }
    report::Data data;
    // Data holds just a pointer to the rows, so they must outlive both the preview and the text
    // file.
    data.rows = &rows;
    data.variables.set(QStringLiteral("datum1"), period.from);
    data.variables.set(QStringLiteral("datum2"), period.to);
    data.variables.set(QStringLiteral("totlijnen"),
                       store::Value(store::Decimal::fromInt(used.lines)));
    data.variables.set(QStringLiteral("totbedrag"), store::Value(used.amount));
    // A preview that fails shows its own message and returns, so the text file is still written.
    previewReport(ctx, *screen, data);
    // The file alone carries decimal commas; the screen keeps the point.
    report::RunOptions options;
    options.decimalComma = true;
    const QString path = ctx.path(QStringLiteral("print.txt"));
    QString error;
    if (report::writeText(path, *text, data, options, &error))
        app::textViewer(ctx).show(path);
    else
        ctx.ui().message(error, app::Icon::Stop);
    closeBookkeepingRun(ctx);
}

} // namespace printing
