// The invoice list's open on a grown book: the list made and its first screen of rows read,
// as the grid asks for them. Usage: invoicelist_bench RECORDS [DIR]; the book is laid out in
// DIR (default /tmp/tarv-invoicelist-RECORDS) once and kept for the next run.

#include "invoicebook.h"

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "documents/doctables.h"
#include "lists/invoicelist.h"
#include "store/tableops.h"
#include "store/workareas.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

using benchbook::check;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: invoicelist_bench RECORDS [DIR]\n");
        return 2;
    }
    const int records = std::atoi(argv[1]);
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : QStringLiteral("/tmp/tarv-invoicelist-%1").arg(records);
    app::ScriptedUi ui;
    app::RunContext ctx(ui, dir);
    store::WorkAreas &areas = ctx.workAreas();
    benchbook::openBook(areas, dir, records);
    const int screenRows = 30;
    double bestTotal = 1e9, bestTag = 1e9, bestList = 1e9;
    for (int run = 0; run < 5; ++run) {
        // Every run opens the table afresh, as the menu does before the list.
        check(areas.use(app::slot::fcvar, QStringLiteral("fcvar")));
        check(areas.use(app::slot::header, QStringLiteral("factuur")));
        areas.select(app::slot::header);
        QElapsedTimer timer;
        timer.start();
        // The store builds the number tag on its first use: timed on its own.
        check(areas.area(app::slot::header).setOrder(QStringLiteral("factnr")));
        const double tag = timer.nsecsElapsed() / 1e6;
        lists::InvoiceList list(ctx, lists::InvoiceListMode::Vehicle);
        qsizetype characters = 0;
        const int columns = int(list.columns().size());
        for (int row = 0; row < screenRows && row < list.rowCount(); ++row)
            for (int column = 0; column < columns; ++column)
                characters += list.cell(row, column).size() + list.rowColour(row).isValid();
        const double total = timer.nsecsElapsed() / 1e6;
        bestTotal = std::min(bestTotal, total);
        bestTag = std::min(bestTag, tag);
        bestList = std::min(bestList, total - tag);
        std::printf("run %d: %.2f ms, of which the tag %.2f ms, the list %.2f ms (%d rows "
                    "read, %lld characters)\n",
                    run,
                    total,
                    tag,
                    total - tag,
                    list.rowCount(),
                    static_cast<long long>(characters));
        areas.closeAll();
    }
    std::printf("invoice list open, first %d rows, %d records: best %.2f ms (tag %.2f ms, list "
                "%.2f ms)\n",
                screenRows,
                records,
                bestTotal,
                bestTag,
                bestList);
    return 0;
}
