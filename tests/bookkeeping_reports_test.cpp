// The bookkeeping reports' dialogs and runs: proposals from today, refusals, and what each run
// shows or writes.

#include "bookkeeping_fixture.h"
#include "bookkeeping/bookkeepingentries.h"
#include "bookkeeping/bookkeepingforms.h"
#include "bookkeeping/bookkeepingreports.h"
#include "store/codepage.h"
#include "xlsx_testutil.h"

using printing::DeclarationOption;
using printing::Period;

namespace {

// Joins both ends in one std::string, so a failed expectation prints the whole period. It also
// makes the comparisons with the const char * in the case tables go by content instead of by
// pointer.
std::string shown(const Period &p)
{
    return s(p.from.toString(Qt::ISODate) + QStringLiteral(" ") + p.to.toString(Qt::ISODate));
}

// The window for a quarter opens on the 22nd of its last month and closes after the 21st of the
// next one. Both edges are pinned for the first quarter: 21 March still gives the year and 22
// March the quarter, while 21 April still gives the quarter and 22 April the year. In January the
// quarter lies in the year before, so 10 January 2026 gives October to December 2025.
TEST(BookkeepingPeriods, DeclarationProposesTheQuarterUntilThe21stOfTheMonthAfter)
{
    struct Case
    {
        QDate today;
        const char *period;
        DeclarationOption option;
    };
    const std::vector<Case> cases{
            {QDate(2026, 4, 21), "2026-01-01 2026-03-31", DeclarationOption::Quarter1},
            {QDate(2026, 4, 22), "2026-01-01 2026-12-31", DeclarationOption::Year},
            {QDate(2026, 3, 22), "2026-01-01 2026-03-31", DeclarationOption::Quarter1},
            {QDate(2026, 3, 21), "2026-01-01 2026-12-31", DeclarationOption::Year},
            {QDate(2026, 7, 21), "2026-04-01 2026-06-30", DeclarationOption::Quarter2},
            {QDate(2026, 10, 1), "2026-07-01 2026-09-30", DeclarationOption::Quarter3},
            {QDate(2026, 1, 10), "2025-10-01 2025-12-31", DeclarationOption::Quarter4},
            {QDate(2026, 1, 22), "2026-01-01 2026-12-31", DeclarationOption::Year},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.today.toString(Qt::ISODate)));
        const printing::DeclarationProposal p = printing::declarationProposal(c.today);
        // The period and the option are checked separately because the dialog uses both: the
        // option sets the selected choice, the period the dates. They have to agree for the same
        // day.
        EXPECT_EQ(shown(p.period), c.period);
        EXPECT_EQ(p.option, c.option);
    }
}

// An option picked by hand gets its year from today's date. On 10 January 2026 the whole year and
// the fourth quarter still mean 2025, but the first quarter already means 2026. By 25 January the
// fourth quarter has moved on to 2026, and by 31 January the year has too, even though that
// quarter still lies ahead.
TEST(BookkeepingPeriods, DeclarationOptionsTakeTheirYearAsTheDialogSays)
{
    struct Case
    {
        QDate today;
        DeclarationOption option;
        const char *period;
    };
    const std::vector<Case> cases{
            {QDate(2026, 1, 10), DeclarationOption::Year, "2025-01-01 2025-12-31"},
            {QDate(2026, 1, 10), DeclarationOption::Quarter1, "2026-01-01 2026-03-31"},
            {QDate(2026, 1, 10), DeclarationOption::Quarter4, "2025-10-01 2025-12-31"},
            {QDate(2026, 1, 25), DeclarationOption::Quarter4, "2026-10-01 2026-12-31"},
            {QDate(2026, 1, 31), DeclarationOption::Year, "2026-01-01 2026-12-31"},
            {QDate(2026, 8, 5), DeclarationOption::Quarter3, "2026-07-01 2026-09-30"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.today.toString(Qt::ISODate)));
        EXPECT_EQ(shown(printing::declarationOption(c.option, c.today)), c.period);
    }
}

