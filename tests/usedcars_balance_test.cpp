// The yearly used-car balance as text: which cars each block lists and in what order, the
// columns of a car line, the totals and the result, the frame, and the bytes of the file.

#include "testutil.h"
#include "usedcarflows/balance/balancereport.h"

#include <gtest/gtest.h>

namespace {

using store::Decimal;
using usedcars::BalanceCar;
using usedcars::BalancePeriod;

// Takes the day first, as the report prints dates, while QDate takes the year first: d(30, 6) is
// 30 June 2024. Cases outside 2024 must give the year.
QDate d(int day, int month, int year = 2024)
{
    return QDate(year, month, day);
}

// Builds the expected frame lines from their width, so a wrong width in the report shows up as a
// failed comparison.
QString rule(char c, int width)
{
    return QString(width, QChar::fromLatin1(c));
}

// Both ends belong to the period: the cases below expect a car taken in on 1 January, or sold on
// 30 June, to be listed.
const BalancePeriod firstHalf{d(1, 1), d(30, 6)};

// A block of the report: its title, its car lines and its total line.
struct Block
{
    // The title keeps its leading blank, which is what tells it apart from the total line "Stock
    // totaal:".
    QString title;
    QStringList cars;
    QString total;
};

// Each title is followed by a rule, three headings and a rule; the car lines end at the next
// rule of "-".
QList<Block> blocks(const QStringList &lines)
{
    QList<Block> out;
    // Walks the report once and collects the blocks in printed order, so index 0 is the opening
    // stock, 1 the purchases, 2 the sales and 3 the closing stock.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // The blank at the front of these prefixes matters: without it the total line "Stock
        // totaal:" would be taken for a new title.
        if (!line.startsWith(u" Stock") && !line.startsWith(u" Aangekochte")
            && !line.startsWith(u" Verkochte"))
            continue;
        Block b{line, {}, {}};
        // With the title at i, the rule is at i + 1, the headings at i + 2 to i + 4 and the second
        // rule at i + 5, so the first car line is at i + 6.
        qsizetype j = i + 6;
        // In a block without cars, line i + 6 is already the closing rule, so the loop body never
        // runs and the car list stays empty.
        for (; j < lines.size() && !lines[j].startsWith(u'-'); ++j)
            b.cars << lines[j];
        // The total line follows the closing rule. value() gives an empty string when the report
        // stops short, so a truncated report fails a comparison instead of reading past the list.
        b.total = lines.value(j + 1);
        out << b;
        // Goes on from the closing rule; the loop's own step then lands on the total line.
        i = j;
    }
    return out;
}

// The chassis starts at index 91 and is 17 wide, the length of a full chassis number. A shorter
// one such as "CAR" is padded with blanks, which trimmed() removes.
QString chassisOf(const QString &carLine)
{
    return carLine.mid(91, 17).trimmed();
}

// Keeps the order of the rows, so a comparison with a list checks both which cars are there and
// how they are sorted.
QStringList chassisIn(const Block &block)
{
    QStringList out;
    for (const QString &line : block.cars)
        out << chassisOf(line);
    return out;
}

// A car left without a sale date has a null factdat and counts as unsold. The prices are plain
// defaults for tests that look at dates; tests about amounts replace them through priced().
BalanceCar car(const char *chassis, const QDate &indatum, const QDate &factdat = {})
{
    BalanceCar c;
    c.chassis = QString::fromLatin1(chassis);
    c.merk = QStringLiteral("Opel Corsa");
    c.indatum = indatum;
    c.factdat = factdat;
    c.aankoopeur = dec("1000.00");
    c.catprijs = dec("1500.00");
    return c;
}

// Works on its own copy of the car and hands that back, so it can wrap a call of car() and keep
// the dates and chassis set there.
BalanceCar priced(BalanceCar c, const char *aankoopeur, const char *catprijs, int btw)
{
    c.aankoopeur = dec(aankoopeur);
    c.catprijs = dec(catprijs);
    c.btw = btw;
    return c;
}

