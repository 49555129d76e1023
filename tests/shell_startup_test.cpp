/*
 * Runs the start-up against an installation prepared by each test and checks what it leaves: open
 * work areas, messages, configuration, table contents and the lock in the cloud directory. The
 * preparation has to come before shell::startup, because the start-up acts on the files,
 * configuration and probes it finds at that moment. Messages are read from the scripted ui, and
 * tables and configuration are read back through Install. Printer and layout rules are driven by
 * tables of cases, whose switch strings come from flags(). The search path, the menu bar choice
 * and the installed services are checked directly, without a start.
 */
#include "startup_fixture.h"

#include "app/eventlog.h"
#include "app/scriptedui.h"
#include "config/flagstring.h"
#include "editor/forms/qteditorhost.h"
#include "platform/printer/printertarget.h"
#include "shell/forms/widgetservices.h"
#include "shell/installservices.h"
#include "shell/lock.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "store/table.h"
#include "store/workareas.h"
#include "testutil.h"
#include "usedcarflows/selling/fcokk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using startuptest::findMessage;
using startuptest::Install;
using startuptest::workstation;

namespace {

const QString reorganising = QStringLiteral("Reorganisatie van de lokale databases");
const QString alreadyRunning = QStringLiteral("Het programma is reeds opgestart!");
// This text and pdfMissing are also the filter in PrinterTests, so they must equal the shown
// messages character for character; a differing text would drop out of the list there.
const QString printerMissing = QStringLiteral(
        "De printernaam in het configuratiescherm is niet gevonden");
const QString pdfMissing = QStringLiteral(
        "De printer bullzip ontbreekt, geen preview factuur, archivage factuur of Emails");

// Two contexts made from one Install play two running programs: they share the files on disk, but
// each has its own ui and its own work areas.
TEST(SecondInstance, RefusedWhileTheFirstHoldsTheConfiguration)
{
    Install install;
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));

    app::ScriptedUi secondUi;
    auto second = install.newContext(secondUi);
    EXPECT_FALSE(shell::startup(*second, workstation));
    // The whole list is compared, so a refused start may show this one message and nothing else,
    // not even the reorganisation notice.
    EXPECT_EQ(secondUi.messages(), QStringList{alreadyRunning});
    // The refused context must not keep the configuration open, or it would itself stand in the
    // way of a later start.
    EXPECT_FALSE(second->workAreas().area(app::slot::fcvar).isOpen());

    // Once the first has shut down the next one starts.
    shell::cleanup(*install.ctx);
    app::ScriptedUi thirdUi;
    auto third = install.newContext(thirdUi);
    EXPECT_TRUE(shell::startup(*third, workstation));
    // Only the absence of the refusal is checked, since a start that succeeds shows messages of
    // its own.
    EXPECT_FALSE(thirdUi.messages().contains(alreadyRunning));
}

TEST(SecondInstance, MissingConfigurationSaysSo)
{
    Install install;
    // The table is removed before the start, so opening the configuration fails for another reason
    // than a running program; the message has to tell the two apart.
    ASSERT_TRUE(QFile::remove(install.path(QStringLiteral("data/fcvar.dbf"))));
    EXPECT_FALSE(shell::startup(*install.ctx, workstation));
    EXPECT_EQ(install.ui.messages(),
              QStringList{QStringLiteral("De configuratie (data\\fcvar.dbf) ontbreekt")});
}

