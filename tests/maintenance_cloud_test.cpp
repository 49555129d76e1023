// The shared tables moved to a cloud data directory and back, in temporary install folders.

#include "startup_fixture.h"

#include "config/config2.h"
#include "config/fcvarrecord.h"
#include "maintenance/backup.h"
#include "maintenance/cleandb.h"
#include "maintenance/cloud.h"
#include "maintenance/upgrade.h"
#include "platform/fileutil.h"
#include "platform/secrets.h"
#include "platform/workstation.h"
#include "shell/lock.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <functional>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

using config::CloudChoice;
using startuptest::Install;

// Matches a lower-case table name, fourteen digits and an extension. For example,
// klanten20240101120000.dbf matches, while klanten.dbf and fcvar.dbf do not because they have no
// digits.
const QRegularExpression stamped(QStringLiteral(R"(^([a-z]+)(\d{14})\.[a-z]+$)"));

// The listing is sorted by name, so two calls can be compared directly as a before and after.
// Subfolders are left out, and a folder that does not exist gives an empty list.
QStringList fileNames(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// Looks for the .dbf under its bare name, so a table that was renamed with a time stamp counts as
// absent. With just klanten20240101120000.dbf in the folder, the answer for klanten is false.
bool hasTable(const QString &dir, const QString &table)
{
    return QFileInfo::exists(QDir(dir).filePath(table + QStringLiteral(".dbf")));
}

// The data directories with a time stamp beside data/.
QStringList safetyCopies(const Install &install)
{
    // Each question mark stands for one character, so the name must be data plus exactly fourteen
    // more and data itself is not listed. The results are bare folder names; callers pass them
    // through install.path() to get a usable path.
    return QDir(install.dir).entryList({QStringLiteral("data??????????????")}, QDir::Dirs);
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own install
// and an empty cloud folder. Unless putDataInCloud() is called, the install starts wholly local.
class CloudTest : public ::testing::Test
{
protected:
    // The cloud folder lies next to the install folder inside the same temporary directory, which
    // is why tests can reach its tables as ../onedrive/ relative to the install. A failed
    // assertion here makes GoogleTest skip the test body.
    void SetUp() override
    {
        cloud = install.tmp.filePath(QStringLiteral("onedrive"));
        ASSERT_TRUE(QDir().mkpath(cloud));
        data = install.path(QStringLiteral("data"));
    }

    app::ScriptedUi &ui() { return install.ui; }
    // This dereferences install.ctx, so it must not be called once a test has reset that pointer.
    app::RunContext &ctx() { return *install.ctx; }

    // The copy dialog confirmed with the directories it offers.
    void answerCopyDialog(const QString &local, const QString &target)
    {
        // Answers are queued before the code under test runs, so they must stand in the order in
        // which the dialog asks: source directory, target directory, then the button. Button 0
        // confirms; button 1 is Terug, as the CloudTerugTest cases use it.
        ui().answerText(local);
        ui().answerText(target);
        ui().answerChoice(0);
    }

    // The state after a master set-up done elsewhere: the tables in the cloud folder, the
    // local ones stamped, the configuration switched on, the lock this PC's.
    void putDataInCloud()
    {
        // The copy has to come before the rename, because afterwards no file with the bare table
        // name is left in data/ to copy from. The fixed stamp makes the local leftovers look like
        // those of an earlier move.
        for (const QString &table : maintenance::sharedTables()) {
            ASSERT_TRUE(platform::files::copyTable(data, table, cloud, {}, {}));
            ASSERT_TRUE(platform::files::renameTable(data, table, table + "20240101120000", {}));
        }
        install.configure([this](config::FcVar &fc) {
            fc.datadir = cloud;
            fc.setSwitch(config::eadres::DataInCloud, true);
        });
        // These variables are filled by hand because shell::startup() does not run here. The lock
        // file below gets the same workstation name, so the lock counts as this PC's own; tests
        // that need another holder overwrite the file after this helper.
        ctx().vars.pcinusefile = shell::lock::filePath(cloud);
        ctx().vars.pcingebruik = startuptest::workstation;
        ASSERT_TRUE(shell::lock::writeHolder(ctx().vars.pcinusefile, startuptest::workstation));
    }

    Install install;
    QString cloud;
    QString data;
};

// Follows the whole round: the move with its safety copy, the stored configuration, the messages,
// the release of the lock, and a second start that reads the moved data.
TEST_F(CloudTest, MasterSetUpMovesEveryTableAndTheNextStartTakesTheLock)
{
    // A recognisable row, read back from the cloud folder at the end of the test to show that the
    // contents travelled and not just the file names.
    install.append(QStringLiteral("data/klanten"),
                   {{{QStringLiteral("nummerpl"), store::Value(QStringLiteral("1-ABC-123"))}}});
    // This has to be taken before the move, since the move changes the names in data/. It is later
    // compared with the safety copy, which must therefore date from before the renaming.
    const QStringList before = fileNames(data);
    answerCopyDialog(data, cloud);
    ui().answerKey(app::Key::Enter);

    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Master});
    EXPECT_TRUE(ui().problems().isEmpty()) << ui().problems().join(u'\n').toStdString();

    const QStringList copies = safetyCopies(install);
    // Stops the test when there is no copy, because first() below needs a non-empty list.
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(fileNames(install.path(copies.first())), before);
    // Dropping the four letters of data leaves the stamp: data20240101120000 gives 20240101120000.
    // The renamed local tables are expected to carry this same stamp, so one move can be
    // recognised by one number.
    const QString stamp = copies.first().mid(4);

    for (const QString &table : maintenance::sharedTables()) {
        SCOPED_TRACE(table.toStdString());
        EXPECT_TRUE(hasTable(cloud, table));
        EXPECT_FALSE(hasTable(data, table));
        // Every file of the table went, each under the stamp in the local folder.
        for (const QString &file :
             platform::files::tableFiles(install.path(copies.first()), table, {})) {
            // The safety copy still has the original names, so it serves as the list of what
            // should have moved. Its klanten.dbf requires klanten.dbf in the cloud folder and
            // klanten plus the stamp plus .dbf in data/; a memo file is checked the same way
            // through its own suffix.
            const QFileInfo info(file);
            EXPECT_TRUE(QFileInfo::exists(QDir(cloud).filePath(info.fileName())));
            EXPECT_TRUE(
                    QFileInfo::exists(QDir(data).filePath(table + stamp + u'.' + info.suffix())));
        }
    }
    // The configuration table has to stay local: it stores the directory in which the shared
    // tables are found.
    EXPECT_TRUE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("fcvar.dbf"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(cloud).filePath(QStringLiteral("fcvar.dbf"))));

    const config::FcVar fc = install.configuration();
    EXPECT_EQ(fc.datadir, cloud);
    EXPECT_EQ(fc.flag(config::eadres::DataInCloud), QStringLiteral("1"));
    // The two spaces between van and naar belong to the expected text; no source directory is
    // named there when the move starts from a local install.
    EXPECT_TRUE(startuptest::findMessage(
            ui(), QStringLiteral("De database is gemigreerd van  naar ") + cloud + u'.'));
    EXPECT_EQ(ui().messages().last(), maintenance::closingMessage);
    // The printed path uses the platform's own separators, so the expectation is converted as
    // well; otherwise it would fail on Windows.
    EXPECT_TRUE(ui().printed().contains(
            QStringLiteral("Er werd een backup van de data map genomen in ")
            + QDir::toNativeSeparators(install.path(copies.first())) + u'.'));

    // The program ends; the next start works in the cloud folder and takes its lock.
    shell::cleanup(ctx());
    // The lock must be seen free first. Without this check, the holder found after the next start
    // could simply be left over from the first run.
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), shell::lock::Free);
    // The old context goes before a new one is made on the same install, as it would between two
    // runs of the program. From here on ctx() is unusable, and the test works with run and next.
    install.ctx.reset();
    app::ScriptedUi next;
    auto run = install.newContext(next);
    // Fakes replace the printer and PDF probes before startup runs, so its outcome does not depend
    // on what the test machine has installed.
    run->probes.printers = std::make_unique<platform::FakePrinters>(
            QStringList{QStringLiteral("Kantoorprinter")}, QStringLiteral("Kantoorprinter"));
    run->probes.pdf = std::make_unique<platform::FakePdfOutput>(true);
    ASSERT_TRUE(shell::startup(*run, startuptest::workstation));
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), startuptest::workstation);
    EXPECT_TRUE(startuptest::findMessage(next, QStringLiteral("Cloud versie is actief")));
    EXPECT_EQ(install.column(QStringLiteral("../onedrive/klanten"), QStringLiteral("nummerpl")),
              QStringList{QStringLiteral("1-ABC-123")});
    run->workAreas().closeAll();
}

