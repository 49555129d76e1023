// The report printers on the tables: what they store before drawing, which fixture templates
// they print with which lines, copies in one job, and templates that are absent or faulty.

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "customers/klantentable.h"
#include "documents/docstore.h"
#include "documents/doctables.h"
#include "documents_testutil.h"
#include "platform/print/pdfviewer.h"
#include "platform/print/printjob.h"
#include "platform/print/recorder.h"
#include "print_testutil.h"
#include "printing/directprint.h"
#include "printing/documentoutput.h"
#include "printing/reportprint.h"
#include "printing_fakes.h"
#include "services_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using store::Decimal;

namespace {

using Printer = bool (*)(app::RunContext &, print::PrintJob &);

// Every template the two sets name; each prints its own name at the top of each sheet, the
// sheet as the real ones count it, 20 lines with their amount a sheet and the figures below.
const QStringList FixtureNames{
        QStringLiteral("factuur2"),       QStringLiteral("factuur1"),
        QStringLiteral("factuur1i"),      QStringLiteral("factuur3"),
        QStringLiteral("factuur2f"),      QStringLiteral("factuur1f"),
        QStringLiteral("factuur1fi"),     QStringLiteral("factuur3f"),
        QStringLiteral("factuur2c"),      QStringLiteral("factuur2alg"),
        QStringLiteral("factuur2btw"),    QStringLiteral("factuur1btw"),
        QStringLiteral("factuur3btw"),    QStringLiteral("factuur2fbtw"),
        QStringLiteral("factuur2algbtw"), QStringLiteral("offerte2"),
        QStringLiteral("offerte1"),       QStringLiteral("offerte1i"),
        QStringLiteral("offerte3"),
};

QString fixtureTemplate(const QString &name)
{
    // The name stands at row 0, column 0, where sheets() looks for it, and the footer texts begin
    // with fixed words for textsStartingWith(). `blad` is the number of the run's first sheet and
    // page() counts within the run: the second sheet of a run that starts at 8 prints 9.
    return QStringLiteral("report \"%1\"\n"
                          "page top 0 bottom 27\n"
                          "band pageheader height 2\n"
                          "  text 0 0 \"%1\"\n"
                          "  text 1 0 \"Blad \" + (blad + page() - 1) + \"/\" + bladen\n"
                          "end\n"
                          "band detail height 1\n"
                          "  text 0 0 beschrijf\n"
                          "  text 0 40 bedrag picture \"99999.99\"\n"
                          "end\n"
                          "band pagefooter height 5\n"
                          "  text 0 0 \"f1 \" + f1\n"
                          "  text 1 0 \"b3 \" + format(b3, \"99999.99\")\n"
                          "  text 2 0 \"opm1 \" + opm(1)\n"
                          "  text 3 0 \"opm3 \" + opm(3)\n"
                          "  text 4 0 \"nr \" + factuur.factnr\n"
                          "end\n")
            .arg(name);
}

// Each test gets its own folder with empty tables, one configuration record and a full set of
// small templates. A test adds documents, prints into a recorder or through the program's output,
// then reads back both the drawn texts and the stored records.
class ReportPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This comes first because Qt needs its application object before fonts and painting are
        // used.
        printtest::ensureGuiApplication();
        ASSERT_TRUE(dir.isValid());
        store::WorkAreas &areas = ctx.workAreas();
        doctest::openNew(dir, areas, app::slot::fcvar, config::fcvarTable());
        // setFcVar writes into the current record of this table, so the one blank record must
        // exist before the first call.
        ASSERT_TRUE(areas[app::slot::fcvar].appendBlank().ok());
        setFcVar([](config::FcVar &) {});
        doctest::openNew(dir, areas, app::slot::klanten, customers::klantenTable());
        doctest::openNew(dir, areas, app::slot::lines, documents::verkoopTable());
        doctest::openNew(dir, areas, app::slot::header, documents::factuurTable());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("reports")));
        for (const QString &name : FixtureNames)
            writeTemplate(name, fixtureTemplate(name));
        // The conditions run once over the document's header.
        writeTemplate(QStringLiteral("verkoopsvwd"),
                      QStringLiteral("report \"c\"\nband detail\n  text 0 0 \"verkoopsvwd\"\n"
                                     "  text 1 0 \"nr \" + factnr\nend\n"));
    }

    // Each call starts again from the defaults and replaces the record, so switches set for an
    // earlier case do not pile up. A test that needs two settings together must make both in one
    // call.
    void setFcVar(const std::function<void(config::FcVar &)> &change)
    {
        config::FcVar fc = config::defaultFcVar();
        // The rate and the flag are set before `change` runs, so a test can still override them.
        fc.btwvoet = Decimal(21);
        fc.autobeh = true;
        change(fc);
        ASSERT_TRUE(config::writeFcVar(area(app::slot::fcvar), fc).ok());
    }
    void writeTemplate(const QString &name, const QString &text)
    {
        QFile f(dir.filePath(QStringLiteral("reports/") + name + QStringLiteral(".rpt")));
        // Opening for writing alone truncates the file, so a shorter template leaves no tail of
        // the longer one it replaces.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    void removeTemplate(const QString &name)
    {
        // The result is ignored on purpose: the file may already be gone when a case asks for its
        // removal.
        QFile::remove(dir.filePath(QStringLiteral("reports/") + name + QStringLiteral(".rpt")));
    }
    store::WorkArea &area(int slot) { return ctx.workAreas()[slot]; }

    // A document with `count` lines "L1"... of 1 × `price` at 21 %, current in slot 1; a
    // deleted line among them is not counted.
    void addDocument(qint64 number,
                     int count,
                     const QString &type = {},
                     const char *price = "10",
                     const QString &memo = {})
    {
        // After this call the header is current on the new document and zoekfc holds its number,
        // the state in which the printers expect to be called. Adding a second document moves
        // both, so a test must then go back to the first.
        store::WorkArea &h = area(app::slot::header);
        doctest::addHeader(h, number, type);
        ASSERT_TRUE(h.replace(u"factdatum", QDate(2026, 5, 12)).ok());
        ASSERT_TRUE(h.replace(u"btwvoet", Decimal(21)).ok());
        ASSERT_TRUE(h.replace(u"merk", QStringLiteral("Opel")).ok());
        ASSERT_TRUE(h.replace(u"factopm", memo).ok());
        // The three stored print lines start with a known text, so a test can tell a field that
        // was cleared from one that was left alone.
        for (const char16_t *f : {u"fcopm1", u"fcopm2", u"fcopm3"})
            ASSERT_TRUE(h.replace(f, QStringLiteral("oud")).ok());
        store::WorkArea &lines = area(app::slot::lines);
        for (int i = 1; i <= count; ++i) {
            doctest::addLine(lines, number, {"ART", "1", price, "0", "21"});
            ASSERT_TRUE(lines.replace(u"beschrijf", QStringLiteral("L%1").arg(i)).ok());
            // The deleted line sits right after the first one and costs 999. Should a printer
            // count it, the totals would be far off and the later lines would shift by one.
            if (i == 1) {
                doctest::addLine(lines, number, {"ART", "1", "999", "0", "21"});
                ASSERT_TRUE(lines.replace(u"beschrijf", QStringLiteral("weg")).ok());
                // deleteRecord works on the current record, which is the line added just above.
                ASSERT_TRUE(lines.deleteRecord().ok());
            }
        }
        ctx.vars.zoekfc = number;
        // The lines table is left selected, so that a test finding the header selected afterwards
        // knows that the printer did it.
        ctx.workAreas().select(app::slot::lines);
        h.goTop(); // not on the document: the printers work on the current record
        ASSERT_TRUE(documents::findDocument(h, number));
    }

    // The template names at the top of the sheets, in order.
    static QStringList sheets(const print::Recorder &r)
    {
        // Only the text in the upper left corner counts. The conditions template has no page
        // header but draws its name in that same place, so it appears in this list too.
        QStringList out;
        for (const print::TextItem &t : r.texts) {
            if (t.row == 0 && t.col == 0)
                out << t.text;
        }
        return out;
    }
    static QStringList textsStartingWith(const print::Recorder &r, const QString &prefix)
    {
        // The prefix is tested on the raw text and the blanks are cut off afterwards, so a line
        // that begins with a blank is not found.
        QStringList out;
        for (const print::TextItem &t : r.texts) {
            if (t.text.startsWith(prefix))
                out << t.text.trimmed();
        }
        return out;
    }
    QList<int> paginas(qint64 number)
    {
        // Reads the stored page numbers of one document in table order, skipping deleted lines and
        // those of other documents. It moves the lines table to its end, so it belongs after the
        // printing.
        QList<int> out;
        store::WorkArea &lines = area(app::slot::lines);
        for (lines.goTop(); !lines.eof(); lines.skip()) {
            if (!lines.isDeleted() && lines.number(u"factnr").toInt() == number)
                out << int(lines.number(u"pagina").toInt());
        }
        return out;
    }
    QString eventLog()
    {
        // A log that does not exist reads as empty, so a test that expects an entry fails on its
        // own check and shows an empty log.
        QFile f(app::eventLogPath(ctx));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir dir;
    app::ScriptedUi ui;
    // Members are built in the order they are declared, and the context takes both the scripted UI
    // and the folder's path. It must stay below them.
    app::RunContext ctx{ui, dir.path()};
};

TEST_F(ReportPrint, PagesEveryLineOnceAndLeavesSlotOneOnTheDocument)
{
    struct Case
    {
        const char *what;
        Printer printer;
        int lines;
        const char *sheets;
        QList<int> pageStarts; // the line count at which each later pagina begins
        // This is a page number, not a sheet count. 170 lines end on page 8 although they fill 9
        // sheets.
        int lastPage;
        bool french = false;
    };
    // The last template takes whatever remains. Of 170 lines, 140 go on the first seven pages and
    // 30 are left for factuur3, which therefore appears twice. With VAT per line there are only
    // two pages, so 130 of the 150 lines run on over seven sheets of factuur3btw.
    const std::vector<Case> cases{
            {"20 lines", printing::rptprint, 20, "factuur2", {}, 1},
            {"21 lines", printing::rptprint, 21, "factuur1 factuur3", {21}, 2},
            {"45 lines", printing::rptprint, 45, "factuur1 factuur1i factuur3", {21, 41}, 3},
            {"170 lines",
             printing::rptprint,
             170,
             "factuur1 factuur1i factuur1i factuur1i factuur1i factuur1i factuur1i factuur3 "
             "factuur3",
             {21, 41, 61, 81, 101, 121, 141},
             8},
            {"45 lines, French",
             printing::rptprint,
             45,
             "factuur1f factuur1fi factuur3f",
             {21, 41},
             3,
             true},
            {"150 lines, VAT per line",
             printing::rptprintb,
             150,
             "factuur1btw factuur3btw factuur3btw factuur3btw factuur3btw factuur3btw "
             "factuur3btw factuur3btw",
             {21},
             2},
    };
    qint64 number = 20260100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        addDocument(++number, c.lines);
        // Its three lines begin with the same texts, so a printer running past the end of its
        // document would repeat L1 to L3. The offset of 500 keeps these numbers clear of the ones
        // counted up by the loop.
        addDocument(number + 500, 3); // another document after it
        // Adding the second document moved the header and zoekfc to it. Both are put back here and
        // below, and the language must be written after the move or it would land on the wrong
        // document.
        ASSERT_TRUE(documents::findDocument(area(app::slot::header), number));
        ASSERT_TRUE(area(app::slot::header).replace(u"frans", c.french).ok());
        ctx.vars.zoekfc = number;
        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(c.printer(ctx, job)) << ui.messages().join(u'|').toStdString();

        // Each line once, in order; the deleted one never.
        QStringList expected;
        for (int i = 1; i <= c.lines; ++i)
            expected << QStringLiteral("L%1").arg(i);
        // Comparing whole lists catches a line that is missing, doubled or out of order. No other
        // text of the fixture templates begins with a capital L.
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral("L")), expected);
        EXPECT_EQ(sheets(recorder).join(u' '), QString::fromLatin1(c.sheets));

        QList<int> stored = paginas(number);
        ASSERT_EQ(stored.size(), c.lines);
        int page = 1;
        for (int i = 1; i <= c.lines; ++i) {
            if (c.pageStarts.contains(i))
                ++page;
            EXPECT_EQ(stored[i - 1], page) << "line " << i;
        }
        EXPECT_EQ(stored.last(), c.lastPage);
        // Division rounded up: (170 + 19) / 20 = 9, so the last sheet must read "Blad 9/9" even
        // though its template run began at 8.
        const int sheetCount = (c.lines + 19) / 20;
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral("Blad ")).last(),
                  QStringLiteral("Blad %1/%1").arg(sheetCount));

        // The printer must hand back the header table selected, in document number order and on
        // the printed document, whatever it walked through meanwhile. A caller that continues on
        // the current record depends on it.
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
        EXPECT_EQ(area(app::slot::header).order(), u"factnr");
        EXPECT_EQ(area(app::slot::header).number(u"factnr").toInt(), number);
        // Each line costs 10, so 45 lines make 450. The deleted line of 999 would be plain to see.
        EXPECT_EQ(area(app::slot::header).number(u"fcexc"), Decimal(10 * c.lines));
    }
}

