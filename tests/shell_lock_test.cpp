/*
 * Runs the protocol by which one workstation claims a shared cloud folder through a lock file
 * holding its id. The parameterised tests call take() directly with scripted answers and compare
 * the outcome, the event log, the file and the boxes shown; the start-up tests drive the same lock
 * through startup, cleanup and exittarv. In each of them the data folder is configured and the
 * lock file prepared before the lock is asked for. A separate group covers a lock file that cannot
 * be written.
 */
#include "startup_fixture.h"

#include "shell/lock.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <optional>

using startuptest::Install;

namespace {

// A Ui whose lock-dialogue boxes let the other PC write the lock file just before the answer.
class LockUi : public app::ScriptedUi
{
public:
    // Must be set before the first box when otherWrites has a non-empty entry, as that entry is
    // written to this path.
    QString lockFile;
    QStringList otherWrites; // what the other PC writes at the 1st, 2nd, ... box; empty: nothing

    // Only an abort-retry-ignore box uses up an entry; other messages pass straight on. The write
    // comes before the scripted answer is returned, so a Retry already reads the new holder.
    app::Answer showMessage(const app::MessageBox &box) override
    {
        if (box.buttons == app::Buttons::AbortRetryIgnore && !otherWrites.isEmpty()) {
            const QString next = otherWrites.takeFirst();
            if (!next.isEmpty())
                shell::lock::writeHolder(lockFile, next);
        }
        return ScriptedUi::showMessage(box);
    }
};

const QString own = QStringLiteral("KANTOOR2");
const QString resolvedAborted = QStringLiteral("+++RESOLVED+++ aborted");
// The blank at the end belongs to the logged text, and the log is compared exactly.
const QString retryStill = QStringLiteral(
        "+++RETRY+++ Opgelet andere PC's updaten nog altijd de cloud ");
const QString retryFree = QStringLiteral("+++RETRY+++ geen andere PC's updaten de cloud ");
const QString ignoreWarning = QStringLiteral(
        "U gaat databases gebruiken die ook door andere PC gebruikt worden. Dit gebeurd op eigen "
        "verantwoordelijkheid, mogelijk verlies van gegevens");

// Serves twice: as the expected log line and, through the comparison of boxes with warnings, as
// the expected text of the box.
QString warning(const QString &holder)
{
    return QStringLiteral("+++WARNING+++ De cloud database is door ") + holder
           + QStringLiteral(" in gebruik");
}

// Logged when the user ignores the holder; it names both this workstation and the one read last.
QString conflict(const QString &holder)
{
    return QStringLiteral("+++CONFLICT+++ cloud versie wordt opgestart op ") + own
           + QStringLiteral(" terwijl databases open zijn op ") + holder + u'.';
}

// One run of the dialogue: the file before, the answers and the other PC's writes during it, and
// the outcome, log and file after.
struct LockCase
{
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    std::optional<QString> stored; // nullopt: no lock file
    QList<app::Answer> answers;
    QStringList otherWrites;
    shell::lock::Outcome outcome;
    QStringList log;
    // The own id once the lock is taken, and the other holder's id after an abort.
    QString fileAfter;
};

class LockProtocol : public testing::TestWithParam<LockCase>
{};

TEST_P(LockProtocol, AsksLogsAndWrites)
{
    const LockCase &c = GetParam();
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    const QString file = shell::lock::filePath(cloud);
    if (c.stored) {
        // Runs only for a stored value; nullopt leaves the folder without a lock file, which is a
        // different case from a file with an empty id.
        ASSERT_TRUE(shell::lock::writeHolder(file, *c.stored));
    }

    LockUi ui;
    ui.lockFile = file;
    ui.otherWrites = c.otherWrites;
    // Queued in order, one for each box the dialogue is expected to ask.
    for (app::Answer a : c.answers)
        ui.answer(a);
    auto ctx = install.newContext(ui);
    // take() is called on a run whose configuration is open, so this step has to succeed first.
    ASSERT_TRUE(shell::openConfiguration(*ctx));

    EXPECT_EQ(shell::lock::take(*ctx, cloud, own), c.outcome);
    EXPECT_EQ(startuptest::eventLogTexts(cloud + QStringLiteral("/eventlog.txt")), c.log);
    EXPECT_EQ(shell::lock::readHolder(file), c.fileAfter);
    // The events belong in the cloud folder's log alone; none may be written in the install
    // folder.
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("eventlog.txt"))));
    // The path is remembered whatever the outcome, after an abort too.
    EXPECT_EQ(ctx->vars.pcinusefile, file);
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
    // An answer left over would mean that the dialogue asked fewer boxes than the case describes.
    EXPECT_EQ(ui.pendingAnswers(), 0);

    // Every box of the dialogue is the same kind of box, naming the holder read last.
    QStringList holdersShown;
    for (const auto &shown : ui.log(app::ScriptedUi::Shown::Kind::Message)) {
        // Leaves out the other messages, such as the warning shown after Ignore.
        if (shown.buttons != app::Buttons::AbortRetryIgnore)
            continue;
        EXPECT_EQ(shown.title, QStringLiteral("Cloud in gebruik"));
        EXPECT_EQ(shown.icon, app::Icon::Stop);
        EXPECT_EQ(shown.preselected, app::Answer::Retry);
        holdersShown.append(shown.text);
    }
    QStringList warnings;
    for (const QString &line : c.log) {
        if (line.startsWith(QLatin1String("+++WARNING+++")))
            warnings.append(line);
    }
    // Each box must have its own warning in the log, with the same text and in the same order.
    // Cases without a dialogue compare two empty lists.
    EXPECT_EQ(holdersShown, warnings);
    // The warning about shared use appears exactly when the script contains Ignore.
    EXPECT_EQ(startuptest::findMessage(ui, ignoreWarning) != nullptr,
              c.answers.contains(app::Answer::Ignore));
}