// A journal the store will not replay stops the start as well, but names itself and why, in
// the screen's language, and the event log has the store's reason; it is no second start.
TEST(SecondInstance, AJournalTheStoreRefusesIsNamedNotTakenForASecondStart)
{
    struct Case
    {
        app::Language language;
        // UTF-8 text; %1 takes the path of the link in native notation.
        const char *text;
    };
    const Case cases[] = {
            {app::Language::Dutch,
             "Het programma kan niet starten: journal-00000000000000a1.jnl is een symbolische "
             "link, die het programma niet volgt (%1)"},
            {app::Language::French,
             "Le programme ne peut pas démarrer : journal-00000000000000a1.jnl est un lien "
             "symbolique, que le programme ne suit pas (%1)"},
    };
    for (const Case &c : cases) {
        // A new installation for each language, so that the link, the messages and the event log
        // of the Dutch round cannot satisfy the French one.
        Install install;
        const QString link = install.path(QStringLiteral("data/journal-00000000000000a1.jnl"));
        // The link points to an existing table, so it is not a dangling link: what is refused is
        // that the journal is a link at all.
        ASSERT_TRUE(QFile::link(install.path(QStringLiteral("data/fcvar.dbf")), link));
        app::RunContext &ctx = *install.ctx;
        // Passes the store's log lines on to the event log read below. It has to be set before the
        // start, as the refusal happens during it. The context captured by reference belongs to
        // install, which lives until the end of the round.
        ctx.workAreas().setLogSink([&ctx](const QString &line) { app::tolog(ctx, line); });
        // The language is set on the ui and not through the frans field, because fcvar is the very
        // table that cannot be opened here.
        install.ui.setLanguage(c.language);

        EXPECT_FALSE(shell::startup(ctx, workstation));
        EXPECT_EQ(install.ui.messages(),
                  QStringList{QString::fromUtf8(c.text).arg(QDir::toNativeSeparators(link))});
        const QStringList log = startuptest::eventLogTexts(app::eventLogPath(ctx));
        // The log line holds the path as Qt writes it, with forward slashes, while the message
        // above has native separators. The other lines in the log do not matter, so one match is
        // enough; on failure the whole log is printed.
        EXPECT_TRUE(std::any_of(log.cbegin(), log.cend(), [&](const QString &line) {
            return line.startsWith(QStringLiteral("table fcvar refused, file %1: ").arg(link))
                   && line.contains(QStringLiteral("symbolic link"));
        })) << log.join(u'\n').toStdString();
    }
}

// No cloud directory is configured in this test, which is why the lock path in pcinusefile stays
// empty and the search path has no cloud entry.
TEST(Startup, LeavesTheRunAsEveryModuleExpectsIt)
{
    Install install(true);
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    const app::RunContext &ctx = *install.ctx;
    store::WorkAreas &areas = ctx.workAreas();

    ASSERT_TRUE(areas.area(app::slot::fcvar).isOpen());
    // The test for a second start takes the configuration exclusively; a start that succeeds must
    // end with it open in shared mode.
    EXPECT_EQ(areas.area(app::slot::fcvar).table()->mode(), store::OpenMode::Shared);
    // Slots are numbered from 1 up to and including SlotCount. A table that the reorganisation or
    // the backup left open in one of them fails here, with its slot number.
    for (int slot = 1; slot <= store::WorkAreas::SlotCount; ++slot) {
        if (slot != app::slot::fcvar) {
            EXPECT_FALSE(areas.area(slot).isOpen()) << slot;
        }
    }
    EXPECT_TRUE(areas.hideDeleted());
    EXPECT_FALSE(areas.exclusiveDefault());
    EXPECT_TRUE(ctx.vars.tablestatus.isEmpty());
    EXPECT_TRUE(ctx.vars.pcinusefile.isEmpty());
    EXPECT_EQ(areas.searchPath(), shell::startupSearchPath(install.dir, {}));

    const auto *box = findMessage(install.ui, reorganising);
    // Stops the test when the notice was not shown, since box is dereferenced next.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon, app::Icon::Question);
    EXPECT_EQ(box->timeoutMs, 1000);
    EXPECT_TRUE(box->title.isEmpty());
    EXPECT_EQ(install.ui.messages().first(), reorganising);

    // The demo data is sound: nothing of it goes.
    EXPECT_EQ(install.column(QStringLiteral("data/klanten"), QStringLiteral("nummerpl")).size(), 4);
    EXPECT_EQ(install.column(QStringLiteral("data/codes"), QStringLiteral("artikel")).size(), 6);
    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")).size(), 1);
    EXPECT_EQ(install.column(QStringLiteral("data/verkoop"), QStringLiteral("factnr")).size(), 3);

    // The code table opened and packed, so it became the spare copy; the daily backup ran.
    EXPECT_EQ(readFile(install.path(QStringLiteral("data/codesbckp.dbf"))),
              readFile(install.path(QStringLiteral("data/codes.dbf"))));
    EXPECT_TRUE(QFileInfo::exists(install.path(QStringLiteral("backupdata/data(0).zip"))));
    EXPECT_TRUE(install.ui.problems().isEmpty()) << install.ui.problems().join(u'\n').toStdString();
}

