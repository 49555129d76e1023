#include "editor_linegrid_fixture.h"

using namespace gridtest;
using editor::CellRef;
using editor::FocusOutcome;
using store::Decimal;
namespace cell = editor::cell;

namespace {

// Codes are numbered from 1, so after a load the line "L7" belongs in row 7 and a misplaced row
// shows in its code. A count of 0 gives an empty list, which the group test relies on when it
// starts at row 1.
QList<documents::DocumentLine> lines(int count)
{
    QList<documents::DocumentLine> result;
    for (int i = 1; i <= count; ++i)
        result.append(line(QByteArray("L" + QByteArray::number(i)).constData()));
    return result;
}

// The configuration is taken by value, so switching the flag on changes only the returned copy.
config::FcVar withFlag(config::FlagSlot slot, config::FcVar fc = baseFcVar())
{
    fc.setSwitch(slot, true);
    return fc;
}

// Sets the cell's text and no more. Whatever should happen on entering or leaving the cell has to
// be called by the test afterwards. The text is read as UTF-8.
void type(editor::LineGrid &grid, int r, int c, const char *text)
{
    grid.setCellText(r, c, QString::fromUtf8(text));
}

// --- Loading ---------------------------------------------------------------------------------

struct LoadCase
{
    // The expected focus row is the line count plus 1, held at 160, and the hidden count is
    // whatever exceeds 160. So 159 lines give row 160 with nothing hidden, and 161 lines give row
    // 160 with 1 hidden.
    int lines;
    int focusRow;
    int hidden;
};

class LoadTest : public testing::TestWithParam<LoadCase>
{};

TEST_P(LoadTest, FillsRowsAndPutsTheFocusAfterTheLastLine)
{
    const LoadCase c = GetParam();
    // The document's rate is 6 while the loaded lines carry 21, so the check below can tell a row
    // that took the document's rate from one that took its line's rate.
    Grid g(baseFcVar(), {{}, 6, false});
    const CellRef focus = g.grid.load(lines(c.lines));

    EXPECT_EQ(focus, (CellRef{c.focusRow, cell::code}));
    EXPECT_EQ(g.grid.hiddenLineCount(), c.hidden);
    EXPECT_EQ(g.dialogs.messages.size(), c.hidden > 0 ? 1 : 0);
    // Held at the grid's size, because the loop reads grid rows only. With 161 lines it is 160,
    // and the last line is looked for in the lines to store instead.
    const int shown = std::min(c.lines, editor::rowCount);
    for (int r = 1; r <= editor::rowCount; ++r) {
        const editor::GridRow &row = g.grid.row(r);
        if (r <= shown) {
            EXPECT_EQ(row.code.trimmed(), QStringLiteral("L%1").arg(r));
            EXPECT_EQ(row.booked, Decimal(1));
            EXPECT_EQ(row.vat, Decimal(21)) << r;
        } else {
            // A blank row's code is sixteen spaces, not an empty string, so it is compared
            // untrimmed. Elsewhere an emptied code cell is expected to be really empty, and the
            // two must not be confused.
            EXPECT_EQ(row.code, QString(16, u' ')) << r;
            EXPECT_TRUE(row.description.isEmpty());
            EXPECT_TRUE(row.quantity.isZero() && row.booked.isZero() && row.price.isZero());
            EXPECT_EQ(row.vat, Decimal(6)) << "the document's rate in blank row " << r;
        }
    }
    // Lines that did not fit are still stored by the save, after the rows.
    const auto stored = g.grid.linesToStore();
    ASSERT_EQ(stored.size(), c.lines);
    // QList::last() may not be called on an empty list, so the case without lines skips this
    // check.
    if (c.lines > 0) {
        EXPECT_EQ(stored.last().artikel.trimmed(), QStringLiteral("L%1").arg(c.lines));
    }
}

// The counts sit on both sides of the limit: 159 leaves one free row for the focus, 160 fills the
// grid so the focus has to stay on the last row, and 161 is the first count that hides a line.
INSTANTIATE_TEST_SUITE_P(Counts,
                         LoadTest,
                         testing::Values(LoadCase{0, 1, 0},
                                         LoadCase{1, 2, 0},
                                         LoadCase{159, 160, 0},
                                         LoadCase{160, 160, 0},
                                         LoadCase{161, 160, 1}));

// The price is the stored one, without VAT. The shown price and amount are what the cells display
// in the chosen mode, as text with two decimals.
struct PriceModeCase
{
    bool includeVat;
    const char *quantity, *price, *discount, *vat;
    const char *shownPrice, *shownAmount;
};

class PriceModeTest : public testing::TestWithParam<PriceModeCase>
{};

TEST_P(PriceModeTest, ShowsTheStoredPriceInThePriceModeAndStoresItBack)
{
    const PriceModeCase c = GetParam();
    config::FcVar fc = baseFcVar();
    fc.setSwitch(config::eadres::PricesIncludeVat, c.includeVat);
    Grid g(fc);
    // The arguments of line() run quantity, price, VAT, discount, while the struct has the
    // discount before the VAT. Passing them in struct order would still compile and swap the two
    // percentages.
    g.grid.load({line("A", c.quantity, c.price, c.vat, c.discount)});

    EXPECT_EQ(g.grid.cellText(1, cell::price), QString::fromLatin1(c.shownPrice));
    EXPECT_EQ(g.grid.cellText(1, cell::amount), QString::fromLatin1(c.shownAmount));
    EXPECT_EQ(g.grid.row(1).booked, dec(c.quantity));
    // The round trip must give back the stored price exactly, even when the shown price was
    // rounded to cents.
    EXPECT_EQ(g.grid.linesToStore().at(0).arteuros, dec(c.price));
}

INSTANTIATE_TEST_SUITE_P(
        Modes,
        PriceModeTest,
        testing::Values(PriceModeCase{false, "2", "10", "10", "21", "10.00", "18.00"},
                        PriceModeCase{true, "1", "10", "0", "21", "12.10", "12.10"},
                        PriceModeCase{true, "2", "10", "0", "21", "12.10", "24.20"},
                        PriceModeCase{true, "1", "0.99", "0", "6", "1.05", "1.05"},
                        PriceModeCase{true, "1", "100", "0", "21", "121.00", "121.00"}));

// --- Leaving the code cell -------------------------------------------------------------------

struct CodeCase
{
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique there and hold only characters GoogleTest accepts in a name.
    const char *name;
    int row;
    const char *typed;       // into the code cell
    // An empty description and one made of spaces are different inputs here: with an unknown code
    // the first opens the new-article dialog, the second makes the code a free one.
    const char *description; // the row's description before the leave
    // Replies for the dialogs the leave opens. An empty reply stands for a cancelled dialog, and
    // an empty list goes with the cases that expect no dialog.
    std::vector<QString> answers;
    // expected
    const char *code;
    // The row starts with quantity 5 and price 7, so those values here mean that the row was left
    // alone, while quantity 1 with the article's price means that it was filled from the article.
    const char *quantity;
    const char *price;
    bool refused;
    // Without a value the leave is expected to ask for no particular focus. The cases that picked
    // or created an article through a dialog expect the quantity cell of the same row.
    std::optional<CellRef> focus;
    const char *call; // the dialog opened, "" for none
};

class CodeLeaveTest : public testing::TestWithParam<CodeCase>
{};

TEST_P(CodeLeaveTest, Branch)
{
    const CodeCase c = GetParam();
    Grid g;
    g.codes.add(article("OLIE5W30", "Motorolie 5W30", "12.50"));
    g.codes.add(article("FILTER", "Oliefilter", "8"));
    // NIEUW is kept out of g.codes, so typing it counts as an unknown code, and it is available
    // only by way of the new-article dialog.
    g.dialogs.toCreate[QStringLiteral("NIEUW")] = article("NIEUW", "Nieuw artikel", "3");
    g.grid.load({});
    // A row that already held something: quantity 5, price 7.
    type(g.grid, c.row, cell::description, c.description);
    type(g.grid, c.row, cell::quantity, "5");
    type(g.grid, c.row, cell::price, "7");
    // The cell is entered before the code is typed because the overwrite mode is checked after the
    // leave: still on when the leave was refused, off when it was accepted.
    g.grid.enterCode(c.row);
    type(g.grid, c.row, cell::code, c.typed);
    g.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    // Taken after the typing and just before the leave, so a difference afterwards can only come
    // from the leave itself.
    const Decimal totalBefore = g.grid.totals().totaal;

    const FocusOutcome out = g.grid.leaveCode(c.row);

    const editor::GridRow &row = g.grid.row(c.row);
    EXPECT_EQ(row.code, QString::fromLatin1(c.code));
    EXPECT_EQ(row.quantity, dec(c.quantity));
    EXPECT_EQ(row.price, dec(c.price));
    EXPECT_EQ(out.refused, c.refused);
    EXPECT_EQ(out.focus, c.focus);
    // Joining the calls compares their number and order along with their text: a second dialog
    // would add a "|" and fail the check, and an empty string means that none was opened.
    EXPECT_EQ(g.dialogs.calls.join(u'|'), QString::fromLatin1(c.call));
    // A refused leave stays in overwrite mode and recomputes nothing.
    EXPECT_EQ(g.grid.overwrite(), c.refused);
    if (!c.refused) {
        // The totals are those of the line as it will be stored; a row that stores nothing
        // counts nothing.
        EXPECT_EQ(g.grid.totals().totexcl,
                  row.holdsLine() ? documents::lineAmount(row.quantity, row.price, row.discount)
                                  : Decimal());
    } else {
        EXPECT_EQ(g.grid.totals().totaal, totalBefore);
    }
    EXPECT_EQ(row.vat, Decimal(21));
    // Booked stands for the quantity a line was loaded with. This row was typed, so it stays zero
    // whatever quantity the leave fills in.
    EXPECT_TRUE(row.booked.isZero());
}

// A code is trimmed and put in upper case, and padded to sixteen characters when the row is
// filled: " olie5w30 " becomes "OLIE5W30" plus eight spaces. FILTER shows that descriptions are
// compared with their trailing spaces: the padded "Oliefilter" counts as the same and keeps 5 and
// 7, the bare word differs and refills the row. Cancelling differs by dialog: after a search the
// code is emptied and the leave refused, but after the new-article dialog the leave is accepted
// and the code becomes the mark "@#".
INSTANTIATE_TEST_SUITE_P(
        Branches,
        CodeLeaveTest,
        testing::Values(CodeCase{"KnownCodeFillsTheRow",
                                 3,
                                 " olie5w30 ",
                                 "",
                                 {},
                                 "OLIE5W30        ",
                                 "1",
                                 "12.50",
                                 false,
                                 {},
                                 ""},
                        CodeCase{"SameDescriptionKeepsTheRow",
                                 3,
                                 "FILTER",
                                 "Oliefilter                                        ",
                                 {},
                                 "FILTER",
                                 "5",
                                 "7",
                                 false,
                                 {},
                                 ""},
                        CodeCase{"ShorterDescriptionDiffers",
                                 3,
                                 "FILTER",
                                 "Oliefilter",
                                 {},
                                 "FILTER          ",
                                 "1",
                                 "8.00",
                                 false,
                                 {},
                                 ""},
                        CodeCase{"QuestionMarkAlonePicked",
                                 3,
                                 "?",
                                 "",
                                 {"FILTER"},
                                 "FILTER          ",
                                 "1",
                                 "8",
                                 false,
                                 CellRef{3, cell::quantity},
                                 "zoekcode"},
                        CodeCase{"QuestionMarkAloneCancelled",
                                 3,
                                 "?",
                                 "werk",
                                 {""},
                                 "",
                                 "5",
                                 "7",
                                 true,
                                 {},
                                 "zoekcode"},
                        CodeCase{"WordsPicked",
                                 3,
                                 "?oil filter",
                                 "",
                                 {"FILTER"},
                                 "FILTER          ",
                                 "1",
                                 "8",
                                 false,
                                 CellRef{3, cell::quantity},
                                 "codezoek:OIL FILTER"},
                        CodeCase{"WordsCancelled",
                                 3,
                                 "?oil",
                                 "",
                                 {""},
                                 "",
                                 "5",
                                 "7",
                                 true,
                                 {},
                                 "codezoek:OIL"},
                        CodeCase{"UnknownCodeNewArticle",
                                 3,
                                 "nieuw",
                                 "",
                                 {"NIEUW"},
                                 "NIEUW           ",
                                 "1",
                                 "3",
                                 false,
                                 CellRef{3, cell::quantity},
                                 "nieuwecode:NIEUW"},
                        CodeCase{"UnknownCodeCancelled",
                                 3,
                                 "xyz",
                                 "",
                                 {""},
                                 "@#",
                                 "5",
                                 "7",
                                 false,
                                 {},
                                 "nieuwecode:XYZ"},
                        CodeCase{"UnknownCodeOverBlankDescriptionIsAFreeCode",
                                 3,
                                 "xyz",
                                 "                                                  ",
                                 {},
                                 "XYZ",
                                 "5",
                                 "7",
                                 false,
                                 {},
                                 ""},
                        CodeCase{"BlankCode", 3, "   ", "", {}, "   ", "5", "7", false, {}, ""}),
        [](const auto &info) { return std::string(info.param.name); });

// Follows the "@#" mark past the leave that sets it. Entering the description must empty the code
// and send the focus back to the code cell, so the mark doesn't stay behind as if it were an
// article code.
TEST(CodeLeave, CancelledNewArticleMarkIsClearedOnEnteringTheDescription)
{
    Grid g;
    g.grid.load({});
    g.dialogs.answers = {QString()};
    type(g.grid, 4, cell::code, "zz");
    ASSERT_FALSE(g.grid.leaveCode(4).refused);
    // The mark has to be there first. Without this stop, the empty code checked below would prove
    // nothing about the clearing.
    ASSERT_EQ(g.grid.row(4).code, QStringLiteral("@#"));

    const FocusOutcome out = g.grid.enterDescription(4);
    EXPECT_EQ(out.focus, (CellRef{4, cell::code}));
    EXPECT_TRUE(g.grid.row(4).code.isEmpty());
    // The description leave that follows finds no code and writes nothing back.
    g.grid.leaveDescription(4);
    EXPECT_TRUE(g.codes.descriptionWrites.isEmpty());
}

struct GroupCase
{
    // The filled count is the smaller of the three group members and the rows left: starting at
    // 159 leaves rows 159 and 160, so 2. When members are left over, one message is expected,
    // whether one or two did not fit.
    int startRow;
    int filled;   // rows filled
    int xAfter;   // current row after the fill
    int messages; // members that did not fit are reported
};

class GroupFillTest : public testing::TestWithParam<GroupCase>
{};

TEST_P(GroupFillTest, FillsFromTheRowAndNeverBeyondRow160)
{
    const GroupCase c = GetParam();
    Grid g;
    for (const char *code : {"OLIE1", "OLIE3", "OLIE7"})
        g.codes.add(article(code, code, "4"));
    // Fills the rows above the start row, which makes the start row the first free one. For start
    // row 1 the list is empty.
    g.grid.load(lines(c.startRow - 1));
    // The "$" asks for a group: the three articles whose codes begin with OLIE are expected,
    // although the text is typed in lower case.
    type(g.grid, c.startRow, cell::code, "$olie");

    const FocusOutcome out = g.grid.leaveCode(c.startRow);

    EXPECT_FALSE(out.refused);
    EXPECT_EQ(g.grid.x(), QString::number(c.xAfter));
    const char *expected[] = {"OLIE1", "OLIE3", "OLIE7"};
    for (int i = 0; i < c.filled; ++i) {
        const editor::GridRow &row = g.grid.row(c.startRow + i);
        EXPECT_EQ(row.code.trimmed(), QString::fromLatin1(expected[i]));
        // A group member comes in with its price but quantity 0, unlike a single article, which
        // gets quantity 1. The filled rows therefore add nothing to the totals.
        EXPECT_TRUE(row.quantity.isZero());
        EXPECT_EQ(row.price, Decimal(4));
    }
    EXPECT_EQ(g.dialogs.messages.size(), c.messages);
    // The totals include every filled row (all zero amounts) and the rows above.
    EXPECT_EQ(g.grid.totals().totexcl, Decimal(10) * Decimal(c.startRow - 1));
}

INSTANTIATE_TEST_SUITE_P(Rows,
                         GroupFillTest,
                         testing::Values(GroupCase{1, 3, 3, 0},
                                         GroupCase{159, 2, 160, 1},
                                         GroupCase{160, 1, 160, 1}));

// An unknown group is reported but does not refuse the leave. The cell keeps the code in upper
// case with its "$", while the message names the group without it.
TEST(GroupFill, NoMemberSaysSoAndKeepsTheGroupCode)
{
    Grid g;
    g.grid.load({});
    type(g.grid, 1, cell::code, "$remmen");
    EXPECT_FALSE(g.grid.leaveCode(1).refused);
    EXPECT_EQ(g.grid.row(1).code, QStringLiteral("$REMMEN"));
    EXPECT_EQ(g.dialogs.messages,
              QStringList{QStringLiteral("de groepscode REMMEN werd niet gevonden")});
}

TEST(CodeLeave, ScannerJumpsToTheNextRowButNotFromRow160)
{
    Grid g(withFlag(config::eadres::BarcodeScanner));
    g.codes.add(article("FILTER", "Oliefilter", "8"));
    g.grid.load({});
    // Row 159 is the last one with a row below it, so its focus goes to 160. Row 160 has no
    // successor and must leave the focus unset rather than name row 161.
    for (int r : {1, 159, 160}) {
        type(g.grid, r, cell::code, "FILTER");
        const FocusOutcome out = g.grid.leaveCode(r);
        if (r < 160) {
            EXPECT_EQ(out.focus, (CellRef{r + 1, cell::code}));
        } else {
            EXPECT_FALSE(out.focus.has_value());
        }
    }
}

// The company name in the configuration is what selects this behaviour. With price 5 the blank
// code gets quantity 1, but the row's amount stays 0 instead of becoming 5, because this leave
// does not recompute it.
TEST(CodeLeave, BremvoltSetsQuantityOneOnABlankCodeWithoutTheAmount)
{
    config::FcVar fc = baseFcVar();
    fc.fcnaam = QStringLiteral("Garage BremVolt");
    Grid g(fc);
    g.grid.load({});
    type(g.grid, 2, cell::price, "5");
    g.grid.leaveCode(2);
    EXPECT_EQ(g.grid.row(2).quantity, Decimal(1));
    EXPECT_TRUE(g.grid.row(2).amount.isZero());
}

TEST(CodeLeave, LongCodeSwitchesToTheNarrowFaceOnly)
{
    Grid g;
    g.codes.add(article("ABCDEFGHI", "Negen", "1"));
    // Ten characters are enough for the narrow face. The nine-character code typed next is short
    // enough for the normal one, so the two codes lie on either side of the rule.
    g.grid.load({line("ABCDEFGHIJ")});
    EXPECT_TRUE(g.grid.row(1).narrow);
    type(g.grid, 1, cell::code, " ABCDEFGHI ");
    g.grid.leaveCode(1);
    EXPECT_TRUE(g.grid.row(1).narrow) << "never back to the normal face on a leave";
    // Row 160 is empty, so this insert moves no line. It is used only because it applies the face
    // rule again to the rows, row 1 included.
    g.grid.clickInsert(160);
    EXPECT_FALSE(g.grid.row(1).narrow) << "an insert applies the rule both ways";
}

// --- Write-backs and the stock line ----------------------------------------------------------

struct WriteBackCase
{
    // The two flags say whether leaving the cell should also write its value to the article. They
    // are separate because a code with "!" still allows the description but not the price.
    const char *code;
    bool fixedArticles;
    bool description, price;
};

class WriteBackTest : public testing::TestWithParam<WriteBackCase>
{};

TEST_P(WriteBackTest, DescriptionAndPrice)
{
    const WriteBackCase c = GetParam();
    config::FcVar fc = baseFcVar();
    fc.setSwitch(config::eserver::FixedArticles, c.fixedArticles);
    Grid g(fc);
    g.grid.load({});
    type(g.grid, 7, cell::code, c.code);
    type(g.grid, 7, cell::description, "Nieuwe tekst");
    type(g.grid, 7, cell::quantity, "2");
    type(g.grid, 7, cell::price, "9.5");
    // The code cell is never left here, so no article lookup replaces the typed description and
    // price before these two leaves handle them.
    g.grid.leaveDescription(7);
    g.grid.leavePrice(7);

    EXPECT_EQ(g.codes.descriptionWrites.size(), c.description ? 1 : 0);
    EXPECT_EQ(g.codes.priceWrites.size(), c.price ? 1 : 0);
    if (c.price) {
        // The price is written with two decimals: "9.5" typed arrives as "9.50".
        EXPECT_EQ(g.codes.priceWrites.at(0), QString::fromLatin1(c.code) + QStringLiteral("=9.50"));
    }
    // The row is reckoned the same whether or not something was written back: 2 x 9.5 = 19.00, and
    // with 21% VAT 22.99.
    EXPECT_EQ(g.grid.row(7).amount, dec("19.0"));
    EXPECT_EQ(g.grid.totals().totaal, dec("22.99"));
}

INSTANTIATE_TEST_SUITE_P(Conditions,
                         WriteBackTest,
                         testing::Values(WriteBackCase{"A1", false, true, true},
                                         WriteBackCase{"A!1", false, true, false},
                                         WriteBackCase{"A1", true, false, false},
                                         WriteBackCase{"", false, false, false}));

struct StockCase
{
    // Typed as it stands and not normalised by a code leave. The "band " case therefore shows that
    // the stock lookup itself copes with lower case and a trailing space.
    const char *code;
    bool voorraad;
    bool off;
    bool frans;
    const char *line; // "" for none
};

class StockLineTest : public testing::TestWithParam<StockCase>
{};

TEST_P(StockLineTest, ShownOnEnteringTheQuantityAndHiddenOnLeaving)
{
    const StockCase c = GetParam();
    config::FcVar fc = baseFcVar();
    fc.frans = c.frans;
    fc.stockbeh = false; // the line does not depend on stock management
    Grid g(fc, {{}, 21, c.off});
    // The stock of 4.6 is not whole, so the expected 5 in the line shows that it is rounded and
    // not cut off to 4.
    g.codes.add(article("BAND", "Band", "50", "4.6", c.voorraad));
    g.grid.load({});
    type(g.grid, 2, cell::code, c.code);
    g.grid.enterQuantity(2);
    // Looks at the first character, so an empty string in the table means that no line is
    // expected. The text is compared only when the line should be visible.
    const bool shown = *c.line != 0;
    EXPECT_EQ(g.grid.stockLineVisible(), shown);
    if (shown) {
        EXPECT_EQ(g.grid.stockLine(), QString::fromUtf8(c.line));
    }
    // Run for the hidden cases too: leaving must end with no line whether or not one was shown.
    g.grid.leaveQuantity(2);
    EXPECT_FALSE(g.grid.stockLineVisible());
}

// The line needs an article that is known, has its own stock flag set, and is on a document for
// which stock is not off. The last four cases each break one of these, two of them through the
// code: an empty one and one that is not in the list.
INSTANTIATE_TEST_SUITE_P(
        Cases,
        StockLineTest,
        testing::Values(StockCase{"BAND", true, false, false, "Er zijn nog 5 artikels in voorraad"},
                        StockCase{"band ", true, false, true, "Encore 5 articles en stock"},
                        StockCase{"BAND", true, true, false, ""},
                        StockCase{"BAND", false, false, false, ""},
                        StockCase{"", true, false, false, ""},
                        StockCase{"ANDERS", true, false, false, ""}));

// --- Totals ----------------------------------------------------------------------------------

struct TotalsCase
{
    const char *name;
    bool includeVat;
    const char *type;
    int row;
    const char *code;
    const char *amount, *vat;
    const char *excl, *btw, *incl;
};

class TotalsTest : public testing::TestWithParam<TotalsCase>
{};

TEST_P(TotalsTest, DisplayTotals)
{
    const TotalsCase c = GetParam();
    config::FcVar fc = baseFcVar();
    fc.setSwitch(config::eadres::PricesIncludeVat, c.includeVat);
    Grid g(fc, {QString::fromLatin1(c.type), 21, false});
    g.grid.load({});
    // The code is typed but not left, so an unknown code such as X0BTW opens no dialog and the row
    // keeps the values typed below.
    type(g.grid, c.row, cell::code, c.code);
    type(g.grid, c.row, cell::description, "Werkuren");
    type(g.grid, c.row, cell::quantity, "1");
    type(g.grid, c.row, cell::price, c.amount);
    type(g.grid, c.row, cell::vat, c.vat);
    // Comes after the VAT has been typed, since this single leave recomputes the totals and has to
    // see every cell.
    g.grid.leavePrice(c.row);
    const editor::DisplayTotals &t = g.grid.totals();
    EXPECT_EQ(t.totexcl.toString(2), QString::fromLatin1(c.excl));
    EXPECT_EQ(t.totbtw.toString(2), QString::fromLatin1(c.btw));
    EXPECT_EQ(t.totaal.toString(2), QString::fromLatin1(c.incl));
    // VAT is rounded to cents, so the three totals are also checked against each other: a
    // separately rounded total could be a cent off.
    EXPECT_EQ(t.totexcl + t.totbtw, t.totaal);
}

// In the including cases the typed price already holds the VAT: 121 / 1.21 and 106 / 1.06 both
// give 100.00. The rental cases check cents: 102.03 x 0.21 = 21.4263 becomes 21.43, which makes
// 123.46. The type is given in lower and upper case because both must count as a rental. X0BTW
// gives no VAT although 21 is typed in its cell.
INSTANTIATE_TEST_SUITE_P(
        Modes,
        TotalsTest,
        testing::Values(
                TotalsCase{"Excluding", false, "", 1, "", "100", "21", "100.00", "21.00", "121.00"},
                TotalsCase{"ExcludingRow160",
                           false,
                           "",
                           160,
                           "",
                           "100",
                           "21",
                           "100.00",
                           "21.00",
                           "121.00"},
                TotalsCase{"Including", true, "", 1, "", "121", "21", "100.00", "21.00", "121.00"},
                TotalsCase{
                        "IncludingSix", true, "", 160, "", "106", "6", "100.00", "6.00", "106.00"},
                // A rental invoice's total is not rounded to one decimal: its VAT is the
                // bucket's, as printed and stored.
                TotalsCase{"RentalContract",
                           false,
                           "huurauto",
                           1,
                           "",
                           "135.00",
                           "21",
                           "135.00",
                           "28.35",
                           "163.35"},
                TotalsCase{"RentalCents",
                           false,
                           "HUURAUTO",
                           1,
                           "",
                           "102.03",
                           "21",
                           "102.03",
                           "21.43",
                           "123.46"},
                TotalsCase{"VatFreeCodeAsTheStoredTotals",
                           false,
                           "",
                           1,
                           "X0BTW",
                           "100",
                           "21",
                           "100.00",
                           "0.00",
                           "100.00"}),
        [](const auto &info) { return std::string(info.param.name); });

TEST(VatCell, AcceptsOnlyTheRatesTheStoredTotalsKnow)
{
    Grid g;
    g.grid.load({});
    // "21.00" is included because the rate has to be compared as a number, not as text.
    for (const char *rate : {"0", "6", "21.00"}) {
        type(g.grid, 1, cell::vat, rate);
        EXPECT_FALSE(g.grid.leaveVat(1).refused) << rate;
    }
    // Checked before the wrong rate is typed, so the single message expected below can come only
    // from 19.
    EXPECT_TRUE(g.dialogs.messages.isEmpty());
    type(g.grid, 1, cell::vat, "19");
    EXPECT_TRUE(g.grid.leaveVat(1).refused);
    EXPECT_EQ(g.dialogs.messages,
              QStringList{QStringLiteral("Het BTW-percentage moet 0, 6 of 21 zijn")});
}

// A number cell is left only with a value its field stores as shown: a quantity within N(6,2),
// a discount of whole percent from 0 to 100 (the line table rounds any fraction away).
TEST(NumberCells, RefuseWhatTheirFieldCannotStore)
{
    // The quantity limits are uneven because the sign takes one of the field's six places:
    // "999.99" and "-99.99" both fill it, while "-999.99" would need seven. The price limits named
    // in its message follow the same pattern with nine places. The values are chosen on and just
    // outside these edges, and the refusals of 7.5 and -999.99 are repeated in French to check the
    // other message text.
    const struct
    {
        int cell;
        const char *text;
        bool french;
        const char *message; // "" when accepted
    } cases[] = {
            {cell::discount, "7.5", false, "De korting is een geheel percentage van 0 tot 100"},
            {cell::discount, "7.5", true, "La remise est un pourcentage entier de 0 à 100"},
            {cell::discount, "8", false, ""},
            {cell::discount, "100", false, ""},
            {cell::discount, "0", false, ""},
            {cell::discount, "101", false, "De korting is een geheel percentage van 0 tot 100"},
            {cell::discount, "-5", false, "De korting is een geheel percentage van 0 tot 100"},
            {cell::quantity, "-999.99", false, "Het aantal moet tussen -99.99 en 999.99 liggen"},
            {cell::quantity,
             "-999.99",
             true,
             "La quantité doit être comprise entre -99.99 et 999.99"},
            {cell::quantity, "-99.99", false, ""},
            {cell::quantity, "999.99", false, ""},
            {cell::quantity, "1000", false, "Het aantal moet tussen -99.99 en 999.99 liggen"},
            {cell::price, "99999.99", false, ""},
            {cell::price, "-99999.99", false, ""},
            {cell::price, "1000000", false, "De prijs moet tussen -99999.99 en 999999.99 liggen"},
    };
    for (const auto &c : cases) {
        // The cases share one test, so a failure would not show which of them was running without
        // this trace.
        SCOPED_TRACE(std::string(c.text) + " in cell " + std::to_string(c.cell));
        config::FcVar fc = baseFcVar();
        fc.frans = c.french;
        Grid g(fc);
        g.grid.load({});
        type(g.grid, 1, cell::description, "Onderdeel");
        type(g.grid, 1, cell::quantity, "3");
        type(g.grid, 1, cell::price, "33.33");
        // Leaves a valid line of 3 x 33.33 first, so there is a total other than zero that a
        // refused value could disturb.
        g.grid.leavePrice(1);
        // A copy and not a reference, so that a later recomputation cannot change the value it is
        // compared with.
        const editor::DisplayTotals before = g.grid.totals();
        type(g.grid, 1, c.cell, c.text);
        // Each leave handles its own cell, so the one called must match the cell typed into.
        // Anything other than discount or quantity falls through to the price, so a case for
        // another cell needs its own branch here.
        const FocusOutcome out = c.cell == cell::discount   ? g.grid.leaveDiscount(1)
                                 : c.cell == cell::quantity ? g.grid.leaveQuantity(1)
                                                            : g.grid.leavePrice(1);
        const bool refused = *c.message != 0;
        EXPECT_EQ(out.refused, refused);
        EXPECT_EQ(g.dialogs.messages.join(u'|'), QString::fromUtf8(c.message));
        if (refused) {
            // Nothing is recomputed from the refused value.
            EXPECT_EQ(g.grid.totals().totaal, before.totaal);
        }
    }
}

// The screen shows, for a whole discount, the totals the paper and the book show.
TEST(NumberCells, AWholeDiscountShowsTheStoredTotals)
{
    Grid g(baseFcVar(), {{}, 6, false});
    g.grid.load({});
    type(g.grid, 1, cell::description, "Onderdeel");
    type(g.grid, 1, cell::quantity, "3");
    type(g.grid, 1, cell::price, "33.33");
    type(g.grid, 1, cell::vat, "6");
    type(g.grid, 1, cell::discount, "8");
    ASSERT_FALSE(g.grid.leaveDiscount(1).refused);
    const editor::DisplayTotals &t = g.grid.totals();
    EXPECT_EQ(t.totexcl.toString(2), QStringLiteral("91.99"));
    EXPECT_EQ(t.totbtw.toString(2), QStringLiteral("5.52"));
    EXPECT_EQ(t.totaal.toString(2), QStringLiteral("97.51"));
    const QList<documents::DocumentLine> stored = g.grid.linesToStore();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].artkort, Decimal(8));
}

