// The driver's roads through the program's own document output with direct printing: paper
// copies, the archive copy, the view-first PDF and the mail with its PDF.

#include "docflow_driver_fixture.h"
#include "fake_mailclient.h"

#include "platform/mailcompose.h"
#include "platform/print/pdfviewer.h"
#include "print_testutil.h"
#include "printing_fakes.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace drivertest;
using documents::Book;
using documents::DocumentMode;
using documents::factform;
using platform::MailClient;

namespace {

// Googletest sets up global environments once, before the first test, so the GUI application
// exists by the time any fixture prints or writes a PDF.
class GuiApp : public ::testing::Environment
{
public:
    void SetUp() override { printtest::ensureGuiApplication(); }
};
// Registering from a namespace-scope initialiser runs before main() starts the tests. Googletest
// takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] const auto *guiApp = ::testing::AddGlobalTestEnvironment(new GuiApp);

// Runs the real document output against a fake printer and a fake viewer. Tests then look at three
// places: the paper jobs, the PDFs shown and the files under facturen.
class DriverRoads : public DriverRun
{
public:
    void SetUp() override
    {
        DriverRun::SetUp();
        ctx.services.documentOutput.reset(); // the program's own
        ctx.services.directPrinter = servicestest::borrowed<print::DirectPrinter>(paper);
        ctx.services.pdfViewer = servicestest::borrowed<print::PdfViewer>(viewer);
        fc.setFlag(config::eserver::PrintFirstLine, QStringLiteral("20"));
        // The trailing blank matters: the paper test expects the printer to be asked for as
        // "Kantoor", so the name has to be trimmed on the way.
        fc.printnaam = QStringLiteral("Kantoor ");
        // Later changes to fc need another writeConfig() before run(), as in the view-first test.
        writeConfig();
        addDocument(20260042, QString());
    }

    // The scripted editor answers with the number of copies and the mail choice, then factform
    // carries the invoice in zoekfc through to output. With 0 copies the invoice is only saved.
    void run(int printnum, bool email = false)
    {
        editorOverride.script.printnum = printnum;
        editorOverride.script.email = email;
        factform(ctx, {Book::Invoices, DocumentMode::Edit, ctx.vars.zoekfc});
    }

    // The PDFs under facturen, relative to it.
    QStringList pdfs() const
    {
        QStringList out;
        // Takes every file at any depth, hidden ones too and whatever its extension, so a leftover
        // beside the expected PDF fails the exact comparisons.
        QDirIterator it(dir.filePath(QStringLiteral("facturen")),
                        QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(dir.filePath(QStringLiteral("facturen"))).relativeFilePath(it.next());
        // QDirIterator promises no order.
        out.sort();
        return out;
    }

    printtest::FakePaperPrinters paper;
    print::FakePdfViewer viewer;
};

TEST_F(DriverRoads, PaperCopiesAfterTheArchiveCopy)
{
    run(2);
    EXPECT_EQ(pdfs(), QStringList{QStringLiteral("2026/factuur20260042.pdf")});
    EXPECT_EQ(printtest::pdfPages(invoicePdf(20260042)), 1);
    ASSERT_EQ(paper.jobs.size(), 1u);
    EXPECT_EQ(paper.asked, QStringList{QStringLiteral("Kantoor")});
    EXPECT_TRUE(paper.jobs[0]->finished);
    // Two copies of a one-page invoice are one job of two pages, while the archive PDF stays at
    // one page.
    EXPECT_EQ(paper.jobs[0]->pages, 2);
    EXPECT_TRUE(viewer.shown.isEmpty());
    EXPECT_EQ(document(20260042).number(u"fcinc"), dec("242"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

TEST_F(DriverRoads, SaveOnlyWritesTheArchiveCopyInItsYearFolder)
{
    // The folder year follows the invoice date, not the number: 20260042 dated 31 December 2025
    // lands in 2025.
    ASSERT_TRUE(header().replace(u"factdatum", QDate(2025, 12, 31)).ok());
    run(0);
    EXPECT_EQ(pdfs(), QStringList{QStringLiteral("2025/factuur20260042.pdf")});
    EXPECT_EQ(printtest::pdfPages(invoicePdf(20260042, 2025)), 1);
    EXPECT_TRUE(paper.jobs.empty());
    EXPECT_EQ(document(20260042).number(u"fcinc"), dec("242"));
}

TEST_F(DriverRoads, ViewFirstShowsOnePdfAndPrintsNothing)
{
    fc.fcdepannag = true;
    writeConfig();
    // Three copies are asked for, yet the viewer gets a single one-page PDF under the archive
    // name.
    run(3);
    EXPECT_EQ(viewer.shown, QStringList{invoicePdf(20260042)});
    EXPECT_EQ(printtest::pdfPages(invoicePdf(20260042)), 1) << "one copy";
    EXPECT_EQ(pdfs(), QStringList{QStringLiteral("2026/factuur20260042.pdf")});
    EXPECT_TRUE(paper.jobs.empty());
}

// Adds a fake mail program in a temporary folder of its own, which records the arguments it is
// started with.
class DriverRoadsMail : public DriverRoads
{
public:
    void SetUp() override
    {
        DriverRoads::SetUp();
        ASSERT_TRUE(bin.isValid());
        program = fakemail::install(bin.path(), QStringLiteral("thunderbird"));
        ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>(
                MailClient{program, MailClient::Kind::Thunderbird});
    }

    QStringList recordedArguments() const { return fakemail::recordedArguments(program); }

    QTemporaryDir bin;
    QString program;
};

TEST_F(DriverRoadsMail, MailsTheWholePdfAtOnce)
{
    run(1, true);
    // The expectation is built with the same platform::mail::arguments, so this checks the
    // address, texts and attachment handed over, not the command-line syntax.
    EXPECT_EQ(recordedArguments(),
              platform::mail::arguments(MailClient::Kind::Thunderbird,
                                        {QStringLiteral("jan@example.be"),
                                         QStringLiteral("Factuur Garage Demo"),
                                         QStringLiteral("In bijlage Factuur 20260042 van €242.00"),
                                         invoicePdf(20260042)}));
    EXPECT_EQ(printtest::pdfPages(invoicePdf(20260042)), 1);
    // The program writes the PDF itself, so mailing needs no pause.
    EXPECT_EQ(pause.pauses, 0);
    EXPECT_TRUE(paper.jobs.empty());
    EXPECT_TRUE(viewer.shown.isEmpty());
}

TEST_F(DriverRoadsMail, AFailedPdfIsNotWaitedForNorMailed)
{
    // A file where the year folder should be: the PDF cannot be written.
    QDir().mkpath(dir.filePath(QStringLiteral("facturen")));
    QFile blocker(dir.filePath(QStringLiteral("facturen/2026")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run(1, true);
    EXPECT_EQ(pause.pauses, 0) << "no wait for a file that will not come";
    // The fake mail program's record is missing, which shows it was not started.
    EXPECT_FALSE(QFileInfo::exists(program + QStringLiteral(".args")));
    // Fatal, because the next checks index the first two messages. Further messages are allowed.
    ASSERT_GE(ui.messages().size(), 2);
    EXPECT_TRUE(ui.messages()[0].startsWith(QStringLiteral("De PDF kon niet geschreven worden")))
            << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(ui.messages()[1].startsWith(QStringLiteral("De PDF van het document werd niet")));
    EXPECT_EQ(document(20260042).number(u"fcinc"), dec("242")) << "totals stored";
}

} // namespace