TEST(BookkeepingPeriods, ListingCashAndArticlesProposals)
{
    // The switch to the current year falls on the 91st day, not on a fixed date. In 2026 that is 1
    // April (31 + 28 + 31 + 1), in the leap year 2024 it is 31 March (31 + 29 + 31). A rule
    // written on the calendar date would fail one of the two pairs.
    const std::vector<std::pair<QDate, int>> years{
            {QDate(2026, 3, 31), 2025},
            {QDate(2026, 4, 1), 2026},
            {QDate(2024, 3, 30), 2023}, // a leap year
            {QDate(2024, 3, 31), 2024},
    };
    for (const auto &[today, year] : years) {
        SCOPED_TRACE(s(today.toString(Qt::ISODate)));
        EXPECT_EQ(printing::listingYear(today), year);
    }
    // 23 February lies eight days before 3 March 2026, so the start is counted back across the end
    // of a month of 28 days.
    EXPECT_EQ(printing::cashStart(QDate(2026, 3, 3)), QDate(2026, 2, 23));

    // In January, April, July and October these cases expect the quarter just ended; in February
    // and December they expect the current year. The edges are 30 April, still the first quarter,
    // and 1 July, already the second.
    const std::vector<std::pair<QDate, const char *>> articles{
            {QDate(2026, 2, 15), "2026-01-01 2026-02-15"}, // the year, cut at today
            {QDate(2026, 1, 20), "2025-10-01 2025-12-31"},
            {QDate(2026, 4, 30), "2026-01-01 2026-03-31"},
            {QDate(2026, 7, 1), "2026-04-01 2026-06-30"},
            {QDate(2026, 10, 9), "2026-07-01 2026-09-30"},
            {QDate(2026, 12, 1), "2026-01-01 2026-12-01"},
    };
    for (const auto &[today, period] : articles) {
        SCOPED_TRACE(s(today.toString(Qt::ISODate)));
        // The proposal and the cut are tested as a chain, the proposal first. The cut shortens a
        // year that runs past today, as on 15 February, and leaves a finished quarter alone: on 20
        // January 2026 the end stays 31 December 2025.
        EXPECT_EQ(shown(printing::cutAtToday(printing::articlesProposal(today), today)), period);
    }
}

// Uses 10 January because the options then fall in different years, and because the first quarter
// has begun but not ended. That one date shows the preselected choice, the dates following the
// choice and the cut at today.
TEST(BookkeepingForms, DeclarationDialogFollowsItsOptionsAndCutsTheEndAtToday)
{
    app::ScriptedUi ui;
    const QDate today(2026, 1, 10);
    const auto form = printing::declarationForm(ui, today);
    EXPECT_EQ(form->choice(QStringLiteral("periode")), int(DeclarationOption::Quarter4));
    form->choose(QStringLiteral("periode"), int(DeclarationOption::Year));
    EXPECT_EQ(shown(form->period()), "2025-01-01 2025-12-31");
    form->choose(QStringLiteral("periode"), int(DeclarationOption::Quarter1));
    // period() gives the dates as the boxes hold them, so the end is still 31 March here. The cut
    // appears only in accepted(), after the dialog has been confirmed.
    EXPECT_EQ(shown(form->period()), "2026-01-01 2026-03-31");
    form->press(QStringLiteral("verder"));
    ASSERT_TRUE(form->isClosed());
    // A run looks at skip() to know whether to go on, so it has to be false once the period is
    // accepted.
    EXPECT_FALSE(form->skip());
    EXPECT_EQ(shown(form->accepted()), "2026-01-01 2026-01-10");
    EXPECT_TRUE(ui.messages().isEmpty());
}