struct MembershipCase
{
    const char *what;
    QDate indatum;
    QDate factdat;
    const char *blocks; // the blocks listing the car, "1" to "4"
};

// GoogleTest finds this overload through the type of its argument and prints the description of a
// failing case instead of its raw bytes.
void PrintTo(const MembershipCase &c, std::ostream *os)
{
    *os << c.what;
}

class Membership : public ::testing::TestWithParam<MembershipCase>
{};

// Puts a single car through the whole report and writes down the number of each block that lists
// it, so one short string covers presence and absence in the four blocks.
TEST_P(Membership, ListsTheCarInItsBlocks)
{
    const MembershipCase &c = GetParam();
    const QList<Block> report = blocks(
            usedcars::balanceLines({car("CAR", c.indatum, c.factdat)}, firstHalf));
    // Stops here when a block is missing, because the loop below indexes the four blocks without a
    // check.
    ASSERT_EQ(report.size(), 4);
    QString listed;
    for (int b = 0; b < 4; ++b) {
        // Compares with a list of exactly one car, so a car listed twice in a block goes to the
        // else branch and fails there.
        if (chassisIn(report[b]) == QStringList{QStringLiteral("CAR")})
            listed += QChar(u'1' + b);
        else
            EXPECT_TRUE(report[b].cars.isEmpty()) << b + 1;
    }
    EXPECT_EQ(listed.toStdString(), c.blocks);
}

// Together the cases fix the limits. Block 1 wants intake up to the start and no sale before it;
// block 2 intake within the period; block 3 a sale within it; block 4 intake up to the end and no
// sale before it. A car sold on 30 June is thus both a sale and closing stock, "234". The tests
// are named by index because the descriptions hold blanks and commas, which GoogleTest does not
// accept in names.
INSTANTIATE_TEST_SUITE_P(
        Balance,
        Membership,
        ::testing::Values(
                MembershipCase{"taken in on the start date", d(1, 1), {}, "124"},
                MembershipCase{"sold on the start date", d(1, 11, 2023), d(1, 1), "13"},
                MembershipCase{"sold on the end date", d(1, 2), d(30, 6), "234"},
                MembershipCase{"sold before the period", d(1, 3, 2023), d(31, 12, 2023), ""},
                MembershipCase{"in stock throughout, or put back", d(1, 5, 2023), {}, "14"},
                MembershipCase{"taken in on the end date", d(30, 6), {}, "24"},
                MembershipCase{"taken in after the period", d(1, 7), {}, ""},
                MembershipCase{"bought in the period, sold after it", d(1, 3), d(1, 8), "24"},
                MembershipCase{"bought before, sold within", d(1, 3, 2023), d(15, 4), "13"},
                MembershipCase{"no intake date counts as always in stock", {}, {}, "14"}),
        [](const auto &info) { return std::to_string(info.index); });

TEST(Balance, StartAfterEndLeavesThePeriodBlocksEmpty)
{
    // The period runs from 1 July back to 30 June. No date can be on or after the first and on or
    // before the second, so blocks 2 and 3 are empty, while the stock blocks each look at one
    // date. SOLD left on 20 June, before both dates, and is in neither.
    const QList<Block> report = blocks(usedcars::balanceLines(
            {car("SOLD", d(10, 6), d(20, 6)), car("STOCK", d(15, 6))}, {d(1, 7), d(30, 6)}));
    EXPECT_EQ(chassisIn(report[0]), QStringList{QStringLiteral("STOCK")});
    EXPECT_TRUE(report[1].cars.isEmpty());
    EXPECT_TRUE(report[2].cars.isEmpty());
    EXPECT_EQ(chassisIn(report[3]), QStringList{QStringLiteral("STOCK")});
}

