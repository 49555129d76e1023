/*
 * Copies the customer table into a workbook and hands its path to an opener. The rows are gathered
 * in memory by record number, straight from the table, so neither a filter nor the current record
 * plays a part. An empty path is the sign of failure, given after the user was told, and it holds
 * back the opening.
 */
#include "customers/klantenxls.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "platform/spreadsheet.h"
#include "store/workareas.h"

#include <QDir>

namespace customers {

QString writeKlantenWorkbook(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (const store::Error e = areas.use(app::slot::klanten, QStringLiteral("klanten")); e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return {};
    }
    const store::Table &table = *areas.area(app::slot::klanten).table();
    QStringList headings;
    for (const store::Field &f : table.fields())
        headings << f.name.toLower();
    QList<QList<store::Value>> rows;
    for (quint32 r = 1; r <= table.recordCount(); ++r) {
        if (table.isDeleted(r))
            continue;
        QList<store::Value> row;
        // Field numbers run parallel to the headings, so a value lands under its own name.
        for (int f = 0; f < headings.size(); ++f)
            row << table.value(r, f);
        rows << row;
    }
    const QString dir = ctx.path(QStringLiteral("facturen"));
    QDir().mkpath(dir);
    // The path that comes back, not the .xls name passed in, is what gets written and returned.
    const QString path = platform::spreadsheet::workbookPath(dir + QStringLiteral("/klanten.xls"));
    QString error;
    if (!platform::spreadsheet::writeTable(path, headings, rows, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return {};
    }
    return path;
}

void klantenxls(app::RunContext &ctx, const OpenFile &open)
{
    const QString path = writeKlantenWorkbook(ctx);
    if (!path.isEmpty() && open)
        open(path);
}

} // namespace customers
