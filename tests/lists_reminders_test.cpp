// The payment reminders on the tables: letter and copy in one print with the stored type's
// letterhead, the PDF of PDF-only output and of the mail, and the mail the client is given.

#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "fake_mailclient.h"
#include "payments/reminders.h"
#include "platform/mailcompose.h"
#include "platform/print/pdfviewer.h"
#include "platform/print/recorder.h"
#include "platform/process.h"
#include "print_testutil.h"
#include "printing_fakes.h"
#include "services_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using store::Decimal;

namespace {

// Copied into each test's own directory, so a test can remove a template without touching the
// originals.
const QStringList Templates{
        QStringLiteral("herinner"),
        QStringLiteral("herinnerf"),
        QStringLiteral("factuur2"),
        QStringLiteral("factuur2f"),
        QStringLiteral("factuur2btw"),
        QStringLiteral("factuur2fbtw"),
};
// Names only: SetUp draws the pictures itself, and the tests tell them apart by file name.
const QStringList Bitmaps{QStringLiteral("header"),
                          QStringLiteral("header2"),
                          QStringLiteral("header3"),
                          QStringLiteral("footer"),
                          QStringLiteral("footer2")};

// Gives every test its own directory with the settings, customer, line and invoice tables, the
// report templates and the bitmaps. Paper and viewer are fakes that the test reads afterwards.
class Reminders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Comes first, before images are made or anything is printed.
        printtest::ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // configure writes the settings into this area, so it needs a record to write to.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        configure([](config::FcVar &) {});
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        QDir root(dir.path());
        ASSERT_TRUE(root.mkpath(QStringLiteral("reports")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("bitmaps")));
        for (const QString &name : Templates)
            ASSERT_TRUE(QFile::copy(
                    QStringLiteral(TARV_TEST_SCRIPTS "/../reports/") + name
                            + QStringLiteral(".rpt"),
                    dir.filePath(QStringLiteral("reports/") + name + QStringLiteral(".rpt"))))
                    << s(name);
        for (const QString &name : Bitmaps) {
            // Small grey pictures will do: the tests look at their names and number, never at what
            // they show.
            QImage image(40, 10, QImage::Format_RGB32);
            image.fill(Qt::gray);
            ASSERT_TRUE(image.save(
                    dir.filePath(QStringLiteral("bitmaps/") + name + QStringLiteral(".bmp"))));
        }
        // Lent, not given away: the fixture keeps paper and viewer, so a test can inspect the jobs
        // and the files shown.
        ctx.services.directPrinter = servicestest::borrowed<print::DirectPrinter>(paper);
        ctx.services.pdfViewer = servicestest::borrowed<print::PdfViewer>(viewer);
    }

    // Starts from the defaults on each call, so settings don't add up: a second call drops what
    // the first one changed. The change runs last and can override the values set here, the firm
    // name included.
    void configure(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::defaultFcVar();
        fc.btwvoet = Decimal(21);
        fc.autobeh = true;
        fc.fcnaam = QStringLiteral("Garage Demo");
        change(fc);
        ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());
    }
    store::WorkArea &area(int slot) { return ctx.workAreas()[slot]; }

    // An invoice of 100 excluding VAT at 21 %, stored at 121.00, with the list elsewhere.
    void addInvoice(qint64 number, const QString &type = {}, bool french = false)
    {
        store::WorkArea &h = area(app::slot::header);
        doctest::addHeader(h, number, type);
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2026, 4, 2)).ok());
        ASSERT_TRUE(h.replace(u"klantnaam", QStringLiteral("Jan Peeters")).ok());
        ASSERT_TRUE(h.replace(u"nummerpl", QStringLiteral("1-ABC-123")).ok());
        ASSERT_TRUE(h.replace(u"frans", french).ok());
        ASSERT_TRUE(h.replace(u"btwvoet", Decimal(21)).ok());
        ASSERT_TRUE(h.replace(u"fcinc", dec("121")).ok());
        doctest::addLine(area(app::slot::lines), number, {"ART", "1", "100", "0", "21"});
        // Fills in the line just added. The word comes back in the PDF test as proof that the copy
        // shows the invoice's lines.
        ASSERT_TRUE(area(app::slot::lines).replace(u"beschrijf", QStringLiteral("Onderhoud")).ok());
        // Once several invoices are stored, the top is an earlier one, so the reminder has to find
        // its invoice by number instead of using the current record.
        h.goTop();
    }
    // The plate is the one addInvoice stores and the only value the two records share. The name is
    // left empty here, so it can't serve to find the customer.
    void addCustomer(const QString &email)
    {
        store::WorkArea &k = area(app::slot::klanten);
        ASSERT_TRUE(k.appendBlank().ok());
        ASSERT_TRUE(k.replace(u"nummerpl", QStringLiteral("1-ABC-123")).ok());
        ASSERT_TRUE(k.replace(u"email", email).ok());
    }

    // The texts of the one paper job, and its bitmaps by file name.
    QStringList paperTexts() const
    {
        QStringList out;
        // Any other number of jobs gives a single text such as "<2 jobs>". It matches no title, so
        // the test fails and its message shows the count.
        if (paper.jobs.size() != 1)
            return {QStringLiteral("<%1 jobs>").arg(paper.jobs.size())};
        for (const print::TextItem &t : paper.jobs[0]->texts)
            out << t.text.trimmed();
        return out;
    }
    // Pages count from 1. Without exactly one job the list is empty, which also suits the case
    // that expects no bitmaps; paperTexts is what catches a wrong number of jobs.
    QStringList paperBitmaps(int page) const
    {
        QStringList out;
        if (paper.jobs.size() != 1)
            return out;
        for (const print::ImageItem &i : paper.jobs[0]->images) {
            if (i.page == page)
                out << QFileInfo(i.source).fileName();
        }
        return out;
    }
    // Counts the pages of the whole first job, so 2 means a letter of one page and a copy of one
    // page. Gives 0 when nothing was printed.
    int letterPages() const
    {
        // The letter is the first page, the copy the second.
        return paper.jobs.empty() ? 0 : paper.jobs[0]->pages;
    }

    // Declared before ctx, whose initialiser uses both the path and ui: members are built in the
    // order of declaration.
    QTemporaryDir dir;
    app::ScriptedUi ui;
    app::RunContext ctx{ui, dir.path()};
    printtest::FakePaperPrinters paper;
    print::FakePdfViewer viewer;
};

