/*
 * Runs the table check and clean-up at program start against real table files in a scratch
 * install, then reads the files back. Two tests drive the reorganisation directly; the others go
 * through a whole startup. The usual path is: fill or start once, close the work areas, damage or
 * change a file, start again with a new context and a new scripted UI, then compare messages,
 * tablestatus and file contents. The first start matters because it makes the spare of the code
 * table and a restore point, which later starts fall back on.
 */
#include "startup_fixture.h"

#include "shell/reorg.h"
#include "shell/startup.h"
#include "store/workareas.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <sys/stat.h>

using startuptest::findMessage;
using startuptest::Install;
using startuptest::workstation;

namespace {

// The tests match this text as a whole list entry, so the blank at its end counts, as do the three
// blanks before Klanten in the next one.
const QString codesTrouble = QStringLiteral(
        "Er is een probleem met de codes database, recovery geïnitieerd! ");
const QString klantenTrouble = QStringLiteral(
        "Er is een probleem met de integriteit van de database:   Klanten");
const QString noRestorePoints = QStringLiteral(
        "Er zijn geen herstelpunten gevonden, gelieve te bellen naar TARVELIN");

int count(const QStringList &list, const QString &text)
{
    // Counts whole entries, not substrings: a message that still carries its reason on a second
    // line does not match, so callers that look for a trouble text pass the list through
    // firstLines first.
    return int(list.count(text));
}

// The messages without the reason a trouble message gives on its second line.
QStringList firstLines(const QStringList &messages)
{
    QStringList lines;
    // Section 0 is the text before the first line break, and a message without one comes back
    // whole. Each message gives one entry, so positions stay the same and a test may look at the
    // entry after a trouble message.
    for (const QString &m : messages)
        lines.append(m.section(u'\n', 0, 0));
    return lines;
}

TEST(Reorganisation, RemovesTheEmptyRecordsAndPacks)
{
    Install install;
    // An invoice needs both a number and a plate. Of these four, the one with factnr 0 and the one
    // with the blank plate must go, which leaves 20240001 and 20240003.
    install.append(QStringLiteral("data/factuur"),
                   {{{"factnr", 20240001}, {"nummerpl", "1ABC123"}},
                    {{"factnr", 0}, {"nummerpl", "1ABC123"}},
                    {{"factnr", 20240002}, {"nummerpl", ""}},
                    {{"factnr", 20240003}, {"nummerpl", "2DEF456"}}});
    // A blank plate removes the customer even when a name is filled in. A plate that starts with
    // @@ survives only with some address: @@1234 has just a name and goes, @@5678 has a street and
    // @@9012 a town, so both stay.
    install.append(QStringLiteral("data/klanten"),
                   {{{"nummerpl", "1ABC123"}, {"klantnaam", "Peeters"}},
                    {{"nummerpl", ""}, {"klantnaam", "zonder plaat"}},
                    {{"nummerpl", ""}, {"klantnaam", "ook zonder plaat"}},
                    {{"nummerpl", "@@1234"}, {"klantnaam", "zonder adres"}},
                    {{"nummerpl", "@@5678"}, {"straat", "Kerkstraat 1"}},
                    {{"nummerpl", "@@9012"}, {"plaats", "Gent"}}});
    install.append(
            QStringLiteral("data/offerte"),
            {{{"factnr", 0}, {"nummerpl", "1ABC123"}}, {{"factnr", 20240010}, {"nummerpl", ""}}});
    install.append(
            QStringLiteral("data/okkazie"),
            {{{"chassis", "WVWZZZ1KZAW000001"}}, {{"chassis", ""}, {"merk", "zonder chassis"}}});
    install.append(QStringLiteral("data/gvdwagen"), {{{"chassis", "VF1BR0B0H12345678"}}});
    // Deleted but not packed: packing removes it.
    install.append(QStringLiteral("data/codes"), {{{"artikel", "OLIE"}}, {{"artikel", "WEG"}}});
    {
        // A separate set of work areas marks the record, and the block ends its life before the
        // context's own work areas come to the same table.
        store::WorkAreas areas;
        ASSERT_TRUE(areas.use(1, install.path(QStringLiteral("data/codes.dbf"))).ok());
        // Record numbers start at 1, so this is WEG, the second one appended. It is only marked
        // here and still takes up its place in the file until the reorganisation packs it.
        areas.area(1).go(2);
        ASSERT_TRUE(areas.area(1).deleteRecord().ok());
    }
    // The reorganisation is called without shell::startup here, so the test itself opens the
    // configuration and sets the search path first.
    ASSERT_TRUE(shell::openConfiguration(*install.ctx));
    install.ctx->workAreas().setSearchPath(shell::startupSearchPath(install.dir, {}));

    const shell::ReorgResult result = shell::reorgdbs(*install.ctx);

    // An empty tablestatus means that no table gave trouble; the tests with damaged tables expect
    // "error" in it.
    EXPECT_TRUE(install.ctx->vars.tablestatus.isEmpty());
    // Compared as directories and not as strings, so another spelling of the same folder, such as
    // one with a slash at the end, does not fail the test.
    EXPECT_EQ(QDir(result.soundCodesDir), QDir(install.path(QStringLiteral("data"))));
    // Slots count from 1, so SlotCount itself is included. The reorganisation must leave none of
    // them open, its own configuration slot among them.
    for (int slot = 1; slot <= store::WorkAreas::SlotCount; ++slot)
        EXPECT_FALSE(install.ctx->workAreas().area(slot).isOpen()) << slot;
    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")),
              (QStringList{QStringLiteral("20240001"), QStringLiteral("20240003")}));
    EXPECT_EQ(install.column(QStringLiteral("data/klanten"), QStringLiteral("nummerpl")),
              (QStringList{QStringLiteral("1ABC123"),
                           QStringLiteral("@@5678"),
                           QStringLiteral("@@9012")}));
    // A quote keeps its record with a blank plate: only the number counts there.
    EXPECT_EQ(install.column(QStringLiteral("data/offerte"), QStringLiteral("factnr")),
              QStringList{QStringLiteral("20240010")});
    EXPECT_EQ(install.column(QStringLiteral("data/okkazie"), QStringLiteral("chassis")),
              QStringList{QStringLiteral("WVWZZZ1KZAW000001")});
    EXPECT_EQ(install.column(QStringLiteral("data/gvdwagen"), QStringLiteral("chassis")).size(), 1);
    EXPECT_EQ(install.column(QStringLiteral("data/codes"), QStringLiteral("artikel")),
              QStringList{QStringLiteral("OLIE")});
    EXPECT_TRUE(install.ui.messages().isEmpty()) << install.ui.messages().join(u'\n').toStdString();
}

