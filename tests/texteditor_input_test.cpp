/*
 * Drives the text editor through whole documents with scripted keystrokes, then checks the closed
 * screen, the stored header and lines, and the articles. The tests fill the tables and queue their
 * answers with code(), field(), keep(), a list choice or a form handler before they call run().
 * The editor takes those answers while it runs, so they have to follow its prompts one for one; an
 * answer too many or too few puts the later ones in the wrong fields. Parameterised suites repeat
 * one script for several kinds of document or code. Expected amounts use 21 % tax unless the code
 * or the customer says otherwise.
 */
#include "texteditor/texteditorentry.h"
#include "texteditor_fixture.h"

namespace {

using namespace texttest;

class TextEditor : public TextEditorFixture
{
protected:
    // The first word picks the book, VDU for invoices or OFF for quotes, and the second a new
    // document (ADD) or a stored one (EDIT). The answers must be queued before this call, because
    // it returns after the editor has closed.
    void run(const char *parameter)
    {
        texteditor::fconscr(ctx, texteditor::parseParameter(QString::fromLatin1(parameter)));
    }
    // The last screen the editor closed, row by row.
    QString rowOf(int row) const { return ui.closedScreens().last().rows.at(row); }
};

// ------------------------------------------------------------------------- header rows

struct HeaderCase
{
    const char *name;
    // Small and capital letters both work: the credit note is a small c here and a capital C in
    // ArticleBooking.
    const char *zdoc;
    // Has to agree with the letter in zdoc: O makes a quote when this is set and a cost note in
    // the invoice book.
    bool quotes;
    const char *title;
    const char *type;
    // Among these kinds the credit note alone starts out with this flag set.
    bool betaald;
};

class HeaderRows : public TextEditor, public ::testing::WithParamInterface<HeaderCase>
{};

TEST_P(HeaderRows, OfANewDocument)
{
    const HeaderCase &c = GetParam();
    book(c.quotes);
    ctx.vars.zdoc = QString::fromLatin1(c.zdoc);
    // STOP as the very first code closes the document without a line, so the header is tested by
    // itself.
    code(QStringLiteral("STOP"));

    run(c.quotes ? "OFF,ADD" : "VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(s(saidAt(0, 50)), c.title);
    EXPECT_EQ(s(saidAt(1, 50)), "Datum          : 26/12/2026");
    EXPECT_EQ(s(saidAt(2, 50)), "KM-stand       :    12345");
    EXPECT_EQ(s(saidAt(0, 0)), "NR-plaat: 1ABC123");
    EXPECT_EQ(s(saidAt(1, 0)), "Naam    : Jansen Piet");
    EXPECT_EQ(s(saidAt(2, 0)), "Adres   : Kerkstraat 1 9000 Gent");
    EXPECT_EQ(s(saidAt(3, 0)), "Chassis : WVWZZZ1JZXW000001");
    // Both rules are 102 columns wide, the same as the right edge of the amount column, which
    // starts at 94 and takes 8.
    EXPECT_EQ(s(saidAt(4, 0)), std::string(102, '='));
    EXPECT_EQ(s(saidAt(6, 0)), std::string(102, '-'));
    EXPECT_EQ(fields(), QStringList{QStringLiteral("7,0:")}) << "input starts on row 7";

    // An ASSERT, because the reads below need a current record.
    ASSERT_FALSE(header().eof());
    EXPECT_EQ(header().number(u"factnr"), Decimal::fromInt(docNumber));
    EXPECT_EQ(s(header().text(u"type")), c.type);
    EXPECT_EQ(header().logical(u"betaald"), c.betaald);
    EXPECT_EQ(s(header().text(u"nummerpl")), "1ABC123");
    EXPECT_EQ(s(header().text(u"plaats")), "9000 Gent");
    EXPECT_EQ(s(header().text(u"self")), "D");
    EXPECT_EQ(header().number(u"btwvoet"), Decimal(21));
    EXPECT_EQ(header().number(u"fckm"), Decimal(12345));
    EXPECT_EQ(header().date(u"factdatum"), QDate(2026, 12, 26));
    EXPECT_EQ(output.prints.size(), 1) << "STOP prints one copy";
}

// The name field becomes the test's suffix, so names within a suite must be unique and hold
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
        Kinds,
        HeaderRows,
        ::testing::Values(
                HeaderCase{"Invoice", "F", false, "Faktuurnummer  : 20260001", "", false},
                HeaderCase{"CreditNote", "c", false, "Credit-nota nr : 20260001", "Credit", true},
                HeaderCase{"Quote", "O", true, "Offerte", "Offerte", false},
                HeaderCase{"Estimate", "B", true, "Bestek", "Bestek", false}),
        [](const auto &info) { return std::string(info.param.name); });

TEST_F(TextEditor, ACostNoteShowsOnlyItsTitleAndDate)
{
    // The same letter as the Quote case above, but run in the invoice book, where it stands for a
    // cost note.
    ctx.vars.zdoc = QStringLiteral("O");
    code(QStringLiteral("STOP"));
    run("VDU,ADD");
    expectNoProblems();
    EXPECT_EQ(s(saidAt(0, 50)), "Onkostennota nr: 20260001");
    EXPECT_EQ(s(saidAt(1, 50)), "Datum          : 26/12/2026");
    // On the other documents these four rows show plate, name, address and chassis. A cost note
    // has no customer, so they must stay blank.
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(saidAt(row, 0).isEmpty()) << row;
    // The odometer row is left out as well.
    EXPECT_TRUE(saidAt(2, 50).isEmpty());
    EXPECT_EQ(s(header().text(u"type")), "Kosten");
    EXPECT_TRUE(header().text(u"klantnaam").isEmpty()) << "no customer copied";
}

struct EditCase
{
    const char *name;
    // What the header has stored as its type. It decides the title on EDIT; the test sets no zdoc.
    const char *type;
    const char *title;
};

class EditHeaderRows : public TextEditor, public ::testing::WithParamInterface<EditCase>
{};

TEST_P(EditHeaderRows, OfAStoredDocumentWithItsLines)
{
    // Offerte is the one type in the list that begins this way, so the other two cases run in the
    // invoice book.
    const bool quote = QByteArray(GetParam().type).startsWith("Offe");
    book(quote);
    addHeader(docNumber, QString::fromLatin1(GetParam().type));
    addLine(docNumber, {"A1", "2", "10", "Eerste"});
    addLine(docNumber, {"X", "1", "5", "Tweede"});
    // The EDIT parameter carries no document number, so the header table is put on the document
    // first.
    header().go(1);
    code({}, Key::Escape);

    run(quote ? "OFF,EDIT" : "VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(s(saidAt(0, 50)), GetParam().title);
    EXPECT_EQ(s(saidAt(0, 0)), "NR-plaat: 1ABC123");
    EXPECT_TRUE(rowOf(7).startsWith(u"A1")) << s(rowOf(7));
    EXPECT_TRUE(rowOf(7).mid(17).startsWith(u"Eerste"));
    // Quantity times price of the first line, 2 x 10, right-aligned in 8 columns.
    EXPECT_EQ(s(rowOf(7).mid(94, 8)), "   20.00");
    EXPECT_TRUE(rowOf(8).startsWith(u"X "));
    // Two lines fill rows 7 and 8, so the input stands on row 9, the first free one.
    EXPECT_EQ(fields(), QStringList{QStringLiteral("9,0:")});
    // 20.00 + 5.00 = 25.00 without tax; 21 % adds 5.25, which gives the 30.25 on the next row.
    EXPECT_EQ(s(saidAt(22, 72)), "   25.00");
    EXPECT_EQ(s(saidAt(23, 72)), "   30.25");
    EXPECT_TRUE(output.prints.isEmpty()) << "Escape on a stored document prints nothing";
}

INSTANTIATE_TEST_SUITE_P(
        Kinds,
        EditHeaderRows,
        ::testing::Values(EditCase{"Invoice", "", "Faktuurnummer  : 20260001"},
                          EditCase{"CreditNote", "Credit", "Credit-nota nr : 20260001"},
                          EditCase{"Quote", "Offerte", "Offerte"}),
        [](const auto &info) { return std::string(info.param.name); });

// -------------------------------------------------------------------------- free lines

struct FreeCase
{
    const char *name;
    // The test types this in small letters and expects it stored in the capitals given here.
    const char *typed;
    const char *incl;
};

class FreeLine : public TextEditor, public ::testing::WithParamInterface<FreeCase>
{};

// These codes start with X and make a line without reading or changing an article, even where an
// article of that code exists. XTRA has its own price and stock so that any use of them would
// show.
TEST_P(FreeLine, TouchesNoArticle)
{
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle({"XTRA", "Extra", "99", "5", true});
    code(QString::fromLatin1(GetParam().typed).toLower());
    // Description, quantity, price and discount, in the order of the prompts: 2 x 40 is 80, less
    // 10 % is 72.00.
    field(QStringLiteral("Werkuren"));
    field(QStringLiteral("2"));
    field(QStringLiteral("40"));
    field(QStringLiteral("10"));
    code(QStringLiteral("STOP"));

    run("VDU,ADD");

    expectNoProblems();
    const QString typed = QString::fromLatin1(GetParam().typed);
    EXPECT_EQ(linesOf(docNumber), QStringList{typed + QStringLiteral(" 2.00 40.00")});
    lines().goTop();
    EXPECT_EQ(s(lines().text(u"beschrijf")), "Werkuren");
    EXPECT_EQ(lines().number(u"artkort"), Decimal(10));
    // The rate is 21 for X0BTW too, although its total carries no tax; the exemption shows in the
    // total and not in this field.
    EXPECT_EQ(lines().number(u"artbtw"), Decimal(21));
    EXPECT_EQ(lines().date(u"factdatum"), QDate(2026, 12, 26));
    EXPECT_EQ(s(saidAt(7, 94)), "   72.00");
    EXPECT_EQ(s(saidAt(22, 72)), "   72.00");
    // 72.00 plus 21 % is 87.12, while X0BTW stays at 72.00.
    EXPECT_EQ(s(saidAt(23, 72)), GetParam().incl);
    EXPECT_EQ(stockOf("XTRA"), Decimal(5));
    EXPECT_EQ(article("XTRA", u"arteuros").toDecimal(), Decimal(99));
    EXPECT_EQ(fields().last(), QStringLiteral("8,0:")) << "the input moved one row down";
    EXPECT_EQ(header().number(u"numcodes"), Decimal(1));
}

INSTANTIATE_TEST_SUITE_P(Codes,
                         FreeLine,
                         ::testing::Values(FreeCase{"X", "X", "   87.12"},
                                           FreeCase{"VatFree", "X0BTW", "   72.00"},
                                           FreeCase{"KnownXCode", "XTRA", "   87.12"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------ article lines

TEST_F(TextEditor, AnUnknownCodeLeftWithEscapeLeavesNoLineAndNoCode)
{
    // Typed small; the article is looked up below as NIEUW.
    code(QStringLiteral("nieuw"));
    field(QStringLiteral("Nieuw artikel")); // description
    field({}, Key::Escape);                 // the price, its last entry without stock
    code(QStringLiteral("STOP"));

    run("VDU,ADD");

    expectNoProblems();
    EXPECT_TRUE(linesOf(docNumber).isEmpty());
    // The two checks belong together: the code must still be found in the table, and its record
    // must carry the deleted mark. The flag starts with the opposite of the expected answer, so a
    // lookup that leaves it alone fails the test.
    bool deleted = false;
    EXPECT_FALSE(article("NIEUW", u"artikel", &deleted).toText().isEmpty());
    EXPECT_TRUE(deleted);
    const QStringList f = fields();
    EXPECT_EQ(f.first(), QStringLiteral("7,0:"));
    EXPECT_EQ(f.last(), QStringLiteral("7,0:")) << "the input row is used again";
    // Looks through the whole log, since the message need not be the last one shown.
    bool sawMessage = false;
    for (const auto &shown : ui.log(Kind::MessageLine))
        sawMessage = sawMessage || shown.text.startsWith(u"code ; ^ ; Ctrl-W=EXIT");
    EXPECT_TRUE(sawMessage);
}

TEST_F(TextEditor, ANewCodeKeptMakesItsLine)
{
    // Without stock management a new code asks for its description and price, and then the prompts
    // of the line follow.
    code(QStringLiteral("NIEUW"));
    field(QStringLiteral("Nieuw artikel"));
    field(QStringLiteral("15"));
    keep(); // the line's description as the article has it
    // Quantity, price and discount. The quantity offered is 1 and the price is the 15 just typed,
    // hence 1.00 15.00 below.
    keep();
    keep();
    keep();
    code(QStringLiteral("STOP"));
    run("VDU,ADD");
    expectNoProblems();
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("NIEUW 1.00 15.00")});
    bool deleted = true;
    EXPECT_EQ(s(article("NIEUW", u"beschrijf", &deleted).toText()), "Nieuw artikel");
    EXPECT_FALSE(deleted);
}

// The stock goes 0 + 2.50 = 2.50 at the article's prompts and then 2.50 - 1 = 1.50 for the line.
// Booking the line on the stock as it was before the top-up would give -1 and lose the delivery.
TEST_F(TextEditor, ATopUpIsBookedAddBeforeTheLineTakesItsQuantity)
{
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle({"OLIE", "Olie 5W40", "12.50", "0", true});
    code(QStringLiteral("OLIE"));
    // With stock management on and a stock of 0, the editor goes through the article before the
    // line. FILTER in ArticleBooking has 10 in stock and gets no such prompts.
    for (int i = 0; i < 5; ++i)
        keep();                    // code, description, price, purchase price, minimum
    field(QStringLiteral("2.50")); // the stock change
    keep();                        // the line's description
    field(QStringLiteral("1"));
    keep(); // the price
    keep(); // the discount
    code(QStringLiteral("STOP"));

    run("VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(stockOf("OLIE"), dec("1.50"));
    // The top-up is dated by the computer's clock and not by the document, which is of 26/12/2026.
    EXPECT_EQ(article("OLIE", u"artlast").toDate(), QDate::currentDate());
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("OLIE 1.00 12.50")});
    QStringList stockTexts;
    for (const auto &shown : ui.log(Kind::Say)) {
        // The same spot can also be written with blanks; these are passed over, so that the two
        // texts can be compared in order.
        if (shown.row == 3 && shown.col == 50 && !shown.text.trimmed().isEmpty())
            stockTexts << shown.text;
    }
    EXPECT_EQ(stockTexts,
              (QStringList{QStringLiteral("   2.50 artikels OLIE in stock"),
                           QStringLiteral("   1.50 artikels OLIE in voorraad")}));
}

struct BookingCase
{
    const char *name;
    const char *zdoc;
    bool quotes;
    // The stock left of the 10 at the start, after a line of 3.
    const char *stockAfter;
};

class ArticleBooking : public TextEditor, public ::testing::WithParamInterface<BookingCase>
{};

// An invoice takes the quantity out (10 - 3 = 7), a credit note brings it back in (10 + 3 = 13)
// and a quote leaves the stock at 10.
TEST_P(ArticleBooking, BooksTheQuantityOutOrBackIn)
{
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle({"FILTER", "Oliefilter", "20", "10", true});
    book(GetParam().quotes);
    ctx.vars.zdoc = QString::fromLatin1(GetParam().zdoc);
    code(QStringLiteral("filter"));
    field(QStringLiteral("Oliefilter groot"));
    field(QStringLiteral("3"));
    field(QStringLiteral("22"));
    keep();
    code(QStringLiteral("STOP"));

    run(GetParam().quotes ? "OFF,ADD" : "VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(stockOf("FILTER"), dec(GetParam().stockAfter));
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("FILTER 3.00 22.00")});
    // What is typed on the line is also written back to the article, the description here and the
    // price below.
    EXPECT_EQ(s(article("FILTER", u"beschrijf").toText()), "Oliefilter groot");
    EXPECT_EQ(article("FILTER", u"arteuros").toDecimal(), Decimal(22))
            << "a priced article follows the price typed";
}

INSTANTIATE_TEST_SUITE_P(Documents,
                         ArticleBooking,
                         ::testing::Values(BookingCase{"Invoice", "F", false, "7"},
                                           BookingCase{"CreditNote", "C", false, "13"},
                                           BookingCase{"Quote", "O", true, "10"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The exception to the price rule in ArticleBooking: the 45 typed goes into the line, and an
// article priced at 0 stays at 0.
TEST_F(TextEditor, AnArticleWithoutPriceKeepsZero)
{
    addArticle({"LOON", "Werkuur", "0"});
    code(QStringLiteral("LOON"));
    keep();
    keep();
    field(QStringLiteral("45"));
    keep();
    code(QStringLiteral("STOP"));
    run("VDU,ADD");
    expectNoProblems();
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("LOON 1.00 45.00")});
    EXPECT_TRUE(article("LOON", u"arteuros").toDecimal().isZero());
}

// ------------------------------------------------------------------------- the KM word

struct KmCase
{
    const char *name;
    const char *typed;
    // True when the word opens the odometer field, false when it is taken as an article code.
    bool odometer;
};

class KmWord : public TextEditor, public ::testing::WithParamInterface<KmCase>
{};

TEST_P(KmWord, IsTheOdometerOnlyAloneOrBeforeABlank)
{
    // KM5 has to exist as an article. As an unknown code it would first ask for a description and
    // a price, and the four kept answers below would no longer fit.
    addArticle({"KM5", "Kilometervergoeding", "5"});
    code(QString::fromLatin1(GetParam().typed));
    if (GetParam().odometer) {
        // The reading comes from this field, for "KM 5" as well: the 5 typed after the blank is
        // not what gets stored.
        field(QStringLiteral("54321"));
    } else {
        for (int i = 0; i < 4; ++i)
            keep();
    }
    code(QStringLiteral("STOP"));

    run("VDU,ADD");

    expectNoProblems();
    if (GetParam().odometer) {
        EXPECT_EQ(header().number(u"fckm"), Decimal(54321));
        EXPECT_TRUE(linesOf(docNumber).isEmpty());
        EXPECT_EQ(s(saidAt(2, 50)), "KM-stand       :    54321");
        EXPECT_EQ(fields().last(), QStringLiteral("7,0:")) << "the input row stays";
        // Entry 0 is the code and entry 1 the odometer, whose mask allows six digits.
        EXPECT_EQ(ui.log(Kind::Field).at(1).title, QStringLiteral("999999"));
    } else {
        // The odometer keeps the reading the document started with.
        EXPECT_EQ(header().number(u"fckm"), Decimal(12345));
        EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("KM5 1.00 5.00")});
    }
}

