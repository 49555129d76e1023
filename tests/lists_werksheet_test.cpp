// The work order sheet: its close rules, the previous remark shown, the history, and the prints.

#include "documents/remarklines.h"
#include "quotes/quotebook.h"
#include "quotes/quoteentries.h"
#include "workorders/werkprint.h"
#include "lists_werk_fixture.h"

#include <QCryptographicHash>
#include <QProcess>

namespace {

using werktest::WerkBench;

// The summary is the single line of planned work in the list. It is built from the memo's first
// five lines, counted after overlong lines have been broken.
TEST(WorkSummary, TheFirstFiveLinesTrimmedAndJoined)
{
    struct Case
    {
        const char *name;
        QString memo;
        QString expected;
    };
    // 250 + 10 = 260 characters, broken after 254: the first piece holds the x's and four y's, the
    // second the other six y's. They use up two of the five lines, so "e" drops out.
    const QString longLine = QString(250, u'x') + QStringLiteral("yyyyyyyyyy");
    // An empty line still counts and still gets its separator, hence the two blanks in "een
    // drie". The carriage returns of the second case leave no trace in the result.
    const Case cases[] = {
            {"second line empty", "een\n\n  drie \nvier\nvijf", "een  drie vier vijf"},
            {"lines after the fifth", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", "1 2 3 4 5"},
            {"a line over 254 counts twice",
             longLine + "\nb\nc\nd\ne",
             QString(250, u'x') + "yyyy yyyyyy b c d"},
            {"empty", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lists::workSummary(c.memo), c.expected);
    }
}

// Runs the sheet through lists::haalwrk2 with its dialog answered by a queued step. What the sheet
// showed on opening is kept in two members, so it can be checked after the sheet has closed.
class WerkSheet : public WerkBench
{
protected:
    // Plays the sheet: `step` on the form, then the button.
    void sheetStep(const QString &button, std::function<void(app::FormModel &)> step = {})
    {
        // Queued here and played when the sheet opens, so sheetStep must come before the call to
        // haalwrk2. The remark and the history are noted before `step` runs, as a step may change
        // the form.
        host.form([this, button, step](app::FormModel &f) {
            EXPECT_EQ(f.title(), QStringLiteral("werkfiche"));
            shownRemark = f.text(lists::werkfichename::Remark);
            shownHistory = f.text(lists::werkfichename::History).split(u'\n');
            if (step)
                step(f);
            f.press(button);
        });
    }

    QString shownRemark;
    QStringList shownHistory;
};

TEST_F(WerkSheet, ClosingCopiesTheCustomerAndTheSummaryWhicheverButton)
{
    struct Case
    {
        const char *name;
        QString button;
        bool customer; // a customer holds the plate
    };
    // Cancel is expected to give the same result as Opslaan: it closes the sheet without undoing
    // what was typed.
    const Case cases[] = {
            {"Opslaan", lists::werkfichename::Save, true},
            {"Cancel keeps what was typed", lists::werkfichename::Cancel, true},
            {"a plate no customer holds", lists::werkfichename::Save, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The records of the case before would otherwise still hold the same plate, and the last
        // case needs a plate that no customer has.
        clear(werk());
        clear(klanten());
        if (c.customer)
            add(QStringLiteral("1ABC123"),
                {{"klantnaam", QStringLiteral(" Nieuwe Naam")}, {"merk", QStringLiteral("BMW")}});
        else {
            // Leaves the customer area past its last record, so no customer is current when the
            // sheet opens.
            klanten().goBottom();
            klanten().skip();
        }
        // "Oud" and "Fiat" differ from the customer's data, so the checks show whether the copy
        // took place. Without a customer both must survive.
        const quint32 w = addWork(today(), QStringLiteral("1ABC123"), {}, QStringLiteral("Oud"));
        ASSERT_TRUE(werk().replace(u"merkmodel", QStringLiteral("Fiat")).ok());
        sheetStep(c.button, [this](app::FormModel &f) {
            // Six lines are typed, the second one empty. The first five make "a  c d e", and "f"
            // falls outside the summary.
            EXPECT_TRUE(f.leave(lists::werkfichename::Work, QStringLiteral("a\n\nc\nd\ne\nf")));
            f.leaveDate(lists::werkfichename::Date, today().addDays(2));
        });
        // The callback given here does nothing. The print tests further down leave the argument
        // out.
        lists::haalwrk2(*ctx, w, [](app::RunContext &) {});
        EXPECT_EQ(werkText(w, u"wwerk"), QStringLiteral("a  c d e"));
        EXPECT_EQ(werk().table()->value(w, werk().table()->fieldIndex(u"wdatum")).toDate(),
                  today().addDays(2));
        EXPECT_EQ(werkText(w, u"klantnaam"), c.customer ? "Nieuwe Naam" : "Oud");
        EXPECT_EQ(werkText(w, u"merkmodel"), c.customer ? "BMW" : "Fiat");
        EXPECT_EQ(werkText(w, u"nummerpl"), QStringLiteral("1ABC123"));
    }
}

TEST_F(WerkSheet, AnEmptyDateIsRefusedAndTheEarlierOneStays)
{
    const quint32 w = addWork(today(), QStringLiteral("1ABC123"));
    // The date is emptied and the sheet then saved. The refusal costs one message and does not
    // keep the sheet from closing, so the record still has today's date.
    sheetStep(lists::werkfichename::Save,
              [](app::FormModel &f) { f.leaveDate(lists::werkfichename::Date, QDate()); });
    lists::haalwrk2(*ctx, w, [](app::RunContext &) {});
    EXPECT_EQ(werk().table()->value(w, werk().table()->fieldIndex(u"wdatum")).toDate(), today());
    ASSERT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).size(), 1);
    EXPECT_EQ(ui.log(app::ScriptedUi::Shown::Kind::Message).front().text,
              QStringLiteral("Ongeldige datum"));
}

TEST_F(WerkSheet, ChangingTheCustomerCopiesItIntoTheWorkOrder)
{
    add(QStringLiteral("1ABC123"), {{"klantnaam", QStringLiteral("Peeters")}});
    const quint32 w = addWork(today(), QStringLiteral("1ABC123"), {}, QStringLiteral("Peeters"));
    // The customer form opens from within the sheet, so its answers are queued inside the sheet's
    // step, before the button that opens it is pressed.
    sheetStep(lists::werkfichename::Save, [this](app::FormModel &f) {
        host.form([](app::FormModel &k) {
            EXPECT_EQ(k.title(), QStringLiteral("klantedit2"));
            EXPECT_TRUE(k.leave(QStringLiteral("klantnaam"), QStringLiteral("Janssens")));
            k.press(QStringLiteral("volgende"));
        });
        f.press(lists::werkfichename::Customer);
        // Checked while the sheet is still open: the copy happens when the customer form closes
        // and does not wait for the save. Record 1 is the only work order in this test.
        EXPECT_EQ(werkText(1, u"klantnaam"), QStringLiteral("Janssens"));
    });
    lists::haalwrk2(*ctx, w, [](app::RunContext &) {});
    EXPECT_EQ(host.shown, QStringList({"werkfiche", "klantedit2"}));
}

TEST_F(WerkSheet, ThePreviousRemarkIsDerivedAndTheInvoiceStaysAsItWas)
{
    const QString line120 = QString(120, u'r');
    struct Case
    {
        const char *name;
        QString factopm;
        QStringList stored;
        QStringList expected;
    };
    // An empty remark falls back on the three stored print lines. A remark that has text wins over
    // them and is wrapped anew, so "oud1" to "oud3" must not show.
    const Case cases[] = {
            {"an empty remark shows the stored lines",
             "",
             {"eerste", "tweede", "derde"},
             {"eerste", "tweede", "derde"}},
            {"a long line wraps as the save wraps it",
             line120 + "\nna",
             {"oud1", "oud2", "oud3"},
             documents::remarkPrintLines(line120 + "\nna")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clear(werk());
        clear(invoices());
        // An older invoice of the plate and a newer one of another plate do not count.
        addInvoice(20260001, QStringLiteral("1ABC123"), {{"factopm", QStringLiteral("ouder")}});
        // This has the highest number of the three, so picking the newest invoice without looking
        // at the plate would show "ander".
        addInvoice(20260009, QStringLiteral("1ZZZ999"), {{"factopm", QStringLiteral("ander")}});
        // Higher in number than 20260001 but earlier in date, 7 May against 11 May, so the date
        // does not decide which remark is shown.
        addInvoice(20260005,
                   QStringLiteral("1ABC123"),
                   {{"factopm", c.factopm},
                    {"fcopm1", c.stored[0]},
                    {"fcopm2", c.stored[1]},
                    {"fcopm3", c.stored[2]}});
        // The comparison is between files, so pending writes have to reach the disk before the
        // bytes are read.
        invoices().table()->flush();
        const QString file = dir.filePath(QStringLiteral("factuur.dbf"));
        const QByteArray before = readFile(file);
        // Memo texts such as `factopm` live in the .fpt file beside the table, so both files have
        // to be compared.
        const QByteArray memoBefore = readFile(dir.filePath(QStringLiteral("factuur.fpt")));
        const quint32 w = addWork(today(), QStringLiteral("1ABC123"));
        sheetStep(lists::werkfichename::Save);
        lists::haalwrk2(*ctx, w, [](app::RunContext &) {});
        EXPECT_EQ(shownRemark, c.expected.join(u'\n'));
        // Flushed again, so that a change still held in memory would show up in the comparison.
        invoices().table()->flush();
        EXPECT_EQ(readFile(file), before);
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("factuur.fpt"))), memoBefore);
    }
}