// With a folder of the workstation to note them in, a table's memo walk and clean-up run
// again only when its files changed: another program's blank record still goes, and its
// damage to a memo file is still found, on the next start.
TEST(Reorganisation, ChecksAgainWhatAnotherProgramChanged)
{
    Install install;
    install.append(QStringLiteral("data/factuur"), {{{"factnr", 20240001}, {"nummerpl", "1ABC"}}});
    install.append(QStringLiteral("data/klanten"),
                   {{{"nummerpl", "1ABC"}, {"klantopm", QString(200, u'o')}}});
    // Set before the first run, so that this run has a folder to leave its notes in.
    install.ctx->workAreas().setTagCache(install.path(QStringLiteral("kept")));
    ASSERT_TRUE(shell::openConfiguration(*install.ctx));
    install.ctx->workAreas().setSearchPath(shell::startupSearchPath(install.dir, {}));
    QThread::msleep(30); // a change this recent could not be told from a later one
    shell::reorgdbs(*install.ctx);
    ASSERT_TRUE(install.ctx->vars.tablestatus.isEmpty())
            << install.ctx->vars.tablestatus.toStdString();
    // Without notes from the first run the second would have nothing to skip, and the checks below
    // would prove nothing about noticing a change.
    ASSERT_FALSE(QDir(install.path(QStringLiteral("kept"))).isEmpty());

    install.append(QStringLiteral("data/factuur"), {{{"factnr", 20240002}, {"nummerpl", ""}}});
    const QString memo = install.path(QStringLiteral("data/klanten.fpt"));
    // Only the memo file is cut. The customer's record in klanten.dbf stays intact and still
    // refers to its note of 200 characters, so the damage shows only when the memo file itself is
    // looked at.
    QFile::resize(memo, 512);
    QThread::msleep(30);
    // A reorganisation closes all slots when it is done, so the configuration has to be opened
    // again before the next run on the same context.
    ASSERT_TRUE(shell::openConfiguration(*install.ctx));
    shell::reorgdbs(*install.ctx);

    EXPECT_EQ(install.column(QStringLiteral("data/factuur"), QStringLiteral("factnr")),
              QStringList{QStringLiteral("20240001")});
    // Both runs report to the same UI, so a count of one covers them together: the first run was
    // silent about the customers and the second spoke once.
    EXPECT_EQ(count(firstLines(install.ui.messages()), klantenTrouble), 1)
            << install.ui.messages().join(u'\n').toStdString();
    EXPECT_EQ(install.ctx->vars.tablestatus, QStringLiteral("error"));
}