// The fourth quarter chosen on 25 January 2026 starts on 1 October. Cutting its end at today gives
// 25 January, which lies before the start, so the refusal comes from the cut and not from dates
// typed the wrong way round.
TEST(BookkeepingForms, AStartAfterTheEndIsRefusedInTheScreensLanguage)
{
    for (const app::Language language : {app::Language::Dutch, app::Language::French}) {
        SCOPED_TRACE(int(language));
        app::ScriptedUi ui;
        ui.setLanguage(language);
        const auto form = printing::declarationForm(ui, QDate(2026, 1, 25));
        form->choose(QStringLiteral("periode"), int(DeclarationOption::Quarter4));
        form->press(QStringLiteral("verder"));
        EXPECT_FALSE(form->isClosed());
        // skip() stays true after a refusal, so a dialog that was never accepted cannot pass for a
        // confirmed one.
        EXPECT_TRUE(form->skip());
        EXPECT_EQ(shown(form->period()), "2026-10-01 2026-12-31"); // as typed
        // Comparing the complete list also proves that the refusal is shown once and that nothing
        // else was reported.
        EXPECT_EQ(ui.messages(),
                  QStringList{language == app::Language::French
                                      ? "La date de début est après la date de fin."
                                      : "De start-datum ligt na de eind-datum."});
        // Leaving is still possible after a refusal. The form closes, but skip() keeps telling the
        // caller to produce nothing.
        form->press(QStringLiteral("terug"));
        EXPECT_TRUE(form->isClosed());
        EXPECT_TRUE(form->skip());
    }
}

TEST(BookkeepingForms, FrenchDialogsHaveTheirCaptionsAndNoFileBoxes)
{
    app::ScriptedUi ui;
    ui.setLanguage(app::Language::French);
    const auto form = printing::declarationForm(ui, QDate(2026, 4, 22));
    // box() gives an optional, so a box left out of the dialog can be told from one that is merely
    // unticked. On Dutch screens printrap is what makes a run write a file.
    EXPECT_FALSE(form->box(QStringLiteral("printrap")).has_value());
    EXPECT_EQ(s(form->heading()), "Donner tous les facturens pendant la period");
    EXPECT_EQ(form->box(QStringLiteral("periode"))->options.last(), u"Annee");
    EXPECT_EQ(s(form->buttons().first().caption), "Suivant");

    printing::ListingForm listing(ui, QDate(2026, 4, 22));
    EXPECT_FALSE(listing.box(QStringLiteral("printrap")).has_value());
    EXPECT_EQ(s(listing.box(QStringLiteral("datumjaar"))->label), "Année ");

    // The articles' dialog keeps the Dutch buttons.
    const auto articles = printing::articlesForm(ui, QDate(2026, 4, 22));
    EXPECT_EQ(s(articles->heading()), "Codes/articles utilisée pendant la period");
    EXPECT_EQ(s(articles->box(QStringLiteral("datum1"))->label), "Start Date");
    EXPECT_EQ(s(articles->buttons().first().caption), "Verder");
}

// Length alone does not decide: "0000" has four digits and is refused like "26". The letter in
// "20a6" and the empty box cover the other ways to fail.
TEST(BookkeepingForms, TheListingTakesOnlyAYearOfFourDigits)
{
    for (const char *typed : {"26", "20a6", "", "0000"}) {
        SCOPED_TRACE(typed);
        app::ScriptedUi ui;
        printing::ListingForm form(ui, QDate(2026, 3, 31));
        // 31 March 2026 is the last day on which the year before is proposed, so the box starts
        // with 2025 and the typed text has to replace it.
        EXPECT_EQ(form.text(QStringLiteral("datumjaar")), u"2025");
        form.leave(QStringLiteral("datumjaar"), QString::fromLatin1(typed));
        form.press(QStringLiteral("verder"));
        EXPECT_FALSE(form.isClosed());
        EXPECT_EQ(ui.messages(), QStringList{"Geef een jaartal van vier cijfers in."});
        // The refused text stays in the box for the user to correct; it is not reset to the
        // proposed 2025.
        EXPECT_EQ(form.text(QStringLiteral("datumjaar")), QString::fromLatin1(typed));
    }
}

