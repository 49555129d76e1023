// Damaged tables: what the open refuses and why, what it tolerates and reports, memo pointers
// that lead outside the memo file, and the inputs the fuzzer once crashed on.

#include "fuzz/fuzzinput.h"
#include "store/storelog.h"
#include "store/table.h"
#include "store_testutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

using namespace store;

namespace {

// Source of the copies. Tests change files in temporary directories and read this one.
const QString Data = QStringLiteral(TARV_TEST_DATA "/conformance");

using storetest::putBe32;
using storetest::putLe16;

// Collects the log lines of the tables opened with its sink.
struct LogCapture
{
    // One entry for each call of the sink, in the order of the calls.
    QStringList lines;
    // The returned function keeps a pointer to this object, so the capture must outlive the table
    // that was given the sink and must not be moved meanwhile.
    LogSink sink()
    {
        return [this](const QString &line) { lines.append(line); };
    }
};

// GoogleTest builds a new fixture for each test, so tests do not see one another's files. Within
// one test the directory is shared, and cases that need a clean start use a directory of their
// own.
class DamageTest : public testing::Test
{
protected:
    QTemporaryDir dir;

    QString path(const QString &name) const { return dir.filePath(name); }
    void copyCase(const QString &base) { storetest::copyTableFiles(Data, base, dir.path()); }

    // Copies the case to a directory of its own, spoils one of its files and opens the table.
    static Error openSpoiled(const QString &base,
                             const QString &file,
                             const std::function<void(QByteArray &)> &spoil)
    {
        // Declared first, so it is destroyed last, after the table and its files are closed.
        QTemporaryDir work;
        storetest::copyTableFiles(Data, base, work.path());
        QByteArray b = readFile(work.filePath(file));
        spoil(b);
        writeFile(work.filePath(file), b);
        Error e;
        auto t = Table::open(work.filePath(base + ".dbf"), OpenMode::Shared, &e);
        // A table that opens in spite of the damage fails the test here, but the error is still
        // returned so that the caller can show its reason.
        EXPECT_FALSE(t);
        return e;
    }
};

} // namespace

// The header length must agree with the descriptors of 32 bytes: for db3_plain 32 + 6 * 32 + 1 =
// 225. A length of 40 leaves 8 bytes, too few for one descriptor, and 224 stops just before the
// end mark. For vfp_types 321 would fit the 9 fields and the mark but not the backlink that
// follows them.
TEST_F(DamageTest, BrokenFilesAreDamagedWithTheReason)
{
    // db3_plain: 6 fields, header 225, records of 53, 7 of them, then the end mark.
    // vfp_types: 9 fields ending at 320, then the backlink; header 584.
    const struct
    {
        const char *base;
        const char *file;
        std::function<void(QByteArray &)> spoil;
        // Part of the English reason, so the wording around it is free to change.
        const char *reason;
    } cases[] = {
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b[0] = 0x07; },
             "unknown table version 0x07"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b.truncate(12); },
             "shorter than a table header"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b.truncate(215); },
             "shorter than its header"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { putLe16(b, 8, 40); },
             "leaves no room for a field"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { putLe16(b, 8, 224); },
             "no end mark (0x0D)"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b[224] = 'X'; },
             "run past the header length"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { putLe16(b, 8, 225 + 300); },
             "header length 525 does not match 6 field descriptors"},
            {"vfp_types",
             "vfp_types.dbf",
             [](QByteArray &b) { putLe16(b, 8, 321); },
             "header length 321 does not match 9 field descriptors"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { putLe16(b, 10, 54); },
             "record length 54 does not match the fields' total 53"},
            {"db3_plain", "db3_plain.dbf", [](QByteArray &b) { b[32 + 16] = 0; }, "record length"},
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) {
                 // The descriptors follow the first 32 bytes, and byte 16 of a descriptor is the
                 // field length. This is the fourth field, so the byte is 32 + 96 + 16 = 144.
                 b[32 + 3 * 32 + 16] = 7; // the date field
                 // Lowered from 53 along with the field, so that the total still agrees and the
                 // length of the date is the one thing wrong.
                 putLe16(b, 10, 52);
             },
             "of type D has length 7"},
            // Two records short: more than a crash can cut off.
            {"db3_plain",
             "db3_plain.dbf",
             [](QByteArray &b) { b.chop(1 + 53 + 10); },
             "the header counts 7 records, the file holds 5"},
            {"fp_memo64",
             "fp_memo64.fpt",
             [](QByteArray &b) { b.truncate(100); },
             "shorter than its header"},
            {"fp_memo512",
             "fp_memo512.fpt",
             [](QByteArray &b) { b[6] = b[7] = 0; },
             "block size 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        const Error e = openSpoiled(c.base, c.file, c.spoil);
        EXPECT_EQ(e.kind, Error::Kind::Damaged) << e.reason.toStdString();
        EXPECT_TRUE(e.reason.contains(QLatin1String(c.reason))) << e.reason.toStdString();
    }
}