// A "0BTW" code is VAT-free however its row was filled: its VAT cell shows 0, so the stored
// line says what the totals reckon.
TEST(VatCell, AVatFreeCodeShowsNoVat)
{
    // With no VAT to add, both price modes must show and store the same 50.00, so the expected
    // values below do not depend on the mode.
    for (const bool includeVat : {false, true}) {
        SCOPED_TRACE(includeVat);
        config::FcVar fc = baseFcVar();
        fc.setSwitch(config::eadres::PricesIncludeVat, includeVat);
        Grid g(fc);
        g.codes.add(article("KEUR0BTW", "Keuring", "50"));
        g.grid.load({});
        type(g.grid, 1, cell::code, "keur0btw"); // an article
        g.grid.leaveCode(1);
        type(g.grid, 2, cell::code, "X0BTW"); // a free code over a blank description
        // The spaces are needed before the leave: with an empty description an unknown code would
        // open the new-article dialog instead of being taken as a free code. The temporary string
        // lives until the call has returned, so its pointer stays valid for it.
        type(g.grid, 2, cell::description, std::string(50, ' ').c_str());
        g.grid.leaveCode(2);
        type(g.grid, 2, cell::vat, "21"); // typed over
        // The typed 21 is a known rate, so the leave accepts it, but the cell must then show 0
        // again because of the code.
        EXPECT_FALSE(g.grid.leaveVat(2).refused);
        for (const int r : {1, 2}) {
            EXPECT_EQ(g.grid.row(r).vat, Decimal(0)) << r;
        }
        const QList<documents::DocumentLine> stored = g.grid.linesToStore();
        // Stops the test here if a line is missing, since the indexing below needs both.
        ASSERT_EQ(stored.size(), 2);
        EXPECT_EQ(stored[0].arteuros, dec("50.00")); // as typed, in either price mode
        EXPECT_EQ(stored[0].artbtw, Decimal(0));
        EXPECT_EQ(stored[1].artbtw, Decimal(0));
        // Row 2 has no price, so the whole total comes from row 1: quantity 1 at 50.00 without
        // VAT.
        EXPECT_EQ(g.grid.totals().totaal.toString(2), QStringLiteral("50.00"));
    }
}