TEST_F(ReportPrint, StoresTheTotalsOfItsSetBeforeDrawing)
{
    struct Case
    {
        const char *what;
        Printer printer;
        const char *type;
        const char *price;
        const char *fcexc;
        const char *fcbtw;
        const char *fcinc;
        const char *f1;
    };
    // Both sets store the same figures. The rental total of 121.24 would become 121.20 if it were
    // rounded to one decimal, and a credit note is stored negative although its line has a
    // positive price.
    const std::vector<Case> cases{
            // A rental invoice is taxed as any other: no total rounded to one decimal.
            {"rental",
             printing::rptprint,
             "huurauto",
             "100.20",
             "100.20",
             "21.04",
             "121.24",
             "factuur"},
            {"rental, VAT per line",
             printing::rptprintb,
             "huurauto",
             "100.20",
             "100.20",
             "21.04",
             "121.24",
             "factuur"},
            {"credZEPA", printing::rptprint, "credZEPA", "100", "-100", "-21", "-121", "credit"},
            {"credZEPA, VAT per line",
             printing::rptprintb,
             "credZEPA",
             "100",
             "-100",
             "-21",
             "-121",
             "credit"},
    };
    qint64 number = 20260200;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        addDocument(++number, 1, QString::fromLatin1(c.type), c.price);
        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(c.printer(ctx, job));
        store::WorkArea &h = area(app::slot::header);
        EXPECT_EQ(h.number(u"fcexc"), dec(c.fcexc));
        EXPECT_EQ(h.number(u"fcbtw"), dec(c.fcbtw));
        EXPECT_EQ(h.number(u"fcinc"), dec(c.fcinc));
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral("f1 ")),
                  QStringList{QStringLiteral("f1 ") + QString::fromLatin1(c.f1)});
        // The sign is removed because a credit note prints its amount as a positive one: -121 is
        // expected as "b3 121.00". simplified() then folds the padding that the picture puts
        // before the number.
        const QString b3 = QStringLiteral("b3 ") + dec(c.fcinc).toString(2).remove(u'-');
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral("b3 ")).value(0).simplified(), b3);
        // One entry proves a single sheet, and the number must come out as plain digits, without
        // separators or decimals.
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral("nr ")),
                  QStringList{QStringLiteral("nr %1").arg(number)});
    }
}