// A slave PC joins tables that a master has moved, so nothing is copied. No copy dialog answers
// are queued, just the Enter key.
TEST_F(CloudTest, SlaveSetUpOnlyRenamesTheLocalTables)
{
    ui().answerKey(app::Key::Enter);
    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Slave});
    EXPECT_TRUE(ui().problems().isEmpty()) << ui().problems().join(u'\n').toStdString();

    // The folder must stay completely empty, which also means that no lock file is written into
    // it.
    EXPECT_TRUE(fileNames(cloud).isEmpty()) << fileNames(cloud).join(u' ').toStdString();
    ASSERT_EQ(safetyCopies(install).size(), 1);
    for (const QString &table : maintenance::sharedTables()) {
        EXPECT_FALSE(hasTable(data, table)) << table.toStdString();
        EXPECT_TRUE(ui().printed().contains(QStringLiteral("De database ") + table
                                            + " wordt enkel gerenamed in de lokale data "
                                              "directory"));
    }
    // This counts files, not tables. A table with a memo yields two matches, for example a stamped
    // klanten .dbf and .fpt, so the number of tables is a lower bound and not an exact count.
    int renamed = 0;
    for (const QString &name : fileNames(data))
        renamed += stamped.match(name).hasMatch();
    EXPECT_GE(renamed, int(maintenance::sharedTables().size()));

    const config::FcVar fc = install.configuration();
    EXPECT_EQ(fc.datadir, cloud);
    EXPECT_TRUE(fc.dataInCloud());
    EXPECT_TRUE(startuptest::findMessage(
            ui(), QStringLiteral("De onedrive data ") + cloud + " zal worden gebruikt"));
}

