// Helper process for the races of several workstations on one data folder; prints
// "done FAILURES" (and the first failure's reason) after a line on stdin starts it.
//   race_child saves DIR COUNT    COUNT opens of DIR/t.dbf, each with a unit of work: an append
//                                 and a change
//   race_child opens DIR COUNT    COUNT opens of DIR/u.dbf, each looking for left-over journals
//   race_child invoices DIR COUNT TAG
//       COUNT invoices saved into DIR/factuur.dbf and DIR/verkoop.dbf as the new-invoice flow
//       does: the number proposed first, taken up and its three lines stored in one unit of
//       work; each header's nummerpl is TAG.

#include "documents/docstore.h"
#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <QDate>

#include <iostream>
#include <string>

using namespace store;

namespace {

int failures = 0;
QString firstFailure;

void note(const Error &e)
{
    if (!e)
        return;
    if (failures++ == 0)
        firstFailure = e.reason;
}

void saves(const QString &dir, int count)
{
    // Each save opens its table, as a workstation does for each document: every open looks
    // for journals left over in the folder while the other process makes its own.
    for (int i = 0; i < count; ++i) {
        Error s;
        auto t = Table::open(dir + QStringLiteral("/t.dbf"), OpenMode::Shared, &s);
        UnitOfWork unit;
        if (!s)
            s = unit.join(*t);
        if (!s)
            s = t->append({QStringLiteral("s"), i});
        if (!s)
            s = t->setValue(1, 1, Value(i));
        if (!s)
            s = unit.commit();
        note(s);
    }
}

void opens(const QString &dir, int count)
{
    for (int i = 0; i < count; ++i) {
        Error e;
        auto t = Table::open(dir + QStringLiteral("/u.dbf"), OpenMode::Shared, &e);
        note(e);
    }
}

void invoices(const QString &dir, int count, const QString &tag)
{
    WorkAreas areas;
    areas.setHideDeleted(true);
    note(areas.use(1, dir + QStringLiteral("/factuur.dbf"), OpenMode::Shared));
    note(areas.use(2, dir + QStringLiteral("/verkoop.dbf"), OpenMode::Shared));
    if (failures)
        return;
    WorkArea &headers = areas.area(1);
    WorkArea &lines = areas.area(2);
    const QDate today(2025, 3, 1);
    for (int i = 0; i < count; ++i) {
        qint64 number = documents::proposeNumber(headers, documents::Book::Invoices, today);
        UnitOfWork unit(areas);
        Error e = documents::takeUpNextHeader(headers, documents::Book::Invoices, &number);
        if (!e)
            e = headers.replace(u"nummerpl", tag);
        QList<documents::DocumentLine> three;
        for (int l = 1; l <= 3; ++l) {
            documents::DocumentLine line;
            line.artikel = QStringLiteral("%1-%2").arg(tag).arg(l);
            three.append(line);
        }
        if (!e)
            e = documents::storeLines(lines, number, today, three);
        if (!e)
            e = unit.commit();
        note(e);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const std::string what = argv[1];
    const QString dir = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    std::cout << "ready" << std::endl;
    std::string go;
    std::getline(std::cin, go);
    if (what == "saves")
        saves(dir, count);
    else if (what == "opens")
        opens(dir, count);
    else if (what == "invoices" && argc >= 5)
        invoices(dir, count, QString::fromLocal8Bit(argv[4]));
    else
        return 2;
    std::cout << "done " << failures << ' ' << firstFailure.toStdString() << std::endl;
    return 0;
}
