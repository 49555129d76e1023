/*
 * Runs the backup and restore routines against a small install directory built afresh for each
 * test, and checks the result on disk. A backup packs tables, saved queries and bitmaps into
 * numbered zip files, records its date in a memory file and, in the daily run, cleans the Car-Pass
 * folder; a restore copies the data directory aside and unpacks the point that was picked. The
 * tests steer both through the configuration record, the file times and the scripted answers,
 * which have to be queued before the call. They then compare files, table contents and the log of
 * messages.
 */
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "maintenance/backup.h"
#include "maintenance/restorepoints.h"
#include "platform/archive.h"
#include "platform/memvars.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <sys/stat.h>

using app::Icon;
using app::ScriptedUi;
using Kind = ScriptedUi::Shown::Kind;
namespace points = maintenance::restorepoints;

namespace {

// The trailing spaces are part of the text, since the tests compare whole messages.
const QString backupMessage = QStringLiteral("Er wordt een backup genomen van de database      ");
const QString carPassMessage = QStringLiteral("De car-pass directory wordt opgeschoond      ");

// The file is opened for writing because its time is set through the open handle. A failed ASSERT
// here ends this helper and marks the test as failed, but the test itself goes on.
void setModified(const QString &path, const QDateTime &when)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QDateTime today(int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate(), QTime(hour, minute));
}

// Creates a table on disk with at most one record; an empty row leaves it without records, as is
// done for fcvar. The flush puts the contents in the file, which the tests also read byte by byte.
// A memo field such as notitie brings a second file with it, klanten.fpt.
void makeTable(const QString &path,
               const QList<store::FieldDef> &fields,
               const QList<store::Value> &row = {})
{
    store::Error error;
    auto table = store::Table::create(path, fields, &error);
    ASSERT_TRUE(table) << error.reason.toStdString();
    if (!row.isEmpty()) {
        ASSERT_TRUE(table->append(row).ok());
    }
    ASSERT_TRUE(table->flush().ok());
}

// Sorted, so the comparison does not depend on the order in which the archive was written. An
// archive that cannot be read gives an empty list.
QStringList entryNames(const QString &zip)
{
    QStringList names;
    for (const auto &e : platform::archive::list(zip).value_or(QList<platform::ArchiveEntry>{}))
        names.append(e.name);
    names.sort();
    return names;
}

// Unpacks one member into a temporary directory and returns its bytes. On failure it returns a
// marker text, so the comparison in the test fails and shows what went wrong.
QByteArray member(const QString &zip, const QString &name)
{
    QTemporaryDir out;
    if (!platform::archive::extract(zip, out.path(), {name}))
        return "<not extracted>";
    return readFile(out.filePath(name), "<missing>");
}

