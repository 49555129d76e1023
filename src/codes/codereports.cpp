/*
 * Builds an article report in memory and shows it in a previewer. previewCodeReport() finds the
 * template, collects the qualifying articles as rows, puts the table back as it was and only then
 * draws, first as a trial and then for the preview. showCodeReport() wraps this for the menus with
 * a previewer on the run's Ui.
 */
#include "codes/codereports.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/uipreviewer.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "platform/report/preview.h"
#include "store/workareas.h"

namespace codes {

namespace {

bool qualifies(CodeReport report, const store::WorkArea &a)
{
    switch (report) {
    case CodeReport::StockValue:
        return a.logical(u"voorraad") && !a.isDeleted();
    case CodeReport::Reorder: {
        // A minimum of 0 means that no minimum is kept. The comparison is strict: with a minimum
        // of 5, a stock of 4.99 is listed and a stock of 5 is not.
        const store::Decimal minimum = a.number(u"artmin");
        return a.logical(u"voorraad") && !minimum.isZero() && a.number(u"artstock") < minimum;
    }
    case CodeReport::AllCodes:
        break;
    }
    return true;
}

// The qualifying articles with every field of the table, and the value of their stock.
report::TableRows articleRows(store::WorkArea &area, CodeReport report)
{
    QStringList fields;
    for (const store::Field &f : area.table()->fields())
        fields << f.name.toLower();
    // The computed column has to stay last: the loop that reads the table's own fields stops one
    // short of the end to leave it out.
    fields << QStringLiteral("waarde");
    report::TableRows rows(area.alias(), fields);
    const quint32 at = area.recno();
    for (area.goTop(); !area.eof(); area.skip()) {
        if (!qualifies(report, area))
            continue;
        QList<store::Value> row;
        for (int i = 0; i < fields.size() - 1; ++i)
            row << area.value(fields.at(i));
        // Valued at purchase price: 4 pieces at 12.50 give 50.00, and a negative stock gives a
        // negative value.
        row << store::Value(area.number(u"artinkoop") * area.number(u"artstock"));
        rows.append(row);
    }
    area.go(at);
    return rows;
}

} // namespace

QString reportTemplate(CodeReport report, bool french)
{
    QString name;
    switch (report) {
    case CodeReport::StockValue:
        name = QStringLiteral("stockwaarde");
        break;
    case CodeReport::Reorder:
        name = QStringLiteral("bestel1");
        break;
    case CodeReport::AllCodes:
        name = QStringLiteral("codes");
        break;
    }
    return french ? name + u'f' : name;
}

bool previewCodeReport(app::RunContext &ctx,
                       CodeReport which,
                       bool french,
                       report::Previewer &previewer)
{
    QString error;
    // Looked up before the table is touched, so a template that cannot be read leaves slot 3 as it
    // was.
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), reportTemplate(which, french), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &area = areas.area(app::slot::codes);
    // A table open in the slot under another alias counts as not open, so `codes` is opened there
    // in that case too.
    const bool opened = !area.isOpen() || area.alias() != u"codes";
    if (opened) {
        if (const store::Error e = areas.use(app::slot::codes, QStringLiteral("codes")); e) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    // The caller's order is put back after reading; articleRows() itself goes back to the record
    // that was current.
    const QString order = area.order();
    area.setOrder(QStringLiteral("artikel"));
    report::TableRows rows = articleRows(area, which);
    area.setOrder(order);
    // The rows are already collected, so drawing no longer needs the table.
    if (opened)
        areas.close(app::slot::codes);

    report::Data data;
    data.rows = &rows;
    data.variables.set(QStringLiteral("datum"), QDate::currentDate());
    // A template that does not run is found at the first drawing; check it before the preview.
    QStringList lines;
    if (!report::renderLines(*tpl, data, &lines, {}, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    // The drawing function refers to the template and data by reference, so the previewer must not
    // call it after this function has returned.
    previewer.show(tpl->title, [&](print::PrintJob &job) { report::render(*tpl, data, job); });
    return true;
}

void showCodeReport(app::RunContext &ctx, CodeReport report, bool french)
{
    app::UiPreviewer previewer(ctx.ui());
    // A named object, so that the menu bar stays off until the preview has returned.
    const app::MenuBarOff menuBarOff(ctx.ui());
    previewCodeReport(ctx, report, french, previewer);
}

} // namespace codes