// --- Row delete and insert -------------------------------------------------------------------

TEST(RowButtons, DeleteMovesRowsUpWithTheirBookedQuantities)
{
    Grid g(baseFcVar(), {{}, 6, false});
    // Each line has its own quantity and the rates are mixed, so a row that moved without its
    // booked quantity or its rate shows up in the checks.
    g.grid.load({line("A", "1", "10", "21"),
                 line("B", "2", "10", "21"),
                 line("C", "3", "10", "6"),
                 line("LONGCODE123", "4", "10", "21"),
                 line("E", "5", "10", "6")});
    g.grid.clickDelete(3);

    const char *codes[] = {"A", "B", "LONGCODE123", "E"};
    const int vats[] = {21, 21, 21, 6};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(g.grid.row(r).code.trimmed(), QString::fromLatin1(codes[r - 1]));
        EXPECT_EQ(g.grid.row(r).vat, Decimal(vats[r - 1]));
    }
    EXPECT_EQ(g.grid.row(3).booked, Decimal(4));
    // The narrow face must move along with the long code from row 4 to row 3, and row 4 must lose
    // it now that it holds E.
    EXPECT_TRUE(g.grid.row(3).narrow);
    EXPECT_FALSE(g.grid.row(4).narrow);
    EXPECT_FALSE(g.grid.row(5).holdsLine());
    // The row freed at the bottom takes the document's rate of 6, as a blank row does after
    // loading.
    EXPECT_EQ(g.grid.row(160).vat, Decimal(6));
    // What is left is 10 + 20 + 40 + 50. The deleted C counted for 30.
    EXPECT_EQ(g.grid.totals().totexcl, Decimal(120));
}