// A table that is not there is Missing, but a table whose memo file is gone counts as Damaged,
// since the .dbf itself exists.
TEST_F(DamageTest, MissingFilesAreToldApart)
{
    Error e;
    EXPECT_FALSE(Table::open(path("nergens.dbf"), OpenMode::Shared, &e));
    EXPECT_EQ(e.kind, Error::Kind::Missing);
    for (const char *base : {"fp_memo64", "db3_memo"}) {
        SCOPED_TRACE(base);
        copyCase(base);
        // The memo file of a dBase III table ends in .dbt, that of a FoxPro table in .fpt.
        QFile::remove(path(QString(base) + (QString(base).startsWith("db3") ? ".dbt" : ".fpt")));
        EXPECT_FALSE(Table::open(path(QString(base) + ".dbf"), OpenMode::Shared, &e));
        EXPECT_EQ(e.kind, Error::Kind::Damaged);
        EXPECT_TRUE(e.reason.contains("memo file is missing")) << e.reason.toStdString();
    }
}

// The header still counts 7 records while the file holds 6 whole ones. One record short is
// tolerated with a warning, whereas two short is refused in the test of broken files.
TEST_F(DamageTest, ALastRecordCutOffIsLeftOutAndReported)
{
    const struct
    {
        // The end mark goes first. Chopping 30 takes the mark and 29 bytes of record 7, leaving 53
        // - 29 = 24. Chopping 54 takes the mark and the whole record, leaving 0.
        int chop;
        const char *present;
    } cases[] = {{30, "24 of its 53 bytes"}, {54, "0 of its 53 bytes"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.present);
        copyCase("db3_plain");
        QByteArray b = readFile(path("db3_plain.dbf"));
        b.chop(c.chop);
        writeFile(path("db3_plain.dbf"), b);
        // Lives outside the block below because the table in it holds the sink.
        LogCapture log;
        {
            // The block closes the table, so the checks after it read what reached the disk.
            Error e;
            auto t = Table::open(path("db3_plain.dbf"), OpenMode::Shared, &e, log.sink());
            ASSERT_TRUE(t) << e.reason.toStdString();
            EXPECT_EQ(t->recordCount(), 6u);
            ASSERT_EQ(t->openWarnings().size(), 1);
            const QString warning = t->openWarnings().first();
            EXPECT_TRUE(warning.contains("last record (7)")) << warning.toStdString();
            EXPECT_TRUE(warning.contains(c.present)) << warning.toStdString();
            EXPECT_EQ(log.lines, t->openWarnings());
            // The count on disk says so too: the next append takes the cut record's place.
            EXPECT_EQ(uchar(readFile(path("db3_plain.dbf"))[4]), 6);
            // An Error that tests as false means success. The new record gets number 7, the one
            // that was cut off.
            ASSERT_FALSE(t->append({QStringLiteral("nieuw")}));
            EXPECT_EQ(t->recordCount(), 7u);
        }
        Error e;
        auto again = Table::open(path("db3_plain.dbf"), OpenMode::Shared, &e);
        ASSERT_TRUE(again) << e.reason.toStdString();
        // The append made the count and the file agree again, so there is nothing left to warn
        // about.
        EXPECT_TRUE(again->openWarnings().isEmpty());
        EXPECT_EQ(again->value(7, 0).toText(), "nieuw");
        // The last record before the cut must come through unchanged, which shows that the append
        // did not start too early.
        EXPECT_EQ(again->value(6, 0).toText(), "Œuvre – “quoted” €");
        // Closes the table before its file is removed, as some platforms refuse to delete an open
        // file. The next round then copies a whole table again.
        again.reset();
        QFile::remove(path("db3_plain.dbf"));
    }
}

