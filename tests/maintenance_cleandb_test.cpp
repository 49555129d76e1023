/*
 * Runs cleandb() on a filled install directory and checks which tables are emptied, which files go
 * and what is printed. The CleanDb fixture puts records and files in place; its run() queues the
 * answers and then makes the call, after which the tests compare record counts, surviving files
 * and printed lines. CleanDbRefused repeats one check for several answers that must change
 * nothing. CleanDbCloud first moves the shared tables to another folder, so their records have to
 * be counted there.
 */
#include "config/fcvarrecord.h"
#include "maintenance/cleandb.h"
#include "maintenance/cloud.h"
#include "maintenance_install.h"
#include "platform/archive.h"
#include "platform/fileutil.h"

#include <QDate>

using namespace maintenancetest;
using Kind = app::ScriptedUi::Shown::Kind;

namespace {

// The order matters: tableLines() follows it, and the result is compared with the printed lines as
// an ordered list. The tables fcvar and carpass are left out because they keep their records.
const QStringList allThirteen = {"factuur",
                                 "verkoop",
                                 "codes",
                                 "okkazie",
                                 "offerte",
                                 "offverk",
                                 "cp3",
                                 "klanten",
                                 "huurcont",
                                 "huurauto",
                                 "gvdwagen",
                                 "garantie",
                                 "werk"};
// Only these get the longer line that also mentions the reindexing.
const QStringList indexed = {"factuur", "codes", "offerte", "klanten", "werk"};

// For example, "klanten" gives "database klanten is verwijderd en ge-reindexed", while "verkoop"
// gives "database verkoop is verwijderd".
QStringList tableLines(const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names)
        lines << QStringLiteral("database ") + name
                         + (indexed.contains(name)
                                    ? QStringLiteral(" is verwijderd en ge-reindexed")
                                    : QStringLiteral(" is verwijderd"));
    return lines;
}

// Files and folders the emptying removes or keeps, relative to the install directory.
const QStringList removedAlways = {"data/old.bak",
                                   "facturen/factuur20230001.pdf",
                                   "carpass/in/answer.xml",
                                   "carpass/tmp/work.txt",
                                   "forms/fconscr.scx",
                                   "prgs/main.prg",
                                   "menus/mainmenu.mnx"};
// Several of these sit close to something that is removed: the pdf lies one folder deeper than the
// one that goes, and notes.txt lies beside old.bak. The list holds for the answer VERWIJDER; after
// FACTUREN, carpass/chassistocarpass.txt goes too.
const QStringList keptAlways = {"facturen/2023/factuur20230002.pdf",
                                "reports/factuur.frx",
                                "datanew/klanten.dbf",
                                "data/notes.txt",
                                "carpass/chassistocarpass.txt"};

// Leaves at least one record in every table of allThirteen, so a count of 0 after a run proves
// that the table was emptied and a count above 0 that it was left alone.
class CleanDb : public Install
{
protected:
    void SetUp() override
    {
        Install::SetUp();
        // A failed ASSERT in the base SetUp() returns only from that function, so without this
        // check the records would be added to a half-prepared install.
        if (HasFatalFailure())
            return;
        const QDate day(2023, 3, 1);
        add("factuur", {{"factnr", 20230001}, {"factdatum", day}});
        add("verkoop", {{"factnr", 20230001}, {"artikel", "OLIE"}});
        // A second line for the same factnr makes verkoop the one table with two records, which
        // the tests on the restore point and on refused answers count.
        add("verkoop", {{"factnr", 20230001}, {"artikel", "FILTER"}});
        add("offerte", {{"factnr", 20230001}});
        add("offverk", {{"factnr", 20230001}, {"artikel", "BAND"}});
        add("codes", {{"artikel", "OLIE"}});
        add("klanten", {{"nummerpl", "1ABC123"}, {"klantnaam", "Peeters"}});
        for (const char *name :
             {"okkazie", "cp3", "huurcont", "huurauto", "gvdwagen", "garantie", "werk", "carpass"})
            add(QString::fromLatin1(name), {});
        // Closes the tables the lines above worked with, so that cleandb() does not start with
        // them still open.
        ctx->workAreas().closeAll();
        // The content is the same for every file because the tests look only at whether a file
        // exists.
        for (const QString &file : removedAlways + keptAlways)
            writeFile(path(file), "pdf");
        // Kept out of both lists because its fate depends on the answer: it stays after VERWIJDER
        // and goes after FACTUREN.
        writeFile(path("carpass/queue.json"), "pdf");
    }