using A = app::Answer;
using O = shell::lock::Outcome;

// RetryNamesTheNewHolder, step by step: the file says WERKPLAATS and the first box warns of it.
// BALIE is written before Retry is returned, so the reread finds the lock still held and logs
// retryStill. The second box names BALIE; Ignore logs the conflict with BALIE and puts the own id
// in the file. With geen written instead, Retry logs retryFree and takes the lock without a second
// box.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        LockProtocol,
        testing::Values(LockCase{"NoFile", std::nullopt, {}, {}, O::Taken, {}, own},
                        LockCase{"Geen", QStringLiteral("geen"), {}, {}, O::Taken, {}, own},
                        LockCase{"EmptyId", QString(), {}, {}, O::Taken, {}, own},
                        LockCase{"OwnId", own, {}, {}, O::Taken, {}, own},
                        // A longer id is another PC, not the same one.
                        LockCase{"PrefixOfOwnIsAnotherPc",
                                 QStringLiteral("KANTOOR"),
                                 {A::Abort},
                                 {},
                                 O::Aborted,
                                 {warning(QStringLiteral("KANTOOR")), resolvedAborted},
                                 QStringLiteral("KANTOOR")},
                        LockCase{"OtherAbort",
                                 QStringLiteral("WERKPLAATS"),
                                 {A::Abort},
                                 {},
                                 O::Aborted,
                                 {warning(QStringLiteral("WERKPLAATS")), resolvedAborted},
                                 QStringLiteral("WERKPLAATS")},
                        LockCase{"RetryWhileStillHeldThenAbort",
                                 QStringLiteral("WERKPLAATS"),
                                 {A::Retry, A::Abort},
                                 {},
                                 O::Aborted,
                                 {warning(QStringLiteral("WERKPLAATS")),
                                  retryStill,
                                  warning(QStringLiteral("WERKPLAATS")),
                                  resolvedAborted},
                                 QStringLiteral("WERKPLAATS")},
                        LockCase{"RetryAfterTheOtherWroteGeen",
                                 QStringLiteral("WERKPLAATS"),
                                 {A::Retry},
                                 {QStringLiteral("geen")},
                                 O::Taken,
                                 {warning(QStringLiteral("WERKPLAATS")), retryFree},
                                 own},
                        LockCase{"RetryNamesTheNewHolder",
                                 QStringLiteral("WERKPLAATS"),
                                 {A::Retry, A::Ignore},
                                 {QStringLiteral("BALIE")},
                                 O::Taken,
                                 {warning(QStringLiteral("WERKPLAATS")),
                                  retryStill,
                                  warning(QStringLiteral("BALIE")),
                                  conflict(QStringLiteral("BALIE"))},
                                 own},
                        LockCase{"Ignore",
                                 QStringLiteral("WERKPLAATS"),
                                 {A::Ignore},
                                 {},
                                 O::Taken,
                                 {warning(QStringLiteral("WERKPLAATS")),
                                  conflict(QStringLiteral("WERKPLAATS"))},
                                 own}),
        [](const testing::TestParamInfo<LockCase> &info) { return info.param.name; });

