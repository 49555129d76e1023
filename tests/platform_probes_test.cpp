/*
 * Checks the platform probes against programs the tests put in temporary folders, and the fakes
 * against fixed values. The probes get their search folders as arguments, so what is installed on
 * the machine plays no part in what they find. The process tests do start real programs: printf,
 * false and sleep. Results that may be empty are asserted before they are dereferenced.
 */
#include "platform/idcardtool.h"
#include "platform/mailclient.h"
#include "platform/printers.h"
#include "platform/process.h"
#include "platform/workstation.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace platform;

namespace {

// Returns void because the ASSERT macros need that. Missing parent folders are made first, so
// callers can name a path such as both/thunderbird directly.
void writeExecutable(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // Without the execute bit the file would be no program to a search.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(Printers, NamesMatchWithoutRegardToCaseOrBlanks)
{
    // Case and outer blanks are ignored, but the whole name has to match: "Kantoor" is only the
    // start of an existing name and is refused.
    const FakePrinters printers({QStringLiteral("Kantoor HP"), QStringLiteral("PDF")},
                                QStringLiteral("Kantoor HP"));
    EXPECT_TRUE(printers.has(QStringLiteral("kantoor hp")));
    EXPECT_TRUE(printers.has(QStringLiteral("  Kantoor HP  ")));
    EXPECT_FALSE(printers.has(QStringLiteral("Kantoor")));
    EXPECT_FALSE(printers.has(QString()));
    EXPECT_FALSE(FakePrinters().has(QStringLiteral("PDF")));
}

TEST(PdfOutput, IsNativeUnlessATestTakesItAway)
{
    EXPECT_TRUE(NativePdfOutput().available());
    EXPECT_FALSE(FakePdfOutput(false).available());
}

TEST(MailClientProbe, ConfiguredThenThunderbirdThenXdgEmail)
{
    // The folder holding both programs shows the order of preference; the one with xdg-email alone
    // shows the last resort.
    QTemporaryDir tmp;
    const QString both = tmp.filePath(QStringLiteral("both"));
    const QString xdgOnly = tmp.filePath(QStringLiteral("xdg"));
    const QString none = tmp.filePath(QStringLiteral("none"));
    writeExecutable(both + QStringLiteral("/thunderbird"));
    writeExecutable(both + QStringLiteral("/xdg-email"));
    writeExecutable(xdgOnly + QStringLiteral("/xdg-email"));
    QDir().mkpath(none);
    // Lies outside the search folders, so it can be found only through the configured path.
    const QString mine = tmp.filePath(QStringLiteral("opt/mymail"));
    writeExecutable(mine);

    auto found = SystemMailClientProbe(mine, {both}).find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, mine);

    // A configured program that does not exist is passed over, and the search goes on as if none
    // were set.
    found = SystemMailClientProbe(tmp.filePath(QStringLiteral("opt/gone")), {both}).find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, both + QStringLiteral("/thunderbird"));
    EXPECT_EQ(found->kind, MailClient::Kind::Thunderbird);

    found = SystemMailClientProbe({}, {xdgOnly}).find();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->program, xdgOnly + QStringLiteral("/xdg-email"));
    EXPECT_EQ(found->kind, MailClient::Kind::XdgEmail);

    EXPECT_FALSE(SystemMailClientProbe({}, {none}).find());
}

TEST(IdCardTool, IsFoundOnTheSearchPath)
{
    QTemporaryDir tmp;
    writeExecutable(tmp.filePath(QStringLiteral("bin/eidenv")));
    EXPECT_EQ(SystemIdCardTool({tmp.filePath(QStringLiteral("bin"))}).program(),
              tmp.filePath(QStringLiteral("bin/eidenv")));
    // The tool is one level deeper, in bin, so this also shows that subfolders are not searched.
    EXPECT_FALSE(SystemIdCardTool({tmp.path()}).available());
    EXPECT_TRUE(FakeIdCardTool(QStringLiteral("/x/eidenv")).available());
}

// Arguments reach the program as they are; nothing is read by a shell.
TEST(Process, ArgumentsAreNeverInterpretedByAShell)
{
    // A shell would run the touch and so create the marker, expand the asterisk and split "a b" in
    // two. The output shows the arguments arriving unchanged, and the marker's absence shows that
    // nothing ran on the side.
    QTemporaryDir tmp;
    const QString marker = tmp.filePath(QStringLiteral("touched"));
    const process::Result r = process::run(QStringLiteral("printf"),
                                           {QStringLiteral("%s|%s"),
                                            QStringLiteral("$(touch %1); *").arg(marker),
                                            QStringLiteral("a b")});
    ASSERT_TRUE(r.started);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(r.out), QStringLiteral("$(touch %1); *|a b").arg(marker));
    EXPECT_FALSE(QFileInfo::exists(marker));
}

TEST(Process, OutputToAFileExitCodesAndFailures)
{
    QTemporaryDir tmp;
    process::Options toFile;
    toFile.stdoutFile = tmp.filePath(QStringLiteral("eid.txt"));
    toFile.workingDir = tmp.path();
    ASSERT_TRUE(process::run(QStringLiteral("printf"),
                             {QStringLiteral("BELPIC_NAME: Peeters\n")},
                             toFile)
                        .finished);
    QFile f(toFile.stdoutFile);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("BELPIC_NAME: Peeters\n"));

    // A program that ran and failed gives its exit code; one that could not be started is told
    // apart by started being false.
    EXPECT_EQ(process::run(QStringLiteral("false"), {}).exitCode, 1);
    EXPECT_FALSE(process::run(tmp.filePath(QStringLiteral("no-such-program")), {}).started);

    process::Options quick;
    // The limit of 100 ms is far below the 5 seconds of sleep, so the run ends by timeout: started
    // stays true, finished is false.
    quick.timeoutMs = 100;
    const process::Result slow = process::run(
            QStringLiteral("sleep"), {QStringLiteral("5")}, quick);
    EXPECT_TRUE(slow.started);
    EXPECT_FALSE(slow.finished);
}

TEST(Workstation, IdIsStableAndComparedWhole)
{
    EXPECT_EQ(workstationId(), workstationId());
    EXPECT_TRUE(workstationId().contains(QStringLiteral(" # ")));
    EXPECT_EQ(workstationId(QStringLiteral("PC1"), QStringLiteral("jan")),
              QStringLiteral("PC1 # jan"));

    struct Case
    {
        const char *a;
        const char *b;
        bool same;
    };
    // Each unequal pair differs in one way: a longer user name with the same beginning, case, an
    // empty id and a trailing blank. A comparison by prefix, or one that folds case or trims,
    // would fail here.
    const Case cases[] = {
            {"PC1 # jan", "PC1 # jan", true},
            {"PC1 # jan", "PC1 # janine", false},
            {"PC1 # jan", "pc1 # jan", false},
            {"PC1 # jan", "", false},
            {"PC1 # jan", "PC1 # jan ", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isSameWorkstation(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.same)
                << c.a << " / " << c.b;
}