TEST_F(ReportPrint, RemarkLines)
{
    const QString first = QString(105, u'a') + QString(45, u'b');
    struct Case
    {
        const char *what;
        Printer printer;
        QString memo;
        const char *opm1;
        QString opm3;
        const char *fcopm1; // afterwards
    };
    // The print lines on the record are cleared in one case only: the Standard set with an empty
    // memo. With a memo, or with VAT per line, the old text stays. The last memo shows the blank
    // piece taking no place: "drie" is then the third line and not the fourth.
    const std::vector<Case> cases{
            {"memo line of 150",
             printing::rptprint,
             first + QStringLiteral("\ntweede\nderde"),
             "opm1 aaaa",
             QStringLiteral("opm3 tweede"),
             "oud"},
            {"empty memo clears the print lines",
             printing::rptprint,
             QString(),
             "opm1",
             QStringLiteral("opm3"),
             ""},
            {"VAT per line leaves them",
             printing::rptprintb,
             QString(),
             "opm1",
             QStringLiteral("opm3"),
             "oud"},
            {"VAT per line: blank pieces passed over",
             printing::rptprintb,
             QStringLiteral("een\n \ntwee\ndrie"),
             "opm1 een",
             QStringLiteral("opm3 drie"),
             "oud"},
    };
    qint64 number = 20260300;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        addDocument(++number, 2, {}, "10", c.memo);
        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(c.printer(ctx, job));
        // Only the beginning is compared, because the first piece of the long memo is 105
        // characters wide.
        EXPECT_TRUE(textsStartingWith(recorder, QStringLiteral("opm1"))
                            .value(0)
                            .startsWith(QString::fromLatin1(c.opm1)));
        // Trailing blanks are cut by the helper, so an empty third line leaves the bare word
        // "opm3".
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral("opm3")), QStringList{c.opm3});
        store::WorkArea &h = area(app::slot::header);
        // The first and the third field are checked against one expected value, since the fields
        // are cleared or kept together.
        EXPECT_EQ(h.text(u"fcopm1"), QString::fromLatin1(c.fcopm1));
        EXPECT_EQ(h.text(u"fcopm3"), QString::fromLatin1(c.fcopm1));
    }
}