// Ways to damage a table's file so that it no longer opens.
enum class Damage { TruncatedHeader, RecordLengthBroken };

// Takes the table's path without its extension. A failing ASSERT in here marks the test as failed
// but returns only from this helper, so the caller's next lines still run.
void damage(const Install &install, const QString &table, Damage how)
{
    const QString path = install.path(table + QStringLiteral(".dbf"));
    if (how == Damage::TruncatedHeader) {
        install.truncate(table);
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(10));
    // Low byte first: 255 + 127 * 256 = 32767, far longer than the table's records. The casts are
    // needed because 0xff does not fit a signed char and braces refuse to narrow it.
    const char length[2] = {char(0xff), char(0x7f)}; // record length in bytes 10-11
    ASSERT_EQ(f.write(length, 2), 2);
}

// Holds no state of its own; it only lets the test below run once for each kind of damage.
class DamagedCodes : public testing::TestWithParam<Damage>
{};

// A first start makes the spare; the code table damaged afterwards is put back from it.
TEST_P(DamagedCodes, RepairedFromTheSpareCopy)
{
    Install install(true);
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    // The first context lives on inside install, so its tables are closed before the files are
    // altered and a second context opens them.
    install.ctx->workAreas().closeAll();
    const QString spare = install.path(QStringLiteral("data/codesbckp.dbf"));
    ASSERT_TRUE(QFileInfo::exists(spare));
    // A fixed time makes the message predictable: 2 March 2024, 10:15 must appear in it as
    // 02/03/2024 10:15.
    const QDateTime spareTime(QDate(2024, 3, 2), QTime(10, 15));
    {
        QFile f(spare);
        // Qt can set a file's time only while the file is open. ReadWrite does not empty it, and
        // the end of the block closes it before its bytes are read.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(spareTime, QFileDevice::FileModificationTime));
    }
    const QByteArray spareBytes = readFile(spare);
    damage(install, QStringLiteral("data/codes"), GetParam());

    // A new UI keeps the messages of the first start out of the lists checked below.
    app::ScriptedUi ui;
    auto ctx = install.newContext(ui);
    ASSERT_TRUE(shell::startup(*ctx, workstation));

    const QStringList messages = firstLines(ui.messages());
    const int trouble = int(messages.indexOf(codesTrouble));
    ASSERT_GE(trouble, 0) << messages.join(u'\n').toStdString();
    // The repair must be reported directly after the trouble. value() gives an empty string past
    // the end of the list, so a trouble message that comes last fails the comparison instead of
    // reading out of range.
    EXPECT_EQ(messages.value(trouble + 1),
              QStringLiteral("codes database is hersteld (reservekopie van 02/03/2024 10:15)"));
    EXPECT_EQ(count(messages, codesTrouble), 1);
    EXPECT_FALSE(messages.contains(noRestorePoints));
    EXPECT_TRUE(ctx->vars.tablestatus.isEmpty());
    EXPECT_EQ(install.column(QStringLiteral("data/codes"), QStringLiteral("artikel")).size(), 6);
    // The spare stays as it was: a restored table does not replace it.
    EXPECT_EQ(readFile(spare), spareBytes);
    EXPECT_EQ(QFileInfo(spare).lastModified(), spareTime);
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Damages,
                         DamagedCodes,
                         testing::Values(Damage::TruncatedHeader, Damage::RecordLengthBroken),
                         [](const testing::TestParamInfo<Damage> &info) {
                             // Test names within a suite must be unique. Anything other than
                             // TruncatedHeader gets the second name here, so a further kind of
                             // damage needs a branch of its own.
                             return info.param == Damage::TruncatedHeader
                                            ? std::string("TruncatedHeader")
                                            : std::string("RecordLengthBroken");
                         });