// The order of the list is the rule: with a table in both places, a search from front to back
// meets /srv/tarv/data before /mnt/cloud.
TEST(Startup, SearchPathPutsTheCloudAfterTheLocalData)
{
    const QString t = QStringLiteral("/srv/tarv");
    EXPECT_EQ(shell::startupSearchPath(t, QStringLiteral("/mnt/cloud")),
              (QStringList{t,
                           t + "/data",
                           QStringLiteral("/mnt/cloud"),
                           t + "/forms",
                           t + "/prgs",
                           t + "/reports",
                           t + "/menus"}));
    // Without a cloud directory its entry is left out, not kept as an empty string: six entries
    // instead of seven.
    EXPECT_EQ(shell::startupSearchPath(t, {}).size(), 6);
}

// Builds a switch string of 24 blanks and fills in the given positions, numbered as
// flagstring::with numbers them. For example, {{10, "1"}, {14, "1"}, {24, "0"}} gives blanks
// everywhere but in those three.
QString flags(std::initializer_list<std::pair<int, const char *>> positions)
{
    QString s = QString(24, u' ');
    for (const auto &[position, value] : positions)
        s = config::flagstring::with(s, position, QString::fromLatin1(value));
    return s;
}

// One eserver value as stored before the start and as expected after it. The name becomes part of
// the test's name, so it must be unique and made of characters allowed in an identifier.
struct LayoutCase
{
    const char *name;
    QString before;
    QString after;
};

class LayoutLetter : public testing::TestWithParam<LayoutCase>
{};

TEST_P(LayoutLetter, RuledAtEveryStart)
{
    const LayoutCase &c = GetParam();
    Install install;
    install.configure([&](config::FcVar &fc) { fc.eserver = c.before; });
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    // Padded back to 24 because the value may be read without its trailing blanks, while flags()
    // always gives the full width.
    EXPECT_EQ(install.configuration().eserver.leftJustified(24), c.after);
}

// Position 24 decides. With "1" there, positions 10 and 14 go from "1" to "0", while "3" at 12 and
// "c" at 19 stay as they were. With "0" there, the same two ones survive.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        LayoutLetter,
        testing::Values(LayoutCase{"LetterSet",
                                   flags({{10, "1"}, {14, "1"}, {12, "3"}, {19, "c"}, {24, "1"}}),
                                   flags({{10, "0"}, {14, "0"}, {12, "3"}, {19, "c"}, {24, "1"}})},
                        LayoutCase{"NoLetter",
                                   flags({{10, "1"}, {14, "1"}, {24, "0"}}),
                                   flags({{10, "1"}, {14, "1"}, {24, "0"}})}),
        [](const testing::TestParamInfo<LayoutCase> &info) { return info.param.name; });

// The first fields are what the start finds, the last four what it must show and leave. An empty
// printnaamAfter means that the name was cleared.
struct PrinterCase
{
    const char *name;
    QString printnaam;
    bool pdf;
    QStringList messages; // of the two printer messages, those shown
    QString printnaamAfter;
    bool viewFirstAfter;
    const char *mailAfter; // eserver position 18
};

class PrinterTests : public testing::TestWithParam<PrinterCase>
{};

// The two checks are independent. A printer that is not found clears printnaam and nothing else;
// missing PDF output clears fcdepannag and sets position 18 to "0", but leaves the printer name
// alone.
TEST_P(PrinterTests, RepairTheConfiguration)
{
    const PrinterCase &c = GetParam();
    Install install;
    // Position 17 is set as a neighbour that must not change along with 18. Positions 10 and 14
    // are blank and must stay blank, although position 24 is "1".
    const QString before = flags({{17, "1"}, {18, "1"}, {24, "1"}});
    install.configure([&](config::FcVar &fc) {
        fc.printnaam = c.printnaam;
        fc.fcdepannag = true;
        fc.eserver = before;
    });
    // Replaces the probe before the start, so that the case and not the machine running the test
    // decides whether there is PDF output.
    install.ctx->probes.pdf = std::make_unique<platform::FakePdfOutput>(c.pdf);
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));

    // Keeps the two printer messages in the order shown and drops the others, such as the
    // reorganisation notice.
    QStringList shown;
    for (const QString &m : install.ui.messages()) {
        if (m == printerMissing || m == pdfMissing)
            shown.append(m);
    }
    EXPECT_EQ(shown, c.messages);
    const config::FcVar fc = install.configuration();
    EXPECT_EQ(fc.printnaam, c.printnaamAfter);
    EXPECT_EQ(fc.fcdepannag, c.viewFirstAfter);
    // The expected value is the old string with position 18 replaced, so a change at any other
    // position fails too.
    EXPECT_EQ(fc.eserver.leftJustified(24),
              config::flagstring::with(before, 18, QString::fromLatin1(c.mailAfter)));
}