// In fp_memo64 a pointer counts blocks of 64 bytes. Block 99999 would start at byte 6399936, far
// past the end, while block 2 starts at byte 128, inside the 512 bytes of the memo header.
TEST_F(DamageTest, MemoPointersOutsideTheMemoFileAreFoundByVerify)
{
    // fp_memo64: header 392, records of 37, NOTE at 17 (10 digits); record 2's memo is "a".
    const int note2 = 392 + 37 + 17;
    const struct
    {
        const char *base;
        const char *file;
        std::function<void(QByteArray &)> spoil;
        const char *reason;
    } cases[] = {
            {"fp_memo64",
             "fp_memo64.dbf",
             [=](QByteArray &b) { b.replace(note2, 10, "     99999"); },
             "block 99999 lies beyond its end"},
            {"fp_memo64",
             "fp_memo64.dbf",
             [=](QByteArray &b) { b.replace(note2, 10, "         2"); },
             "block 2 lies in its header"},
            {"fp_memo64",
             "fp_memo64.fpt",
             [](QByteArray &b) {
                 // the memo of record 2 declares far more bytes than the file holds
                 const QByteArray dbf = readFile(Data + "/fp_memo64.dbf");
                 // The pointer is stored as digits padded with blanks, so it is trimmed before the
                 // conversion. The lambda can use note2 without capturing it because that is a
                 // constant read by value.
                 const int block = dbf.mid(note2, 10).trimmed().toInt();
                 // Skips the four-byte type of the block and overwrites the big-endian length
                 // behind it.
                 putBe32(b, block * 64 + 4, 1000000);
             },
             "(1000000 bytes) runs past its end"},
            {"db3_memo",
             "db3_memo.dbf",
             [](QByteArray &b) { b.replace(97 + 23 + 13, 10, "      4000"); },
             "block 4000 lies beyond its end"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reason);
        QTemporaryDir work;
        storetest::copyTableFiles(Data, c.base, work.path());
        QByteArray b = readFile(work.filePath(c.file));
        c.spoil(b);
        writeFile(work.filePath(c.file), b);
        LogCapture log;
        Error e;
        auto t = Table::open(
                work.filePath(QString(c.base) + ".dbf"), OpenMode::Shared, &e, log.sink());
        // A bad pointer does not stop the open. It comes to light when the memo is read or when
        // verify walks the records.
        ASSERT_TRUE(t) << "the open does not read memos: " << e.reason.toStdString();
        // Reading gives what is there, twice, and logs it once.
        t->value(2, 1).toText();
        // The second read meets the same fault but must not add a second line to the log.
        t->value(2, 1).toText();
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines.first().contains(c.reason)) << log.lines.first().toStdString();
        // Verify reports the fault even though the reads above have already logged it, and adds
        // the record and the field.
        e = t->verify();
        EXPECT_EQ(e.kind, Error::Kind::Damaged);
        EXPECT_TRUE(e.reason.contains("record 2, field NOTE")) << e.reason.toStdString();
        EXPECT_TRUE(e.reason.contains(c.reason)) << e.reason.toStdString();
    }
    // The counterpart: tables that were not spoilt must pass, so verify cannot succeed above by
    // rejecting every memo.
    for (const char *base : {"fp_memo64", "fp_memo512", "fp_memo1", "db3_memo", "vfp_types"}) {
        SCOPED_TRACE(base);
        copyCase(base);
        Error e;
        auto t = Table::open(path(QString(base) + ".dbf"), OpenMode::Shared, &e);
        ASSERT_TRUE(t);
        // The message after << is evaluated on failure alone, so the second call of verify costs
        // nothing when the test passes.
        EXPECT_FALSE(t->verify()) << t->verify().reason.toStdString();
    }
}

TEST_F(DamageTest, InputsTheFuzzerCrashedOnAreRefusedOrRead)
{
    const QDir broken(QStringLiteral(TARV_TEST_DATA "/broken"));
    const QStringList inputs = broken.entryList({"*.bin"}, QDir::Files);
    // A directory that is empty or absent gives an empty list, and the test is then shown as
    // skipped instead of passed.
    if (inputs.isEmpty())
        GTEST_SKIP() << "no crashing input kept in tests/data/broken";
    for (const QString &name : inputs) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir work;
        // No result is compared here: an input passes when the call returns without a crash.
        fuzzinput::run(readFile(broken.filePath(name)), work.path());
    }
}

// A writer that trusted the header would place the memo at block 0xFFFFFF00, which at 64 bytes a
// block is some 274 GB into the file.
TEST_F(DamageTest, AMemoHeaderPointingFarBeyondTheEndDoesNotBlowUpTheFile)
{
    copyCase("fp_memo64");
    QByteArray memo = readFile(path("fp_memo64.fpt"));
    const qint64 size = memo.size();
    // The first four bytes of the memo header give the next free block, big-endian.
    putBe32(memo, 0, 0xFFFFFF00u);
    writeFile(path("fp_memo64.fpt"), memo);
    Error e;
    auto t = Table::open(path("fp_memo64.dbf"), OpenMode::Exclusive, &e);
    ASSERT_TRUE(t) << e.reason.toStdString();
    const QString text(1000, u'n');
    ASSERT_FALSE(t->setValue(2, 1, text));
    EXPECT_EQ(t->value(2, 1).toText(), text);
    // The memo needs 1000 bytes of text and 8 of block header, 1024 when filled up to whole blocks
    // of 64. The margin of 2000 leaves room for that but not for a jump to the false position.
    EXPECT_LT(QFileInfo(path("fp_memo64.fpt")).size(), size + 2000);
}