// On paper: one job, the letter on its own page and then the copy, in the invoice's
// language, whatever the print technology, and with the letterhead of the stored type.
TEST_F(Reminders, LetterAndCopyInOneJobByTheStoredType)
{
    struct Case
    {
        const char *what;
        const char *fcnaam;
        QString type;
        bool french;
        // Settings on top of the firm name, applied after it.
        std::function<void(config::FcVar &)> more;
        const char *letterTitle;
        const char *copyTitle;
        QStringList letterBitmaps; // page 1
        QStringList copyBitmaps;   // page 2
    };
    // Does nothing, but gives each case something to call; calling an empty std::function would
    // throw.
    const auto none = [](config::FcVar &) {};
    // The stored type picks the letterhead: "TWEE" for the firm with that word after # gives
    // header2, "FactNERU" for the zepa firm gives header3. The footers may differ between the
    // pages: the # firm has footer on the letter and footer2 on the copy. Pre-printed paper drops
    // both bitmaps from the letter, while the copy keeps its footer.
    const std::vector<Case> cases{
            {"Dutch invoice",
             "Garage Demo",
             {},
             false,
             none,
             "Herinnering van betaling",
             "Kopie",
             {"header.bmp", "footer.bmp"},
             {"header.bmp", "footer.bmp"}},
            {"French invoice on Dutch screens",
             "Garage Demo",
             {},
             true,
             none,
             "Rappel de paiement",
             "Copie",
             {"header.bmp", "footer.bmp"},
             {"header.bmp", "footer.bmp"}},
            {"direct print and VAT per line configured",
             "Garage Demo",
             {},
             false,
             [](config::FcVar &fc) {
                 // Neither setting may leave a trace: the titles and bitmaps expected are those of
                 // the plain Dutch invoice.
                 fc.setFlag(config::eserver::PrintFirstLine, QStringLiteral("20"));
                 fc.setSwitch(config::eserver::VatPerLine, true);
             },
             "Herinnering van betaling",
             "Kopie",
             {"header.bmp", "footer.bmp"},
             {"header.bmp", "footer.bmp"}},
            {"a # firm's second letterhead on both",
             "Garage Demo#TWEE",
             QStringLiteral("TWEE"),
             false,
             none,
             "Herinnering van betaling",
             "Kopie",
             {"header2.bmp", "footer.bmp"},
             {"header2.bmp", "footer2.bmp"}},
            {"a zepa third letterhead",
             "Zepa Motors",
             QStringLiteral("FactNERU"),
             false,
             none,
             "Herinnering van betaling",
             "Kopie",
             {"header3.bmp", "footer.bmp"},
             {"header3.bmp", "footer.bmp"}},
            {"pre-printed paper: no letterhead",
             "Garage Demo",
             {},
             false,
             [](config::FcVar &fc) { fc.setSwitch(config::eadres::PreprintedPaper, true); },
             "Herinnering van betaling",
             "Kopie",
             {},
             {"footer.bmp"}},
    };
    // Raised before use, so the first invoice is 20260101. The tables are kept through the loop,
    // so each case needs a number of its own.
    qint64 number = 20260100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        configure([&](config::FcVar &fc) {
            fc.fcnaam = QString::fromUtf8(c.fcnaam);
            c.more(fc);
        });
        addInvoice(++number, c.type, c.french);
        // The helpers accept exactly one job, so the previous case's print has to go first.
        paper.jobs.clear();
        lists::factherinnering(ctx, number);
        const QStringList texts = paperTexts();
        // Looks for a text equal to the whole title, not for a part of one, and gives -1 when
        // there is none. Demanding that the copy comes after the letter therefore checks both its
        // presence and the order.
        const qsizetype letter = texts.indexOf(QString::fromUtf8(c.letterTitle));
        const qsizetype copy = texts.indexOf(QString::fromUtf8(c.copyTitle));
        EXPECT_GE(letter, 0) << s(texts.join(u'|'));
        EXPECT_GT(copy, letter) << s(texts.join(u'|'));
        EXPECT_EQ(letterPages(), 2);
        EXPECT_EQ(paperBitmaps(1), c.letterBitmaps);
        // The copy's footer follows its own printer's rule; the letterhead follows the type.
        EXPECT_EQ(paperBitmaps(2), c.copyBitmaps);
        // The print must leave no state behind: the flag is down again, and the invoice area is
        // selected and stands on the invoice just printed.
        EXPECT_FALSE(ctx.vars.her);
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
        EXPECT_EQ(area(app::slot::header).number(u"factnr").toInt(), number);
        EXPECT_TRUE(ui.messages().isEmpty()) << s(ui.messages().join(u'|'));
    }
}