    // Both answers are queued first, since cleandb() asks for them while it runs. The key argument
    // is the one that ends the input field, so Escape stands for a word that was typed but not
    // confirmed.
    void run(const QString &typed, app::Key key = app::Key::Enter)
    {
        ui.answerField(typed, key);
        ui.answerKey(app::Key::Enter);
        maintenance::cleandb(*ctx);
    }

    // Keeps the order of its input, so a result equal to the input means that nothing is gone, and
    // an empty result that everything is.
    QStringList existing(const QStringList &files) const
    {
        QStringList out;
        for (const QString &f : files) {
            if (QFileInfo::exists(path(f)))
                out << f;
        }
        return out;
    }

    QString restorePoint() const { return path("backupdata/data(0).zip"); }
};

TEST_F(CleanDb, ShowsTheWarningAndAsksForNineCharacters)
{
    // This word matches neither answer, so only the warning is printed. Its nine lines are what
    // other tests skip with mid(9).
    run("nee");
    const QStringList printed = ui.printed();
    ASSERT_EQ(printed.size(), 9);
    EXPECT_EQ(printed.first(), ">>>>>>>>>>>>>>>> OPGELET !! <<<<<<<<<<<<<<<<<");
    EXPECT_EQ(printed[4],
              "Alle klantgegevens staan in de map: " + QDir::toNativeSeparators(tarvdir));
    EXPECT_EQ(printed.last(), "antwoord dan FACTUREN in hoofdletters:");
    const auto fields = ui.log(Kind::Field);
    ASSERT_EQ(fields.size(), 1);
    // Nine positions fit VERWIJDER exactly and leave one over after FACTUREN, which has eight
    // letters.
    EXPECT_EQ(fields.first().text, QString(9, u' '));
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join('\n'));
}

TEST_F(CleanDb, VerwijderEmptiesEveryTableWithItsLinesAndRemovesTheLeftovers)
{
    run("VERWIJDER");
    // Nothing but the table lines may follow the warning, and they must come in the order of the
    // list.
    EXPECT_EQ(ui.printed().mid(9), tableLines(allThirteen));
    for (const QString &name : allThirteen)
        EXPECT_EQ(records(name), 0) << s(name);
    EXPECT_EQ(records("fcvar"), 1);
    EXPECT_EQ(records("carpass"), 1);
    EXPECT_EQ(existing(removedAlways), QStringList());
    EXPECT_EQ(existing(keptAlways), keptAlways);
    EXPECT_TRUE(QFileInfo::exists(path("carpass/queue.json")));
    EXPECT_TRUE(configOpen());
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join('\n'));

    // The rebuilt index serves a record added afterwards.
    add("klanten", {{"nummerpl", "2XYZ987"}});
    ASSERT_TRUE(area().setOrder("nummerpl").ok());
    EXPECT_TRUE(area().seek(store::Value("2XYZ987")));
}

TEST_F(CleanDb, MakesARestorePointOfTheFullDataFirstAndKeepsIt)
{
    run("VERWIJDER");
    ASSERT_TRUE(QFileInfo::exists(restorePoint()));
    QTemporaryDir out;
    // The zip is unpacked and its tables opened to count the records. One customer and two lines
    // prove that the backup was made before the emptying; afterwards both counts would have been
    // 0.
    ASSERT_TRUE(platform::archive::extract(
            restorePoint(),
            out.path(),
            {"klanten.dbf", "klanten.fpt", "verkoop.dbf", "verkoop.fpt"}));
    store::Error e;
    for (const auto &[name, count] : {std::pair{"klanten.dbf", 1}, std::pair{"verkoop.dbf", 2}}) {
        const auto t = store::Table::open(out.filePath(name), store::OpenMode::Shared, &e);
        ASSERT_TRUE(t) << s(e.reason);
        EXPECT_EQ(int(t->recordCount()), count) << name;
    }
}

TEST_F(CleanDb, NoRestorePointNoEmptying)
{
    // A file where the restore points should go makes the backup fail.
    writeFile(path("backupdata"), "in the way");
    run("VERWIJDER");
    for (const QString &name : allThirteen)
        EXPECT_GT(records(name), 0) << s(name);
    EXPECT_EQ(existing(removedAlways), removedAlways);
    EXPECT_TRUE(ui.printed().contains("Er werd niets verwijderd."));
    EXPECT_TRUE(configOpen());
}

struct Refused
{
    const char *typed;
    app::Key key;
};

class CleanDbRefused : public CleanDb, public ::testing::WithParamInterface<Refused>
{};

