// The program's document output: one print job per selected device, PDFs written whole when
// the job ends, failing devices named to the user with the totals stored all the same.

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "platform/print/pdfviewer.h"
#include "print_testutil.h"
#include "printing/documentoutput.h"
#include "printing_fakes.h"
#include "services_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using printing::OutputDevice;

namespace {

// Creates the Qt GUI application once, before the first test runs, because painting text and
// writing PDFs with Qt depends on one.
class GuiApp : public ::testing::Environment
{
public:
    void SetUp() override { printtest::ensureGuiApplication(); }
};
// Registration has to happen before the tests start, so it hangs on the initialisation of a
// variable that is not used otherwise. GoogleTest takes ownership of the environment, which is why
// nothing deletes it here.
[[maybe_unused]] const auto *guiApp = ::testing::AddGlobalTestEnvironment(new GuiApp);

// Sets up an install with default configuration, one blank customer and one invoice, and replaces
// the printers and the PDF viewer by fakes. Tests choose a device with select, print through out,
// and end the job with reset, finish or another select.
class Output : public testing::Test
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        config::FcVar fc = config::defaultFcVar();
        ASSERT_TRUE(config::writeFcVar(areas[app::slot::fcvar], fc).ok());
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        ASSERT_TRUE(areas[app::slot::klanten].appendBlank().ok());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        addInvoice(20260001);
        // The fakes remain members of the fixture, so a test can read the started jobs and the
        // shown files after the output has used them.
        ctx.services.directPrinter = servicestest::borrowed<print::DirectPrinter>(paper);
        ctx.services.pdfViewer = servicestest::borrowed<print::PdfViewer>(viewer);
    }

    // 100 at 21 %: 121.00 including VAT once printed; current in slot 1.
    void addInvoice(qint64 number)
    {
        store::WorkArea &h = ctx.workAreas()[app::slot::header];
        doctest::addHeader(h, number);
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2026, 5, 12)).ok());
        ASSERT_TRUE(h.replace(u"btwvoet", dec("21")).ok());
        doctest::addLine(
                ctx.workAreas()[app::slot::lines], number, {"OLIE", "1", "100", "0", "21"});
        // The new invoice becomes the one to print: its number is the one searched for and its
        // header area is selected.
        ctx.vars.zoekfc = number;
        ctx.workAreas().select(app::slot::header);
    }

    // Reads the current header record, so after addInvoice it gives the total of the invoice added
    // last.
    store::Decimal storedTotal() { return ctx.workAreas()[app::slot::header].number(u"fcinc"); }

    static OutputDevice pdf(const QString &path, bool show = false)
    {
        OutputDevice d;
        d.kind = OutputDevice::Kind::Pdf;
        d.pdfFile = path;
        d.showPdf = show;
        return d;
    }
    static OutputDevice printer(const QString &name)
    {
        OutputDevice d;
        // An empty name selects the default printer, not a printer with an empty name.
        d.kind = name.isEmpty() ? OutputDevice::Kind::Default : OutputDevice::Kind::Paper;
        d.printer = name;
        return d;
    }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
    printtest::FakePaperPrinters paper;
    print::FakePdfViewer viewer;
    printing::DocumentOutput &out = printing::documentOutput(ctx);
};

// Two copies and one further invoice share a job, so the PDF must have three pages. Until the job
// ends, neither the file nor a call to the viewer may be seen. The folder is not created by the
// test, so the output has to make it.
TEST_F(Output, CopiesAndAFollowingDocumentMakeOnePdfWrittenWhenTheJobEnds)
{
    // The job ends at a reset or at the next selection, never before.
    for (const bool byReset : {true, false}) {
        SCOPED_TRACE(byReset ? "reset" : "next select");
        const QString path = dir.filePath(
                QStringLiteral("facturen/2026/factuur%1.pdf").arg(byReset));
        ASSERT_TRUE(out.select(ctx, pdf(path, true)));
        // printnum counts down the copies still to print: 2 for the first, 1 for the last.
        // Reaching 1 does not end the job.
        ctx.vars.printnum = 2;
        EXPECT_TRUE(out.txtprint(ctx));
        ctx.vars.printnum = 1;
        EXPECT_TRUE(out.txtprint(ctx));
        // Adding byReset gives the two rounds different numbers, 20260003 and then 20260002.
        addInvoice(20260002 + byReset); // a document of its own after the copies
        EXPECT_TRUE(out.fraprint(ctx));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(viewer.shown.isEmpty());

        if (byReset)
            out.reset(ctx);
        else
            ASSERT_TRUE(out.select(ctx, printer(QString())));
        EXPECT_EQ(printtest::pdfPages(path), 3);
        EXPECT_EQ(viewer.shown, QStringList{path});
        EXPECT_EQ(printtest::entries(QFileInfo(path).absolutePath()),
                  QStringList{QFileInfo(path).fileName()})
                << "no temporary file stays behind";
        EXPECT_EQ(storedTotal(), dec("121.00"));
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
        // In the second round the select above has made the default printer current, so the device
        // is put back before the next round. The viewer's list and the file are cleared too,
        // because both rounds use the same folder and expect one entry in it.
        out.reset(ctx);
        viewer.shown.clear();
        QFile::remove(path);
    }
}