// The damage comes before the very first start, so there is neither a spare nor a restore point to
// fall back on.
TEST(DamagedCodesWithoutSpare, GoesToTheRestorePoints)
{
    Install install(true);
    damage(install, QStringLiteral("data/codes"), Damage::TruncatedHeader);
    const QByteArray damaged = readFile(install.path(QStringLiteral("data/codes.dbf")));

    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    const QStringList messages = firstLines(install.ui.messages());
    EXPECT_EQ(count(messages, codesTrouble), 1);
    // Searched as part of the joined text because the real message goes on with the date of the
    // copy, which a whole-entry match would miss.
    EXPECT_FALSE(messages.join(u'\n').contains(QStringLiteral("codes database is hersteld")));
    EXPECT_TRUE(messages.contains(noRestorePoints));
    EXPECT_EQ(install.ctx->vars.tablestatus, QStringLiteral("error"));
    // A code table that did not open never becomes the spare, and there is no backup.
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("data/codesbckp.dbf"))));
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("backupdata/data(0).zip"))));
    // With nothing to restore from, the damaged file must stay byte for byte as it was.
    EXPECT_EQ(readFile(install.path(QStringLiteral("data/codes.dbf"))), damaged);
}

TEST(DamagedCodesAndSpare, RestoresTheCodesFromTheNewestRestorePoint)
{
    Install install(true);
    ASSERT_TRUE(shell::startup(*install.ctx, workstation)); // makes the spare and a restore point
    install.ctx->workAreas().closeAll();
    damage(install, QStringLiteral("data/codes"), Damage::TruncatedHeader);
    // With the spare unusable too, the start has to turn to the restore point that the first start
    // made.
    damage(install, QStringLiteral("data/codesbckp"), Damage::TruncatedHeader);
    const QByteArray spareBytes = readFile(install.path(QStringLiteral("data/codesbckp.dbf")));

    app::ScriptedUi ui;
    ui.answer(app::Answer::Yes); // restore the codes from the newest restore point
    ui.answerChoice(-1);         // and leave the list of restore points without a choice
    auto ctx = install.newContext(ui);
    ASSERT_TRUE(shell::startup(*ctx, workstation));

    const QStringList messages = firstLines(ui.messages());
    // Twice here, against once when the spare can repair the table.
    EXPECT_EQ(count(messages, codesTrouble), 2) << messages.join(u'\n').toStdString();
    const auto questions = ui.log(app::ScriptedUi::Shown::Kind::Message);
    bool askedForCodes = false;
    for (const auto &q : questions) {
        // Only the start of the question is compared, and the or keeps an earlier hit while the
        // loop goes on through the remaining messages.
        askedForCodes = askedForCodes
                        || (q.buttons == app::Buttons::YesNo
                            && q.text.startsWith(QStringLiteral("De CODES index is corrupt")));
    }
    EXPECT_TRUE(askedForCodes);
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Pick).size(), 1);
    // The status stays "error" although the codes are back: the list of restore points was left
    // without a choice, and the six records read below come from the codes-only restore.
    EXPECT_EQ(ctx->vars.tablestatus, QStringLiteral("error"));
    EXPECT_EQ(install.column(QStringLiteral("data/codes"), QStringLiteral("artikel")).size(), 6);
    // The restore mends the code table alone; the spare is still the damaged file it was before
    // this start.
    EXPECT_EQ(readFile(install.path(QStringLiteral("data/codesbckp.dbf"))), spareBytes);
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
}