// Two ids match only when they are equal in full and in case. A prefix in either direction is
// another workstation, so the order of the arguments must not matter here.
TEST(LockFree, ComparesWorkstationIdsWhole)
{
    EXPECT_TRUE(shell::lock::isFree(QStringLiteral("pc1 # jan"), QStringLiteral("pc1 # jan")));
    EXPECT_FALSE(shell::lock::isFree(QStringLiteral("pc1 # jan"), QStringLiteral("pc1 # janine")));
    EXPECT_FALSE(shell::lock::isFree(QStringLiteral("pc1 # janine"), QStringLiteral("pc1 # jan")));
    EXPECT_FALSE(shell::lock::isFree(QStringLiteral("PC1 # jan"), QStringLiteral("pc1 # jan")));
}

// The whole start-up takes the lock, and shut-down gives it back.
TEST(LockAtStartup, TakenAtStartAndGeenWrittenAtShutdown)
{
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    const QString file = shell::lock::filePath(cloud);
    ASSERT_TRUE(shell::lock::writeHolder(file, QStringLiteral("WERKPLAATS")));
    // Start-up meets the lock of WERKPLAATS, and this answer lets it go on and take the lock over.
    install.ui.answer(app::Answer::Ignore);

    ASSERT_TRUE(shell::startup(*install.ctx, startuptest::workstation));
    EXPECT_EQ(shell::lock::readHolder(file), startuptest::workstation);
    // The variable has to follow the file, here and again after cleanup, when both say geen.
    EXPECT_EQ(install.ctx->vars.pcingebruik, startuptest::workstation);

    shell::cleanup(*install.ctx);
    EXPECT_EQ(shell::lock::readHolder(file), QStringLiteral("geen"));
    EXPECT_EQ(install.ctx->vars.pcingebruik, QStringLiteral("geen"));
    // Cleanup must close the configuration table as well as give back the lock.
    EXPECT_FALSE(install.ctx->workAreas().area(app::slot::fcvar).isOpen());
}

// The invoice with number 0 serves as a marker: it must still be there unchanged after the aborted
// start, and the message about reorganising the local databases must not have been shown.
TEST(LockAtStartup, AbortEndsTheStartBeforeAnyTableIsTouched)
{
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    install.append(QStringLiteral("data/factuur"), {{{"factnr", 0}, {"nummerpl", "1ABC123"}}});
    ASSERT_TRUE(
            shell::lock::writeHolder(shell::lock::filePath(cloud), QStringLiteral("WERKPLAATS")));
    install.ui.answer(app::Answer::Abort);

    EXPECT_FALSE(shell::startup(*install.ctx, startuptest::workstation));
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), QStringLiteral("WERKPLAATS"));
    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(startuptest::findMessage(install.ui,
                                       QStringLiteral("Reorganisatie van de lokale databases")),
              nullptr);
}

// Without a data folder configured there is nothing to lock: the path stays empty, and a search
// through all subfolders must find no lock file after a full start and exit.
TEST(LockAtStartup, ExitWithoutCloudWritesNoLockFile)
{
    Install install;
    ASSERT_TRUE(shell::startup(*install.ctx, startuptest::workstation));
    shell::exittarv(*install.ctx);
    EXPECT_TRUE(install.ctx->vars.pcinusefile.isEmpty());
    QStringList found;
    QDirIterator it(install.tmp.path(),
                    {QStringLiteral("pcingebruik.mem")},
                    QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.append(it.next());
    EXPECT_TRUE(found.isEmpty()) << found.join(u' ').toStdString();
}

} // namespace