// Purchases go by intake date and sales by sale date; the same day keeps record order, and
// each block counts from 1.
TEST(Balance, OrdersEachBlockByItsDate)
{
    // Neither date order matches the order A, B, C, D, and A and C share both dates, so a sort
    // that does not keep equal cars in record order can show up.
    const QList<BalanceCar> cars{car("A", d(1, 3), d(1, 5)),
                                 car("B", d(1, 2), d(1, 4)),
                                 car("C", d(1, 3), d(1, 5)),
                                 car("D", d(15, 1), d(1, 6))};
    const QList<Block> report = blocks(usedcars::balanceLines(cars, firstHalf));
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(chassisIn(report[1]), (QStringList{"D", "B", "A", "C"}));
    EXPECT_EQ(chassisIn(report[2]), (QStringList{"B", "A", "C", "D"}));
    for (const Block &b : {report[1], report[2]}) {
        // The row number fills the first three columns, right-aligned, so the first row starts
        // with "  1".
        for (int row = 0; row < b.cars.size(); ++row)
            EXPECT_EQ(b.cars[row].left(3), QString::number(row + 1).rightJustified(3));
    }
}

TEST(Balance, LaysOutACarLine)
{
    // At 21% the prices come out round: 121.00 / 1.21 = 100.00 and 242.00 / 1.21 = 200.00. The
    // make is longer than its column on purpose.
    BalanceCar golf = priced(car("WVWZZZ1KZ8W123456", d(5, 1), d(10, 3)), "121.00", "242.00", 21);
    golf.merk = QStringLiteral("Volkswagen Golf Variant Highline");
    golf.okkbtw = dec("42.00");
    golf.factnr = 20240017;
    const QList<Block> report = blocks(usedcars::balanceLines({golf}, firstHalf));
    // The make is cut to 24 characters, "Volkswagen Golf Variant " with its last blank, and the
    // separating blank follows; hence two blanks before the chassis.
    const QString stockPart = QStringLiteral("  1 05/01/2024    121.00    100.00 10/03/2024    "
                                             "242.00    200.00 Volkswagen Golf Variant  "
                                             "WVWZZZ1KZ8W123456 21");
    // Checks the expected text itself, so a slip in typing it is not mistaken for a fault in the
    // report.
    ASSERT_EQ(stockPart.size(), 111);
    EXPECT_EQ(report[1].cars, QStringList{stockPart});
    // The sales block adds two parts of 9 characters, the VAT amount and the invoice number: 111 +
    // 18 = 129, the width of that block's rules.
    EXPECT_EQ(report[2].cars, QStringList{stockPart + QStringLiteral("    42.00 20240017")});
}

// Sale columns: with a sale date in blocks 1 and 2, always in block 3, never in block 4,
// whose sale date column still shows the date.
TEST(Balance, ShowsTheSaleColumnsByBlock)
{
    // The rate is 0, so the price with and without VAT is 90.00 in both sale columns. The sales
    // fall on the two edges of the period, where a car is in a stock block and in the sales block
    // at once.
    const QList<BalanceCar> cars{priced(car("ONSTART", d(1, 12, 2023), d(1, 1)), "80", "90", 0),
                                 priced(car("ONEND", d(2, 1), d(30, 6)), "80", "90", 0),
                                 priced(car("UNSOLD", d(2, 1)), "80", "90", 0)};
    const QList<Block> report = blocks(usedcars::balanceLines(cars, firstHalf));
    const QString sold = QStringLiteral("     90.00     90.00");
    const QString blank(20, u' ');
    // Thirty characters from index 35 take in the sale date, 10 wide, and the two sale prices, 10
    // wide each with their leading blank.
    EXPECT_EQ(report[0].cars[0].mid(35, 30), QStringLiteral("01/01/2024") + sold);
    EXPECT_EQ(report[1].cars[0].mid(35, 30), QStringLiteral("30/06/2024") + sold);
    // A car without a sale date keeps the slashes of an empty date, and its price columns are
    // blank rather than 0.00.
    EXPECT_EQ(report[1].cars[1].mid(35, 30), QStringLiteral("  /  /    ") + blank);
    // Sales are sorted by sale date, so ONSTART is row 0 and ONEND row 1.
    EXPECT_EQ(report[2].cars[1].mid(35, 30), QStringLiteral("30/06/2024") + sold);
    EXPECT_EQ(chassisIn(report[3]), (QStringList{"ONEND", "UNSOLD"}));
    EXPECT_EQ(report[3].cars[0].mid(35, 30), QStringLiteral("30/06/2024") + blank);
}