INSTANTIATE_TEST_SUITE_P(Words,
                         KmWord,
                         ::testing::Values(KmCase{"Alone", "KM", true},
                                           KmCase{"WithBlank", "KM 5", true},
                                           KmCase{"WithDigit", "KM5", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------- the page of lines

TEST_F(TextEditor, SixteenLinesShowTheLastFifteenWithTotalsOverAll)
{
    // A page holds 15 lines, on rows 7 to 21, with the input below them on row 22. One line more
    // pushes the first off the page.
    addHeader(docNumber);
    for (int i = 1; i <= 16; ++i) {
        const QByteArray c = "L" + QByteArray::number(i);
        addLine(docNumber, {c.constData(), "1", "10"});
    }
    header().go(1);
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    // Line i stands on row 5 + i, so L2 is on row 7 and L16 on row 21. Comparing the trimmed code
    // as a whole keeps L1 from passing for L16.
    for (int i = 2; i <= 16; ++i)
        EXPECT_EQ(s(rowOf(5 + i).left(4).trimmed()), "L" + std::to_string(i)) << i;
    EXPECT_EQ(fields(), QStringList{QStringLiteral("22,0:")});
    // The input takes row 22, where a shorter page has its total without tax, so both totals share
    // row 23. They cover all 16 lines, L1 included: 16 x 10 = 160.00, and with 21 % 193.60.
    EXPECT_EQ(s(rowOf(23).mid(54, 26)), "EXC:  160.00  INC:  193.60");
    EXPECT_FALSE(rowOf(22).contains(u"EXC:"));
    EXPECT_TRUE(header().number(u"fcexc").isZero()) << "nothing changed, nothing stored";
}

TEST_F(TextEditor, TheSixteenthLineTypedRedrawsThePage)
{
    // Fifteen stored lines just fill the page, so the first input is already on row 22.
    addHeader(docNumber);
    for (int i = 1; i <= 15; ++i) {
        const QByteArray c = "L" + QByteArray::number(i);
        addLine(docNumber, {c.constData(), "1", "10"});
    }
    header().go(1);
    code(QStringLiteral("X"));
    field(QStringLiteral("Zestiende"));
    field(QStringLiteral("1"));
    field(QStringLiteral("10"));
    field(QStringLiteral("0"));
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(fields().first(), QStringLiteral("22,0:"));
    EXPECT_EQ(fields().last(), QStringLiteral("22,0:"));
    // L1 has left the page, the new line is on row 21 and the input is back on row 22.
    EXPECT_TRUE(rowOf(7).startsWith(u"L2 "));
    EXPECT_TRUE(rowOf(21).startsWith(u"X "));
    // Counts the lines of the document, not the 15 in view.
    EXPECT_EQ(header().number(u"numcodes"), Decimal(16));
}

TEST_F(TextEditor, GoingBackPastTheTopShowsThePageBefore)
{
    addHeader(docNumber);
    for (int i = 1; i <= 16; ++i) {
        const QByteArray c = "L" + QByteArray::number(i);
        addLine(docNumber, {c.constData(), "1", "10"});
    }
    header().go(1);
    // The first Up goes from the empty input row to L16, the sixteenth reaches L1 and the
    // seventeenth goes past it, back to the input row. With the Escape that makes 18 code entries.
    for (int i = 0; i < 17; ++i)
        code({}, Key::Up);
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    const QStringList f = fields();
    ASSERT_EQ(f.size(), 18);
    EXPECT_EQ(f.at(1), QStringLiteral("21,0:L16"));
    EXPECT_EQ(f.at(15), QStringLiteral("7,0:L2"));
    EXPECT_EQ(f.at(16), QStringLiteral("7,0:L1")) << "the first line, on the page before";
    EXPECT_EQ(f.at(17), QStringLiteral("22,0:")) << "page 1 again after the first line";
    EXPECT_EQ(linesOf(docNumber).size(), 16);
}

// -------------------------------------------------------------- search and customer form

TEST_F(TextEditor, AnEmptyCodeSearchesTheDescriptionsAndPicksFromAList)
{
    // Has the stock shown behind each price in the list. The articles themselves are not
    // stock-managed, so none of them is topped up or booked.
    configure([](config::FcVar &fc) { fc.stockbeh = true; });
    addArticle({"OLIE", "Olie 5W40", "12", "3", false});
    addArticle({"LUCHT", "Luchtfilter", "15", "4", false});
    addArticle({"FILTER", "Oliefilter groot", "20", "2", false});
    code({});
    // Matches no description, so the editor says so and asks again.
    field(QStringLiteral("xyz"));
    // Finds Luchtfilter and Oliefilter groot: the case does not matter, and the text may stand
    // anywhere in the description.
    field(QStringLiteral("FILTER"));
    // Choices count from 0, so this takes the second entry, LUCHT.
    ui.answerChoice(1);
    for (int i = 0; i < 4; ++i)
        keep();
    code(QStringLiteral("STOP"));

    run("VDU,ADD");

    expectNoProblems();
    EXPECT_EQ(linesOf(docNumber), QStringList{QStringLiteral("LUCHT 1.00 15.00")});
    EXPECT_EQ(s(saidAt(8, 10)), "De codebeschrijving xyz  werd niet teruggevonden");
    EXPECT_EQ(s(saidAt(10, 10)), "Geef een stuk van de beschrijving");
    const auto popups = ui.log(Kind::Popup);
    ASSERT_EQ(popups.size(), 1);
    const QStringList entries = popups.first().text.split(u'\n');
    // LUCHT was added before FILTER, so finding FILTER first proves the sorting by code.
    ASSERT_EQ(entries.size(), 2) << "in code order, the matching ones only";
    EXPECT_TRUE(entries.at(0).startsWith(QStringLiteral("FILTER           Oliefilter groot")));
    EXPECT_TRUE(entries.at(0).endsWith(QStringLiteral("   20.00   2.00 in voorraad")))
            << s(entries.at(0));
    EXPECT_TRUE(entries.at(1).startsWith(u"LUCHT "));
}

TEST_F(TextEditor, EscapeInTheSearchUsesTheInputRowAgain)
{
    // An empty code opens the search; leaving that with Escape makes no line, and row 7 asks for a
    // code again.
    code({});
    field({}, Key::Escape);
    code(QStringLiteral("STOP"));
    run("VDU,ADD");
    expectNoProblems();
    EXPECT_TRUE(linesOf(docNumber).isEmpty());
    EXPECT_EQ(fields().last(), QStringLiteral("7,0:"));
}

// The customer's data are copied into the header after the form closes, but betveld and land keep
// what the document had.
TEST_F(TextEditor, KlantOpensTheCustomerFormAndTakesTheCustomerBack)
{
    addHeader(docNumber);
    // This value and the two countries are set so that a copy over the document's own fields would
    // show.
    ASSERT_TRUE(header().replace(u"betveld", QStringLiteral("0  1")).ok());
    ASSERT_TRUE(header().replace(u"land", QStringLiteral("Belgie")).ok());
    header().go(1);
    ASSERT_TRUE(klanten().replace(u"btw6", true).ok());
    ASSERT_TRUE(klanten().replace(u"land", QStringLiteral("Nederland")).ok());
    code(QStringLiteral("klanten"));
    // Runs while the editor has the form open. The street must be accepted on leaving its field
    // before the button closes the form.
    host.form([this](app::FormModel &f) {
        EXPECT_TRUE(f.leave(QStringLiteral("straat"), QStringLiteral("Nieuwstraat 9")));
        f.press(QStringLiteral("volgende"));
    });
    code({}, Key::Escape);

    run("VDU,EDIT");

    expectNoProblems();
    EXPECT_EQ(host.shown, QStringList{QStringLiteral("klantedit2")});
    EXPECT_EQ(s(header().text(u"straat")), "Nieuwstraat 9");
    EXPECT_EQ(s(header().text(u"plaats")), "9000 Gent");
    EXPECT_EQ(header().number(u"btwvoet"), Decimal(6)) << "the 6 % flag wins";
    EXPECT_TRUE(header().logical(u"btw6"));
    EXPECT_EQ(s(header().text(u"betveld")), "0  1") << "the flags stay";
    EXPECT_EQ(s(header().text(u"land")), "Belgie");
    // The header rows on the screen are drawn again with the new street.
    EXPECT_EQ(s(saidAt(2, 0)), "Adres   : Nieuwstraat 9 9000 Gent");
}

} // namespace