// An install directory with a configuration, a few tables, saved queries, the letterhead
// bitmaps and a Car-Pass folder.
class Backup : public ::testing::Test
{
protected:
    // The files are made before the context that works on them, and the search path is set before
    // configure, which opens fcvar by its bare name. That last call changes nothing in the
    // settings but adds the one configuration record with its defaults, because fcvar is created
    // empty.
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        tarvdir = tmp.filePath(QStringLiteral("tarv"));
        for (const char *dir : {"data", "bitmaps", "carpass"})
            ASSERT_TRUE(QDir().mkpath(tarvdir + u'/' + QLatin1String(dir)));
        makeTable(data("fcvar.dbf"), config::fcvarTable().fields);
        makeTable(data("klanten.dbf"),
                  {{QStringLiteral("naam"), 'C', 20}, {QStringLiteral("notitie"), 'M', 4}},
                  {QStringLiteral("Peeters")});
        makeTable(data("factuur.dbf"), {{QStringLiteral("factnr"), 'N', 8}}, {1});
        makeTable(data("codes.dbf"), {{QStringLiteral("code"), 'C', 10}}, {QStringLiteral("A1")});
        writeFile(data("codes.cdx"), "codes index");
        writeFile(data("lijst.qpr"), "select * from klanten");
        writeFile(data("lijst.qpx"), "compiled query");
        // Does not go into a restore point, but does go along in the copy of the whole data
        // directory that a restore makes first.
        writeFile(data("notities.txt"), "not a table");
        writeFile(bitmap("header.bmp"), "BM header 1");
        writeFile(bitmap("footer.bmp"), "BM footer 1");
        ctx = std::make_unique<app::RunContext>(ui, tarvdir);
        ctx->workAreas().setSearchPath({tarvdir + QStringLiteral("/data")});
        configure([](config::FcVar &) {});
    }

    // With an empty name this is the data directory itself, which the restore test uses to list
    // it.
    QString data(const QString &name) const { return tarvdir + QStringLiteral("/data/") + name; }
    QString bitmap(const QString &name) const
    {
        return tarvdir + QStringLiteral("/bitmaps/") + name;
    }
    // Point 0 is the newest and older ones count down: data(0).zip, data(-1).zip and so on, here
    // in the local backup directory.
    QString point(int n) const
    {
        return tarvdir + QStringLiteral("/backupdata/") + points::fileName(n);
    }
    QString memPath() const { return tarvdir + QStringLiteral("/bestelvd.mem"); }

    // Reads the whole configuration, lets the caller change it and writes it back, so settings
    // from earlier calls in a test remain unless they are changed again. The first call finds no
    // record, appends one and starts from the defaults.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        store::WorkArea &area = ctx->workAreas().area(app::slot::fcvar);
        config::FcVar fc = config::defaultFcVar();
        if (area.count() == 0) {
            ASSERT_TRUE(area.appendBlank().ok());
        } else {
            fc = config::readFcVar(area);
        }
        change(fc);
        ASSERT_TRUE(config::writeFcVar(area, fc).ok());
    }
    config::FcVar config() const
    {
        return config::readFcVar(ctx->workAreas().area(app::slot::fcvar));
    }

    // The first record's text field of a table on the search path, read or written in slot 1.
    QString textOf(const QString &table, const char16_t *field)
    {
        // The table is open just for this read, so slot 1 is free again when the next backup or
        // restore runs. An EXPECT is used because the function returns a value.
        EXPECT_TRUE(ctx->workAreas().use(1, table).ok());
        const QString value = ctx->workAreas().area(1).text(field);
        ctx->workAreas().close(1);
        return value;
    }
    void setText(const QString &table, const char16_t *field, const QString &value)
    {
        ASSERT_TRUE(ctx->workAreas().use(1, table).ok());
        ASSERT_TRUE(ctx->workAreas().area(1).replace(field, value).ok());
        ctx->workAreas().close(1);
    }

    QDate lastBackup() const
    {
        return platform::MemVars::load(memPath()).date(QStringLiteral("bestelvd"));
    }
    QList<ScriptedUi::Shown> messages() const { return ui.log(Kind::Message); }

    // Members are destroyed in reverse order, so the order here matters: ctx goes before the ui it
    // was given, and both go before the temporary directory with the files is removed.
    QTemporaryDir tmp;
    QString tarvdir;
    ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

// --- making restore points ---------------------------------------------------------------

