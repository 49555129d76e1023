/*
 * Copies the undeleted articles into memory and writes them to a workbook in one call. The shared
 * codes work area must be selected and put in article order before the rows are read. An empty
 * path means that a step failed and the user has seen a message, so codesxls opens nothing; it
 * also opens nothing when it is given no opener.
 */
#include "codes/codesxls.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "platform/spreadsheet.h"
#include "store/workareas.h"

#include <QDir>

namespace codes {

QString writeCodesWorkbook(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::Error e = areas.use(app::slot::codes, QStringLiteral("codes"));
    store::WorkArea &area = areas.area(app::slot::codes);
    if (!e)
        e = area.setOrder(QStringLiteral("artikel"));
    if (e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return {};
    }
    // One list gives both the headings and the lookups of each row, so its order is the column
    // order.
    const QStringList fields{QStringLiteral("artikel"),
                             QStringLiteral("beschrijf"),
                             QStringLiteral("arteuros"),
                             QStringLiteral("artinkoop"),
                             QStringLiteral("artstock"),
                             QStringLiteral("voorraad")};
    QList<QList<store::Value>> rows;
    for (area.goTop(); !area.eof(); area.skip()) {
        if (area.isDeleted())
            continue;
        QList<store::Value> row;
        for (const QString &f : fields)
            row << area.value(f);
        rows << row;
    }
    // The loop ends past the last record; this moves the shared work area back to the top.
    area.goTop();
    const QString dir = ctx.path(QStringLiteral("facturen"));
    QDir().mkpath(dir);
    const QString path = platform::spreadsheet::workbookPath(dir + QStringLiteral("/codes.xls"));
    QString error;
    if (!platform::spreadsheet::writeTable(path, fields, rows, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return {};
    }
    return path;
}

void codesxls(app::RunContext &ctx, const OpenFile &open)
{
    const QString path = writeCodesWorkbook(ctx);
    if (!path.isEmpty() && open)
        open(path);
}

} // namespace codes
