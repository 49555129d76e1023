/*
 * Tests that blanking the cppass password in existing restore points changes only what it must.
 * makePoint builds a zip from a freshly made configuration table and a filler file; the test then
 * opens this run's own configuration, calls the blanking and reads the zips back. Passwords are
 * compared through a shared helper, and the untouched entry through the details the zip keeps
 * about it.
 */
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "maintenance/backup.h"
#include "maintenance/restorepoints.h"
#include "platform/archive.h"
#include "restorepoint_testutil.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>

namespace points = maintenance::restorepoints;

namespace {

// How an entry is stored: its compressed bytes' checksum and size, its time.
struct Stored
{
    // The zip format takes this checksum over the uncompressed data, so it follows the content,
    // while the size below also depends on how the entry was compressed.
    zip_uint32_t crc = 0;
    zip_uint64_t compressedSize = 0;
    time_t mtime = 0;
    bool operator==(const Stored &) const = default;
};

// Gives all zeros when the archive cannot be opened or has no such entry. Two failed lookups
// therefore compare equal, so a caller must first check that the crc is not zero.
Stored stored(const QString &zip, const char *name)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &code);
    Stored out;
    zip_stat_t st;
    if (z && zip_stat(z, name, ZIP_FL_NOCASE, &st) == 0)
        out = {st.crc, st.comp_size, st.mtime};
    // Closes the archive without writing anything, which is all a read-only look needs.
    if (z)
        zip_discard(z);
    return out;
}

using restorepointtest::passwords;

class PointSecrets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        tarvdir = tmp.filePath(QStringLiteral("tarv"));
        ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/data")));
        ctx = std::make_unique<app::RunContext>(ui, tarvdir);
        ctx->workAreas().setSearchPath({tarvdir + QStringLiteral("/data")});
    }

    // A configuration table with one record per password, and a point holding it with a
    // code table beside it.
    void makePoint(int n, const QStringList &cppass)
    {
        // Each point gets its own folder, such as make0 or make-1, because the files inside carry
        // the same names every time.
        const QString dir = tmp.filePath(QStringLiteral("make%1").arg(n));
        ASSERT_TRUE(QDir().mkpath(dir));
        store::Error error;
        {
            // The inner block ends the table's lifetime before the archive step reads the file
            // from disk.
            auto fcvar = store::Table::create(
                    dir + QStringLiteral("/fcvar.dbf"), config::fcvarTable().fields, &error);
            ASSERT_TRUE(fcvar) << s(error.reason);
            const int field = fcvar->fieldIndex(u"cppass");
            const int printer = fcvar->fieldIndex(u"printnaam");
            for (const QString &p : cppass) {
                // The new record is the last one, so recordCount() is its number in the calls
                // below.
                ASSERT_TRUE(fcvar->appendBlank().ok());
                ASSERT_TRUE(fcvar->setValue(fcvar->recordCount(), field, p).ok());
                ASSERT_TRUE(
                        fcvar->setValue(fcvar->recordCount(), printer, QStringLiteral("HP")).ok());
            }
            ASSERT_TRUE(fcvar->flush().ok());
        }
        // Not a real table, just filler that a rewrite of the point has to carry over unchanged.
        writeFile(dir + QStringLiteral("/codes.dbf"), QByteArray(5000, 'c'));
        QStringList files = {dir + QStringLiteral("/fcvar.dbf"),
                             dir + QStringLiteral("/codes.dbf")};
        // The memo file is added only if creating the table produced one; the entry count checked
        // later depends on the same condition.
        if (QFileInfo::exists(dir + QStringLiteral("/fcvar.fpt")))
            files.append(dir + QStringLiteral("/fcvar.fpt"));
        ASSERT_TRUE(platform::archive::add(point(n), files));
    }
    QString point(int n) const
    {
        return tarvdir + QStringLiteral("/backupdata/") + points::fileName(n);
    }

    QTemporaryDir tmp;
    QString tarvdir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

} // namespace

TEST_F(PointSecrets, PointsMadeBeforeTheMoveLoseThePasswordAndKeepTheRest)
{
    ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/backupdata")));
    makePoint(0, {QString(), QString()});                             // made after the move
    makePoint(-1, {QStringLiteral("geheim"), QStringLiteral("oud")}); // two records hold it
    makePoint(-2, {QStringLiteral("geheim")});
    // Shows that the passwords really are in the zip beforehand, so finding them blank afterwards
    // means something.
    ASSERT_EQ(passwords(point(-1)), QStringList({"geheim", "oud"}));
    const QByteArray untouched = readFile(point(0));
    const Stored codesBefore = stored(point(-1), "codes.dbf");
    // Rules out a failed lookup, whose zeros would match another failed lookup after the run.
    ASSERT_NE(codesBefore.crc, 0u);

    // The configuration of this run, open as at start-up.
    store::Error error;
    // The returned table is a temporary that is gone at the end of this statement, before the work
    // area opens the same file by name.
    ASSERT_TRUE(store::Table::create(
            tarvdir + QStringLiteral("/data/fcvar.dbf"), config::fcvarTable().fields, &error));
    ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
    ASSERT_TRUE(ctx->workAreas().area(app::slot::fcvar).appendBlank().ok());

    // The result lists the points that could not be handled, so an empty list means every point
    // succeeded.
    EXPECT_EQ(maintenance::blankCarPassPasswordInRestorePoints(*ctx), QStringList());

    for (int n : {-1, -2}) {
        SCOPED_TRACE(n);
        const QStringList after = passwords(point(n));
        // The expected list takes its length from the result, so an empty result would match as
        // well; the next check excludes that. For point -1 two blank passwords are compared.
        EXPECT_EQ(after, QStringList(after.size(), QString()));
        EXPECT_FALSE(after.isEmpty());
    }
    EXPECT_EQ(readFile(point(0)), untouched); // nothing to blank: not rewritten
    // Same checksum, compressed size and time: the entry beside the configuration came through the
    // rewrite as it was.
    EXPECT_EQ(stored(point(-1), "codes.dbf"), codesBefore);
    const auto entries = platform::archive::list(point(-1));
    ASSERT_TRUE(entries);
    // The blanked table must replace the old entry, not be added next to it: two entries, or three
    // with the memo file.
    EXPECT_EQ(entries->size(),
              QFileInfo::exists(tmp.filePath(QStringLiteral("make-1/fcvar.fpt"))) ? 3 : 2);
}

TEST_F(PointSecrets, APointThatCannotBeRewrittenIsNamed)
{
    ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/backupdata")));
    makePoint(0, {QStringLiteral("geheim")});
    // Cannot be opened as an archive, so this point has to fail while point 0 can still be
    // rewritten.
    writeFile(point(-1), "not a zip");
    store::Error error;
    ASSERT_TRUE(store::Table::create(
            tarvdir + QStringLiteral("/data/fcvar.dbf"), config::fcvarTable().fields, &error));
    ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());

    // The failing point is named by its full path, and the check below shows that its failure does
    // not keep the other point from being blanked.
    EXPECT_EQ(maintenance::blankCarPassPasswordInRestorePoints(*ctx), QStringList({point(-1)}));
    EXPECT_EQ(passwords(point(0)), QStringList({QString()}));
}