TEST_F(ReportPrint, AnAbsentLetteredTemplatePrintsTheBaseOneLoggedOnce)
{
    // The flag makes the printer ask for factuub2, which SetUp does not write, so the fallback to
    // factuur2 is what gets printed.
    setFcVar([](config::FcVar &fc) { fc.setFlag(config::eserver::LayoutLetter, "b"); });
    addDocument(20260401, 3);
    // Two prints are needed to show that the missing file is reported once and not at each print.
    for (int copy = 0; copy < 2; ++copy) {
        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(printing::rptprint(ctx, job));
        EXPECT_EQ(sheets(recorder), QStringList{QStringLiteral("factuur2")});
    }
    const QString log = eventLog();
    EXPECT_EQ(log.count(QStringLiteral("factuub2.rpt")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("factuur2 gebruikt"))) << log.toStdString();

    // A template the garage adds for its letter is used.
    writeTemplate(QStringLiteral("factuub2"), fixtureTemplate(QStringLiteral("factuub2")));
    // The file was written between two prints in the same context. The next print must find it, so
    // an absence seen earlier may not be remembered as final.
    print::Recorder recorder;
    print::PrintJob job(recorder);
    ASSERT_TRUE(printing::rptprint(ctx, job));
    EXPECT_EQ(sheets(recorder), QStringList{QStringLiteral("factuub2")});
}