// The printer is asked for once, whatever the number of copies, and its job stays open until
// reset. Reset also returns the choice to the default device, so a chosen printer does not carry
// over to the next document.
TEST_F(Output, PaperCopiesGoToTheChosenPrinterAsOneJob)
{
    struct Case
    {
        const char *name; // blank: the default printer
        int copies;
    };
    for (const Case &c : {Case{"Kantoor", 2}, Case{"", 3}}) {
        SCOPED_TRACE(c.name);
        paper.jobs.clear();
        paper.asked.clear();
        ASSERT_TRUE(out.select(ctx, printer(QString::fromLatin1(c.name))));
        for (int left = c.copies; left > 0; --left) {
            ctx.vars.printnum = left;
            EXPECT_TRUE(out.txtprint(ctx));
        }
        ASSERT_EQ(paper.jobs.size(), 1u);
        EXPECT_EQ(paper.asked, QStringList{QString::fromLatin1(c.name)});
        EXPECT_FALSE(paper.jobs[0]->finished);
        out.reset(ctx);
        EXPECT_TRUE(paper.jobs[0]->finished);
        EXPECT_EQ(paper.jobs[0]->pages, c.copies) << "each copy on pages of its own";
        EXPECT_EQ(out.current().kind, OutputDevice::Kind::Default);
    }
}