TEST_F(Backup, EachBackupOnDemandPushesAFlatRestorePointInFront)
{
    for (int i = 1; i <= 3; ++i) {
        // Changing the query each time marks the points: after three rounds point 0 holds query 3,
        // point -1 query 2 and point -2 query 1, which is what 3 + n gives below.
        writeFile(data("lijst.qpr"), "query " + QByteArray::number(i));
        maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    }
    for (int n : {0, -1, -2})
        EXPECT_EQ(member(point(n), QStringLiteral("lijst.qpr")),
                  "query " + QByteArray::number(3 + n));
    EXPECT_FALSE(QFileInfo::exists(point(-3)));
    EXPECT_EQ(QDir(tarvdir + QStringLiteral("/backupdata")).entryList(QDir::Files).size(), 3);
    // The names carry no directory: the bitmaps sit beside the tables. The memo and index files
    // and both query files are in, notities.txt is not.
    EXPECT_EQ(entryNames(point(0)),
              QStringList({"codes.cdx",
                           "codes.dbf",
                           "factuur.dbf",
                           "fcvar.dbf",
                           "fcvar.fpt",
                           "footer.bmp",
                           "header.bmp",
                           "klanten.dbf",
                           "klanten.fpt",
                           "lijst.qpr",
                           "lijst.qpx"}));
    EXPECT_EQ(member(point(0), QStringLiteral("klanten.dbf")),
              readFile(data("klanten.dbf"), "<missing>"));
    EXPECT_EQ(lastBackup(), QDate::currentDate());
    // On demand: no Car-Pass clean-up.
    ASSERT_EQ(messages().size(), 3);
    for (const auto &m : messages())
        EXPECT_EQ(m.text, backupMessage);
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(Backup, MessageFollowsTheLanguage)
{
    struct Case
    {
        bool frans;
        QString text;
        Icon icon;
    };
    const Case cases[] = {
            {false, backupMessage, Icon::Question},
            {true,
             QStringLiteral("Un backup de votre database est executé      "),
             Icon::Information},
    };
    for (const Case &c : cases) {
        configure([&](config::FcVar &fc) { fc.frans = c.frans; });
        maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
        const auto shown = messages().first();
        EXPECT_EQ(shown.text, c.text);
        EXPECT_EQ(shown.icon, c.icon);
        EXPECT_EQ(shown.title, QString());
        EXPECT_EQ(shown.timeoutMs, 1000);
        // Empties the log, so that first() in the next round finds the message of that round. The
        // object is assigned to and not replaced, so ctx keeps writing to the same ui.
        ui = ScriptedUi();
    }
}

TEST_F(Backup, WithAHundredAndOnePointsTheOldestFallsOff)
{
    ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/backupdata")));
    // Fills the whole range from 0 to -100 with plain text. Moving a point up does not look inside
    // it, so the text shows which file ended where.
    for (int n = 0; n >= points::oldest; --n)
        writeFile(point(n), "point " + QByteArray::number(n));
    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);

    EXPECT_TRUE(platform::archive::list(point(0)).has_value());
    // Each point must hold the text of its newer neighbour: point -1 has \"point 0\" and point
    // -100 has \"point -99\". The text of the former last point is gone, and the number of files
    // stays 101.
    for (int n = -1; n >= points::oldest; --n)
        ASSERT_EQ(readFile(point(n), "<missing>"), "point " + QByteArray::number(n + 1)) << n;
    EXPECT_EQ(QDir(tarvdir + QStringLiteral("/backupdata")).entryList(QDir::Files).size(), 101);
}

TEST_F(Backup, DailyBackupRunsOncePerDay)
{
    maintenance::fcbackup(*ctx, maintenance::BackupMode::Automatic);
    ASSERT_TRUE(QFileInfo::exists(point(0)));
    const auto shownFirst = messages();
    ASSERT_EQ(shownFirst.size(), 2);
    EXPECT_EQ(shownFirst[1].text, carPassMessage);
    EXPECT_EQ(shownFirst[1].icon, Icon::Information);

    // Put there after the first run of the day. At 400 days it is old enough to be removed, so its
    // survival shows that the second run skips the clean-up as well as the backup.
    const QString old = tarvdir + QStringLiteral("/carpass/oud.xml");
    writeFile(old, "sent long ago");
    setModified(old, today(12).addDays(-400));
    maintenance::fcbackup(*ctx, maintenance::BackupMode::Automatic);
    EXPECT_FALSE(QFileInfo::exists(point(-1)));
    EXPECT_EQ(messages().size(), 2);
    EXPECT_TRUE(QFileInfo::exists(old));
    EXPECT_EQ(lastBackup(), QDate::currentDate());
}

TEST_F(Backup, LastBackupDateInTheFutureDoesNotStopTheDailyBackup)
{
    platform::MemVars mem;
    // If a later date counted as already done, the daily backup would stay away for 40 days. It
    // has to run, and to put today's date in place of the wrong one.
    mem.set(QStringLiteral("bestelvd"), QDate::currentDate().addDays(40));
    ASSERT_TRUE(mem.save(memPath()));
    maintenance::fcbackup(*ctx, maintenance::BackupMode::Automatic);
    EXPECT_TRUE(QFileInfo::exists(point(0)));
    EXPECT_EQ(lastBackup(), QDate::currentDate());
}