TEST(DamagedCustomers, OffersTheRestorePointsAndGoesOn)
{
    Install install(true);
    ASSERT_TRUE(shell::startup(*install.ctx, workstation)); // one restore point
    install.ctx->workAreas().closeAll();
    const QString spare = install.path(QStringLiteral("data/codesbckp.dbf"));
    const QDateTime spareTime = QFileInfo(spare).lastModified();
    QFile::remove(install.path(QStringLiteral("bestelvd.mem"))); // a new day: a backup is due
    damage(install, QStringLiteral("data/klanten"), Damage::TruncatedHeader);

    app::ScriptedUi ui;
    ui.answerChoice(-1);
    auto ctx = install.newContext(ui);
    // Reports no PDF printer, which brings up the bullzip message checked below. That message is
    // the sign that the start got past the damaged table.
    ctx->probes.pdf = std::make_unique<platform::FakePdfOutput>(false);
    ASSERT_TRUE(shell::startup(*ctx, workstation));

    const QStringList messages = firstLines(ui.messages());
    EXPECT_EQ(count(messages, klantenTrouble), 1) << messages.join(u'\n').toStdString();
    EXPECT_FALSE(messages.contains(codesTrouble));
    const auto picks = ui.log(app::ScriptedUi::Shown::Kind::Pick);
    // An ASSERT and not an EXPECT, because first() on an empty list is undefined.
    ASSERT_EQ(picks.size(), 1);
    EXPECT_TRUE(picks.first().text.contains(QStringLiteral("data(0).zip")));
    EXPECT_EQ(ctx->vars.tablestatus, QStringLiteral("error"));
    // No backup this start, the spare is not touched, and the start goes on to the printer
    // tests with the configuration open.
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("backupdata/data(-1).zip"))));
    EXPECT_EQ(QFileInfo(spare).lastModified(), spareTime);
    EXPECT_TRUE(messages.contains(QStringLiteral(
            "De printer bullzip ontbreekt, geen preview factuur, archivage factuur of Emails")));
    EXPECT_TRUE(ctx->workAreas().area(app::slot::fcvar).isOpen());
    EXPECT_TRUE(ui.problems().isEmpty()) << ui.problems().join(u'\n').toStdString();
}

// Damaged before the first start, so no restore point exists, and the message that says so must
// come right after the trouble with the customers.
TEST(DamagedCustomers, WithoutRestorePointsSaysSo)
{
    Install install(true);
    damage(install, QStringLiteral("data/klanten"), Damage::RecordLengthBroken);
    ASSERT_TRUE(shell::startup(*install.ctx, workstation));
    const QStringList messages = firstLines(install.ui.messages());
    const int trouble = int(messages.indexOf(klantenTrouble));
    ASSERT_GE(trouble, 0) << messages.join(u'\n').toStdString();
    EXPECT_EQ(messages.value(trouble + 1), noRestorePoints);
    // The code table itself was not damaged here, yet no spare is made of it in a start where
    // another table gave trouble.
    EXPECT_FALSE(QFileInfo::exists(install.path(QStringLiteral("data/codesbckp.dbf"))));
}

} // namespace

namespace {

// The inode number tells whether a path still leads to the same file: a spare replaced by a newly
// made file has another number, even when its contents are equal. Gives -1 when the file cannot be
// examined.
qint64 inodeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_ino) : -1;
}

} // namespace

// The spare is written again at a start only when the code table changed since it was made.
TEST(CodesSpare, RewrittenOnlyWhenTheCodesChanged)
{
    struct Case
    {
        const char *name;
        bool changeCodes;
    };
    for (const Case c : {Case{"codes unchanged", false}, Case{"an article added", true}}) {
        SCOPED_TRACE(c.name);
        // A fresh install for each case, so the article added in one cannot influence the other.
        Install install(true);
        ASSERT_TRUE(shell::startup(*install.ctx, workstation));
        install.ctx->workAreas().closeAll();
        const QString spare = install.path(QStringLiteral("data/codesbckp.dbf"));
        const qint64 before = inodeOf(spare);
        // Were the spare absent both times, the two values of -1 would be equal and look like a
        // spare left alone.
        ASSERT_GE(before, 0);
        QThread::msleep(20); // a change is later than the copy
        if (c.changeCodes)
            install.append(QStringLiteral("data/codes"), {{{"artikel", "NIEUW"}}});

        app::ScriptedUi ui;
        auto ctx = install.newContext(ui);
        ASSERT_TRUE(shell::startup(*ctx, workstation));
        ctx->workAreas().closeAll();
        // One check for both cases: the number must differ when an article was added and be the
        // same when nothing changed.
        EXPECT_EQ(inodeOf(spare) != before, c.changeCodes);
        // Holds either way. After the added article it also shows that the new spare was made from
        // the changed table and includes NIEUW.
        EXPECT_EQ(readFile(spare), readFile(install.path(QStringLiteral("data/codes.dbf"))));
    }
}