TEST_F(ReportPrint, AMissingOrFaultyTemplateIsNamedTheTotalsStayAndTheJobGoesOn)
{
    // The message shows the path with the separators of the platform, so the expected text has to
    // be converted in the same way.
    const QString file = QDir::toNativeSeparators(
            dir.filePath(QStringLiteral("reports/factuur2.rpt")));
    struct Case
    {
        const char *what;
        QString templateText; // empty: no file
        app::Language language;
        QString message;
    };
    // A missing file is named by its full path. A faulty one is named with the line where reading
    // stopped: the unknown name stands on the third line of its text, the unknown band on the
    // second.
    const std::vector<Case> cases{
            {"missing",
             QString(),
             app::Language::Dutch,
             QStringLiteral("Het sjabloon %1 ontbreekt. Het document is bewaard maar niet "
                            "afgedrukt.")
                     .arg(file)},
            {"missing, French",
             QString(),
             app::Language::French,
             QStringLiteral("Le modèle %1 est introuvable. Le document est enregistré mais n'a "
                            "pas été imprimé.")
                     .arg(file)},
            {"unknown name on line 3",
             QStringLiteral("report \"x\"\nband detail\n  text 0 0 onbekend\nend\n"),
             app::Language::Dutch,
             QStringLiteral("factuur2.rpt:3")},
            {"syntax on line 2, French",
             QStringLiteral("report \"x\"\nband nergens\nend\n"),
             app::Language::French,
             QStringLiteral("factuur2.rpt:2")},
    };
    qint64 number = 20260500;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed first in each case, so that neither the fixture's template nor the
        // faulty text of the previous case remains in use.
        removeTemplate(QStringLiteral("factuur2"));
        if (!c.templateText.isEmpty())
            writeTemplate(QStringLiteral("factuur2"), c.templateText);
        ui.setLanguage(c.language);
        // Two lines of 50 with 21 % VAT make the 121 that must be on the record afterwards.
        addDocument(++number, 2, {}, "50");
        print::Recorder recorder;
        print::PrintJob job(recorder);
        // Messages pile up over the cases. Counting from here isolates those of this print, of
        // which there must be exactly one.
        const qsizetype before = ui.messages().size();
        EXPECT_FALSE(printing::rptprint(ctx, job));
        const QStringList messages = ui.messages().mid(before);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(c.message)) << messages[0].toStdString();
        // Both sides are true or false together, so this also fails when a Dutch message opens
        // with a French word, not just when the French one is missing.
        EXPECT_EQ(messages[0].startsWith(u"Le ") || messages[0].startsWith(u"Erreur"),
                  c.language == app::Language::French);
        // The totals and the page numbers are written before the template is opened, so a failed
        // print still leaves the document complete.
        EXPECT_EQ(area(app::slot::header).number(u"fcinc"), dec("121"));
        EXPECT_EQ(paginas(number), (QList<int>{1, 1}));
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);

        // The job is still good for the next print.
        EXPECT_TRUE(printing::txtprint(ctx, job));
        // The failed print must leave the job open and usable. The text print goes into that same
        // job, which then has to end without an error and with at least one page.
        EXPECT_TRUE(job.finish());
        EXPECT_FALSE(job.failed());
        EXPECT_GT(recorder.pages, 0);
    }
}