// PDF-only output: one file with the letter and the copy, an older one replaced, shown.
TEST_F(Reminders, PdfOnlyOutputReplacesTheOlderFile)
{
    // This switch sends the output to a file, so the paper printer must stay idle.
    configure([](config::FcVar &fc) { fc.fcdepannag = true; });
    addInvoice(20260201);
    const QString pdf = dir.filePath(QStringLiteral("facturen/herinnering20260201.pdf"));
    // The folder is made here because the old file has to be in place before the reminder runs.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pdf).absolutePath()));
    {
        // The block closes the file before the reminder has to replace it.
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Not a PDF at all, so finding two readable pages afterwards proves that the content was
        // replaced.
        old.write("oud");
    }
    lists::factherinnering(ctx, 20260201);
    EXPECT_TRUE(paper.jobs.empty());
    EXPECT_EQ(printtest::pdfPages(pdf), 2);
    const QString text = printtest::pdfText(pdf);
    // The title comes from the letter, "Kopie" and the line's description from the copy, so both
    // parts must be in the one file.
    for (const char *t : {"Herinnering van betaling", "+++", "Kopie", "Onderhoud"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << s(text);
    // Shown exactly once, and it is the new file.
    EXPECT_EQ(viewer.shown, QStringList{pdf});
    // A page to look at.
    const auto png = platform::process::run(QStringLiteral("pdftoppm"),
                                            {QStringLiteral("-r"),
                                             QStringLiteral("40"),
                                             QStringLiteral("-png"),
                                             QStringLiteral("-f"),
                                             QStringLiteral("1"),
                                             QStringLiteral("-l"),
                                             QStringLiteral("1"),
                                             pdf,
                                             dir.filePath(QStringLiteral("page"))});
    // pdftoppm adds the page number to the prefix it was given; with two pages that is a single
    // digit, hence page-1.png.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("page-1.png"))).size(), 0);
    EXPECT_EQ(png.exitCode, 0);
}

// The table holds another invoice, so a reminder that used the current record instead of searching
// would print that one. Both ways out must refuse, each with one message.
TEST_F(Reminders, AnInvoiceNoLongerInTheBookPrintsNothing)
{
    addInvoice(20260301);
    lists::factherinnering(ctx, 20260999);
    lists::mailherinnering(ctx, 20260999);
    EXPECT_TRUE(paper.jobs.empty());
    ASSERT_EQ(ui.messages().size(), 2);
    // The message names the number asked for, so the user knows which invoice is gone.
    EXPECT_TRUE(ui.messages()[0].contains(u"20260999"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("facturen/herinn20260999.pdf"))));
}

// The subject and the body treat the number differently, and the amount has two decimals and a
// point in both languages.
TEST(ReminderMailTexts, DutchAndFrenchOfA121EuroInvoice)
{
    const lists::ReminderMailTexts nl = lists::reminderMailTexts(false, 4711, dec("121"));
    // The number is set to a width of eight in the subject: 4711 gets four blanks in front,
    // besides the one after the Dutch word. The body has it without padding.
    EXPECT_EQ(nl.subject, QStringLiteral("Herinnering betaling factuur     4711"));
    EXPECT_EQ(nl.body, QStringLiteral("Herinnering factuur 4711 van 121.00 euro"));
    const lists::ReminderMailTexts fr = lists::reminderMailTexts(true, 20260042, dec("121"));
    // Eight digits fill the width, and the French text has no blank of its own, so the word and
    // the number touch.
    EXPECT_EQ(fr.subject, QStringLiteral("Rappel payement facture20260042"));
    EXPECT_EQ(fr.body, QStringLiteral("En annexe rapel facture 20260042 de 121.00 euro"));
    // A negative amount keeps its sign, and -12.5 is filled up to -12.50.
    EXPECT_EQ(lists::reminderMailTexts(false, 1, dec("-12.5")).body,
              QStringLiteral("Herinnering factuur 1 van -12.50 euro"));
}

class MailReminders : public Reminders
{
protected:
    void SetUp() override
    {
        Reminders::SetUp();
        ASSERT_TRUE(bin.isValid());
        program = fakemail::install(bin.path(), QStringLiteral("thunderbird"));
        ctx.probes.mail = std::make_unique<platform::FakeMailClientProbe>(
                platform::MailClient{program, platform::MailClient::Kind::Thunderbird});
    }
    bool started() const { return QFileInfo::exists(program + QStringLiteral(".args")); }
    // The mailed file is herinn<number>.pdf; the one of PDF-only output is
    // herinnering<number>.pdf, so the two don't overwrite each other.
    QString pdf(qint64 number) const
    {
        return dir.filePath(QStringLiteral("facturen/herinn%1.pdf").arg(number));
    }
    // The layout of the arguments comes from platform::mail::arguments itself, so these tests
    // check the values handed over: address, subject, body and file.
    QStringList expected(const QString &to, const lists::ReminderMailTexts &t, qint64 number)
    {
        return platform::mail::arguments(platform::MailClient::Kind::Thunderbird,
                                         {to, t.subject, t.body, pdf(number)});
    }

    // Apart from dir, so the program does not end up among the tables and reports.
    QTemporaryDir bin;
    QString program;
};

// The mail: the exact values, in the invoice's language; the mailed PDF with its letterhead
// even on pre-printed paper; an older file of the name replaced.
TEST_F(MailReminders, TheClientGetsTheFreshPdfAndTheTexts)
{
    // On paper this setting removes the letter's bitmaps; the mailed PDF has no pre-printed sheet
    // under it and must keep them.
    configure([](config::FcVar &fc) { fc.setSwitch(config::eadres::PreprintedPaper, true); });
    // The blanks around the address must be gone from what the client gets.
    addCustomer(QStringLiteral("  jan@example.be "));
    for (const bool french : {false, true}) {
        SCOPED_TRACE(french);
        // The bool counts as 0 or 1, giving 20260400 for the Dutch invoice and 20260401 for the
        // French one.
        const qint64 number = 20260400 + french;
        addInvoice(number, {}, french);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pdf(number)).absolutePath()));
        {
            QFile old(pdf(number));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("oud");
        }
        // Otherwise the second pass could read the arguments that the first one left.
        QFile::remove(program + QStringLiteral(".args"));
        lists::mailherinnering(ctx, number);
        EXPECT_EQ(fakemail::recordedArguments(program),
                  expected(QStringLiteral("jan@example.be"),
                           lists::reminderMailTexts(french, number, dec("121")),
                           number));
        EXPECT_EQ(printtest::pdfPages(pdf(number)), 2);
        EXPECT_EQ(printtest::pdfImageCount(pdf(number)), 4); // letterhead and footer twice
        EXPECT_TRUE(printtest::pdfText(pdf(number))
                            .contains(french ? QStringLiteral("Rappel de paiement")
                                             : QStringLiteral("Herinnering van betaling")));
        // Mailing neither opens the viewer nor prints on paper.
        EXPECT_TRUE(viewer.shown.isEmpty());
        EXPECT_TRUE(paper.jobs.empty());
        // Both flags must be down again, or a later print could still be taken for a reminder or a
        // mail.
        EXPECT_FALSE(ctx.vars.her);
        EXPECT_FALSE(ctx.vars.email);
    }
}