TEST_F(Output, AFailingDeviceIsNamedInTheScreensLanguageLeavesNoFileAndKeepsTheTotals)
{
    // In the way of the PDF's folder: a file.
    QFile blocker(dir.filePath(QStringLiteral("dicht")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString blocked = dir.filePath(QStringLiteral("dicht/2026/factuur20260001.pdf"));
    // The empty name stands for the default printer, so this makes both the named and the default
    // printer unavailable.
    paper.absent = {QStringLiteral("Kantoor"), QString()};

    struct Case
    {
        const char *what;
        OutputDevice device;
        app::Language language;
        QString message;
    };
    const QString folder = QDir::toNativeSeparators(dir.filePath(QStringLiteral("dicht/2026")));
    const std::vector<Case> cases{
            {"absent printer",
             printer(QStringLiteral("Kantoor")),
             app::Language::Dutch,
             QStringLiteral("De printer Kantoor is niet beschikbaar. Het document is bewaard maar "
                            "niet afgedrukt.")},
            {"absent printer, French",
             printer(QStringLiteral("Kantoor")),
             app::Language::French,
             QStringLiteral("L'imprimante Kantoor n'est pas disponible. Le document est "
                            "enregistré mais n'a pas été imprimé.")},
            {"no default printer",
             printer(QString()),
             app::Language::Dutch,
             QStringLiteral("Er is geen standaardprinter. Het document is bewaard maar niet "
                            "afgedrukt.")},
            {"PDF folder that cannot be written",
             pdf(blocked, true),
             app::Language::Dutch,
             QStringLiteral("De PDF kon niet geschreven worden in de map %1. Het document is "
                            "bewaard.")
                     .arg(folder)},
            {"PDF folder that cannot be written, French",
             pdf(blocked, true),
             app::Language::French,
             QStringLiteral("Le PDF n'a pas pu être écrit dans le dossier %1. Le document est "
                            "enregistré.")
                     .arg(folder)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up over the cases, so the count before this one marks where its own begin.
        const qsizetype said = ui.messages().size();
        ui.setLanguage(c.language);
        // The total is set to zero first. Finding 121.00 afterwards then proves that this print
        // stored it, although the device failed.
        ASSERT_TRUE(ctx.workAreas()[app::slot::header].replace(u"fcinc", dec("0")).ok());
        // Selecting succeeds even for a device that cannot be used; the failure comes out during
        // the job, and finish reports it by returning false.
        ASSERT_TRUE(out.select(ctx, c.device));
        // Two copies are sent to the failing device, which shows that the message is given once
        // for the job and not per copy.
        ctx.vars.printnum = 2;
        out.txtprint(ctx);
        ctx.vars.printnum = 1;
        out.txtprint(ctx);
        EXPECT_FALSE(out.finish(ctx));
        EXPECT_EQ(ui.messages().mid(said), QStringList{c.message}) << "one message for the job";
        EXPECT_EQ(storedTotal(), dec("121.00"));
        EXPECT_TRUE(viewer.shown.isEmpty());
    }
    EXPECT_EQ(printtest::entries(dir.path()).filter(QStringLiteral(".pdf")), QStringList{});
}

// A missing template is a failure of the print itself, not of the device. It is reported for each
// call, so two copies give two messages that name the template. The totals must be stored all the
// same, and the job leaves no PDF.
TEST_F(Output, AReportPrintWithoutItsTemplateMakesNoFileAndStoresTheTotals)
{
    // The install has no reports folder.
    const QString path = dir.filePath(QStringLiteral("facturen/2026/factuur20260001.pdf"));
    ASSERT_TRUE(out.select(ctx, pdf(path)));
    for (int copy = 0; copy < 2; ++copy)
        EXPECT_FALSE(out.rptprint(ctx));
    EXPECT_FALSE(out.finish(ctx));
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(ui.messages().size(), 2);
    for (const QString &m : ui.messages())
        EXPECT_TRUE(m.contains(QStringLiteral("factuur2.rpt"))) << m.toStdString();
    EXPECT_EQ(storedTotal(), dec("121.00"));
}

// Two devices with two copies each make four prints that all miss the same pictures. The log may
// name each file once over all of them, and the user gets no message because the prints themselves
// succeed.
TEST_F(Output, AMissingLetterheadIsLoggedOnceARun)
{
    // The install has no bitmaps: every page asks for the letterhead in vain.
    for (const char *device : {"Kantoor", ""}) {
        ASSERT_TRUE(out.select(ctx, printer(QString::fromLatin1(device))));
        for (int copy = 0; copy < 2; ++copy)
            EXPECT_TRUE(out.txtprint(ctx));
        EXPECT_TRUE(out.finish(ctx)) << "the print goes on without it";
    }
    QFile log(app::eventLogPath(ctx));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(log.readAll())
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Each unreadable file once, whatever the pages, copies and jobs.
    QStringList files;
    // Takes the path after the fixed message. A log line without that message gives an empty
    // string, which fails the folder check below.
    for (const QString &line : lines)
        files << line.section(QStringLiteral("Afbeelding onleesbaar, niet afgedrukt: "), 1);
    EXPECT_FALSE(files.isEmpty());
    // removeDuplicates returns how many entries it took out, so 0 means that no file was logged
    // twice.
    EXPECT_EQ(files.removeDuplicates(), 0) << lines.join(u'|').toStdString();
    const QString bitmaps = QDir::toNativeSeparators(dir.filePath(QStringLiteral("bitmaps")));
    for (const QString &f : files)
        EXPECT_TRUE(f.startsWith(bitmaps)) << f.toStdString();
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(Output, PdfIsNativeUnlessATestTakesItAway)
{
    EXPECT_TRUE(out.pdfPrinterInstalled(ctx));
    // Replaces the probe by one that reports no PDF output. From here on a PDF device must be
    // refused, while a printer can still be selected.
    ctx.probes.pdf = std::make_unique<platform::FakePdfOutput>(false);
    EXPECT_FALSE(out.pdfPrinterInstalled(ctx));
    ASSERT_TRUE(out.select(ctx, printer(QStringLiteral("Kantoor"))));
    EXPECT_FALSE(out.select(ctx, pdf(dir.filePath(QStringLiteral("x.pdf")))));
    EXPECT_EQ(out.current().printer, QStringLiteral("Kantoor")) << "the device stays as it was";
}

} // namespace