// Copies through the program's output: one job, the conditions as each set wants them.
TEST_F(ReportPrint, CopiesAndConditionsInOneJob)
{
    // The fake keeps each job it is asked to open. It is lent to the services and stays owned by
    // this test.
    printtest::FakePaperPrinters paper;
    ctx.services.directPrinter = servicestest::borrowed<print::DirectPrinter>(paper);
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    struct Case
    {
        const char *what;
        bool vatPerLine;
        bool articleCodes;
        bool french;
        int lines;
        const char *sheets;
    };
    // On one page the conditions follow the last copy only, on two pages they follow each copy. In
    // the third case the first copy prints factuur2c, and the last one changes to factuur2fbtw
    // with the conditions.
    const std::vector<Case> cases{
            {"one page", false, false, false, 5, "factuur2 factuur2 verkoopsvwd"},
            {"two pages",
             false,
             false,
             false,
             25,
             "factuur1 factuur3 verkoopsvwd factuur1 factuur3 verkoopsvwd"},
            {"French one page with article codes, VAT per line",
             true,
             true,
             true,
             5,
             "factuur2c factuur2fbtw verkoopsvwd"},
    };
    qint64 number = 20260600;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are set in one call because setFcVar begins from the defaults each time.
        setFcVar([&](config::FcVar &fc) {
            fc.setSwitch(config::eserver::ConditionsOfSalePage, true);
            fc.setSwitch(config::eserver::ArticleCodesOnDocument, c.articleCodes);
        });
        addDocument(++number, c.lines);
        ASSERT_TRUE(area(app::slot::header).replace(u"frans", c.french).ok());
        // Earlier cases left their jobs in the fake. They are dropped so that the count below
        // speaks of this case alone.
        paper.jobs.clear();
        ASSERT_TRUE(out.select(ctx, {}));
        // The caller counts the copies down, and the value 1 is what tells the printers that this
        // copy is the last.
        for (int left = 2; left > 0; --left) {
            ctx.vars.printnum = left;
            EXPECT_TRUE(c.vatPerLine ? out.rptprintb(ctx) : out.rptprint(ctx));
        }
        // The job stays open across the copies and is closed here, so `finished` can only be
        // checked after this call.
        out.reset(ctx);
        // A second job would mean that the copies were sent to the printer separately.
        ASSERT_EQ(paper.jobs.size(), 1u);
        EXPECT_TRUE(paper.jobs[0]->finished);
        EXPECT_EQ(sheets(*paper.jobs[0]).join(u' '), QString::fromLatin1(c.sheets));
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    }
}