// Without a customer for the plate the mail still opens, with its texts and the PDF but no
// address.
TEST_F(MailReminders, NoCustomerGivesAnEmptyRecipient)
{
    addInvoice(20260501);
    lists::mailherinnering(ctx, 20260501);
    EXPECT_EQ(fakemail::recordedArguments(program),
              expected({}, lists::reminderMailTexts(false, 20260501, dec("121")), 20260501));
}

// Thunderbird's compose argument separates its fields by commas, so this address would bring in an
// attachment field of its own. The client is not started, the user gets one message, and the PDF
// stays on disk.
TEST_F(MailReminders, AHostileAddressIsRefusedAndThePdfKept)
{
    addCustomer(QStringLiteral("jan@example.be,attachment=/etc/passwd"));
    addInvoice(20260601);
    lists::mailherinnering(ctx, 20260601);
    EXPECT_FALSE(started());
    EXPECT_TRUE(QFileInfo::exists(pdf(20260601)));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].contains(u"geen email")) << s(ui.messages()[0]);
}

// A print that produced nothing (the copy's template is missing) is told at once: no mail.
TEST_F(MailReminders, NoFreshPdfNoMail)
{
    addInvoice(20260701);
    // The letter's template goes as well, so neither part of the reminder can be printed.
    QFile::remove(dir.filePath(QStringLiteral("reports/herinner.rpt")));
    QFile::remove(dir.filePath(QStringLiteral("reports/factuur2.rpt")));
    lists::mailherinnering(ctx, 20260701);
    EXPECT_FALSE(started());
    // Without a file there is nothing to attach, so the client must not be started either.
    EXPECT_FALSE(QFileInfo::exists(pdf(20260701)));
    // Only the last message is checked, as the print may have reported something before it.
    EXPECT_TRUE(ui.messages().last().contains(u"De PDF van de herinnering werd niet gemaakt"))
            << s(ui.messages().join(u'|'));
}

} // namespace