TEST_F(Backup, CarPassFolderIsCleanedByTheDailyBackupOnly)
{
    const QString dir = tarvdir + QStringLiteral("/carpass/");
    struct File
    {
        QString name;
        int age;
        bool goesInDailyRun;
    };
    // The limit lies at 180 days: a180.xml goes and a179.xml stays. The text file stays at 900
    // days because of its name, and a file in a subdirectory is not reached at all.
    const QList<File> files = {
            {QStringLiteral("a180.xml"), 180, true},
            {QStringLiteral("a179.xml"), 179, false},
            {QStringLiteral("chassistocarpass.txt"), 900, false},
            {QStringLiteral("sub/a900.xml"), 900, false},
    };
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("sub")));
    for (const char *mode : {"1", "0"}) {
        // Mode 1 is the backup on demand and must leave all four files; mode 0 is the daily one.
        const bool daily = QLatin1String(mode) == QLatin1String("0");
        for (const File &f : files) {
            writeFile(dir + f.name, "x");
            // The age counts in whole days. With a time of 00:30, the file of 179 days is 179 days
            // and 22.5 hours old at 23:00 and must still stay.
            setModified(dir + f.name, today(0, 30).addDays(-f.age));
        }
        // The backup on demand also records today's date, so without this the daily run that
        // follows would find its work done and clean nothing.
        QFile::remove(memPath());
        maintenance::fcbackup(*ctx, maintenance::parseBackupMode(QString::fromLatin1(mode)));
        for (const File &f : files)
            EXPECT_EQ(QFileInfo::exists(dir + f.name), !(daily && f.goesInDailyRun))
                    << mode << " " << f.name.toStdString();
    }
}