// One way of leaving the cloud: what the section hands over, whether another PC has taken the
// lock, and whether the tables should return.
struct BackCase
{
    // Becomes part of the test's name, so it may hold letters and digits but no spaces or dashes.
    const char *name;
    config::CloudSectionInput input;
    bool otherPcHoldsLock;
    bool comesBack;
};

class CloudBackTest : public CloudTest, public ::testing::WithParamInterface<BackCase>
{};

TEST_P(CloudBackTest, GoingBackToLocal)
{
    putDataInCloud();
    // The row is added after putDataInCloud() made the local and cloud copies, so the stamped
    // local tables lack it. Finding 9-CLD-999 in data/ later proves that the tables were copied
    // back from the cloud and that the old local ones were not just given their names again.
    install.append(QStringLiteral("../onedrive/klanten"),
                   {{{QStringLiteral("nummerpl"), store::Value(QStringLiteral("9-CLD-999"))}}});
    QFile stray(QDir(cloud).filePath(QStringLiteral("notities.txt")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    // Must follow putDataInCloud(), which writes this PC as the holder. The context's variables
    // still name this PC, so the takeover is visible in the lock file alone.
    if (GetParam().otherPcHoldsLock)
        shell::lock::writeHolder(shell::lock::filePath(cloud), QStringLiteral("ANDER # piet"));

    maintenance::cloudSectionOk(ctx(), GetParam().input);

    const config::FcVar fc = install.configuration();
    if (GetParam().comesBack) {
        for (const QString &table : maintenance::sharedTables())
            EXPECT_TRUE(hasTable(data, table)) << table.toStdString();
        EXPECT_EQ(install.column(QStringLiteral("data/klanten"), QStringLiteral("nummerpl")),
                  QStringList{QStringLiteral("9-CLD-999")});
        // Only the tables come back: not the lock, nor anything else in the folder.
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("pcingebruik.mem"))));
        EXPECT_FALSE(QFileInfo::exists(QDir(data).filePath(QStringLiteral("notities.txt"))));
        // Being local is stored as an empty directory, not as the path of data/.
        EXPECT_TRUE(fc.datadir.isEmpty());
        EXPECT_FALSE(fc.dataInCloud());
        EXPECT_TRUE(startuptest::findMessage(
                ui(),
                QStringLiteral("cloud gegevens worden terug lokaal, de database is gemigreerd "
                               "van ")
                        + cloud + " naar " + data + u'.'));
    } else {
        // After a refusal the local tables keep their stamped names, so klanten is still missing
        // here and the configuration keeps pointing to the cloud.
        EXPECT_FALSE(hasTable(data, QStringLiteral("klanten")));
        EXPECT_EQ(fc.datadir, cloud);
        EXPECT_TRUE(fc.dataInCloud());
        EXPECT_TRUE(startuptest::findMessage(
                ui(),
                QStringLiteral("De cloud database is door ANDER # piet in gebruik, er werd "
                               "niets gewijzigd")));
    }
    // Both outcomes end with the closing message, the refusal included.
    EXPECT_EQ(ui().messages().last(), maintenance::closingMessage);
}

