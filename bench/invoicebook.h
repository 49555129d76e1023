#pragma once

// A grown invoice book for the list benchmarks: RECORDS invoices with the configuration
// beside them, laid out once in a folder and kept for the next run.

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "documents/doctables.h"
#include "store/tableops.h"
#include "store/workareas.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace benchbook {

inline void check(const store::Error &error)
{
    if (!error.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(error.reason));
        std::abort();
    }
}

// One invoice in fifty deleted, as a book that has lived has some.
inline void layOut(store::WorkAreas &areas, const QString &dir, int records)
{
    for (const store::TableDef &def : {documents::factuurTable(), config::fcvarTable()})
        check(store::createTable(
                dir + QLatin1Char('/') + def.name + QStringLiteral(".dbf"), def.fields, true));
    check(areas.use(app::slot::fcvar, QStringLiteral("fcvar")));
    store::WorkArea &fc = areas.area(app::slot::fcvar);
    check(fc.appendBlank());
    check(config::writeFcVar(fc, config::defaultFcVar()));
    check(areas.use(app::slot::header, QStringLiteral("factuur")));
    store::WorkArea &book = areas.area(app::slot::header);
    for (int i = 0; i < records; ++i) {
        check(book.appendBlank());
        // Numbers out of file order, so that the tag order jumps through the file.
        const qint64 number = 20060000 + (qint64(i) * 7919) % records;
        check(book.replace(u"factnr", store::Decimal::fromInt(number)));
        check(book.replace(u"factdatum", QDate(2006, 1, 1).addDays(i / 20)));
        check(book.replace(u"klantnaam", QStringLiteral("Klant %1").arg(i % 40000)));
        check(book.replace(u"nummerpl", QStringLiteral("1-ABC-%1").arg(i % 1000)));
        check(book.replace(u"fcinc", store::Decimal::fromUnits(12100 + i, 2)));
        check(book.replace(u"betaling", QStringLiteral("B")));
        if (i % 50 == 49)
            check(book.deleteRecord());
    }
    areas.closeAll();
}

// The book of the bench in dir, laid out with records the first time.
inline void openBook(store::WorkAreas &areas, const QString &dir, int records)
{
    QDir().mkpath(dir);
    areas.define(documents::factuurTable());
    areas.define(config::fcvarTable());
    areas.setSearchPath({dir});
    areas.setHideDeleted(true);
    if (!QFileInfo::exists(dir + QStringLiteral("/factuur.dbf"))) {
        QElapsedTimer made;
        made.start();
        layOut(areas, dir, records);
        std::printf("laid out %d records in %.1f s\n", records, made.elapsed() / 1000.0);
    }
}

} // namespace benchbook