struct PriceCase
{
    const char *price;
    int btw;
    const char *shown;     // columns 16 to 34
    const char *totalLine; // the stock block's total line
};

void PrintTo(const PriceCase &c, std::ostream *os)
{
    *os << c.price << " at " << c.btw << "%";
}

class Prices : public ::testing::TestWithParam<PriceCase>
{};

// VAT taken out to the cent; a margin-scheme car shows the same amount twice; too wide a
// number fills its column with asterisks.
TEST_P(Prices, ShowsThePurchasePriceWithAndWithoutVat)
{
    // The car has an intake date in the period and no sale date, so it is the single line of block
    // 2 and the total there is its own price.
    const PriceCase &c = GetParam();
    const QList<Block> report = blocks(
            usedcars::balanceLines({priced(car("X", d(1, 2)), c.price, "0", c.btw)}, firstHalf));
    // Index 15 is column 16: two columns of 9 with one blank between them.
    EXPECT_EQ(report[1].cars[0].mid(15, 19).toStdString(), c.shown);
    EXPECT_EQ(report[1].total.toStdString(), c.totalLine);
}

// 10.00 at 6% is 9.4339..., shown as 9.43, and 100.005 rounds up to 100.01. The last two cases use
// the difference in width: 1234567.00 has 10 characters, too many for a car column of 9 but an
// exact fit for a total of 10, so the two totals touch. 12345678.00 has 11 and overflows both.
INSTANTIATE_TEST_SUITE_P(
        Balance,
        Prices,
        ::testing::Values(
                PriceCase{
                        "121.00", 21, "   121.00    100.00", "Stock totaal:     121.00    100.00"},
                PriceCase{"5000", 0, "  5000.00   5000.00", "Stock totaal:    5000.00   5000.00"},
                PriceCase{"10.00", 6, "    10.00      9.43", "Stock totaal:      10.00      9.43"},
                PriceCase{
                        "100.005", 0, "   100.01    100.01", "Stock totaal:     100.01    100.01"},
                PriceCase{
                        "-121.00", 21, "  -121.00   -100.00", "Stock totaal:    -121.00   -100.00"},
                PriceCase{"1234567.00",
                          0,
                          "********* *********",
                          "Stock totaal: 1234567.001234567.00"},
                PriceCase{"12345678.00",
                          0,
                          "********* *********",
                          "Stock totaal: ********************"}),
        [](const auto &info) { return std::to_string(info.index); });

// The totals add the exact prices without VAT; each line shows its own rounded one.
TEST(Balance, TotalsTheExactPricesWithoutVat)
{
    // One car without VAT is 10.00 / 1.21 = 8.2644..., shown as 8.26. Three rounded lines would
    // add up to 24.78; the exact sum 24.793... gives the expected 24.79.
    const QList<BalanceCar> cars(3, priced(car("X", d(1, 2)), "10.00", "0", 21));
    const QList<Block> report = blocks(usedcars::balanceLines(cars, firstHalf));
    EXPECT_EQ(report[1].cars[0].mid(25, 9), QStringLiteral("     8.26"));
    EXPECT_EQ(report[1].total, QStringLiteral("Stock totaal:      30.00     24.79"));
}