// The second case shows that a ticked box with an empty directory field also means going back to
// local, even with Master chosen. The third has the same input as the first and differs in the
// lock alone, so the lock is what causes the refusal.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        CloudBackTest,
        ::testing::Values(
                BackCase{"BoxUnticked", {false, {}, CloudChoice::NoAction}, false, true},
                BackCase{"MasterWithBlankField", {true, {}, CloudChoice::Master}, false, true},
                BackCase{"LockTakenOver", {false, {}, CloudChoice::NoAction}, true, false}),
        [](const auto &info) { return std::string(info.param.name); });

struct TerugCase
{
    const char *name;
    int textAnswers; // texts typed before Terug; Terug is the pick list's second entry at 2
};

class CloudTerugTest : public CloudTest, public ::testing::WithParamInterface<TerugCase>
{};

// Leaves the dialog at its first field or at its buttons; both must have the same effect, whatever
// was typed before.
TEST_P(CloudTerugTest, TerugInTheCopyDialogChangesNothing)
{
    const QStringList before = fileNames(data);
    if (GetParam().textAnswers == 0) {
        ui().answerCancel();
    } else {
        ui().answerText(data);
        ui().answerText(cloud);
        ui().answerChoice(1);
    }

    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Master});
    EXPECT_TRUE(ui().problems().isEmpty()) << ui().problems().join(u'\n').toStdString();

    EXPECT_EQ(fileNames(data), before);
    // An empty folder shows that neither a table nor a lock file was left behind by the abandoned
    // move.
    EXPECT_TRUE(fileNames(cloud).isEmpty());
    const config::FcVar fc = install.configuration();
    EXPECT_TRUE(fc.datadir.isEmpty());
    EXPECT_FALSE(fc.dataInCloud());
    EXPECT_TRUE(startuptest::findMessage(ui(), QStringLiteral("geen actie ondernomen")));
    EXPECT_FALSE(startuptest::findMessage(
            ui(), QStringLiteral("De database is gemigreerd van  naar ") + cloud + u'.'));
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         CloudTerugTest,
                         ::testing::Values(TerugCase{"AtTheFirstField", 0},
                                           TerugCase{"AtTheButtons", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CloudTest, FailedCopyOfKlantenRenamesNothing)
{
    // A folder where the copy of klanten.dbf must go makes that copy fail.
    ASSERT_TRUE(QDir().mkpath(QDir(cloud).filePath(QStringLiteral("klanten.dbf/in-de-weg"))));
    // The obstacle is in the cloud folder, so this listing still describes an undisturbed local
    // install.
    const QStringList before = fileNames(data);
    answerCopyDialog(data, cloud);
    ui().answerKey(app::Key::Enter);

    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Master});

    // Tables that come before klanten may already have been copied by now, yet they must still
    // have their own names. Renaming may therefore begin only after the copying of the whole set
    // has succeeded.
    EXPECT_EQ(fileNames(data), before);
    for (const QString &table : maintenance::sharedTables())
        EXPECT_TRUE(hasTable(data, table)) << table.toStdString();
    const QStringList printed = ui().printed();
    // Only the start of the line is compared, so text that follows it does not matter to this
    // test.
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [](const QString &line) {
        return line.startsWith(QStringLiteral("De copie van klanten is mislukt"));
    })) << printed.join(u'\n').toStdString();
    // Nothing after klanten was tried.
    EXPECT_FALSE(printed.contains(
            QStringLiteral("De database offerte wordt naar de onedrive directory gemigreerd")));
    const config::FcVar fc = install.configuration();
    EXPECT_TRUE(fc.datadir.isEmpty());
    EXPECT_FALSE(fc.dataInCloud());
    // A failed move must not leave the target folder locked, or other PCs would be kept out of it.
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), shell::lock::Free);
}