TEST_P(CleanDbRefused, ChangesNothing)
{
    run(QString::fromLatin1(GetParam().typed), GetParam().key);
    // Nine lines are the warning alone: no table line and no further message.
    EXPECT_EQ(ui.printed().size(), 9);
    EXPECT_EQ(records("klanten"), 1);
    EXPECT_EQ(records("verkoop"), 2);
    EXPECT_EQ(records("factuur"), 1);
    EXPECT_EQ(existing(removedAlways), removedAlways);
    // A refused answer ends the run before the backup, so not even a restore point is made.
    EXPECT_FALSE(QFileInfo::exists(restorePoint()));
    EXPECT_TRUE(configOpen());
}

// In turn: lower case, one letter short, mixed case, a letter before the word, and the right word
// left with Escape.
INSTANTIATE_TEST_SUITE_P(Answers,
                         CleanDbRefused,
                         ::testing::Values(Refused{"verwijder", app::Key::Enter},
                                           Refused{"VERWIJDE", app::Key::Enter},
                                           Refused{"Facturen", app::Key::Enter},
                                           Refused{"XFACTUREN", app::Key::Enter},
                                           Refused{"VERWIJDER", app::Key::Escape}));

TEST_F(CleanDb, FacturenEmptiesTheDocumentsAndKeepsCustomersAndCodes)
{
    // The extra letter fills the ninth position. Only the start has to be FACTUREN, so this still
    // counts as that answer.
    run("FACTURENX");
    QStringList documents = allThirteen;
    documents.removeAll("codes");
    documents.removeAll("klanten");
    EXPECT_EQ(ui.printed().mid(9), tableLines(documents));
    for (const QString &name : documents)
        EXPECT_EQ(records(name), 0) << s(name);
    EXPECT_EQ(records("klanten"), 1);
    EXPECT_EQ(records("codes"), 1);
    EXPECT_EQ(existing(removedAlways), QStringList());
    // Only the files directly in carpass go, its folders stay.
    EXPECT_FALSE(QFileInfo::exists(path("carpass/queue.json")));
    EXPECT_FALSE(QFileInfo::exists(path("carpass/chassistocarpass.txt")));
    EXPECT_TRUE(QFileInfo(path("carpass/in")).isDir());
    EXPECT_TRUE(QFileInfo::exists(path("facturen/2023/factuur20230002.pdf")));
    EXPECT_TRUE(QFileInfo::exists(restorePoint()));
    EXPECT_TRUE(configOpen());
}

TEST_F(CleanDb, NeverRemovesAnythingOutsideTheInstallDirectory)
{
    const QString outside = tmp.filePath("elsewhere");
    writeFile(outside + "/keep.pdf", "pdf");
    writeFile(outside + "/sub/keep.txt", "pdf");
    // The real folders have to go first, because QFile::link() does not replace something that
    // already exists under that name.
    ASSERT_TRUE(QDir(path("facturen")).removeRecursively());
    ASSERT_TRUE(QDir(path("forms")).removeRecursively());
    // Now keep.pdf appears to lie directly in facturen, where a pdf is normally removed, and
    // sub/keep.txt can be reached through forms and through the link in carpass/in.
    ASSERT_TRUE(QFile::link(outside, path("facturen")));
    ASSERT_TRUE(QFile::link(outside, path("forms")));
    ASSERT_TRUE(QFile::link(outside + "/sub/keep.txt", path("carpass/in/link.txt")));

    run("VERWIJDER");
    EXPECT_TRUE(QFileInfo::exists(outside + "/keep.pdf"));
    EXPECT_TRUE(QFileInfo::exists(outside + "/sub/keep.txt"));
    // Shows that the emptying really ran, so the outside files did not survive merely because the
    // run stopped early.
    EXPECT_EQ(records("klanten"), 0);
}

TEST(CleanScope, ComparesCapitalsAsTyped)
{
    using maintenance::CleanScope;
    // VERWIJDER must be complete, while FACTUREN may be followed by another character, as in
    // "FACTUREN1". Lower case letters and empty input give Nothing.
    const std::pair<const char *, CleanScope> cases[] = {
            {"VERWIJDER", CleanScope::Everything},
            {"FACTUREN", CleanScope::DocumentsOnly},
            {"FACTUREN1", CleanScope::DocumentsOnly},
            {"verwijder", CleanScope::Nothing},
            {"VERWIJDE", CleanScope::Nothing},
            {"factuRen", CleanScope::Nothing},
            {"", CleanScope::Nothing},
    };
    for (const auto &[typed, scope] : cases)
        EXPECT_EQ(maintenance::cleanScope(QString::fromLatin1(typed)), scope) << typed;
}