TEST(RowButtons, DeleteOnRow160PullsInAHiddenLine)
{
    Grid g;
    // Two lines do not fit, L161 and L162. The deletion makes room for one of them and it must be
    // the first, which keeps the order of the document; 161 of the 162 lines are left to store.
    g.grid.load(lines(162));
    g.grid.clickDelete(160);
    EXPECT_EQ(g.grid.row(160).code.trimmed(), QStringLiteral("L161"));
    EXPECT_EQ(g.grid.hiddenLineCount(), 1);
    EXPECT_EQ(g.grid.linesToStore().size(), 161);
}

TEST(RowButtons, InsertOpensABlankRowWithTheFocusAndKeepsTheTotals)
{
    Grid g(baseFcVar(), {{}, 6, false});
    // The quantities 1, 2 and 3 also become the booked quantities, so they show which line each
    // row holds after the shift.
    g.grid.load({line("A", "1"), line("B", "2"), line("C", "3")});
    const Decimal before = g.grid.totals().totaal;
    const FocusOutcome out = g.grid.clickInsert(2);

    EXPECT_EQ(out.focus, (CellRef{2, cell::code}));
    EXPECT_FALSE(g.grid.row(2).holdsLine());
    EXPECT_EQ(g.grid.row(2).vat, Decimal(6));
    // The new row must not keep B's booked 2. Otherwise the save would take that quantity as
    // loaded twice, once here and once in row 3.
    EXPECT_TRUE(g.grid.row(2).booked.isZero());
    EXPECT_EQ(g.grid.row(3).code.trimmed(), QStringLiteral("B"));
    EXPECT_EQ(g.grid.row(3).booked, Decimal(2));
    EXPECT_EQ(g.grid.row(4).booked, Decimal(3));
    EXPECT_EQ(g.grid.totals().totaal, before);
    EXPECT_EQ(g.grid.n(), 2);
}