TEST_F(Backup, CloudTablesJoinTheRestorePointAndWinOverLocalOnes)
{
    const QString cloud = tmp.filePath(QStringLiteral("OneDrive/tarvdata"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    // The name is in capitals while the local table is klanten.dbf. The two must count as the same
    // table, or the archive would hold both and unpacking would leave the outcome to chance.
    writeFile(cloud + QStringLiteral("/KLANTEN.DBF"), "cloud customers");
    writeFile(cloud + QStringLiteral("/werk.cdx"), "cloud index");
    writeFile(cloud + QStringLiteral("/pcingebruik.mem"), "lock");
    configure([&](config::FcVar &fc) { fc.datadir = cloud; });

    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    const QStringList names = entryNames(point(0));
    EXPECT_EQ(names.filter(QStringLiteral("klanten.dbf"), Qt::CaseInsensitive).size(), 1);
    EXPECT_TRUE(names.contains(QStringLiteral("werk.cdx")));
    EXPECT_FALSE(names.contains(QStringLiteral("pcingebruik.mem")));
    EXPECT_EQ(member(point(0), QStringLiteral("KLANTEN.DBF")), "cloud customers");
    // One message for the local database and one for the cloud, named after the last part of its
    // path.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[1].text,
              QStringLiteral("Er wordt een backup genomen van de cloud tarvdata      "));
    EXPECT_EQ(messages()[1].icon, Icon::Question);
    EXPECT_EQ(messages()[1].timeoutMs, 1000);
}

TEST_F(Backup, WorkshopCopiesComeFromWhereTheLiveTablesAre)
{
    const QString cloud = tmp.filePath(QStringLiteral("OneDrive/tarvdata"));
    const QString transfer = tmp.filePath(QStringLiteral("werkplaats"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    writeFile(cloud + QStringLiteral("/codes.dbf"), "cloud codes");
    writeFile(cloud + QStringLiteral("/klanten.dbf"), "cloud customers");
    struct Case
    {
        bool cloud;
        bool import;
        QByteArray codes; // in the transfer directory afterwards
    };
    // Copies are made just when fcimport is on. They come from the cloud directory when one is set
    // and from the local data otherwise; the different contents of codes.dbf tell which was used.
    const Case cases[] = {
            {false, false, "<missing>"},
            {true, false, "<missing>"},
            {false, true, readFile(data("codes.dbf"), "<missing>")},
            {true, true, "cloud codes"},
    };
    for (const Case &c : cases) {
        // Starts each case with an empty directory, so files of an earlier case cannot pass for
        // copies. In the first case there is nothing to remove yet, which Qt also counts as
        // success.
        ASSERT_TRUE(QDir(transfer).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(transfer));
        configure([&](config::FcVar &fc) {
            fc.datadir = c.cloud ? cloud : QString();
            // The trailing spaces must be trimmed off, or the copies would not arrive in the
            // transfer directory.
            fc.eaccount = transfer + QStringLiteral("   ");
            fc.fcimport = c.import;
        });
        ui = ScriptedUi();
        maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
        const QString trace = QStringLiteral("cloud %1 import %2").arg(c.cloud).arg(c.import);
        EXPECT_EQ(readFile(transfer + QStringLiteral("/codes.dbf"), "<missing>"), c.codes)
                << trace.toStdString();
        const QStringList copied = QDir(transfer).entryList(QDir::Files, QDir::Name);
        // The index and memo files go along with their tables. The cloud directory has neither,
        // and the local ones must not be put beside the cloud tables, since they belong to other
        // contents.
        const QStringList expected
                = !c.import ? QStringList()
                  : c.cloud ? QStringList({"codes.dbf", "klanten.dbf"})
                            : QStringList({"codes.cdx", "codes.dbf", "klanten.dbf", "klanten.fpt"});
        EXPECT_EQ(copied, expected) << trace.toStdString();
        const bool told = messages().last().text
                          == QStringLiteral("De klant- en codesdatabase worden naar de onedrive "
                                            "directory gecopieerd      ");
        EXPECT_EQ(told, c.import) << trace.toStdString();
    }
}

TEST_F(Backup, FailedArchiveLeavesThePointsAndTheDateAsTheyWere)
{
    ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/backupdata")));
    writeFile(point(0), "newest");
    writeFile(point(-1), "older");
    platform::MemVars mem;
    // Yesterday's date makes the daily backup due, so mode 0 really tries. It also gives a value
    // that must still be there afterwards: a date of today would hold back the next attempt that
    // day.
    mem.set(QStringLiteral("bestelvd"), QDate::currentDate().addDays(-1));
    ASSERT_TRUE(mem.save(memPath()));
    const QByteArray memBefore = readFile(memPath(), "<missing>");
    // A table that cannot be read as a file: a pipe under a table's name. (A link would be
    // passed over.)
    ASSERT_EQ(::mkfifo(QFile::encodeName(data("kapot.dbf")).constData(), 0600), 0);
    // Old enough to be removed, but the clean-up must not happen when the backup before it has
    // failed.
    const QString old = tarvdir + QStringLiteral("/carpass/oud.xml");
    writeFile(old, "x");
    setModified(old, today(12).addDays(-400));

    const struct
    {
        const char *mode;
        bool frans;
        const char *error;
    } cases[] = {{"0", false, "De backup is mislukt: "},
                 {"1", false, "De backup is mislukt: "},
                 {"0", true, "La sauvegarde a échoué : "}};
    for (const auto &c : cases) {
        configure([&](config::FcVar &fc) { fc.frans = c.frans; });
        ui = ScriptedUi();
        maintenance::fcbackup(*ctx, maintenance::parseBackupMode(QString::fromLatin1(c.mode)));
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_TRUE(messages().last().text.startsWith(QString::fromUtf8(c.error)))
                << messages().last().text.toStdString();
        EXPECT_EQ(messages().last().icon, Icon::Stop) << messages().last().text.toStdString();
        EXPECT_EQ(readFile(point(0), "<missing>"), "newest");
        EXPECT_EQ(readFile(point(-1), "<missing>"), "older");
        // Listing hidden files as well shows that no half-written archive stays behind, and the
        // two names show that the points were not moved up.
        EXPECT_EQ(
                QDir(tarvdir + QStringLiteral("/backupdata")).entryList(QDir::Files | QDir::Hidden),
                QStringList({"data(-1).zip", "data(0).zip"}));
        EXPECT_EQ(readFile(memPath(), "<missing>"), memBefore);
        EXPECT_TRUE(QFileInfo::exists(old));
    }
}

TEST_F(Backup, BackupGoesToTheConfiguredDirectoryOnlyWhenItExists)
{
    const QString usb = tmp.filePath(QStringLiteral("usb"));
    // The directory is configured but not made yet, so the first backup falls back on the local
    // one. Once it exists, the second backup goes there and starts at data(0).zip, and the local
    // points stay as they are.
    configure([&](config::FcVar &fc) { fc.backupdir = usb; });
    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    EXPECT_TRUE(QFileInfo::exists(point(0)));

    ASSERT_TRUE(QDir().mkpath(usb));
    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    EXPECT_TRUE(QFileInfo::exists(usb + QStringLiteral("/data(0).zip")));
    EXPECT_FALSE(QFileInfo::exists(point(-1)));
}

// --- restoring -----------------------------------------------------------------------------

TEST_F(Backup, RestoreBringsBackTheChosenPointAfterASafetyCopy)
{
    // Three states are kept apart by name: Peeters in the first backup, Janssens in the second,
    // and Maes in the live table. The first backup has become point -1 by the time of the restore.
    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    setText(QStringLiteral("klanten"), u"naam", QStringLiteral("Janssens"));
    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    setText(QStringLiteral("klanten"), u"naam", QStringLiteral("Maes"));
    writeFile(bitmap("header.bmp"), "BM header 3");
    configure([](config::FcVar &fc) { fc.printnaam = QStringLiteral("Nieuwe printer"); });
    // The pick list is ordered by file time, so these times fix the rows: point 0 at 11:00 comes
    // first and point -1 at 09:00 second. Choice 1 is therefore the oldest state.
    setModified(point(0), today(11));
    setModified(point(-1), today(9));
    // A table left open in some slot, which the restore has to close before it replaces the files.
    ctx->workAreas().use(5, QStringLiteral("factuur"));

    ui = ScriptedUi();
    ui.answerChoice(1);
    maintenance::fcrecover(*ctx);

    const auto picks = ui.log(Kind::Pick);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].title, QStringLiteral("backuplist"));
    const QStringList rows = picks[0].text.split(u'\n');
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].startsWith(point(0)));
    EXPECT_TRUE(rows[0].endsWith(today(11).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))));
    EXPECT_TRUE(rows[1].startsWith(point(-1)));

    EXPECT_EQ(textOf(QStringLiteral("klanten"), u"naam"), QStringLiteral("Peeters"));
    EXPECT_EQ(readFile(bitmap("header.bmp"), "<missing>"), "BM header 1");
    // The archive is flat, so the restore has to sort its contents: the bitmaps go back to their
    // own directory and must not land among the tables.
    EXPECT_FALSE(QFileInfo::exists(data("header.bmp")));
    EXPECT_FALSE(QFileInfo::exists(data("footer.bmp")));
    EXPECT_EQ(config().printnaam, QString()); // the configuration of the point came back too

    // The copy made beforehand is a directory named data followed by 14 digits, next to the data
    // directory itself.
    const QStringList safety = QDir(tarvdir)
                                       .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                       .filter(QRegularExpression(QStringLiteral("^data\\d{14}$")));
    ASSERT_EQ(safety.size(), 1);
    const QString safetyDir = tarvdir + u'/' + safety[0];
    // The copy holds the same files as the data directory, including notities.txt, which a restore
    // point leaves out.
    EXPECT_EQ(QDir(safetyDir).entryList(QDir::Files), QDir(data({})).entryList(QDir::Files));
    EXPECT_EQ(readFile(safetyDir + QStringLiteral("/notities.txt"), "<missing>"), "not a table");
    {
        store::Error error;
        auto copy = store::Table::open(
                safetyDir + QStringLiteral("/klanten.dbf"), store::OpenMode::Shared, &error);
        ASSERT_TRUE(copy) << error.reason.toStdString();
        // Maes is the state just before the restore, so the copy was taken before anything was
        // overwritten. Records count from 1, fields from 0.
        EXPECT_EQ(copy->value(1, 0).toText().trimmed(), QStringLiteral("Maes"));
    }
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0].text,
              QStringLiteral("Er werd een backup van de data map genomen in ") + safetyDir
                      + QStringLiteral(" vooraleer de corrupte databases gerestoreerd worden"));

    // After the restore just the configuration is open again; slot 5 with factuur must be closed.
    for (int s = 1; s <= store::WorkAreas::SlotCount; ++s)
        EXPECT_EQ(ctx->workAreas().area(s).isOpen(), s == app::slot::fcvar) << s;
    EXPECT_EQ(ctx->workAreas().area(app::slot::fcvar).alias(), QStringLiteral("fcvar"));
    EXPECT_TRUE(ui.problems().isEmpty());
}

