// The payments overview on a grown book: its rows read (the screen "Betaald" made over the
// whole book) and `betalingen.txt` written, each timed on its own. Every live invoice of the
// book is unpaid, the listing's worst case. Usage: payments_bench RECORDS [DIR]; the book is
// laid out in DIR (default /tmp/tarv-payments-RECORDS) once and kept for the next run.

#include "invoicebook.h"

#include "app/scriptedui.h"
#include "payments/paymentsoverview.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

using benchbook::check;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: payments_bench RECORDS [DIR]\n");
        return 2;
    }
    const int records = std::atoi(argv[1]);
    const QString dir = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                 : QStringLiteral("/tmp/tarv-payments-%1").arg(records);
    app::ScriptedUi ui;
    app::RunContext ctx(ui, dir);
    store::WorkAreas &areas = ctx.workAreas();
    benchbook::openBook(areas, dir, records);
    const QString listing = dir + QStringLiteral("/betalingen.txt");
    double bestRows = 1e9, bestFile = 1e9;
    for (int run = 0; run < 5; ++run) {
        // Every run opens the book afresh, as the list's menu does; the number tag the
        // overview walks is built on its first use and counted in.
        check(areas.use(app::slot::fcvar, QStringLiteral("fcvar")));
        check(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")));
        QElapsedTimer timer;
        timer.start();
        int rows = 0;
        {
            lists::PaymentsOverview overview(ctx);
            rows = overview.rowCount();
        }
        const double rowsMs = timer.nsecsElapsed() / 1e6;
        check(areas.use(lists::PaymentsSlot, QStringLiteral("factuur")));
        timer.restart();
        const QStringList lines = lists::paymentListing(areas[lists::PaymentsSlot]);
        QString error;
        if (!platform::textfile::write(listing, lines, {}, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const double fileMs = timer.nsecsElapsed() / 1e6;
        bestRows = std::min(bestRows, rowsMs);
        bestFile = std::min(bestFile, fileMs);
        std::printf("run %d: overview rows %.2f ms (%d rows), betalingen.txt %.2f ms (%lld "
                    "lines, %lld bytes)\n",
                    run,
                    rowsMs,
                    rows,
                    fileMs,
                    static_cast<long long>(lines.size()),
                    static_cast<long long>(QFileInfo(listing).size()));
        areas.closeAll();
    }
    std::printf("payments overview, %d records: rows best %.2f ms, betalingen.txt best %.2f "
                "ms (target under 1000 ms each)\n",
                records,
                bestRows,
                bestFile);
    return 0;
}