TEST(RowButtons, InsertIsRefusedWhileRow160HoldsALine)
{
    Grid g;
    g.grid.load(lines(160));
    const FocusOutcome out = g.grid.clickInsert(1);
    // No focus means that the insert did not happen. Shifting the rows down would have pushed L160
    // off the grid, so the first and last rows are checked for their old codes.
    EXPECT_FALSE(out.focus.has_value());
    EXPECT_EQ(g.dialogs.messages.size(), 1);
    EXPECT_EQ(g.grid.row(1).code.trimmed(), QStringLiteral("L1"));
    EXPECT_EQ(g.grid.row(160).code.trimmed(), QStringLiteral("L160"));

    // Row 160 with only a description also holds a line.
    Grid d;
    d.grid.load({});
    type(d.grid, 160, cell::description, "tekst");
    d.grid.clickInsert(1);
    EXPECT_EQ(d.dialogs.messages.size(), 1);
    // Row 160 empty: an insert there moves nothing.
    Grid e;
    e.grid.load(lines(159));
    EXPECT_EQ(e.grid.clickInsert(160).focus, (CellRef{160, cell::code}));
    EXPECT_EQ(e.grid.row(159).code.trimmed(), QStringLiteral("L159"));
}

// --- What the save books ---------------------------------------------------------------------