TEST(Balance, TotalsTheSalesAndGivesTheResult)
{
    // The sold cars give 121 + 100 = 221 and 100 + 100 = 200 for purchases, 242 + 150 = 392 and
    // 200 + 150 = 350 for sales. The unsold car at 300.00 would show in these sums if it were
    // counted.
    BalanceCar vatCar = priced(car("VAT", d(1, 2), d(1, 3)), "121.00", "242.00", 21);
    vatCar.okkbtw = dec("42.00");
    const QList<BalanceCar> cars{vatCar,
                                 priced(car("MARGIN", d(1, 2), d(2, 3)), "100.00", "150.00", 0),
                                 priced(car("STOCK", d(1, 2)), "300.00", "400.00", 0)};
    const QStringList lines = usedcars::balanceLines(cars, firstHalf);
    // Each total 10 wide, under its column.
    const QString total = QStringLiteral("Totaal        ") + QStringLiteral("    221.00    200.00")
                          + QString(11, u' ') + QStringLiteral("    392.00    350.00")
                          + QString(45, u' ') + QStringLiteral("     42.00");
    const qsizetype at = lines.indexOf(total);
    // indexOf() gives -1 when no line matches the total exactly; the lines after it could then not
    // be picked out.
    ASSERT_GE(at, 0);
    // The profit is 350 - 200 = 150, both without VAT. The margin is 150 / 221 = 67.9%, shown as
    // 68%; on 200 it would be 75%.
    EXPECT_EQ(lines.mid(at + 1, 7),
              (QStringList{rule('=', 129),
                           "Verkochte wagens Verkoopprijs (Excl BTW) =     350.00",
                           "Verkochte wagens aankoopprijs (Excl BTW) =     200.00",
                           "Netto Winst                              =     150.00",
                           // 150 on 221 with VAT, not on 200 without
                           "Winstmarge                               =        68%",
                           rule('=', 129),
                           " "}));
}

struct MarginCase
{
    const char *aankoopeur;
    const char *catprijs;
    // Three characters wide, padded on the left; the test adds the percent sign.
    const char *margin;
};

void PrintTo(const MarginCase &c, std::ostream *os)
{
    *os << c.aankoopeur << " sold for " << c.catprijs;
}

class Margin : public ::testing::TestWithParam<MarginCase>
{};

TEST_P(Margin, IsTheProfitOnThePurchasePrice)
{
    const MarginCase &c = GetParam();
    const QStringList lines = usedcars::balanceLines(
            {priced(car("X", d(1, 2), d(1, 3)), c.aankoopeur, c.catprijs, 0)}, firstHalf);
    // Ends just before the three-character number, so what is left of the line is the number and
    // its percent sign.
    const QString prefix = QStringLiteral("Winstmarge                               =       ");
    const auto found = std::find_if(lines.begin(), lines.end(), [&](const QString &line) {
        return line.startsWith(prefix);
    });
    // Must stop the test when the line is missing, since the next check dereferences the iterator.
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(found->mid(prefix.size()).toStdString(), std::string(c.margin) + "%");
}

// 100 on 300 is 33.3%, shown as 33, and a loss of 50 on 200 is -25. Buying at 3.00 and selling at
// 100.00 gives 97 / 3, or 3233%, which does not fit three characters and becomes asterisks.
INSTANTIATE_TEST_SUITE_P(Balance,
                         Margin,
                         ::testing::Values(MarginCase{"100.00", "150.00", " 50"},
                                           MarginCase{"300.00", "400.00", " 33"},
                                           MarginCase{"200.00", "150.00", "-25"},
                                           MarginCase{"150.00", "150.00", "  0"},
                                           // nothing to divide by: shown as 0
                                           MarginCase{"0.00", "150.00", "  0"},
                                           MarginCase{"3.00", "100.00", "***"}),
                         [](const auto &info) { return std::to_string(info.index); });