// "KANTOORPRINTER " counts as found, so case and the trailing blank do not matter in the
// comparison, and the name keeps its capitals instead of being rewritten. A blank name is accepted
// without a message. With both missing, the printer message comes before the PDF one.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        PrinterTests,
        testing::Values(PrinterCase{"BothThere",
                                    QStringLiteral("Kantoorprinter"),
                                    true,
                                    {},
                                    QStringLiteral("Kantoorprinter"),
                                    true,
                                    "1"},
                        PrinterCase{"NameInOtherCase",
                                    QStringLiteral("KANTOORPRINTER "),
                                    true,
                                    {},
                                    QStringLiteral("KANTOORPRINTER"),
                                    true,
                                    "1"},
                        PrinterCase{"BlankIsTheDefault", {}, true, {}, {}, true, "1"},
                        PrinterCase{"PrinterMissing",
                                    QStringLiteral("HP Werkplaats"),
                                    true,
                                    {printerMissing},
                                    {},
                                    true,
                                    "1"},
                        PrinterCase{"PdfMissing",
                                    QStringLiteral("Kantoorprinter"),
                                    false,
                                    {pdfMissing},
                                    QStringLiteral("Kantoorprinter"),
                                    false,
                                    "0"},
                        PrinterCase{"BothMissing",
                                    QStringLiteral("HP Werkplaats"),
                                    false,
                                    {printerMissing, pdfMissing},
                                    {},
                                    false,
                                    "0"}),
        [](const testing::TestParamInfo<PrinterCase> &info) { return info.param.name; });

// The directory is never created. The DataInCloud switch is what makes that fatal:
// ConfiguredButMissingDirectoryIsIgnored has a missing directory as well, but not the switch, and
// starts.
TEST(CloudAtStartup, DataInTheCloudWithoutItsDirectoryEndsTheProgram)
{
    Install install;
    install.configure([&](config::FcVar &fc) {
        fc.datadir = install.path(QStringLiteral("nowhere"));
        fc.setSwitch(config::eadres::DataInCloud, true);
    });
    EXPECT_FALSE(shell::startup(*install.ctx, workstation));
    const QStringList messages = install.ui.messages();
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.first(), QStringLiteral("de cloud directory bestaat niet"));
    // The start has to end before any work on the local tables.
    EXPECT_FALSE(messages.contains(reorganising));
    EXPECT_FALSE(install.ctx->workAreas().area(app::slot::fcvar).isOpen());
}

TEST(CloudAtStartup, DataInTheCloudSkipsTheReorganisation)
{
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    install.configure([&](config::FcVar &fc) {
        fc.datadir = cloud;
        fc.setSwitch(config::eadres::DataInCloud, true);
    });
    // A record with invoice number 0 is one the reorganisation removes. That it is still there
    // after the start shows that the reorganisation did not run.
    install.append(QStringLiteral("data/factuur"), {{{"factnr", 0}, {"nummerpl", "1ABC123"}}});
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));

    const auto *box = findMessage(install.ui, QStringLiteral("Cloud versie is actief"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->icon, app::Icon::Question);
    EXPECT_EQ(box->timeoutMs, 1000);
    EXPECT_EQ(findMessage(install.ui, reorganising), nullptr);
    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")).size(), 1);
    // The lock is taken in the cloud directory even though the reorganisation is skipped.
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), workstation);
    // The code table was not opened, so no spare copy was made of it.
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("data/codesbckp.dbf"))));
}