TEST_F(Backup, RestoreListIsNewestFirstOnDateAndTimeFromBothDirectories)
{
    const QString usb = tmp.filePath(QStringLiteral("usb"));
    const QString local = tarvdir + QStringLiteral("/backupdata");
    ASSERT_TRUE(QDir().mkpath(usb));
    ASSERT_TRUE(QDir().mkpath(local));
    configure([&](config::FcVar &fc) { fc.backupdir = usb; });
    const struct
    {
        QString path;
        QDateTime modified;
    } files[] = {
            {usb + QStringLiteral("/data(0).zip"), today(8)},
            {local + QStringLiteral("/data(0).zip"), today(17, 30)},
            {local + QStringLiteral("/data(-1).zip"), today(23).addDays(-1)},
            {usb + QStringLiteral("/data(-1).zip"), today(12)},
            {local + QStringLiteral("/ander.zip"), today(18)},
    };
    for (const auto &f : files) {
        writeFile(f.path, "zip");
        setModified(f.path, f.modified);
    }
    // Newest first, whatever the directory or number: local 17:30, usb 12:00, usb 08:00, then
    // yesterday's. That last one has the latest clock time, 23:00, so sorting on time alone would
    // put it on top. ander.zip is not a point and stays out.
    const QStringList expected = {files[1].path, files[3].path, files[0].path, files[2].path};

    QStringList found;
    // The usb directory is given twice, once with a slash at the end, and its points must still be
    // listed once.
    for (const auto &p : points::find({usb, local, usb + QStringLiteral("/")}))
        found.append(p.path);
    EXPECT_EQ(found, expected);

    // "Terug zonder actie": nothing is copied or restored.
    const QByteArray before = readFile(data("klanten.dbf"), "<missing>");
    ui.answerChoice(-1);
    maintenance::fcrecover(*ctx);
    const auto picks = ui.log(Kind::Pick);
    ASSERT_EQ(picks.size(), 1);
    QStringList shown;
    // A row starts with the path, and the part before the first space is compared.
    for (const QString &row : picks[0].text.split(u'\n'))
        shown.append(row.section(u' ', 0, 0));
    EXPECT_EQ(shown, expected);
    EXPECT_TRUE(messages().isEmpty());
    // The pattern asks for a digit after data, so the data directory itself does not count.
    EXPECT_TRUE(
            QDir(tarvdir).entryList(QDir::Dirs).filter(QRegularExpression("^data\\d")).isEmpty());
    EXPECT_EQ(readFile(data("klanten.dbf"), "<missing>"), before);
    EXPECT_TRUE(ctx->workAreas().area(app::slot::fcvar).isOpen());
}