// A period without cars: the four blocks in their frames with totals of 0.00.
TEST(Balance, FramesAnEmptyPeriod)
{
    // Three headings, each typed as two string literals that the compiler joins; a comma lost
    // between entries would silently merge two headings.
    const QStringList firstHeadings{
            "Nr     Aankoop   Aankoop   Aankoop   Verkoop   Verkoop   Verkoop Wagen            "
            "        Chassis          %BTW ",
            "         datum     prijs     prijs     datum     prijs     prijs                  "
            "                              ",
            "                 Inc BTW   Exc BTW             Inc BTW   Exc BTW                  "
            "                              "};
    // The other stock blocks: one more blank before the first "Verkoop", the second "datum"
    // and the second "Inc BTW".
    QStringList stockHeadings = firstHeadings;
    // The added blank also moves whatever follows it on the line, so the one insertion shifts the
    // three sale headings together.
    stockHeadings[0].insert(stockHeadings[0].indexOf(u"Verkoop"), u' ');
    stockHeadings[1].insert(stockHeadings[1].lastIndexOf(u"datum"), u' ');
    stockHeadings[2].insert(stockHeadings[2].lastIndexOf(u"Inc BTW"), u' ');
    const QString zeros = QStringLiteral("      0.00      0.00");
    // An empty-looking line of the report holds one blank, so it does not equal an empty string.
    const QString blank = QStringLiteral(" ");

    QStringList expected;
    // The first block is framed at 111, but the rules around its total are 112 wide. With no cars,
    // the rule under the headings and the one above the total stand next to each other.
    expected << rule('=', 111) << " Stock van de auto's op datum:01/01/2024" << rule('=', 111)
             << firstHeadings << rule('-', 111) << rule('-', 112) << "Stock totaal: " + zeros
             << rule('=', 112);
    expected << blank << blank << rule('=', 112)
             << " Aangekochte auto's in de periode:01/01/2024-31/12/2024" << rule('=', 112)
             << stockHeadings << rule('-', 112) << rule('-', 112) << "Stock totaal: " + zeros
             << rule('=', 112);
    // The result belongs to the sales block and is followed by two blank lines of its own. The two
    // that separate blocks come on top, making four before the closing stock.
    expected << blank << blank << rule('=', 129)
             << " Verkochte auto's in de periode:01/01/2024-31/12/2024" << rule('=', 129)
             << "Nr     Aankoop   Aankoop   Aankoop    Verkoop   Verkoop   Verkoop Wagen       "
                "             Chassis          %BTW     BTW   Factnr "
             << "         datum     prijs     prijs      datum     prijs     prijs "
             << "                 Inc BTW   Exc BTW              Inc BTW   Exc BTW "
             << rule('-', 129) << rule('-', 129)
             << "Totaal        " + zeros + QString(11, u' ') + zeros + QString(45, u' ')
                        + "      0.00"
             << rule('=', 129) << "Verkochte wagens Verkoopprijs (Excl BTW) =       0.00"
             << "Verkochte wagens aankoopprijs (Excl BTW) =       0.00"
             << "Netto Winst                              =       0.00"
             << "Winstmarge                               =         0%" << rule('=', 129) << blank
             << blank;
    expected << blank << blank << rule('=', 112) << " Stock van de auto's op datum:31/12/2024"
             << rule('=', 112) << stockHeadings << rule('-', 112) << rule('-', 112)
             << "Stock totaal: " + zeros << rule('=', 112);

    // Compares the complete list, so an extra, missing or swapped line fails as well as a wrong
    // one.
    EXPECT_EQ(usedcars::balanceLines({}, {d(1, 1), d(31, 12)}), expected);
}

TEST(Balance, ShowsAnEmptyPeriodDateAsBlankDate)
{
    // The null end date is passed straight to the report; its place in the title keeps the width
    // of a normal date.
    const QStringList lines = usedcars::balanceLines({}, {d(1, 1), {}});
    EXPECT_TRUE(lines.contains(
            QStringLiteral(" Aangekochte auto's in de periode:01/01/2024-  /  /    ")));
}

TEST(Balance, FileHasEachLineAfterABreakAndEndsWithAFormFeed)
{
    const QByteArray bytes = usedcars::balanceFile(
            {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("Citroën €")});
    // In Windows-1252 the letter "ë" is the byte EB and the euro sign 80, one byte each. The break
    // stands before a line, so nothing but the form feed follows the last one.
    EXPECT_EQ(bytes, QByteArray("\r\na\r\n \r\nCitro\xEBn \x80\f"));
}

} // namespace