struct DeltaCase
{
    const char *name;
    bool stockbeh;
    bool off;
    // A plain function pointer, so only lambdas without captures fit. An edit has to get
    // everything it needs from the grid it is given.
    void (*edit)(editor::LineGrid &);
    // A positive value is extra quantity taken from stock, a negative one is quantity given back.
    // Articles without a change must be missing altogether, not present with zero.
    std::map<QString, const char *> deltas;
};

class StockDeltaTest : public testing::TestWithParam<DeltaCase>
{};

TEST_P(StockDeltaTest, SavedLessLoadedPerArticle)
{
    const DeltaCase c = GetParam();
    config::FcVar fc = baseFcVar();
    fc.stockbeh = c.stockbeh;
    Grid g(fc, {{}, 21, c.off});
    // Article A is on two rows, 3 and 1, so its delta has to be reckoned over both: 4 loaded in
    // total.
    g.grid.load({line("A", "3"), line("B", "2"), line("A", "1")});
    c.edit(g.grid);
    std::map<QString, Decimal> expected;
    for (const auto &[code, delta] : c.deltas)
        expected[code] = dec(delta);
    const QMap<QString, Decimal> got = g.grid.stockDeltas();
    // Converted because the expected values are in a std::map. Comparing whole maps also catches
    // an article that should not be there.
    const std::map<QString, Decimal> actual = got.toStdMap();
    EXPECT_EQ(actual, expected);
}