TEST_F(CloudTest, TablesGoWhereTheCopyDialogSaysAndDatadirFollows)
{
    const QString other = install.tmp.filePath(QStringLiteral("elders"));
    ASSERT_TRUE(QDir().mkpath(other));
    // The section names one folder and the dialog another. The dialog's answer decides both where
    // the tables go and what is stored as datadir; storing the section's folder would make the
    // next start look in an empty place.
    answerCopyDialog(data, other);
    ui().answerKey(app::Key::Enter);

    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Master});

    EXPECT_TRUE(hasTable(other, QStringLiteral("klanten")));
    EXPECT_FALSE(hasTable(cloud, QStringLiteral("klanten")));
    EXPECT_EQ(install.configuration().datadir, other);
}

TEST_F(CloudTest, MoveRefusedWhileAnotherPcHoldsTheLock)
{
    putDataInCloud();
    shell::lock::writeHolder(shell::lock::filePath(cloud), QStringLiteral("ANDER # piet"));
    // The context still names this PC as the user, so the answer has to come from the lock file as
    // it is now.
    EXPECT_FALSE(maintenance::holdsCloudLock(ctx()));

    const maintenance::MoveResult moved = maintenance::moveSharedTables(ctx(),
                                                                        QStringLiteral("nocopy"));

    EXPECT_EQ(moved.outcome, maintenance::MoveResult::Outcome::Refused);
    // The refusal comes before the safety copy, so a refused move leaves no stamped data folder.
    EXPECT_TRUE(safetyCopies(install).isEmpty());

    // Only the file changes here and the answer turns true again, which shows that the lock is
    // read on each call and not remembered.
    shell::lock::writeHolder(shell::lock::filePath(cloud), startuptest::workstation);
    EXPECT_TRUE(maintenance::holdsCloudLock(ctx()));
}

// Restoring, emptying and upgrading touch nothing while another PC has taken the lock over;
// each says who holds it.
TEST_F(CloudTest, RestoreEmptyAndUpgradeRefusedWhileAnotherPcHoldsTheLock)
{
    using Tool = void (*)(app::RunContext &);
    // The tools share one signature, so a further tool that must respect the lock can be covered
    // by adding a pair here. The name is used in failure output.
    const QList<std::pair<const char *, Tool>> tools{{"fcrecover", maintenance::fcrecover},
                                                     {"fcrecocodes", maintenance::fcrecocodes},
                                                     {"cleandb", maintenance::cleandb},
                                                     {"dbreorg", maintenance::dbreorg},
                                                     {"dbreorg2", maintenance::dbreorg2}};
    putDataInCloud();
    shell::lock::writeHolder(shell::lock::filePath(cloud), QStringLiteral("ANDER # piet"));
    const QStringList before = fileNames(cloud) + fileNames(data);
    for (const auto &[name, tool] : tools) {
        // Counting from the current number allows exactly one new message per tool, although the
        // messages of earlier tools remain in the list. The assertion also guarantees that last()
        // has something to return.
        const qsizetype shown = ui().messages().size();
        tool(ctx());
        ASSERT_EQ(ui().messages().size(), shown + 1) << name;
        EXPECT_TRUE(ui().messages().last().contains(QStringLiteral("ANDER # piet"))) << name;
        // This compares file names in both folders, so it notices added, removed or renamed files
        // but not changed contents.
        EXPECT_EQ(fileNames(cloud) + fileNames(data), before) << name;
    }
    EXPECT_TRUE(safetyCopies(install).isEmpty());
}