// ------------------------------------------------------------------ prints

TEST_F(WerkSheet, TheHistoryPageHoldsTheNewest66RowsAndTheSheetAll)
{
    configure([](config::FcVar &fc) {
        fc.setSwitch(config::eadres::HistoryWithWorkOrder, true);
        fc.printnaam = QStringLiteral("Werkplaats");
    });
    add(QStringLiteral("1ABC123"), {{"klantnaam", QStringLiteral("Peeters")}});
    // 30 and 40 lines make 70 rows, four more than the printed page holds, so the cut falls within
    // the older invoice.
    addInvoice(20260001, QStringLiteral("1ABC123"), {}, 30);
    addInvoice(20260002, QStringLiteral("1ABC123"), {}, 40);
    const quint32 w = addWork(today(), QStringLiteral("1ABC123"), QStringLiteral("olie"));
    sheetStep(lists::werkfichename::Print);
    // No callback is given here, so pressing the print button leads to a real print on the
    // recording printer.
    lists::haalwrk2(*ctx, w);
    EXPECT_EQ(shownHistory.size(), 1 + 70); // the header line and every row
    // The work order and its history page share one job, so the codes of both are counted together
    // below.
    ASSERT_EQ(printers.jobs.size(), 1u);
    const QStringList texts = printed();
    int codes = 0;
    for (const QString &t : texts)
        codes += t.startsWith(u"A2026") ? 1 : 0;
    EXPECT_EQ(codes, 66);
    EXPECT_TRUE(texts.contains(QStringLiteral("A20260002-40")));
    EXPECT_TRUE(texts.contains(QStringLiteral("A20260001-26")));
    EXPECT_FALSE(texts.contains(QStringLiteral("A20260001-27")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("klantq5.dbf"))));
}