// A lock file that cannot be written (here a folder of its name, as a read-only or offline cloud
// folder gives) is never taken as held: the user stops or goes on alone, and the log says which.
struct UnwritableCase
{
    const char *name;
    bool french;
    // Yes goes on without the lock and No stops.
    app::Answer answer;
    shell::lock::Outcome outcome;
    // Only the beginning of the box text, enough to tell the Dutch from the French wording.
    QString shownStart;
    // The beginning of the second log line, which records what the user chose.
    QString lastLog;
};

class UnwritableLock : public testing::TestWithParam<UnwritableCase>
{};

TEST_P(UnwritableLock, IsSaidAndNeverTakenAsHeld)
{
    const UnwritableCase &c = GetParam();
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    const QString file = shell::lock::filePath(cloud);
    // Makes a folder with the lock file's own name, and the cloud folder above it on the way.
    // Opening that path as a file for writing then fails on any platform, without changing
    // permissions.
    ASSERT_TRUE(QDir().mkpath(file));
    install.configure([&](config::FcVar &fc) {
        fc.datadir = cloud;
        fc.frans = c.french;
    });
    app::ScriptedUi ui;
    ui.answer(c.answer);
    auto ctx = install.newContext(ui);
    ASSERT_TRUE(shell::openConfiguration(*ctx));

    EXPECT_EQ(shell::lock::take(*ctx, cloud, own), c.outcome);
    EXPECT_EQ(ui.pendingAnswers(), 0);
    const auto shown = ui.log(app::ScriptedUi::Shown::Kind::Message);
    // There is no retry here: one yes-no box decides, and front() below relies on there being one.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().buttons, app::Buttons::YesNo);
    EXPECT_TRUE(shown.front().text.startsWith(c.shownStart)) << shown.front().text.toStdString();
    EXPECT_TRUE(shown.front().text.contains(QDir::toNativeSeparators(file)));
    const QStringList log = startuptest::eventLogTexts(cloud + QStringLiteral("/eventlog.txt"));
    // Two lines are expected, first that the lock could not be written and then the choice.
    // front() and back() need the list to be filled, so this check ends the test if it is not.
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.front(),
              QStringLiteral("+++UNLOCKED+++ het slot ") + QDir::toNativeSeparators(file)
                      + QStringLiteral(" kan niet geschreven worden"));
    EXPECT_TRUE(log.back().startsWith(c.lastLog)) << log.back().toStdString();
}

// The French case expects the same Dutch log lines as the first: the language setting changes the
// box and not the event log. Going on gives Unlocked instead of Taken, so a caller can tell that
// no lock is held.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        UnwritableLock,
        testing::Values(UnwritableCase{"Stop",
                                       false,
                                       app::Answer::No,
                                       shell::lock::Outcome::Aborted,
                                       QStringLiteral("Het slot "),
                                       resolvedAborted},
                        UnwritableCase{"GoOnAlone",
                                       false,
                                       app::Answer::Yes,
                                       shell::lock::Outcome::Unlocked,
                                       QStringLiteral("Het slot "),
                                       QStringLiteral("+++CONFLICT+++ cloud versie wordt "
                                                      "opgestart op KANTOOR2 zonder slot")},
                        UnwritableCase{"FrenchStop",
                                       true,
                                       app::Answer::No,
                                       shell::lock::Outcome::Aborted,
                                       QStringLiteral("Le verrou "),
                                       resolvedAborted}),
        [](const testing::TestParamInfo<UnwritableCase> &info) { return info.param.name; });

// The same refusal seen from the whole start-up: answering No has to make startup() return false,
// with the one scripted answer used.
TEST(LockAtStartup, StopAtAnUnwritableLockEndsTheStart)
{
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(shell::lock::filePath(cloud)));
    install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    install.ui.answer(app::Answer::No);

    EXPECT_FALSE(shell::startup(*install.ctx, startuptest::workstation));
    EXPECT_EQ(install.ui.pendingAnswers(), 0);
}
