// The crash test's child: appends, replaces, packs and saves documents in units of work
// until it is killed. On stdout it reports what has returned: "R" once the tables are open,
// "A <seq>" after an append to log, "U <doc> <version>" after a committed unit, "P" after a
// pack; "E <reason>" on a failure, after which it stops.
//
// Usage: store_crash_child PRIMARY_DIR SECONDARY_DIR SEED

#include "store_crash_child.h"

#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <QByteArray>

#include <cstdlib>
#include <random>
#include <unistd.h>

using namespace store;
using namespace crashcase;

namespace {

void report(const QString &line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    if (::write(STDOUT_FILENO, bytes.constData(), size_t(bytes.size())) != bytes.size())
        std::exit(4);
}

void check(const Error &e, const char *what)
{
    if (e) {
        report(QStringLiteral("E %1: %2").arg(QLatin1String(what), e.reason));
        std::exit(3);
    }
}

int number(const Table &t, quint32 recno, int field)
{
    return int(t.value(recno, field).toDecimal().toInt());
}

// The editor's save of one document: its live lines deleted, new ones appended, the stock of
// lines booked, the document and its payment set. One in ten is given up instead.
void save(WorkAreas &areas, std::mt19937 &random)
{
    Table &docs = *areas.area(2).table(), &lines = *areas.area(3).table();
    Table &stock = *areas.area(4).table(), &pay = *areas.area(5).table();
    const int doc = 1 + int(random() % Documents);
    UnitOfWork unit(areas);
    const int version = number(docs, doc, 1) + 1;
    const int oldLines = number(docs, doc, 2);
    QList<quint32> old;
    for (quint32 r = 1; r <= lines.recordCount(); ++r) {
        if (!lines.isDeleted(r) && number(lines, r, 0) == doc)
            old.append(r);
    }
    // The saves of odd documents tell the unit what they change beforehand.
    if (doc % 2) {
        lines.willChange(old);
        stock.willChange({1});
        docs.willChange({quint32(doc)});
        pay.willChange({quint32(doc)});
    }
    for (quint32 r : old)
        check(lines.setDeleted(r, true), "delete a line");
    const int count = 1 + int(random() % 4);
    int total = 0;
    for (int i = 0; i < count; ++i) {
        const int amount = int(random() % 100000);
        total += amount;
        check(lines.append({doc, version, amount, lineMemo(doc, version, i)}), "append a line");
    }
    check(stock.setValue(1, 1, number(stock, 1, 1) + count - oldLines), "book the stock");
    check(docs.setValue(doc, 1, version), "set the version");
    check(docs.setValue(doc, 2, count), "set the line count");
    check(docs.setValue(doc, 3, total), "set the total");
    check(docs.setValue(doc, 4, docMemo(doc, version)), "set the note");
    check(pay.setValue(doc, 1, version), "set the paid version");
    check(pay.setValue(doc, 2, total), "set the payment");
    if (random() % 10 == 0)
        return; // given up: the unit rolls back
    check(unit.commit(), "commit");
    report(QStringLiteral("U %1 %2").arg(doc).arg(version));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4)
        return 2;
    const QString primary = QString::fromLocal8Bit(argv[1]);
    const QString secondary = QString::fromLocal8Bit(argv[2]);
    std::mt19937 random(quint32(std::strtoul(argv[3], nullptr, 10)));

    WorkAreas areas;
    const QString paths[] = {primary + "/log.dbf",
                             primary + "/docs.dbf",
                             primary + "/lines.dbf",
                             primary + "/stock.dbf",
                             secondary + "/pay.dbf"};
    for (int slot = 1; slot <= 5; ++slot)
        check(areas.use(slot, paths[slot - 1], OpenMode::Exclusive), "open");
    report(QStringLiteral("R"));

    Table &log = *areas.area(1).table();
    for (;;) {
        const int op = int(random() % 100);
        if (op < 40) {
            const quint32 seq = log.recordCount() + 1;
            check(log.append({int(seq), logText(seq, 0), logMemo(seq, 0)}), "append");
            report(QStringLiteral("A %1").arg(seq));
        } else if (op < 55 && log.recordCount() > 0) {
            const quint32 r = 1 + random() % log.recordCount();
            const int version = 1 + int(random() % 1000);
            check(log.setValue(r, 2, logMemo(r, version)), "replace a memo");
            check(log.setValue(r, 1, logText(r, version)), "replace a text");
        } else if (op < 97) {
            save(areas, random);
        } else {
            check(areas.area(3).pack(), "pack");
            report(QStringLiteral("P"));
        }
    }
}