TEST_F(CloudTest, CopyIntoAFolderAnotherPcUsesIsRefused)
{
    // This install is still local, so the lock that matters is the one in the folder about to
    // receive the tables.
    shell::lock::writeHolder(shell::lock::filePath(cloud), QStringLiteral("ANDER # piet"));
    answerCopyDialog(data, cloud);
    ui().answerKey(app::Key::Enter);

    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Master});

    EXPECT_FALSE(hasTable(cloud, QStringLiteral("klanten")));
    EXPECT_TRUE(hasTable(data, QStringLiteral("klanten")));
    EXPECT_FALSE(install.configuration().dataInCloud());
    // The other PC's name must survive: the refused move may neither take the lock over nor free
    // it on its way out.
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)),
              QStringLiteral("ANDER # piet"));
}

// Describes the reply to the prompt for a new directory. When cancelled is set no text is typed,
// so exists then has no effect on the outcome.
struct PromptCase
{
    const char *name;
    bool exists;
    bool cancelled;
};

class CloudPromptTest : public CloudTest, public ::testing::WithParamInterface<PromptCase>
{};

TEST_P(CloudPromptTest, MissingCloudDirectoryAtStart)
{
    install.configure([](config::FcVar &fc) {
        fc.datadir = QStringLiteral("/nergens/onedrive");
        fc.setSwitch(config::eadres::DataInCloud, true);
    });
    // The folder weg is never created, so typing it gives a path that is as absent as the stored
    // one.
    const QString typed = GetParam().exists ? cloud : install.tmp.filePath(QStringLiteral("weg"));
    if (GetParam().cancelled)
        ui().answerCancel();
    else
        ui().answerText(typed);

    // Startup fails in each case, even after a valid directory was typed. The new value is stored
    // for a later start and the current run ends with the closing message.
    EXPECT_FALSE(shell::startup(ctx(), startuptest::workstation));

    const QStringList messages = ui().messages();
    ASSERT_GE(messages.size(), 2);
    EXPECT_TRUE(messages.contains(QStringLiteral("de cloud directory bestaat niet")));
    EXPECT_EQ(messages.last(), maintenance::closingMessage);
    const QString stored = install.configuration().datadir;
    // The stored directory changes only for a path that exists and was really entered; otherwise
    // the old value stays, so the next start meets the same missing directory.
    if (GetParam().exists && !GetParam().cancelled) {
        EXPECT_EQ(stored, cloud);
        EXPECT_TRUE(messages.contains(QStringLiteral("De onedrive directory ") + cloud
                                      + " zal worden gebruikt"));
    } else {
        EXPECT_EQ(stored, QStringLiteral("/nergens/onedrive"));
    }
    if (!GetParam().exists) {
        EXPECT_TRUE(messages.contains(QStringLiteral("Opgelet, de onedrive directory ") + typed
                                      + " bestaat niet"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases,
                         CloudPromptTest,
                         ::testing::Values(PromptCase{"Existing", true, false},
                                           PromptCase{"Missing", false, false},
                                           PromptCase{"Terug", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CloudTest, ConfigScreenSectionShowsAndHandsOnItsState)
{
    // The directory is stored but the switch stays off. That gives the mixed state checked below:
    // the field is shown although the box is not ticked.
    install.configure([this](config::FcVar &fc) { fc.datadir = cloud; });
    ASSERT_TRUE(ctx().workAreas()
                        .use(app::slot::fcvar, install.path(QStringLiteral("data/fcvar.dbf")))
                        .ok());
    platform::FakeSecretStore secrets;
    config::ConfigScreen screen(ctx(), secrets);
    // Empty until the action is called, so a call that never came can be told apart from one with
    // default values.
    std::optional<config::CloudSectionInput> handed;
    ctx().services.cloudSectionAction =
            [&handed](app::RunContext &, const config::CloudSectionInput &in) { handed = in; };

    EXPECT_TRUE(screen.cloudFieldShown()); // a stored directory longer than eight characters
    EXPECT_FALSE(screen.cloudFieldEditable());
    screen.tickCloud(true); // refused until Ctrl+D
    EXPECT_FALSE(screen.cloudTicked());

    screen.openCloudSection();
    screen.tickCloud(true);
    EXPECT_TRUE(screen.cloudFieldEditable());
    EXPECT_TRUE(screen.cloudChoicesShown());
    EXPECT_EQ(screen.cloudChoice(), CloudChoice::NoAction);
    // Unticking is accepted here because the switch was never stored as on; CloudUntick covers the
    // opposite case. The buttons stay visible so that the unticked state can still be confirmed
    // with OK.
    screen.tickCloud(false);
    EXPECT_FALSE(screen.cloudFieldShown());
    EXPECT_FALSE(screen.cloudChoicesShown());
    EXPECT_TRUE(screen.cloudButtonsShown());

    screen.tickCloud(true);
    // The screen passes the text on exactly as typed. The path need not exist on the test machine,
    // since the replaced action does nothing but record its input.
    screen.setTypedCloudDirectory(QStringLiteral("D:\\OneDrive\\tarv"));
    screen.chooseCloud(CloudChoice::Slave);
    screen.cloudOk();
    // The action holds a reference to the local variable handed, while the context belongs to the
    // fixture and lives longer, so it is detached before the test ends.
    ctx().services.cloudSectionAction = {};
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->ticked);
    EXPECT_EQ(handed->typed, QStringLiteral("D:\\OneDrive\\tarv"));
    EXPECT_EQ(handed->choice, CloudChoice::Slave);
}

} // namespace

namespace {

// Unticking the box while the shared tables live in the cloud folder would switch to the old
// local tables and leave the work done since in the cloud: it is refused with the way back.
class CloudUntick : public CloudTest, public ::testing::WithParamInterface<app::Language>
{};

TEST_P(CloudUntick, IsRefusedWhileTheTablesLiveInTheCloud)
{
    // Turns the stored switch on, so the screen created below starts with the box ticked.
    putDataInCloud();
    ui().setLanguage(GetParam());
    ASSERT_TRUE(ctx().workAreas()
                        .use(app::slot::fcvar, install.path(QStringLiteral("data/fcvar.dbf")))
                        .ok());
    platform::FakeSecretStore secrets;
    config::ConfigScreen screen(ctx(), secrets);
    screen.openCloudSection();
    ASSERT_TRUE(screen.cloudTicked());

    screen.tickCloud(false);
    EXPECT_TRUE(screen.cloudTicked());
    // Exactly one message is expected, the refusal itself. It must name the cloud folder and the
    // "Master PC" choice in both languages; just the opening words depend on the language.
    ASSERT_EQ(ui().messages().size(), 1);
    const QString said = ui().messages().first();
    EXPECT_TRUE(said.contains(cloud)) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("\"Master PC\""))) << said.toStdString();
    EXPECT_TRUE(said.startsWith(GetParam() == app::Language::French
                                        ? QStringLiteral("Les données")
                                        : QStringLiteral("De gegevens")))
            << said.toStdString();

    // The screen's OK keeps the cloud: the next start still reads the shared tables there.
    ASSERT_TRUE(screen.ok().ok());
    // Read from the work area the screen has just saved to. The directory is trimmed before
    // comparing, so padding in the stored field does not matter.
    const config::FcVar fc = config::readFcVar(ctx().workAreas().area(app::slot::fcvar));
    EXPECT_TRUE(fc.dataInCloud());
    EXPECT_EQ(fc.datadir.trimmed(), cloud);
}

INSTANTIATE_TEST_SUITE_P(Languages,
                         CloudUntick,
                         ::testing::Values(app::Language::Dutch, app::Language::French),
                         [](const auto &info) {
                             return std::string(info.param == app::Language::French ? "French"
                                                                                    : "Dutch");
                         });

} // namespace

namespace {

// A move that cannot complete leaves every local table under its own name, the configuration
// local and the cloud lock as it was, and says which table stopped it and why.
struct IncompleteMove
{
    const char *name;
    // Damages the install before the move. It returns void because GoogleTest's ASSERT macros can
    // be used only in functions without a return value.
    std::function<void(const QString &data, const QString &elsewhere)> spoil;
    QString lineStart;
};

class CloudIncompleteMove : public CloudTest, public ::testing::WithParamInterface<IncompleteMove>
{};

TEST_P(CloudIncompleteMove, LeavesTheInstallWhollyLocal)
{
    const QString elsewhere = install.tmp.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    GetParam().spoil(data, elsewhere);
    // Taken after the damage, so the listing describes the state to which the failed move must
    // return and not the untouched install.
    const QStringList before = fileNames(data);
    answerCopyDialog(data, cloud);
    ui().answerKey(app::Key::Enter);

    maintenance::cloudSectionOk(ctx(), {true, cloud, CloudChoice::Master});

    // In the RenameFails case, tables ahead of klanten have already received their stamped names
    // when the move stops. Equal listings therefore require that those renames are undone.
    EXPECT_EQ(fileNames(data), before);
    const QStringList printed = ui().printed();
    const QString &start = GetParam().lineStart;
    // The line must be longer than the expected start, so a message that ends at the colon without
    // giving a cause fails the test.
    EXPECT_TRUE(std::any_of(printed.begin(), printed.end(), [&start](const QString &line) {
        return line.startsWith(start) && line.size() > start.size();
    })) << printed.join(u'\n').toStdString();
    const config::FcVar fc = install.configuration();
    EXPECT_TRUE(fc.datadir.isEmpty());
    EXPECT_FALSE(fc.dataInCloud());
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), shell::lock::Free);
    EXPECT_FALSE(ui().messages().contains(QStringLiteral("De database is gemigreerd van ")
                                          + QStringLiteral(" naar ") + cloud + u'.'));
}

