// Whole-table operations: append from another table, pack, zap, making tables, and what a
// pack cut off at any point leaves behind.

#include "store/tableops.h"
#include "store/workareas.h"
#include "store_testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

using namespace store;

namespace {

// The probe in haveDbfread and the real read in readWithDbfread both start this one interpreter,
// so a successful probe tells something about the read that follows.
const QString Python = QStringLiteral("/usr/bin/python3");

// Reads the table through a separate program, straight from the file on disk, so the result
// doesn't lean on the store's own reading code. A failure is recorded in the running test and an
// empty object comes back; the test goes on, and compareTable then reports differences as well.
QJsonObject readWithDbfread(const QString &path)
{
    QProcess p;
    p.start(Python, {QStringLiteral(TARV_TEST_SCRIPTS "/dbf_to_json.py"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "dbfread failed on " << path.toStdString() << ": "
                      << p.readAllStandardError().toStdString();
        return {};
    }
    return storetest::parseJson(p.readAllStandardOutput(), nullptr);
}

// Only tries the import. False covers an interpreter that can't be started, a module that isn't
// there and a probe that takes over 30 seconds, so callers can skip the comparison instead of
// failing.
bool haveDbfread()
{
    QProcess p;
    p.start(Python, {QStringLiteral("-c"), QStringLiteral("import dbfread")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Builds n numbered lines, and an empty text for 0. The accented letters, dash and euro sign each
// take one byte in Windows-1252, so size() is also the byte count in the memo file. A line with
// one-digit numbers is 41 characters with its line end, so memoText(3) is 123.
QString memoText(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("Regel %1: remblokken vóór, Citroën — €%2.\r\n").arg(i).arg(i * 3);
    return text;
}

// An unreadable file gives 0xFF, which has every bit set, so a check that a header bit is clear
// fails instead of passing by accident.
quint8 headerByte(const QString &path, int offset)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0xFF;
    f.seek(offset);
    char c = 0;
    f.getChar(&c);
    return quint8(c);
}

void setHeaderByte(const QString &path, int offset, quint8 value)
{
    QFile f(path);
    // ReadWrite keeps the rest of the file; WriteOnly would cut it to nothing first. A failed
    // ASSERT here leaves only this helper, and the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(offset);
    f.putChar(char(value));
}

void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("foreign index");
}

// A rewrite puts a new file in place of the old one.
ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    // 0 stands for a file that can't be looked up.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

using Rows = QList<QList<Value>>;

// The fields of every record, deleted ones left out.
Rows liveRows(const Table &t)
{
    // Record numbers start at 1 and field numbers at 0. Because rows are gathered in record order
    // without their numbers, the result must be equal before and after a pack, even though the
    // records behind a deleted one move up.
    Rows out;
    for (quint32 r = 1; r <= t.recordCount(); ++r) {
        if (t.isDeleted(r))
            continue;
        QList<Value> row;
        for (qsizetype f = 0; f < t.fields().size(); ++f)
            row.append(t.value(r, int(f)));
        out.append(row);
    }
    return out;
}

class TableOpsTest : public testing::Test
{
protected:
    // Declared before the work areas, so it is destroyed after them: the tables are closed before
    // their directory is removed.
    QTemporaryDir dir;
    WorkAreas areas;

    void SetUp() override { areas.setSearchPath({dir.path()}); }

    // werkbon: six records with memos, some rewritten larger (leaving dead blocks behind),
    // records 2 and 5 deleted.
    QString makeWorkOrders(const QString &directory)
    {
        const QString path = QDir(directory).filePath("werkbon.dbf");
        Error e;
        auto t = Table::create(path, {{"NAAM", 'C', 10}, {"OPM", 'M', 10}, {"NR", 'N', 4}}, &e);
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; hence the separate check below.
        EXPECT_TRUE(t) << e.reason.toStdString();
        if (!t)
            return path;
        // An Error tests true when something went wrong, so EXPECT_FALSE means the call succeeded.
        // Record i starts with a memo of 3 × i lines.
        for (int i = 1; i <= 6; ++i)
            EXPECT_FALSE(t->append({QStringLiteral("bon %1").arg(i), memoText(i * 3), i}));
        // Record 3 grows from 9 lines to 40, which is from 382 to 1720 bytes with the 8 bytes
        // before the text. That no longer fits the 6 blocks of 64 it had, so those are left
        // unused.
        EXPECT_FALSE(t->setValue(3, 1, memoText(40)));
        EXPECT_FALSE(t->setValue(4, 1, QString()));
        EXPECT_FALSE(t->setValue(6, 1, memoText(25)));
        // Deleting only sets a mark: recordCount stays 6 until a pack. Records 1, 3, 4 and 6 are
        // the live ones, and 4 has an empty memo.
        EXPECT_FALSE(t->setDeleted(2, true));
        EXPECT_FALSE(t->setDeleted(5, true));
        return path;
    }
};

} // namespace

// Source and target share some fields, in another order and with other widths. The source's
// OUDVELD has no counterpart and is dropped, the target's NIEUW has no source and stays blank, and
// NAAM and NR are narrower in the target, so a value can be lost there and must show up in the
// report.
TEST_F(TableOpsTest, AppendFromTakesFieldsByNameAndReportsWhatWasCut)
{
    QTemporaryDir old;
    const QString source = old.filePath("KLANTEN.DBF");
    {
        Error e;
        auto t = Table::create(source,
                               {{"NAAM", 'C', 20},
                                {"OUDVELD", 'C', 5},
                                {"NR", 'N', 5},
                                {"KLANTOPM", 'M', 10},
                                {"DATUM", 'D', 8}},
                               &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        ASSERT_FALSE(
                t->append({"Vandenbroucke Pieter", "weg", 7, memoText(12), QDate(2019, 5, 2)}));
        // Marked deleted below, so it must be counted as skipped and must not take a record number
        // in the target.
        ASSERT_FALSE(t->append({"Gewist", "x", 1, "gewist", QDate(2020, 1, 1)}));
        ASSERT_FALSE(t->append({"Kort", "y", 123, "", QDate()}));
        // Exactly 14 characters for a target field of 14: it fits whole and must not be reported
        // as cut.
        ASSERT_FALSE(t->append({"Exact veertien", "z", 9, "één regel", QDate(2021, 7, 21)}));
        ASSERT_FALSE(t->setDeleted(2, true));
    }
    {
        Error e;
        auto t = Table::create(dir.filePath("klanten.dbf"),
                               {{"NAAM", 'C', 14},
                                {"NR", 'N', 2},
                                {"NIEUW", 'C', 10},
                                {"KLANTOPM", 'M', 10},
                                {"DATUM", 'D', 8}},
                               &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        // Four values for five fields: DATUM is left blank, which the expected rows show as a null
        // Value.
        ASSERT_FALSE(t->append({"Bestaand", 1, "blijft", "al hier"}));
    }
    // The tag is set before the append, so the appended records have to be entered in an index
    // already in use. It holds upper-case keys, hence the upper-case seeks below.
    areas.define({"klanten", {}, {{"naam", {{"naam", KeyPart::Form::Upper}}}}});
    ASSERT_FALSE(areas.use(1, "klanten", OpenMode::Exclusive));
    WorkArea &a = areas[1];
    ASSERT_FALSE(a.setOrder("naam"));

    AppendReport report;
    ASSERT_FALSE(appendFrom(*a.table(), source, &report));
    EXPECT_EQ(report.appended, 3u);
    EXPECT_EQ(report.skippedDeleted, 1u);
    ASSERT_EQ(report.cut.size(), 2);
    EXPECT_EQ(report.cut[0].table, "klanten");
    // The target already holds one record, so source records 1, 3 and 4 become 2, 3 and 4. The
    // report gives both numbers, which differ here.
    EXPECT_EQ(report.cut[0].record, 2u);
    EXPECT_EQ(report.cut[0].field, "NAAM");
    EXPECT_EQ(report.cut[0].sourceRecord, 1u);
    EXPECT_EQ(report.cut[1].record, 3u); // 123 does not fit N(2): left empty
    EXPECT_EQ(report.cut[1].field, "NR");
    EXPECT_EQ(report.cut[1].sourceRecord, 3u);

    const Table &t = *a.table();
    ASSERT_EQ(t.recordCount(), 4u);
    // "Vandenbroucke Pieter" cut to 14 characters is "Vandenbroucke" and a space, and the space at
    // the end doesn't count when the field is read back. Text is shortened to fit, while a number
    // too wide for its field is left blank, because a shortened number would be a wrong one.
    const Rows expected = {
            {"Bestaand", Decimal(1), "blijft", "al hier", Value()},
            {"Vandenbroucke", Decimal(7), "", memoText(12), QDate(2019, 5, 2)},
            {"Kort", Value(), "", "", Value()},
            {"Exact veertien", Decimal(9), "", "één regel", QDate(2021, 7, 21)},
    };
    EXPECT_EQ(liveRows(t), expected);
    // The appended records are in the tag as well.
    ASSERT_TRUE(a.seek("VANDENBROUCKE"));
    EXPECT_EQ(a.recno(), 2u);
    EXPECT_TRUE(a.seek("EXACT VEERTIEN", WorkArea::SeekMode::Exact));

    // The report is optional, and a source that isn't there comes back as an error of its own
    // kind.
    EXPECT_EQ(appendFrom(*a.table(), old.filePath("bestaatniet.dbf")).kind, Error::Kind::Missing);
}

TEST_F(TableOpsTest, PackCompactsTheMemosAndOtherProgramsReadTheResult)
{
    const QString path = makeWorkOrders(dir.path());
    const QString memoPath = dir.filePath("werkbon.fpt");
    // The mark has to be in the file before the work area opens it, so the pack meets it as a
    // foreign program's header.
    setHeaderByte(path, 28, headerByte(path, 28) | 0x01); // as another program leaves it
    // In capitals while the table's name is in small letters: the foreign index must be found
    // whatever the case of its name.
    touch(dir.filePath("WERKBON.CDX"));
    const qint64 memoBefore = QFileInfo(memoPath).size();

    // The last flag turns the order round, highest number first. That is why the first record in
    // the order after the pack is the one with nr 6.
    areas.define({"werkbon", {}, {{"nr", {{"nr"}}, true}}});
    ASSERT_FALSE(areas.use(1, "werkbon", OpenMode::Exclusive));
    ASSERT_FALSE(areas.use(2, "werkbon")); // the same table, through another slot
    WorkArea &a = areas[1];
    ASSERT_FALSE(a.setOrder("nr"));
    // Taken before the pack and compared after it. The live rows have nr 1, 3, 4 and 6 and become
    // records 1 to 4, so the seek for 4 below must land on record 3.
    const Rows live = liveRows(*a.table());
    ASSERT_EQ(live.size(), 4);
    ASSERT_FALSE(a.pack());

    EXPECT_EQ(a.recno(), 4u); // the first record in the order: nr 6
    EXPECT_FALSE(a.eof());
    const Table &t = *a.table();
    EXPECT_EQ(liveRows(t), live);
    EXPECT_EQ(t.recordCount(), 4u);
    EXPECT_TRUE(a.seek(Decimal(4)));
    EXPECT_EQ(a.recno(), 3u);
    // Both slots hold the same Table object, so the pack may not leave the second one with a table
    // that is gone.
    EXPECT_EQ(areas[2].table(), &t);

    // Only the live memos are left, each in as few 64-byte blocks as it needs (the text is
    // one byte a character in Windows-1252).
    qint64 expected = 512;
    // Starts from the 512 bytes of the memo header and rounds each memo up to whole blocks, its 8
    // leading bytes included. Record 1 has 123 characters: 131 bytes, so 3 blocks or 192. Records
    // 3 and 6 add 1728 and 1088, the empty memo of record 4 adds nothing, and the file comes to
    // 3520 bytes.
    for (const auto &row : live) {
        if (!row[1].toText().isEmpty())
            expected += (8 + qint64(row[1].toText().size()) + 63) / 64 * 64;
    }
    EXPECT_EQ(QFileInfo(memoPath).size(), expected);
    // Shows that there was something to win; without unused blocks beforehand, the size check
    // above would prove little.
    EXPECT_LT(expected, memoBefore);
    EXPECT_EQ(headerByte(path, 28) & 0x01, 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("WERKBON.CDX")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary files left

    // The skip ends the test, so it stands after the checks that need no Python.
    if (!haveDbfread())
        GTEST_SKIP() << "/usr/bin/python3 has no dbfread";
    const QJsonObject json = readWithDbfread(path);
    for (const QString &problem : storetest::compareTable(t, json))
        ADD_FAILURE() << problem.toStdString();
}

// The daily reorganisation packs every table: one with nothing to drop is left as it is (a
// rewrite of a big table each start costs seconds), while anything a pack removes still makes
// it rewrite.
TEST_F(TableOpsTest, PackRewritesOnlyWhenThereIsSomethingToDrop)
{
    struct Case
    {
        const char *name;
        // Gets the open table for changes made through the store and the path for a change made
        // behind its back.
        std::function<void(Table &, const QString &)> change;
        bool rewritten;
    };
    const Case cases[] = {
            {"packed already", [](Table &, const QString &) {}, false},
            {"a record deleted",
             [](Table &t, const QString &) { EXPECT_FALSE(t.setDeleted(1, true)); },
             true},
            {"a memo grown out of its blocks",
             [](Table &t, const QString &) { EXPECT_FALSE(t.setValue(1, 1, memoText(60))); },
             true},
            {"a memo emptied",
             [](Table &t, const QString &) { EXPECT_FALSE(t.setValue(2, 1, QString())); },
             true},
            {"bytes after the records",
             [](Table &, const QString &path) {
                 // Goes through a second handle on the file, so the header still counts the same
                 // records and only the file's length shows that there is more.
                 QFile f(path);
                 ASSERT_TRUE(f.open(QIODevice::Append));
                 f.write("left-over bytes of another program");
             },
             true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir here;
        WorkAreas own;
        own.setSearchPath({here.path()});
        const QString path = makeWorkOrders(here.path());
        ASSERT_FALSE(own.use(1, "werkbon", OpenMode::Exclusive));
        // This first pack removes the deleted records and unused blocks that makeWorkOrders
        // leaves, so the change that follows is the only thing the second pack can find to drop.
        // Records 1 and 2 are then nr 1 and nr 3, both with a memo.
        ASSERT_FALSE(own[1].pack());
        c.change(*own[1].table(), path);
        // Closed before the measuring, so rows, inode and memo size are taken from the files as
        // they stand on disk. It also frees the table for the shared open below.
        own.closeAll();
        // The table opened in here is closed again when the lambda ends; otherwise the exclusive
        // use further down would meet a table still open.
        const Rows before = [&] {
            Error e;
            auto t = Table::open(path, OpenMode::Shared, &e);
            return t ? liveRows(*t) : Rows();
        }();
        const auto inode = inodeOf(path);
        const qint64 memoSize = QFileInfo(here.filePath("werkbon.fpt")).size();

        ASSERT_FALSE(own.use(1, "werkbon", OpenMode::Exclusive));
        ASSERT_FALSE(own[1].pack());
        EXPECT_EQ(liveRows(*own[1].table()), before);
        own.closeAll();
        EXPECT_EQ(inodeOf(path) != inode, c.rewritten);
        // Growing a memo leaves its old blocks unused and emptying one leaves all of them, so in
        // both cases the second pack must give a smaller memo file.
        if (QString(c.name).startsWith(u"a memo")) {
            EXPECT_LT(QFileInfo(here.filePath("werkbon.fpt")).size(), memoSize);
        }
    }
}

// Every kind of table the store reads (dBase III with .dbt, FoxPro with any memo block size,
// Visual FoxPro), packed with its first record deleted, keeps the rest as it was.
TEST_F(TableOpsTest, PackKeepsEveryKindOfTable)
{
    // Checked first, since every table in the loop is compared with what dbfread reads.
    if (!haveDbfread())
        GTEST_SKIP() << "/usr/bin/python3 has no dbfread";
    const QDir data(QStringLiteral(TARV_TEST_DATA "/conformance"));
    const QStringList tables = data.entryList({"*.dbf"}, QDir::Files);
    // Without this, a wrong data path would run the loop zero times and the test would pass.
    ASSERT_FALSE(tables.isEmpty());
    for (const QString &file : tables) {
        SCOPED_TRACE(file.toStdString());
        const QString base = QFileInfo(file).completeBaseName();
        // Takes every file with the same base name along, so the memo file comes with its table,
        // whichever kind it is.
        storetest::copyTableFiles(data.path(), base, dir.path());
        const QString path = dir.filePath(file);
        Error e;
        auto t = Table::open(path, OpenMode::Exclusive, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        // A table with a single record keeps it, as there would otherwise be no rows left to
        // compare.
        if (t->recordCount() > 1) {
            ASSERT_FALSE(t->setDeleted(1, true));
        }
        const Rows live = liveRows(*t);
        ASSERT_FALSE(pack(*t));
        EXPECT_EQ(liveRows(*t), live);
        EXPECT_EQ(t->recordCount(), quint32(live.size()));
        // Lets go of the exclusive use and of anything held in memory, so the second comparison is
        // of what the pack wrote to disk.
        t.reset();
        t = Table::open(path, OpenMode::Shared, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        EXPECT_EQ(liveRows(*t), live);
        for (const QString &problem : storetest::compareTable(*t, readWithDbfread(path)))
            ADD_FAILURE() << problem.toStdString();
    }
}

TEST_F(TableOpsTest, ZapLeavesAnEmptyTableThatTakesNewRecords)
{
    const QString path = makeWorkOrders(dir.path());
    ASSERT_FALSE(areas.use(1, "werkbon", OpenMode::Exclusive));
    WorkArea &a = areas[1];
    ASSERT_FALSE(a.zap());
    EXPECT_TRUE(a.eof());
    EXPECT_EQ(a.table()->recordCount(), 0u);
    // 32 bytes of header, 32 for each of the 3 fields, one byte that closes the field list and one
    // end mark: 130 bytes. The memo file likewise shrinks to its 512-byte header.
    EXPECT_EQ(QFileInfo(path).size(), 32 + 3 * 32 + 1 + 1); // header, end mark
    EXPECT_EQ(QFileInfo(dir.filePath("werkbon.fpt")).size(), 512);
    // A new record with a memo shows that both emptied files can still be written to, and the
    // shared open below that they read back properly.
    ASSERT_FALSE(a.appendBlank());
    ASSERT_FALSE(a.replace(u"opm", memoText(2)));
    areas.close(1);

    Error e;
    auto t = Table::open(path, OpenMode::Shared, &e);
    ASSERT_TRUE(t) << e.reason.toStdString();
    ASSERT_EQ(t->recordCount(), 1u);
    EXPECT_EQ(t->value(1, 1).toText(), memoText(2));
    if (haveDbfread()) {
        for (const QString &problem : storetest::compareTable(*t, readWithDbfread(path)))
            ADD_FAILURE() << problem.toStdString();
    }
}

// Each operation must be refused before it touches the table. Two of the six records are marked
// deleted, so a pack that went through would show as 4 records and a zap as 0.
TEST_F(TableOpsTest, WholeTableOperationsNeedExclusiveUse)
{
    makeWorkOrders(dir.path());
    ASSERT_FALSE(areas.use(1, "werkbon", OpenMode::Shared));
    WorkArea &a = areas[1];
    const std::pair<const char *, std::function<Error()>> ops[] = {
            {"pack", [&] { return a.pack(); }},
            {"zap", [&] { return a.zap(); }},
            {"reindex", [&] { return a.reindex(); }},
    };
    for (const auto &[name, op] : ops) {
        EXPECT_EQ(op().kind, Error::Kind::Invalid) << name;
        EXPECT_EQ(a.table()->recordCount(), 6u) << name;
    }
    // Opens the same slot again in the other mode. The reference taken earlier still names that
    // slot, so the reindex below works on the newly opened table.
    ASSERT_FALSE(areas.use(1, "werkbon", OpenMode::Exclusive));
    EXPECT_FALSE(a.reindex());
}

// A foreign index file stays while the store only reads, and goes with the first change.
TEST_F(TableOpsTest, ForeignIndexFileGoesWithTheFirstChange)
{
    const std::pair<const char *, std::function<Error(WorkArea &)>> changes[] = {
            {"replace", [](WorkArea &a) { return a.replace(u"naam", "anders"); }},
            {"delete", [](WorkArea &a) { return a.deleteRecord(); }},
            {"append", [](WorkArea &a) { return a.appendBlank(); }},
            {"pack", [](WorkArea &a) { return a.pack(); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        QTemporaryDir d;
        // The work areas are shared by all rounds, so each round points them at its own directory
        // and closes everything before that directory goes.
        areas.setSearchPath({d.path()});
        makeWorkOrders(d.path());
        const QString cdx = d.filePath("werkbon.cdx");
        touch(cdx);
        areas.define({"werkbon", {}, {{"naam", {{"naam"}}}}});
        ASSERT_FALSE(areas.use(1, "werkbon", OpenMode::Exclusive));
        WorkArea &a = areas[1];
        ASSERT_FALSE(a.setOrder("naam"));
        // Using the store's own tag, seeking and reading are no changes: the foreign file must
        // still be there after them.
        EXPECT_TRUE(a.seek("bon 3"));
        EXPECT_EQ(a.text(u"naam"), "bon 3");
        EXPECT_TRUE(QFile::exists(cdx));
        ASSERT_FALSE(change(a));
        EXPECT_FALSE(QFile::exists(cdx));
        areas.closeAll();
    }
}

// Another program's table whose index the store may keep: delete marks leave the index file
// and the header's index mark, any other change still removes both.
TEST_F(TableOpsTest, ForeignIndexFileSurvivesDeleteMarksWhereTheTableSaysSo)
{
    const std::pair<const char *, std::function<Error(WorkArea &)>> changes[] = {
            {"delete", [](WorkArea &a) { return a.deleteRecord(); }},
            {"recall", [](WorkArea &a) { return a.recall(); }},
            {"replace", [](WorkArea &a) { return a.replace(u"naam", "anders"); }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        QTemporaryDir d;
        makeWorkOrders(d.path());
        const QString dbf = d.filePath("werkbon.dbf");
        {
            // Written to the raw file before the store opens it, so that the mark and the .cdx
            // file agree, as in a table that really has an index.
            QFile f(dbf);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek(28);
            f.write("\x01", 1);
        }
        const QString cdx = d.filePath("werkbon.cdx");
        touch(cdx);
        store::TableDef def{"werkbon", {}, {}};
        def.foreignIndexSurvivesDeleteMarks = true;
        areas.define(def);
        // Opened by its full path, because the search path still points at the fixture's own
        // directory. The definition named "werkbon" applies all the same, as the kept index file
        // in the delete case shows.
        ASSERT_FALSE(areas.use(1, dbf, OpenMode::Shared));
        ASSERT_FALSE(change(areas[1]));
        areas.closeAll();
        // Compares the text; the name is a char pointer, and comparing that directly would compare
        // addresses.
        const bool kept = std::string(name) != "replace";
        EXPECT_EQ(QFile::exists(cdx), kept);
        QFile f(dbf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(uchar(f.readAll()[28]) & 0x01, kept ? 0x01 : 0x00);
    }
}

TEST_F(TableOpsTest, CreateAndCopyStructure)
{
    // Holds a field with decimals and a memo field: the decimals must survive each copy of the
    // structure, and the memo field is what makes createTable add a .fpt file.
    const QList<FieldDef> fields = {{"NAAM", 'C', 30}, {"BEDRAG", 'N', 10, 2}, {"OPM", 'M', 10}};
    const QString path = dir.filePath("klantenedit.dbf");
    ASSERT_FALSE(createTable(path, fields));
    EXPECT_TRUE(QFile::exists(dir.filePath("klantenedit.fpt")));
    EXPECT_EQ(createTable(path, fields).kind, Error::Kind::Invalid); // exists already
    {
        Error e;
        auto t = Table::open(path, OpenMode::Exclusive, &e);
        ASSERT_TRUE(t);
        // Gives the table a record, so the 0 records found in the copy later on show that only the
        // structure was taken over.
        ASSERT_FALSE(t->append({"iemand"}));
        const QList<FieldDef> got = fieldDefs(*t);
        ASSERT_EQ(got.size(), fields.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].name, fields[i].name);
            EXPECT_EQ(got[i].type, fields[i].type);
            EXPECT_EQ(got[i].length, fields[i].length);
            EXPECT_EQ(got[i].decimals, fields[i].decimals);
        }
        ASSERT_FALSE(copyStructure(*t, dir.filePath("kopie.dbf")));
    }
    touch(dir.filePath("klantenedit.cdx"));
    // The last argument allows an existing table to be replaced. The new one has no memo field, so
    // a .fpt left from the old table would belong to nothing, and the old index would describe
    // other records.
    ASSERT_FALSE(createTable(path, {{"ANDER", 'C', 5}}, true)); // anew, without a memo
    EXPECT_FALSE(QFile::exists(dir.filePath("klantenedit.fpt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("klantenedit.cdx")));

    Error e;
    auto copy = Table::open(dir.filePath("kopie.dbf"), OpenMode::Shared, &e);
    ASSERT_TRUE(copy) << e.reason.toStdString();
    EXPECT_EQ(copy->recordCount(), 0u);
    EXPECT_EQ(copy->fields().size(), 3);
    EXPECT_EQ(copy->fields()[1].decimals, 2);
    auto fresh = Table::open(path, OpenMode::Shared, &e);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->fields().size(), 1);
    EXPECT_EQ(fresh->recordCount(), 0u);
}

// Each point a pack can be cut off at: the open that follows finds the whole old table or
// the whole new one, and no temporary file.
TEST_F(TableOpsTest, PackCutOffAnywhereLeavesTheOldTableOrTheNewOne)
{
    // Two equal tables, of which one is packed: the first supplies the old files and the second
    // the finished new ones. Every stage of a pack can then be laid out by copying, without
    // stopping one halfway.
    QTemporaryDir original, packed;
    makeWorkOrders(original.path());
    makeWorkOrders(packed.path());
    Rows oldRows, newRows;
    {
        Error e;
        auto t = Table::open(QDir(packed.path()).filePath("werkbon.dbf"), OpenMode::Exclusive, &e);
        ASSERT_TRUE(t);
        newRows = liveRows(*t);
        ASSERT_FALSE(pack(*t));
        ASSERT_EQ(liveRows(*t), newRows);
        auto o = Table::open(QDir(original.path()).filePath("werkbon.dbf"), OpenMode::Shared, &e);
        ASSERT_TRUE(o);
        // Takes the deleted records too, because an unfinished pack must give back all six under
        // their old numbers.
        for (quint32 r = 1; r <= o->recordCount(); ++r) {
            QList<Value> row;
            for (int f = 0; f < 3; ++f)
                row.append(o->value(r, f));
            oldRows.append(row);
        }
    }
    ASSERT_EQ(oldRows.size(), 6);
    ASSERT_EQ(newRows.size(), 4);

    struct Case
    {
        const char *what;
        bool memoNew, dbfNew;           // the new file still under its temporary name
        bool memoSwitched, dbfSwitched; // the new file already in place
        bool marker;
        bool expectNew;
    };
    // The marker decides. Without it the new files are thrown away, even when both are complete;
    // with it the open finishes the renames that are still to do. The memo file goes first, so the
    // old table beside the new memo file is a state that can occur, and the marker is what tells
    // it apart.
    const Case cases[] = {
            {"new table file being written", false, true, false, false, false, false},
            {"both written, no marker yet", true, true, false, false, false, false},
            {"marker written", true, true, false, false, true, true},
            {"memo file renamed", false, true, true, false, true, true},
            {"both renamed, marker left", false, false, true, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir d;
        storetest::copyTableFiles(original.path(), "werkbon", d.path());
        // Lays one file out in the state asked for: in place of the old one, beside it under its
        // temporary name, or, with both flags false, not at all, which leaves the old file as it
        // was.
        auto put = [&](const char *file, bool asNew, bool inPlace) {
            const QString from = QDir(packed.path()).filePath(file);
            const QString to = d.filePath(file);
            if (inPlace) {
                // QFile::copy doesn't write over an existing file, so the old one has to go first.
                QFile::remove(to);
                ASSERT_TRUE(QFile::copy(from, to));
            } else if (asNew) {
                ASSERT_TRUE(QFile::copy(from, to + ".new"));
            }
        };
        put("werkbon.fpt", c.memoNew, c.memoSwitched);
        put("werkbon.dbf", c.dbfNew, c.dbfSwitched);
        if (c.marker)
            touch(d.filePath("werkbon.dbf.switch"));

        Error e;
        // The recovery is part of this open; nothing else is called between laying out the files
        // and checking them.
        auto t = Table::open(d.filePath("werkbon.dbf"), OpenMode::Shared, &e);
        ASSERT_TRUE(t) << e.reason.toStdString();
        if (c.expectNew) {
            EXPECT_EQ(liveRows(*t), newRows);
            EXPECT_EQ(t->recordCount(), 4u);
        } else {
            EXPECT_EQ(t->recordCount(), 6u);
            // Field 1 is the memo. A record only holds the place of its memo in the other file, so
            // an old table paired with a new memo file would show up here.
            for (quint32 r = 1; r <= 6; ++r)
                EXPECT_EQ(t->value(r, 1), oldRows[r - 1][1]) << "record " << r;
        }
        // entryList sorts by name, so the list can be compared as it is. It covers the .new files
        // and the marker at once.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files),
                  (QStringList{"werkbon.dbf", "werkbon.fpt"}));
    }

    // While another process has the table open, nothing is touched.
    QTemporaryDir busy;
    storetest::copyTableFiles(original.path(), "werkbon", busy.path());
    Error e;
    // Must stay open until the last check. It is a Table of its own in this same process, and it
    // is enough to keep the second open from clearing the leftover file, which might belong to a
    // pack still at work.
    auto holder = Table::open(busy.filePath("werkbon.dbf"), OpenMode::Shared, &e);
    ASSERT_TRUE(holder);
    touch(busy.filePath("werkbon.dbf.new"));
    auto second = Table::open(busy.filePath("werkbon.dbf"), OpenMode::Shared, &e);
    ASSERT_TRUE(second) << e.reason.toStdString();
    EXPECT_TRUE(QFile::exists(busy.filePath("werkbon.dbf.new")));
}