TEST_F(WerkSheet, FrenchScreensPrintNoHistoryPage)
{
    configure([](config::FcVar &fc) {
        // The history switch is on and there are invoice lines to show, so the French setting
        // alone keeps the page away.
        fc.setSwitch(config::eadres::HistoryWithWorkOrder, true);
        fc.frans = true;
    });
    add(QStringLiteral("1ABC123"), {{"klantnaam", QStringLiteral("Dubois")}});
    addInvoice(20260001, QStringLiteral("1ABC123"), {}, 3);
    const quint32 w = addWork(today(), QStringLiteral("1ABC123"), QStringLiteral("freins"));
    sheetStep(lists::werkfichename::Print);
    lists::haalwrk2(*ctx, w);
    ASSERT_EQ(printers.jobs.size(), 1u);
    const QStringList texts = printed();
    EXPECT_TRUE(texts.contains(QStringLiteral("Fiche de travail")));
    EXPECT_TRUE(texts.contains(QStringLiteral("freins")));
    EXPECT_FALSE(texts.contains(QStringLiteral("A20260001-1")));
}

// Returns the text of a PDF as the external program pdftotext reads it, which must be on the path.
// The final "-" sends the text to standard output, and "-layout" keeps words in their place on the
// page. If the program cannot start or takes over 30 seconds, the check fails.
QString pdfText(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(WerkSheet, ShownFirstReplacesTheWorkOrderPdf)
{
    configure([](config::FcVar &fc) { fc.setSwitch(config::eadres::WorkOrderShownFirst, true); });
    add(QStringLiteral("1ABC123"),
        {{"klantnaam", QStringLiteral("Jan Peeters")}, {"straat", QStringLiteral("Kerkstraat 4")}});
    const QString pdf = lists::workOrderPdf(*ctx);
    // The directory has to exist before the stale file can be put there.
    QDir().mkpath(QFileInfo(pdf).absolutePath());
    // This is no PDF at all, so the text checks below pass only if the print has replaced it.
    writeFile(pdf, "stale");
    const quint32 w = addWork(
            today(), QStringLiteral("1ABC123"), QStringLiteral("distributieriem\nolie"));
    sheetStep(lists::werkfichename::Print);
    lists::haalwrk2(*ctx, w);
    // Showing the work order first takes the place of the paper print: the viewer gets the PDF and
    // no job is made.
    EXPECT_TRUE(printers.jobs.empty());
    EXPECT_EQ(viewer.shown, QStringList{pdf});
    const QString text = pdfText(pdf);
    // The wanted texts come from the work order, from the customer record and from the fixed
    // clock's date, so all three sources must have reached the page.
    for (const char *wanted :
         {"Werkfiche", "1ABC123", "Jan Peeters", "Kerkstraat 4", "distributieriem", "12/05/2026"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << s(text);
    QProcess png;
    // Drawing the page as an image at a low resolution shows that the PDF can be rendered, which
    // reading its text does not prove.
    png.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-r"),
               QStringLiteral("60"),
               QStringLiteral("-png"),
               pdf,
               dir.filePath(QStringLiteral("page"))});
    ASSERT_TRUE(png.waitForFinished(30000));
    EXPECT_EQ(png.exitCode(), 0);
    // With this variable set, the image is copied to the path it holds, so the page can be looked
    // at after the test. pdftoppm adds the page number to the name it was given.
    if (!qEnvironmentVariableIsEmpty("TARV_KEEP_PNG"))
        QFile::copy(dir.filePath(QStringLiteral("page-1.png")),
                    qEnvironmentVariable("TARV_KEEP_PNG"));
}

// ------------------------------------------------------------------ from an estimate

TEST_F(WerkSheet, AnEstimatePrintsInTheScreensLanguageAndTheQuoteListFollows)
{
    struct Case
    {
        const char *name;
        bool french;
        bool vehicle;
        const char *heading;
        int columns; // of the quote list shown afterwards
    };
    // Language and vehicle mode are set separately: the first decides the heading of the print,
    // the second the number of columns in the quote list, 5 with vehicles and 3 without.
    const Case cases[] = {
            {"Dutch, vehicle mode", false, true, "Werkfiche", 5},
            {"French, general mode", true, false, "Fiche de travail", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        configure([&c](config::FcVar &fc) {
            fc.frans = c.french;
            fc.autobeh = c.vehicle;
            // With PDF only, the work order ends up in the file that is read below.
            fc.fcdepannag = true;
        });
        store::WorkAreas &areas = ctx->workAreas();
        // The two cases write into the same tables, so each needs a number of its own to keep
        // their lines apart.
        const int number = c.french ? 20260008 : 20260007;
        // The estimate takes the slot in which SetUp had opened the work orders.
        ASSERT_TRUE(areas.use(app::slot::header, QStringLiteral("offerte")).ok());
        ASSERT_TRUE(areas.area(app::slot::header).appendBlank().ok());
        ASSERT_TRUE(areas.area(app::slot::header).replace(u"factnr", number).ok());
        ASSERT_TRUE(areas.area(app::slot::header).replace(u"type", QStringLiteral("Bestek")).ok());
        ASSERT_TRUE(areas.area(app::slot::header)
                            .replace(u"klantnaam", QStringLiteral("Peeters"))
                            .ok());
        ASSERT_TRUE(areas.use(4, QStringLiteral("offverk")).ok());
        for (const char *code : {"REM01", "OLIE5W30"}) {
            ASSERT_TRUE(areas.area(4).appendBlank().ok());
            ASSERT_TRUE(areas.area(4).replace(u"factnr", number).ok());
            ASSERT_TRUE(areas.area(4).replace(u"artikel", QString::fromLatin1(code)).ok());
            // A price that is easy to recognise, so that its absence from the work order can be
            // checked.
            ASSERT_TRUE(areas.area(4).replace(u"arteuros", store::Decimal::fromInt(99)).ok());
        }
        // Closing the areas releases the tables before the bytes are read, and lets werkbestek
        // start with none of them open.
        areas.closeAll();
        const QByteArray before = readFile(dir.filePath(QStringLiteral("offerte.dbf")));
        int columns = -1;
        // Queued before the call, because the quote list opens within werkbestek, once the print
        // is done. Escape closes it again.
        host.list([&columns](app::ListModel &l) {
            EXPECT_EQ(l.title(), QStringLiteral("offlijst1"));
            columns = int(l.columns().size());
            l.escape();
        });
        lists::werkbestek(*ctx, number);
        EXPECT_EQ(columns, c.columns);
        const QString text = pdfText(lists::workOrderPdf(*ctx));
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.heading))) << s(text);
        EXPECT_TRUE(text.contains(QStringLiteral("OLIE5W30")));
        // The work order names the articles but not their prices.
        EXPECT_FALSE(text.contains(QStringLiteral("99.00")));
        // Printing a work order from an estimate only reads it, so its table must stay the same
        // byte for byte.
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("offerte.dbf"))), before);
        EXPECT_TRUE(host.problems.isEmpty()) << s(host.problems.join(u", "));
    }
}

} // namespace