INSTANTIATE_TEST_SUITE_P(
        Cases,
        CloudIncompleteMove,
        ::testing::Values(
                // A memo file that is a link is passed over: the copy would lack its memo.
                IncompleteMove{"LinkedMemo",
                               [](const QString &data, const QString &elsewhere) {
                                   const QString memo = QDir(data).filePath("klanten.fpt");
                                   const QString real = QDir(elsewhere).filePath("klanten.fpt");
                                   // The memo must leave data/ first, because a link cannot be
                                   // created under a name that is still taken. Afterwards
                                   // klanten.fpt in data/ is a link to the real file in the other
                                   // folder.
                                   ASSERT_TRUE(QFile::rename(memo, real));
                                   ASSERT_TRUE(QFile::link(real, memo));
                               },
                               QStringLiteral("De copie van klanten is mislukt, er werd niets "
                                              "verplaatst: ")},
                // A folder in the way of klanten's stamped name, whatever second the move
                // takes, makes its rename fail after the tables before it were renamed.
                IncompleteMove{"RenameFails",
                               [](const QString &data, const QString &) {
                                   const QDateTime now = QDateTime::currentDateTime();
                                   // The move picks its stamp later, so one folder is made for
                                   // each second from now up to 119 seconds ahead. Started at
                                   // 12:00:00, this blocks the stamps up to 12:01:59. The
                                   // subfolder keeps each obstacle from being an empty directory.
                                   for (int s = 0; s < 120; ++s) {
                                       ASSERT_TRUE(QDir().mkpath(QDir(data).filePath(
                                               QStringLiteral("klanten")
                                               + platform::files::timeStamp14(now.addSecs(s))
                                               + QStringLiteral(".dbf/in-de-weg"))));
                                   }
                               },
                               QStringLiteral("De database klanten kon niet gerenamed worden, er "
                                              "werd niets verplaatst: ")}),
        [](const auto &info) { return std::string(info.param.name); });

} // namespace
