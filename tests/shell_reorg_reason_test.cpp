#include "startup_fixture.h"

#include "app/eventlog.h"
#include "shell/startup.h"
#include "store/tableops.h"
#include "store/workareas.h"

#include <gtest/gtest.h>

#include <QFile>

using startuptest::Install;
using startuptest::workstation;

namespace {

const QString klantenTrouble = QStringLiteral(
        "Er is een probleem met de integriteit van de database:   Klanten");

// Four customers, the last with a note long enough to span several memo blocks.
void fillCustomers(const Install &install)
{
    install.append(QStringLiteral("data/klanten"),
                   {{{"nummerpl", "1ABC001"}, {"klantnaam", "Peeters"}},
                    {{"nummerpl", "1ABC002"}, {"klantnaam", "Janssens"}},
                    {{"nummerpl", "1ABC003"}, {"klantnaam", "Maes"}},
                    {{"nummerpl", "1ABC004"},
                     {"klantnaam", "Jacobs"},
                     {"klantopm", QString(2000, u'x')}}});
}

void truncateTable(const Install &install)
{
    install.truncate(QStringLiteral("data/klanten"));
}

void cutMemoFile(const Install &install)
{
    const QString path = install.path(QStringLiteral("data/klanten.fpt"));
    ASSERT_TRUE(QFile::resize(path, QFileInfo(path).size() - 1000));
}

void countForty(const Install &install)
{
    QFile f(install.path(QStringLiteral("data/klanten.dbf")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(4));
    const char count[4] = {40, 0, 0, 0}; // the record count, little-endian in bytes 4-7
    ASSERT_EQ(f.write(count, 4), 4);
}

// Bytes 4-7 of klanten.dbf say one record: the file holds four whole ones.
void countOne(const Install &install)
{
    QFile f(install.path(QStringLiteral("data/klanten.dbf")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(4));
    const char count[4] = {1, 0, 0, 0};
    ASSERT_EQ(f.write(count, 4), 4);
}

struct ReasonCase
{
    const char *name;
    void (*damage)(const Install &);
    const char *file; // the damaged file, below the install directory
    const char *dutch;
    const char *french;
    const char *english;    // the store's reason, in the log
    int customersKept = -1; // the records left in klanten.dbf afterwards, when it can be read
};

const ReasonCase reasonCases[] = {
        {"TruncatedTable",
         truncateTable,
         "data/klanten.dbf",
         "klanten.dbf is afgekapt: het bestand is korter dan zijn kop",
         "klanten.dbf est tronqué : le fichier est plus court que son en-tête",
         "file is shorter than a table header"},
        {"CutMemoFile",
         cutMemoFile,
         "data/klanten.fpt",
         "het memobestand klanten.fpt is afgekapt (record 4)",
         "le fichier mémo klanten.fpt est tronqué (enregistrement 4)",
         "record 4, field KLANTOPM: memo file"},
        {"WrongRecordCount",
         countForty,
         "data/klanten.dbf",
         "de kop telt 40 records, het bestand bevat er 4",
         "l'en-tête compte 40 enregistrements, le fichier en contient 4",
         "the header counts 40 records, the file holds 4"},
        {"TooFewCounted",
         countOne,
         "data/klanten.dbf",
         "de kop telt 1 records, het bestand bevat er 4",
         "l'en-tête compte 1 enregistrements, le fichier en contient 4",
         "the header counts 1 records, the file holds 4",
         4},
};

struct ReasonParam
{
    ReasonCase c;
    bool french;
};

class DamagedTableReason : public testing::TestWithParam<ReasonParam>
{};

// The message keeps its first line and says why on the second, in the screen's language; the
// event log gets the table, the file and the store's English reason.
TEST_P(DamagedTableReason, IsShownInTheScreensLanguageAndLogged)
{
    const ReasonCase &c = GetParam().c;
    const bool french = GetParam().french;
    Install install;
    fillCustomers(install);
    install.configure([french](config::FcVar &fc) { fc.frans = french; });
    c.damage(install);
    if (testing::Test::HasFatalFailure())
        return;
    app::RunContext &ctx = *install.ctx;
    // As the program does: the store's lines go to the event log.
    ctx.workAreas().setLogSink([&ctx](const QString &line) { app::tolog(ctx, line); });

    ASSERT_TRUE(shell::startup(ctx, workstation));

    const QString expected = klantenTrouble + u'\n'
                             + QString::fromUtf8(french ? c.french : c.dutch);
    EXPECT_TRUE(startuptest::findMessage(install.ui, expected))
            << install.ui.messages().join(QStringLiteral("\n--\n")).toStdString();
    EXPECT_EQ(ctx.vars.tablestatus, QStringLiteral("error"));

    const QString file = install.path(QString::fromLatin1(c.file));
    const QStringList log = startuptest::eventLogTexts(app::eventLogPath(ctx));
    const QString start = QStringLiteral("table klanten is damaged, file ") + file + u':';
    bool logged = false;
    for (const QString &line : log)
        logged = logged
                 || (line.startsWith(start) && line.contains(QString::fromLatin1(c.english)));
    EXPECT_TRUE(logged) << start.toStdString() << "\n" << log.join(u'\n').toStdString();
    // The reorganisation rewrote nothing of it: every customer is still in the file.
    if (c.customersKept >= 0) {
        ctx.workAreas().closeAll();
        ASSERT_TRUE(store::countRecordsIn(install.path(QStringLiteral("data/klanten.dbf"))).ok());
        EXPECT_EQ(install.column(QStringLiteral("data/klanten"), QStringLiteral("nummerpl")).size(),
                  c.customersKept);
    }
}

std::vector<ReasonParam> reasonParams()
{
    std::vector<ReasonParam> params;
    for (const ReasonCase &c : reasonCases) {
        params.push_back({c, false});
        params.push_back({c, true});
    }
    return params;
}

INSTANTIATE_TEST_SUITE_P(Damages,
                         DamagedTableReason,
                         testing::ValuesIn(reasonParams()),
                         [](const testing::TestParamInfo<ReasonParam> &info) {
                             return std::string(info.param.c.name)
                                    + (info.param.french ? "French" : "Dutch");
                         });

} // namespace
