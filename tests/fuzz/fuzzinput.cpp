/*
 * Splits one flat input into a table, a memo and a journal, writes them under fixed names and
 * drives the store over them, first through the table directly and then through a work area with a
 * unit of work. The seed writer does the reverse: it joins real files with the same marks, so its
 * output splits back into the files it came from.
 */
#include "fuzzinput.h"

#include "fuzzfiles.h"

#include "store/table.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace store;

namespace fuzzinput {

namespace {

const QByteArray MemoMark = QByteArrayLiteral("@@MEMO@@");
const QByteArray JournalMark = QByteArrayLiteral("@@JOURNAL@@");
const QString JournalName = QStringLiteral("journal-00000000000000a1.jnl");

using fuzzfiles::writeFile;

// The first byte decides: 0x83 or 0x03 gives the .dbt name, anything else, an empty table
// included, the .fpt name. Seeds and fuzz runs both name the memo through here, so the two agree.
QString memoName(const QByteArray &dbf)
{
    const bool dbase = !dbf.isEmpty() && (uchar(dbf[0]) == 0x83 || uchar(dbf[0]) == 0x03);
    return dbase ? QStringLiteral("t.dbt") : QStringLiteral("t.fpt");
}

// variant picks the open mode and whether the unit of work commits.
void exercise(const QString &dir, unsigned variant)
{
    const QString path = dir + QStringLiteral("/t.dbf");
    // Two low bits give four cases: 4 is exclusive without commit, 5 shared without, 6 exclusive
    // with commit, 7 shared with.
    const OpenMode mode = variant % 2 ? OpenMode::Shared : OpenMode::Exclusive;
    {
        // The table lives only in this block, so it is released before the work area opens the
        // same path.
        Error e;
        auto t = Table::open(path, mode, &e);
        if (!t)
            return;
        t->openWarnings();
        long reads = 0;
        // Record and field numbers deliberately run one past both ends, to try out-of-range reads.
        // The cap keeps a header that claims a huge record count from stalling the run; it is
        // tested between records, so the record in hand is finished first.
        for (quint32 r = 0; r <= t->recordCount() + 1 && reads < 20000; ++r) {
            t->isDeleted(r);
            for (int f = -1; f <= t->fields().size(); ++f, ++reads)
                t->value(r, f).toText();
        }
        t->verify();
    }
    WorkAreas areas;
    areas.setHideDeleted(true);
    if (areas.use(1, path, mode))
        return;
    WorkArea &a = areas.area(1);
    // A table of nothing but system fields opens with no field to read.
    const QString first = a.table()->fields().isEmpty() ? QString()
                                                        : a.table()->fields().first().name;
    for (a.goTop(); !a.eof() && a.recno() < 200; a.skip())
        a.text(first);
    a.goBottom();
    a.skip(-3);
    a.locate([&](const WorkArea &w) { return w.text(first).isEmpty(); });
    // Declared after the work areas and so destroyed before them, while the tables it may have to
    // put back are still there.
    UnitOfWork unit(areas);
    // An empty result means success here. The new record then gets the values of record 1 and is
    // deleted again, so appending, replacing and deleting all pass through the unit.
    if (!a.appendBlank()) {
        for (const Field &f : a.table()->fields())
            a.replace(f.name, a.table()->value(1, a.table()->fieldIndex(f.name)));
        a.deleteRecord();
    }
    // Else the unit ends without a commit: everything is put back.
    if (variant % 4 >= 2)
        unit.commit();
}

} // namespace

void writeSeeds(const QString &target)
{
    QDir().mkpath(target);
    const QDir data(QStringLiteral(TARV_TEST_DATA "/conformance"));
    int n = 0;
    for (const QString &name : data.entryList({QStringLiteral("*.dbf")}, QDir::Files)) {
        const QString base = name.chopped(4);
        QByteArray seed = fuzzfiles::readFile(data.filePath(name));
        QByteArray memo;
        for (const char *ext : {".fpt", ".dbt"}) {
            if (QFile::exists(data.filePath(base + QLatin1String(ext))))
                memo = fuzzfiles::readFile(data.filePath(base + QLatin1String(ext)));
        }
        const QByteArray plain = memo.isEmpty() ? seed : seed + MemoMark + memo;
        writeFile(target + QStringLiteral("/seed%1").arg(++n), plain);

        // The same table after a unit of work that its journal undoes.
        QTemporaryDir work;
        writeFile(work.filePath(QStringLiteral("t.dbf")), seed);
        if (!memo.isEmpty())
            writeFile(work.filePath(memoName(seed)), memo);
        Error e;
        auto t = Table::open(work.filePath(QStringLiteral("t.dbf")), OpenMode::Exclusive, &e);
        if (!t)
            continue;
        // Never committed: the files are read further down while the unit is still open, which
        // catches the changed table together with the journal that undoes it. It is destroyed
        // before the table and the folder, being declared last.
        UnitOfWork unit;
        unit.join(*t);
        t->setDeleted(1, true);
        for (int f = 0; f < t->fields().size(); ++f)
            t->setValue(1, f, t->value(2, f));
        t->append({t->value(1, 0)});
        const QStringList journals = QDir(work.path()).entryList({QStringLiteral("journal-*")});
        if (journals.isEmpty())
            continue;
        QByteArray changed = fuzzfiles::readFile(work.filePath(QStringLiteral("t.dbf")));
        if (!memo.isEmpty())
            changed += MemoMark + fuzzfiles::readFile(work.filePath(memoName(seed)));
        changed += JournalMark + fuzzfiles::readFile(work.filePath(journals.first()));
        writeFile(target + QStringLiteral("/seed%1").arg(++n), changed);
    }
    // The inputs it once failed on stay in the corpus.
    const QDir broken(QStringLiteral(TARV_TEST_DATA "/broken"));
    for (const QString &name : broken.entryList({QStringLiteral("*.bin")}, QDir::Files))
        writeFile(target + u'/' + name, fuzzfiles::readFile(broken.filePath(name)));
}

void run(const QByteArray &input, const QString &dir)
{
    QByteArray dbf = input, memo, journal;
    bool withMemo = false;
    // The journal comes last in an input, so it is cut off first: "D@@MEMO@@M@@JOURNAL@@J" leaves
    // "D@@MEMO@@M", which then splits into D and M. The first mark found counts, and a memo mark
    // after it stays part of the journal.
    if (const qsizetype j = dbf.indexOf(JournalMark); j >= 0) {
        journal = dbf.mid(j + JournalMark.size());
        dbf.truncate(j);
    }
    if (const qsizetype m = dbf.indexOf(MemoMark); m >= 0) {
        memo = dbf.mid(m + MemoMark.size());
        dbf.truncate(m);
        // Tells an empty memo from none: a mark with nothing after it still writes a zero-length
        // memo file, whereas an empty journal writes no file.
        withMemo = true;
    }
    QDir work(dir);
    // A memo or journal left from the previous input would otherwise be picked up with this table.
    for (const QString &name : work.entryList(QDir::Files | QDir::Hidden))
        work.remove(name);
    writeFile(work.filePath(QStringLiteral("t.dbf")), dbf);
    if (withMemo)
        writeFile(work.filePath(memoName(dbf)), memo);
    if (!journal.isEmpty())
        writeFile(work.filePath(JournalName), journal);
    // The size of the whole input, marks included, serves as variant, so the same bytes always
    // take the same path.
    exercise(dir, unsigned(input.size()));
}

} // namespace fuzzinput