// A failed backup beside an older restore point: that point is no restore point of this data.
TEST_F(CleanDb, AnOlderRestorePointIsNoRestorePoint)
{
    writeFile(restorePoint(), "an older point");
    QFile point(restorePoint());
    // setFileTime() works only on an open file.
    ASSERT_TRUE(point.open(QIODevice::ReadWrite));
    ASSERT_TRUE(point.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                  QFileDevice::FileModificationTime));
    point.close();
    // What stands in the way of the new point cannot be removed: the backup fails.
    writeFile(path("backupdata/~data(new).zip.part/in.txt"), "in the way");

    // A folder with a file in it now holds the name of the partial zip. The old data(0).zip still
    // exists, so its presence alone must not pass for a successful backup.
    run("VERWIJDER");
    for (const QString &name : allThirteen)
        EXPECT_GT(records(name), 0) << s(name);
    EXPECT_EQ(existing(removedAlways), removedAlways);
    EXPECT_TRUE(ui.printed().contains("Er werd niets verwijderd."));
}

// With the shared tables in a cloud folder, those are the ones emptied; the files go only once
// every table was.
class CleanDbCloud : public CleanDb
{
protected:
    // Starts from the filled local tables, copies the shared ones to the cloud folder, renames the
    // local ones, and only then points the settings there.
    void SetUp() override
    {
        CleanDb::SetUp();
        if (HasFatalFailure())
            return;
        cloud = tmp.filePath("onedrive");
        ASSERT_TRUE(QDir().mkpath(cloud));
        for (const QString &name : maintenance::sharedTables()) {
            // The copy has to come before the rename below, as it reads the local table under its
            // plain name.
            ASSERT_TRUE(platform::files::copyTable(path("data"), name, cloud, {}, {}));
            // The local tables are the stamped ones of the move: still full, never used.
            ASSERT_TRUE(
                    platform::files::renameTable(path("data"), name, name + "20240101120000", {}));
        }
        // The base SetUp() closed all work areas, so fcvar must be opened again before its record
        // can be changed.
        ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, table("fcvar")).ok());
        store::WorkArea &fc = area(app::slot::fcvar);
        ASSERT_TRUE(fc.replace(u"datadir", store::Value(cloud)).ok());
        ASSERT_TRUE(config::writeSwitch(fc, config::eadres::DataInCloud, true).ok());
        // Writes the folder and the switch out to the table before cleandb() is run.
        ASSERT_TRUE(fc.table()->flush().ok());
    }

    // Returns -1 when the table cannot be opened, so a missing table is never mistaken for an
    // emptied one, which gives 0.
    int cloudRecords(const QString &name) const
    {
        store::Error e;
        const auto t = store::Table::open(
                QDir(cloud).filePath(name + ".dbf"), store::OpenMode::Shared, &e);
        return t ? int(t->recordCount()) : -1;
    }

    QString cloud;
};

TEST_F(CleanDbCloud, EmptiesTheSharedTablesInTheCloudFolder)
{
    run("VERWIJDER");
    EXPECT_EQ(ui.printed().mid(9), tableLines(allThirteen));
    for (const QString &name : allThirteen) {
        // The shared tables no longer exist locally under their plain names, so they are counted
        // in the cloud folder and the others in the install.
        if (maintenance::sharedTables().contains(name))
            EXPECT_EQ(cloudRecords(name), 0) << s(name);
        else
            EXPECT_EQ(records(name), 0) << s(name);
    }
    EXPECT_EQ(cloudRecords("carpass"), 1);
    EXPECT_EQ(existing(removedAlways), QStringList());
    EXPECT_TRUE(configOpen());
}

TEST_F(CleanDbCloud, ATableNotEmptiedIsNamedAndTheFilesStay)
{
    // Takes away the second table of the list. The klanten table comes later and must still be
    // emptied, so one missing table does not stop the rest; it does keep the leftover files in
    // place.
    ASSERT_TRUE(QFile::remove(QDir(cloud).filePath("verkoop.dbf")));
    run("VERWIJDER");
    const QStringList printed = ui.printed().mid(9);
    EXPECT_TRUE(printed.contains("database verkoop werd niet gevonden in "
                                 + QDir::toNativeSeparators(cloud)))
            << s(printed.join('\n'));
    EXPECT_EQ(cloudRecords("klanten"), 0);
    EXPECT_EQ(cloudRecords("factuur"), 0);
    EXPECT_EQ(existing(removedAlways), removedAlways);
    EXPECT_TRUE(printed.last().startsWith("Niet alle databases werden geledigd"));
    EXPECT_TRUE(configOpen());
}

} // namespace