// A delta is the quantity now in the rows less the quantity loaded, per article. Changing row 2
// from B to D therefore gives back 2 of B and takes 2 of D. On a quote, or with stock management
// off, even deleting a loaded line gives an empty result.
INSTANTIATE_TEST_SUITE_P(
        Edits,
        StockDeltaTest,
        testing::Values(
                DeltaCase{"Unchanged", true, false, [](editor::LineGrid &) {}, {}},
                DeltaCase{"QuantityRaised",
                          true,
                          false,
                          [](editor::LineGrid &g) { type(g, 2, cell::quantity, "5"); },
                          {{"B", "3"}}},
                DeltaCase{"DeletedLoadedRowGivesBackOnce",
                          true,
                          false,
                          [](editor::LineGrid &g) {
                              // The raise to 5 was never booked, so the deletion gives back only
                              // the loaded 3: 1 of A is left against 4 loaded, which is -3 and not
                              // -5.
                              type(g, 1, cell::quantity, "5");
                              g.clickDelete(1);
                          },
                          {{"A", "-3"}}},
                DeltaCase{"InsertsAndMovesBookNothing",
                          true,
                          false,
                          [](editor::LineGrid &g) {
                              // The rows go from A, B, A to blank, A, B, A, then to blank, A,
                              // blank, B, A, and the deletion takes away the first blank. The
                              // three lines are still there, so nothing may be booked.
                              g.clickInsert(1);
                              g.clickInsert(3);
                              g.clickDelete(1);
                          },
                          {}},
                DeltaCase{"TypedRowDeleted",
                          true,
                          false,
                          [](editor::LineGrid &g) {
                              // Row 4 was not loaded, so its booked quantity is zero and deleting
                              // it has nothing to give back.
                              type(g, 4, cell::code, "C");
                              type(g, 4, cell::quantity, "3");
                              g.clickDelete(4);
                          },
                          {}},
                DeltaCase{"NewLine",
                          true,
                          false,
                          [](editor::LineGrid &g) {
                              // Typed in lower case and without leaving the cell, yet expected
                              // under "C": the deltas have to normalise the code themselves.
                              type(g, 4, cell::code, "c");
                              type(g, 4, cell::quantity, "3");
                          },
                          {{"C", "3"}}},
                DeltaCase{"CodeChangedOnALoadedRow",
                          true,
                          false,
                          [](editor::LineGrid &g) { type(g, 2, cell::code, "D"); },
                          {{"B", "-2"}, {"D", "2"}}},
                DeltaCase{"Quote", true, true, [](editor::LineGrid &g) { g.clickDelete(1); }, {}},
                DeltaCase{"StockManagementOff",
                          false,
                          false,
                          [](editor::LineGrid &g) { g.clickDelete(1); },
                          {}}),
        [](const auto &info) { return std::string(info.param.name); });

} // namespace
