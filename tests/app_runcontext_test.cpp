/*
 * Checks the run context and the event log against a throwaway install directory. Each fixture
 * test gets a temporary folder with a `tarv` directory and a separate cloud directory, and builds
 * a RunContext on a scripted UI. Writing a new `datadir` into the configuration table and opening
 * it in the context's work areas changes the answer of `cloudInUse`, and with it the directory
 * that `tolog` appends to. The EventLine test needs no directory, as it looks at the formatted
 * bytes alone.
 */
#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using app::RunContext;

namespace {

// An install directory with a configuration table holding only `datadir`.
class Install : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        tarvdir = tmp.filePath(QStringLiteral("tarv"));
        ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/data")));
        cloud = tmp.filePath(QStringLiteral("OneDrive/tarvdata"));
        ASSERT_TRUE(QDir().mkpath(cloud));
    }

    // Replaces the configuration table by one with a single record, so one test can call this
    // several times to change `datadir`. A failed ASSERT leaves this helper but not the calling
    // test.
    void openConfig(RunContext &ctx, const QString &datadir)
    {
        const QString path = tarvdir + QStringLiteral("/data/fcvar.dbf");
        QFile::remove(path);
        // The inner block ends the life of the created table before the work area opens the same
        // path.
        store::Error error;
        {
            auto table = store::Table::create(
                    path, {store::FieldDef{QStringLiteral("datadir"), 'C', 120, 0}}, &error);
            ASSERT_TRUE(table) << error.reason.toStdString();
            quint32 recno = 0;
            ASSERT_TRUE(table->appendBlank(&recno).ok());
            ASSERT_TRUE(table->setValue(recno, 0, store::Value(datadir)).ok());
            ASSERT_TRUE(table->flush().ok());
        }
        error = ctx.workAreas().use(app::slot::fcvar, path);
        ASSERT_TRUE(error.ok()) << error.reason.toStdString();
    }

    QTemporaryDir tmp;
    QString tarvdir;
    QString cloud;
    app::ScriptedUi ui;
};

} // namespace

TEST(EventLine, IsDateTimeAndTextEndedByCrLf)
{
    EXPECT_EQ(app::eventLine(QStringLiteral("+++RESOLVED+++ aborted"),
                             QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9))),
              QByteArray("01/03/2024 14:05:09 +++RESOLVED+++ aborted\r\n"));
    // The text is written as UTF-8, so the ï takes the two bytes c3 af.
    EXPECT_EQ(app::eventLine(QStringLiteral("geïnitieerd"),
                             QDateTime(QDate(2009, 12, 31), QTime(23, 59, 59))),
              QByteArray("31/12/2009 23:59:59 ge\xc3\xafnitieerd\r\n"));
    // An empty text still leaves the blank that follows the time.
    EXPECT_EQ(app::eventLine({}, QDateTime(QDate(2024, 7, 4), QTime(0, 0, 0))),
              QByteArray("04/07/2024 00:00:00 \r\n"));
}

TEST_F(Install, ContextStartsFromTheInstallDirectoryWithTheRunSettings)
{
    // The trailing slash is dropped, so joined paths do not get a double one.
    RunContext ctx(ui, tarvdir + QStringLiteral("/"));
    EXPECT_EQ(ctx.vars.tarvdir, tarvdir);
    EXPECT_EQ(ctx.path(QStringLiteral("data\\fcvar.dbf")),
              tarvdir + QStringLiteral("/data/fcvar.dbf"));
    EXPECT_TRUE(ctx.workAreas().hideDeleted());
    EXPECT_FALSE(ctx.workAreas().exclusiveDefault());
    // The switch has to reach both the work areas' default and the run settings.
    ctx.setExclusive(true);
    EXPECT_TRUE(ctx.workAreas().exclusiveDefault());
    EXPECT_TRUE(ctx.settings().exclusive);
    EXPECT_EQ(ctx.formatDate(QDate(2024, 3, 1)), QStringLiteral("01/03/2024"));
    // Leading blanks and single-digit days and months are accepted, but the order stays day,
    // month, year.
    EXPECT_EQ(ctx.parseDate(QStringLiteral(" 1/3/2024")), QDate(2024, 3, 1));
    EXPECT_FALSE(ctx.parseDate(QStringLiteral("2024-03-01")).isValid());
    EXPECT_EQ(&ctx.ui(), &ui);
}

TEST_F(Install, EventLogGoesToTheInstallDirectoryUnlessTheCloudIsInUse)
{
    RunContext ctx(ui, tarvdir);
    const QDateTime when(QDate(2024, 3, 1), QTime(14, 5, 9));

    // No configuration open, a blank datadir, and a datadir that does not exist.
    EXPECT_FALSE(ctx.cloudInUse());
    ASSERT_TRUE(app::tolog(ctx, QStringLiteral("first"), when));
    openConfig(ctx, QStringLiteral("   "));
    EXPECT_FALSE(ctx.cloudInUse());
    ASSERT_TRUE(app::tolog(ctx, QStringLiteral("second"), when));
    openConfig(ctx, tmp.filePath(QStringLiteral("OneDrive/gone")));
    EXPECT_FALSE(ctx.cloudInUse());
    ASSERT_TRUE(app::tolog(ctx, QStringLiteral("third"), when));
    EXPECT_EQ(readFile(tarvdir + QStringLiteral("/eventlog.txt")),
              QByteArray("01/03/2024 14:05:09 first\r\n"
                         "01/03/2024 14:05:09 second\r\n"
                         "01/03/2024 14:05:09 third\r\n"));

    // The blanks around the path must be trimmed before the directory is looked up.
    openConfig(ctx, QStringLiteral("  ") + cloud + QStringLiteral("  "));
    EXPECT_TRUE(ctx.cloudInUse());
    EXPECT_EQ(ctx.cloudDir(), cloud);
    EXPECT_EQ(app::eventLogPath(ctx), cloud + QStringLiteral("/eventlog.txt"));
    const QString text = QStringLiteral("+++RETRY+++ geen andere PC's updaten de cloud ");
    // Without a given time the stamp is unknown here, so the checks cover the end of the line and
    // its length.
    ASSERT_TRUE(app::tolog(ctx, text));
    const QByteArray line = readFile(cloud + QStringLiteral("/eventlog.txt"));
    EXPECT_TRUE(line.endsWith(" " + text.toUtf8() + "\r\n")) << line.constData();
    // 19 characters of date and time plus a blank make 20, and CR LF adds 2; the text is plain
    // ASCII, so characters equal bytes.
    EXPECT_EQ(line.size(), 20 + text.size() + 2);
    EXPECT_EQ(readFile(tarvdir + QStringLiteral("/eventlog.txt")).count('\n'), 3);
}