// Base for the runs from dialog to output. SetUp stores four invoices, a test queues what the user
// does in the dialog, and then the run is called. Previews gather in ui, opened workbooks in
// opened and shown text files in viewer. They add up over the runs of one test, so later
// expectations count the earlier output too.
class BookRuns : public booktest::BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        const QDate d(2026, 2, 10);
        // This invoice and the next two carry one VAT number in three spellings: with dots,
        // without the leading zero after BE, and joined to BE. The listing has to bring them
        // together as one customer.
        add({20260001, d, "", "JANSSENS BV", "0123.456.749", "100", "21", "121"});
        addLine(20260001, d, {"OLIE", "4", "25", "0", "21"}, QStringLiteral("Motorolie"));
        add({20260002,
             QDate(2026, 3, 1),
             "",
             "JANSSENS NV",
             "BE 123456749",
             "50.50",
             "10.61",
             "61.11"});
        addLine(20260002,
                QDate(2026, 3, 1),
                {"FILTER", "1", "50.50", "0", "21"},
                QStringLiteral("Oliefilter"));
        add({20260003,
             QDate(2026, 3, 5),
             "Credit",
             "JANSSENS NV",
             "BE0123456749",
             "-25",
             "-5.25",
             "-30.25"});
        addLine(20260003, QDate(2026, 3, 5), {"OLIE", "1", "25", "0", "21"});
        // The one invoice without a VAT number, and the one with "C" in the last field. It appears
        // among the private customers of the listing and in the cash register.
        add({20260004, QDate(2026, 4, 20), "", "PIETERS", "", "10", "2.10", "12.10", "C"});
        // A line of text without an article code. It lies inside the period of the articles test,
        // yet must not appear in that report or in its count.
        addLine(20260004, QDate(2026, 4, 20), {"", "1", "0", "0", "0"}, QStringLiteral("tekst"));
        // The runs start with the invoice tables closed. A factuur still found open by
        // expectEnded() is then one the run left behind, not one from this setup.
        ctx.workAreas().close(app::slot::header);
        ctx.workAreas().close(app::slot::lines);
    }
    // Queues the answer to the next dialog, so it must be called before the run that shows it. The
    // step is executed later, which is why before is captured by copy. Its default is an empty
    // std::function, and calling that would throw, hence the test.
    void goOn(std::function<void(app::FormModel &)> before = {})
    {
        steps.add([before](app::FormModel &form) {
            if (before)
                before(form);
            form.press(QStringLiteral("verder"));
        });
    }
    // What a run has to restore, whether it produced something or was abandoned: the menu bar
    // enabled, the invoices closed (slot 0 means not open) and fcvar still in its own slot.
    void expectEnded()
    {
        EXPECT_TRUE(ui.menuBarEnabled());
        EXPECT_EQ(ctx.workAreas().slotOf(QStringLiteral("factuur")), 0);
        EXPECT_EQ(ctx.workAreas().slotOf(QStringLiteral("fcvar")), app::slot::fcvar);
    }
    QStringList previewTitles() const
    {
        QStringList titles;
        for (const auto &p : ui.previews())
            titles << p.title;
        return titles;
    }
    // The texts drawn on the first page of a preview, in drawing order.
    QStringList previewTexts(int index) const
    {
        QStringList texts;
        // Pages count from 1, while the previews count from 0. Trimming removes the padding of the
        // columns, so a test can look for the bare text.
        for (const print::TextItem &t : ui.previews().at(index).pages->textsOn(1))
            texts << t.text.trimmed();
        return texts;
    }
    QStringList opened;
    // Stands in for the program that would open the workbook and only records the path. Without it
    // the test would start something on the machine.
    platform::spreadsheet::OpenFile opener = [this](const QString &path) { opened << path; };
};