TEST(CloudAtStartup, CloudDirectoryInUseWithoutCloudDataIsReorganisedFromTheSearchPath)
{
    Install install;
    const QString cloud = install.path(QStringLiteral("cloud"));
    ASSERT_TRUE(QDir().mkpath(cloud));
    // The invoices live only in the cloud directory here.
    ASSERT_TRUE(QFile::rename(install.path(QStringLiteral("data/factuur.dbf")),
                              cloud + QStringLiteral("/factuur.dbf")));
    // Moves the companion file too if the table has one; the result is not asserted because it may
    // not exist.
    QFile::rename(install.path(QStringLiteral("data/factuur.fpt")),
                  cloud + QStringLiteral("/factuur.fpt"));
    // The directory is set but not the DataInCloud switch, so the reorganisation does run, and it
    // can reach the invoices only through the cloud entry of the search path.
    install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    install.append(QStringLiteral("cloud/factuur"),
                   {{{"factnr", 0}, {"nummerpl", "1ABC123"}},
                    {{"factnr", 20240001}, {"nummerpl", "1ABC123"}}});

    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    EXPECT_EQ(install.ctx->workAreas().searchPath(), shell::startupSearchPath(install.dir, cloud));
    // Of the two records added, the one with number 0 is gone and 20240001 remains.
    EXPECT_EQ(install.column(QStringLiteral("cloud/factuur"), QStringLiteral("factnr")),
              QStringList{QStringLiteral("20240001")});
    EXPECT_EQ(shell::lock::readHolder(shell::lock::filePath(cloud)), workstation);
    EXPECT_EQ(install.ctx->vars.pcinusefile, shell::lock::filePath(cloud));
}

// Without the DataInCloud switch a missing directory counts as none: the start succeeds with the
// local search path, takes no lock and gives no message about the directory.
TEST(CloudAtStartup, ConfiguredButMissingDirectoryIsIgnored)
{
    Install install;
    const QString cloud = install.path(QStringLiteral("gone"));
    install.configure([&](config::FcVar &fc) { fc.datadir = cloud; });
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    EXPECT_EQ(install.ctx->workAreas().searchPath(), shell::startupSearchPath(install.dir, {}));
    EXPECT_TRUE(install.ctx->vars.pcinusefile.isEmpty());
    // The start must not create the missing directory either.
    EXPECT_FALSE(QFileInfo::exists(cloud));
    EXPECT_FALSE(install.ui.messages().contains(QStringLiteral("de cloud directory bestaat niet")));
}

// All four combinations are listed: frans wins whatever autobeh says, and autobeh counts only when
// frans is false.
TEST(MenuBarChoice, FrenchFirstThenVehicleMode)
{
    struct Case
    {
        bool frans, autobeh;
        shell::MenuBarChoice expected;
    };
    const Case cases[] = {{true, true, shell::MenuBarChoice::French},
                          {true, false, shell::MenuBarChoice::French},
                          {false, true, shell::MenuBarChoice::Vehicle},
                          {false, false, shell::MenuBarChoice::General}};
    for (const Case &c : cases) {
        config::FcVar fc;
        fc.frans = c.frans;
        fc.autobeh = c.autobeh;
        EXPECT_EQ(shell::menuBarFor(fc), c.expected) << c.frans << c.autobeh;
    }
}

// Needs no installation and no start, only a context. A dynamic_cast gives null both for an empty
// service and for one of another type, so each such check covers both.
TEST(Services, TheProgramFillsThoseItsLibrariesCannotMake)
{
    app::ScriptedUi ui;
    app::RunContext ctx(ui);
    shell::installServices(ctx);
    EXPECT_TRUE(dynamic_cast<usedcars::TradeSaleDriver *>(ctx.services.saleDriver.get()));
    EXPECT_TRUE(ctx.services.cloudSectionAction);
    EXPECT_TRUE(ctx.services.importEndAction);
    // A separate step, which adds the services that use widgets to those installed above.
    shell::forms::installWidgetServices(ctx);
    EXPECT_TRUE(dynamic_cast<editor::forms::QtEditorHost *>(ctx.services.editorHost.get()));
    EXPECT_TRUE(dynamic_cast<print::DefaultPrinter *>(ctx.services.directPrinter.get()));
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