TEST_F(Backup, RestoreWithoutPointsSaysSo)
{
    // With nothing to choose from, the message takes the place of the pick list.
    maintenance::fcrecover(*ctx);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(
            messages()[0].text,
            QStringLiteral("Er zijn geen herstelpunten gevonden, gelieve te bellen naar TARVELIN"));
    EXPECT_TRUE(ui.log(Kind::Pick).isEmpty());
}

// A restore that fails leaves the data where it was, so the cloud setting must stay with it.
TEST_F(Backup, AFailedRestoreKeepsTheCloudSetting)
{
    const QString cloud = tmp.filePath(QStringLiteral("OneDrive/tarvdata"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    configure([&](config::FcVar &fc) {
        fc.datadir = cloud;
        fc.setSwitch(config::eadres::DataInCloud, true);
    });
    // Taken after the cloud switch was set, as the value that has to survive the failure.
    const QString eadres = config().eadres;
    maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
    // The file keeps its name, so it is still offered in the list, and the failure comes when it
    // is unpacked.
    writeFile(point(0), "no zip at all");
    ui = ScriptedUi();
    ui.answerChoice(0);
    maintenance::fcrecover(*ctx);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().text.startsWith(QStringLiteral("Het herstel is mislukt: ")))
            << messages().last().text.toStdString();
    EXPECT_EQ(config().datadir, cloud);
    EXPECT_EQ(config().eadres, eadres);
}

TEST_F(Backup, RestoreSwitchesCloudDataOffOnlyForARealCloudSetting)
{
    const QString cloud = tmp.filePath(QStringLiteral("OneDrive/tarvdata"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    struct Case
    {
        QString datadir;
        bool inCloud;
        bool reset;
    };
    // The setting is cleared when the switch is on and the directory looks like a real cloud path.
    // With the switch off, or with a path as short as D:\\cloud, the configuration comes back as
    // it was.
    const Case cases[] = {
            {cloud, true, true},
            {cloud, false, false},
            {QStringLiteral("D:\\cloud"), true, false}, // eight characters: not taken as one
    };
    const QString reset = QStringLiteral(
            "de data wordt lokaal gerstoreerd, indien je in de cloud werkt moet je de cloud "
            "opnieuw instellen");
    for (const Case &c : cases) {
        configure([&](config::FcVar &fc) {
            fc.datadir = c.datadir;
            fc.setSwitch(config::eadres::DataInCloud, c.inCloud);
            // A second flag in the same text, to show that switching the cloud off leaves its
            // neighbours alone.
            fc.setSwitch(config::eadres::BarcodeScanner, true);
        });
        const QString eadres = config().eadres;
        // Made after configure, so the point holds the settings of this case and the restore
        // brings those back before it decides on the cloud.
        maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
        ui = ScriptedUi();
        ui.answerChoice(0);
        maintenance::fcrecover(*ctx);
        const std::string trace = c.datadir.toStdString();
        // The first message tells of the copy made beforehand; the second, about setting up the
        // cloud again, comes last and just when the setting was cleared.
        EXPECT_EQ(messages().size(), c.reset ? 2 : 1) << trace;
        EXPECT_EQ(messages().last().text == reset, c.reset) << trace;
        EXPECT_EQ(config().datadir, c.reset ? QString() : c.datadir) << trace;
        QString expectedFlags = eadres;
        // The flags are characters in one text, and the cloud switch is the one at index 6. Just
        // that character may differ.
        if (c.reset)
            expectedFlags[6] = u'0';
        EXPECT_EQ(config().eadres, expectedFlags) << trace;
    }
    // Restores within one second each keep their own safety copy.
    EXPECT_EQ(QDir(tarvdir)
                      .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                      .filter(QRegularExpression(QStringLiteral("^data\\d{14}$")))
                      .size(),
              3);
}

TEST_F(Backup, CodesRestorePutsBackOnlyTheCodeTable)
{
    struct Case
    {
        bool withPoint;
        app::Answer answer;
        QString codeAfter;
    };
    // The code is A1 in the point and B2 in the live table. A1 comes back just when there is a
    // point and the answer is Yes.
    const Case cases[] = {
            {true, app::Answer::Yes, QStringLiteral("A1")},
            {true, app::Answer::No, QStringLiteral("B2")},
            {false, app::Answer::Yes, QStringLiteral("B2")},
    };
    for (const Case &c : cases) {
        // Removes the points of the previous case, so the last case really has none.
        QDir(tarvdir + QStringLiteral("/backupdata")).removeRecursively();
        setText(QStringLiteral("codes"), u"code", QStringLiteral("A1"));
        setText(QStringLiteral("klanten"), u"naam", QStringLiteral("Peeters"));
        if (c.withPoint) {
            maintenance::fcbackup(*ctx, maintenance::BackupMode::OnDemand);
            // A fixed time makes the message text predictable. The message shows the file time of
            // the point, with date and time written together: 01/03/202414:05:09.
            setModified(point(0), QDateTime(QDate(2024, 3, 1), QTime(14, 5, 9)));
        }
        setText(QStringLiteral("codes"), u"code", QStringLiteral("B2"));
        setText(QStringLiteral("klanten"), u"naam", QStringLiteral("Janssens"));
        ui = ScriptedUi();
        // Without a point no question is asked, so an answer queued then would be left over.
        if (c.withPoint)
            ui.answer(c.answer);
        maintenance::fcrecocodes(*ctx);

        const auto asked = messages();
        ASSERT_EQ(asked.size(), c.withPoint ? 1 : 0);
        if (c.withPoint) {
            EXPECT_EQ(asked[0].text,
                      QStringLiteral("De CODES index is corrupt (stroomuitval) en de versie van "
                                     "01/03/202414:05:09 zal worden gerestoreerd."));
            EXPECT_EQ(asked[0].buttons, app::Buttons::YesNo);
        }
        EXPECT_EQ(textOf(QStringLiteral("codes"), u"code"), c.codeAfter);
        // The customer was also changed after the backup, and keeps the new name in all three
        // cases: the other tables of the point are not put back.
        EXPECT_EQ(textOf(QStringLiteral("klanten"), u"naam"), QStringLiteral("Janssens"));
        EXPECT_TRUE(ctx->workAreas().area(app::slot::fcvar).isOpen());
        EXPECT_TRUE(ui.problems().isEmpty());
    }
}

} // namespace