// Leaves every report's dialog twice, once with the button and once with Escape, and checks that
// the screen state is restored after both.
TEST_F(BookRuns, TerugEscapeAndTheCloseBoxProduceNothing)
{
    using Run = std::function<void()>;
    const std::vector<std::pair<const char *, Run>> runs{
            {"boekh1", [this] { printing::runDeclaration(ctx, opener); }},
            {"boekh2", [this] { printing::runListing(ctx); }},
            {"boekk1", [this] { printing::runCashRegister(ctx); }},
            {"boekcp", [this] { printing::runArticlesUsed(ctx); }},
    };
    for (const auto &[name, run] : runs) {
        SCOPED_TRACE(name);
        steps.add([](app::FormModel &form) { form.press(QStringLiteral("terug")); });
        run();
        steps.add([](app::FormModel &form) { form.escape(); });
        run();
        expectEnded();
    }
    EXPECT_TRUE(ui.previews().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(viewer.shown.isEmpty());
    // The titles prove that each run really showed its dialog twice. Without this check, a run
    // that returned at once would pass the expectations of no output as well.
    EXPECT_EQ(steps.titles,
              (QStringList{"Boekh1",
                           "Boekh1",
                           "Boekh2",
                           "Boekh2",
                           "Boekk1",
                           "Boekk1",
                           "Boekcp",
                           "Boekcp"}));
}

TEST_F(BookRuns, DeclarationPreviewsOrWritesTheWorkbook)
{
    goOn(); // 22 April: the current year
    printing::runDeclaration(ctx, opener);
    EXPECT_EQ(previewTitles(), QStringList{"BTW aangifte"});
    // The proposed year runs to 31 December, but the heading ends at 22 April: the run uses the
    // accepted period, cut at today.
    EXPECT_TRUE(previewTexts(0).contains(u"Alle facturen van 01/01/2026 tot 22/04/2026"));
    expectEnded();

    goOn([](app::FormModel &form) { form.setChecked(QStringLiteral("printrap"), true); });
    printing::runDeclaration(ctx, opener);
    const QString path = dir.filePath(QStringLiteral("facturen/BTWaangifte.xlsx"));
    EXPECT_EQ(opened, QStringList{path});
    // Still the one preview of the first run, so ticking the box replaces the preview by the
    // workbook and does not add to it.
    EXPECT_EQ(ui.previews().size(), 1);
    const QList<QStringList> rows = xlsxtest::rows(path);
    // One row of headings and four invoices. This is an assertion because the at() calls below
    // need those rows to exist.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.at(0),
              (QStringList{"factnr",
                           "factdatum",
                           "type",
                           "klantnaam",
                           "klantbtw",
                           "fcexc",
                           "fcbtw",
                           "fcinc"}));
    EXPECT_EQ(rows.at(1).at(0), u"20260001");
    EXPECT_EQ(rows.at(1).at(4), u"0123.456.749");
    EXPECT_EQ(rows.at(3).at(2), u"Credit");
    EXPECT_EQ(rows.at(3).at(7), u"-30.25");
    const QList<QStringList> summary = xlsxtest::rows(path, "sheet2");
    ASSERT_GE(summary.size(), 10);
    // Credit notes are kept out of this row: 100 + 50.50 + 10 = 160.50 excluding VAT, over three
    // invoices.
    EXPECT_EQ(summary.at(1), (QStringList{"Facturen", "3", "160.5", "33.71", "194.21"}));
    EXPECT_EQ(summary.at(5).at(0), u"Okkazies vrijgesteld");
    // The total counts the credit note as a fourth document and takes its negative amounts along:
    // 160.50 - 25 = 135.50, and 194.21 - 30.25 = 163.96.
    EXPECT_EQ(summary.at(9), (QStringList{"Totaal", "4", "135.5", "28.46", "163.96"}));
    expectEnded();
}