TEST_F(ReportPrint, ALongFrenchInvoiceReachesThePdfWhole)
{
    print::FakePdfViewer viewer;
    ctx.services.pdfViewer = servicestest::borrowed<print::PdfViewer>(viewer);
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    addDocument(20260701, 45);
    ASSERT_TRUE(area(app::slot::header).replace(u"frans", true).ok());
    printing::OutputDevice pdf;
    pdf.kind = printing::OutputDevice::Kind::Pdf;
    // Neither folder in this path exists yet, since SetUp creates only the reports folder. The
    // output has to make them itself.
    pdf.pdfFile = dir.filePath(QStringLiteral("facturen/2026/factuur20260701.pdf"));
    ASSERT_TRUE(out.select(ctx, pdf));
    ctx.vars.printnum = 1;
    EXPECT_TRUE(out.rptprint(ctx)) << ui.messages().join(u'|').toStdString();
    // The PDF is complete only once the output has been finished, so the file may not be read
    // before this.
    ASSERT_TRUE(out.finish(ctx));
    EXPECT_EQ(printtest::pdfPages(pdf.pdfFile), 3);
    const QString text = printtest::pdfText(pdf.pdfFile);
    for (int i = 1; i <= 45; ++i) {
        // The word boundaries keep L4 from being found inside L40 to L45. A count of exactly one
        // rules out both lost and repeated lines.
        EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("\\bL%1\\b").arg(i))), 1)
                << "line " << i;
    }
    for (const char *t : {"factuur1f", "factuur1fi", "factuur3f", "Blad 1/3", "Blad 3/3"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t;
}

TEST_F(ReportPrint, WithoutADeviceTheValuesAreStoredAllTheSame)
{
    // No printer service: the job cannot open.
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    // Each printer gets its own document: the flag is added to the number, giving 20260801 and
    // 20260802.
    for (const bool vatPerLine : {false, true}) {
        SCOPED_TRACE(vatPerLine);
        addDocument(20260801 + vatPerLine, 25, QStringLiteral("huurauto"), "100.20");
        // The print reports failure because no job could be opened, yet the checks below find the
        // record filled in.
        EXPECT_FALSE(vatPerLine ? out.rptprintb(ctx) : out.rptprint(ctx));
        store::WorkArea &h = area(app::slot::header);
        // 25 lines of 100.20 make 2505.00, and 21 % of that is 526.05, together 3031.05. The last
        // five lines are on page 2 in both sets.
        EXPECT_EQ(h.number(u"fcinc"), dec("3031.05"));
        EXPECT_EQ(paginas(20260801 + vatPerLine).last(), 2);
        EXPECT_EQ(ctx.workAreas().selected(), app::slot::header);
    }
}

// The alternative-plate print through the shipped templates: every sheet shows the plate of
// the print context, the record keeps its own.
TEST_F(ReportPrint, TheShippedTemplatesPrintThePlateOfThePrintContext)
{
    // Here the real invoice templates take the place of the small ones. The pattern leaves the
    // quotes and the conditions as SetUp wrote them.
    const QDir shipped(QStringLiteral(TARV_TEST_DATA "/../../reports"));
    for (const QString &file : shipped.entryList({QStringLiteral("factuur*.rpt")}, QDir::Files)) {
        // QFile::copy does not overwrite an existing file, so the fixture of the same name has to
        // go first.
        QFile::remove(dir.filePath(QStringLiteral("reports/") + file));
        ASSERT_TRUE(QFile::copy(shipped.filePath(file),
                                dir.filePath(QStringLiteral("reports/") + file)));
    }
    struct Case
    {
        const char *what;
        Printer printer;
        int lines;
        bool french;
        int sheets;
    };
    const Case cases[] = {{"one sheet", printing::rptprint, 3, false, 1},
                          {"French", printing::rptprint, 3, true, 1},
                          {"two sheets", printing::rptprint, 21, false, 2},
                          {"VAT per line", printing::rptprintb, 3, false, 1}};
    qint64 number = 20260900;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        addDocument(++number, c.lines);
        store::WorkArea &h = area(app::slot::header);
        ASSERT_TRUE(h.replace(u"frans", c.french).ok());
        ASSERT_TRUE(h.replace(u"nummerpl", QStringLiteral("1-ABC-123")).ok());
        // The plate for printing differs from the one on the record in every part, so a template
        // that reads the record's field cannot pass by accident.
        ctx.vars.printplate = QStringLiteral(".2-ABC-99");
        print::Recorder recorder;
        print::PrintJob job(recorder);
        ASSERT_TRUE(c.printer(ctx, job)) << ui.messages().join(u'|').toStdString();
        ctx.vars.printplate.clear();
        // One hit for each sheet is required, so a following sheet that left the plate out would
        // fail just like a first one.
        EXPECT_EQ(textsStartingWith(recorder, QStringLiteral(".2-ABC-99")).size(), c.sheets);
        EXPECT_TRUE(textsStartingWith(recorder, QStringLiteral("1-ABC-123")).isEmpty());
        // The print must not write its plate back. Trimming allows for a field that is padded with
        // blanks.
        EXPECT_EQ(h.text(u"nummerpl").trimmed(), QStringLiteral("1-ABC-123"));
    }
}

} // namespace