TEST_F(BookRuns, FrenchDeclarationOnlyPreviewsItsOwnTemplate)
{
    ui.setLanguage(app::Language::French);
    // Ticks a box that the French dialog does not have. The run must still preview and write no
    // workbook.
    goOn([](app::FormModel &form) { form.setChecked(QStringLiteral("printrap"), true); });
    printing::runDeclaration(ctx, opener);
    EXPECT_EQ(previewTitles(), QStringList{"TVA Intervat"});
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(BookRuns, ListingShowsTwoPreviewsOnDutchScreensAndOneOnFrench)
{
    goOn();
    printing::runListing(ctx);
    // Both Dutch previews bear the same title, so only their texts tell them apart: the first has
    // the customers with a VAT number, the second the private ones.
    ASSERT_EQ(previewTitles(), (QStringList{"BTW listing van 1 april", "BTW listing van 1 april"}));
    EXPECT_TRUE(previewTexts(0).contains(u"BE 0123.456.749"));
    EXPECT_TRUE(previewTexts(1).contains(u"Particulier"));
    expectEnded();

    ui.setLanguage(app::Language::French);
    goOn();
    printing::runListing(ctx);
    // Two previews remain from the Dutch run, so three in total means that the French run added a
    // single one.
    EXPECT_EQ(previewTitles().size(), 3);
    EXPECT_EQ(previewTitles().last(), u"TVA listing de 1 avril");
}

TEST_F(BookRuns, ListingFileHasOneLineANumber)
{
    goOn([](app::FormModel &form) { form.setChecked(QStringLiteral("printrap"), true); });
    printing::runListing(ctx);
    const QString path = dir.filePath(QStringLiteral("btwlisting.txt"));
    EXPECT_EQ(viewer.shown, QStringList{path});
    EXPECT_TRUE(ui.previews().isEmpty());
    // Three invoices become one line, under the regrouped number and with the name JANSSENS NV
    // from the later ones. The credit note is deducted: 100 + 50.50 - 25 = 125.50, with VAT 21 +
    // 10.61 - 5.25 = 26.36. PIETERS has no number and gets no line.
    EXPECT_EQ(readFile(path),
              QByteArray("BE 0123.456.749 JANSSENS NV                          3       125.50"
                         "       26.36       151.86\r\n"));
}

TEST_F(BookRuns, CashRegisterPreviewsTheCashDays)
{
    goOn();
    printing::runCashRegister(ctx);
    ASSERT_EQ(previewTitles(), QStringList{"Kasregister"});
    const QStringList texts = previewTexts(0);
    EXPECT_TRUE(texts.contains(u"PIETERS"));
    EXPECT_TRUE(texts.contains(u"Totaal ontvangen (1)"));
    // This invoice dates from 10 February and has no "C", so it belongs neither to the recent days
    // nor to the cash payments.
    EXPECT_FALSE(texts.contains(u"JANSSENS BV"));
    expectEnded();
}

TEST_F(BookRuns, ArticlesFileCarriesDecimalCommasWhileTheScreenKeepsThePoint)
{
    // On 22 April the proposal would be the first quarter. Typing the whole year brings the text
    // line of 20 April into the period, so its absence from the file is due to its empty code and
    // not to its date.
    goOn([](app::FormModel &form) {
        form.leaveDate(QStringLiteral("datum1"), QDate(2026, 1, 1));
        form.leaveDate(QStringLiteral("datum2"), QDate(2026, 12, 31)); // cut at today
    });
    printing::runArticlesUsed(ctx);
    ASSERT_EQ(previewTitles(), QStringList{"Verbruikte artikels"});
    EXPECT_TRUE(previewTexts(0).contains(u"50.50"));
    const QString path = dir.filePath(QStringLiteral("print.txt"));
    EXPECT_EQ(viewer.shown, QStringList{path});
    // OLIE adds up two invoice lines: 4 + 1 = 5 pieces and 100 + 25 = 125, with the credit note's
    // line counted as it is stored. The total of 3 counts lines, not articles, and 50.50 + 125
    // gives 175.50.
    EXPECT_EQ(readFile(path),
              QByteArray("Gebruikte codes van 01/01/2026 tot 22/04/2026\r\n"
                         "\r\n"
                         "FILTER           Oliefilter                                   1"
                         "       1,00        50,50\r\n"
                         "OLIE             Motorolie                                    2"
                         "       5,00       125,00\r\n"
                         "\r\n"
                         "Totaal                                                        3"
                         "                  175,50\r\n"));
    expectEnded();
}

// Goes through the entry instead of the run itself, to show that the entry reaches the same dialog
// and preview. The problems are streamed so that a failure says what went wrong.
TEST_F(BookRuns, TheEntriesRunTheReports)
{
    steps.add([](app::FormModel &form) { form.press(QStringLiteral("verder")); });
    printing::boekk1(ctx);
    EXPECT_EQ(previewTitles(), QStringList{"Kasregister"});
    EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
}

} // namespace
