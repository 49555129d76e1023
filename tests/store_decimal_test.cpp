/*
 * Checks decimal arithmetic by comparing printed text as well as values, because equal values may
 * carry different numbers of decimals. Two helpers turn literals into numbers and numbers back
 * into text, and most tests run a table of cases through them. The limits tested are 30 digits and
 * 18 decimals on input, and about 10^38 for the digits of a result taken as one whole number. Past
 * those limits parsing refuses, rounding clamps its decimals, and arithmetic gives up decimals or
 * saturates.
 */
#include "store/decimal.h"

#include <gtest/gtest.h>

using store::Decimal;

namespace {

// A text that does not parse is recorded as a failure and becomes zero, so the test goes on. The
// text is read as Latin-1, which is enough for the plain ASCII literals passed in.
Decimal d(const char *text)
{
    auto v = Decimal::parse(QString::fromLatin1(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

// With the default of -1 the number is shown with the decimals it carries, so "12.50" keeps its
// last zero.
std::string s(const Decimal &v, int decimals = -1)
{
    return v.toString(decimals).toStdString();
}

} // namespace

// A comma counts as the decimal point and zeros at the end are kept, but a plus sign, leading
// zeros and the sign of "-0" are dropped.
TEST(Decimal, ParsesTheFormsAmountsAreTypedIn)
{
    const struct
    {
        const char *text;
        const char *shown;
    } cases[] = {
            {"12.50", "12.50"},
            {"12", "12"},
            {".5", "0.5"},
            {"+3.", "3"},
            {"  -0.25 ", "-0.25"},
            {"1,5", "1.5"},
            {"-0", "0"},
            {"000123.4500", "123.4500"},
            {"0.123456789012345678", "0.123456789012345678"},
            {"123456789012345678901234567890", "123456789012345678901234567890"},
            {"-999999999999.999999999999999999", "-999999999999.999999999999999999"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(d(c.text)), c.shown) << c.text;
}

// The two long inputs are one step past the limits: 19 decimals, and 31 digits. "1,2.3" fails
// because it holds two decimal points.
TEST(Decimal, RefusesWhatIsNoNumber)
{
    // Read as UTF-8, unlike in the helper above, because the last case holds a euro sign.
    for (const char *text : {"",
                             "  ",
                             "-",
                             ".",
                             "+.",
                             "1.2.3",
                             "1e5",
                             "12a",
                             "--1",
                             "1 2",
                             "1,2.3",
                             "0.1234567890123456789",
                             "1234567890123456789012345678901",
                             "€5"})
        EXPECT_FALSE(Decimal::parse(QString::fromUtf8(text)).has_value()) << text;
}

TEST(Decimal, RoundsHalfAwayFromZero)
{
    const struct
    {
        const char *value;
        // Values outside 0 to 18 are clamped: -3 rounds to whole units and 25 gives 18 decimals.
        int decimals;
        const char *rounded;
    } cases[] = {
            {"2.345", 2, "2.35"},
            {"-2.345", 2, "-2.35"},
            {"2.344", 2, "2.34"},
            {"0.005", 2, "0.01"},
            {"-0.005", 2, "-0.01"},
            {"0.0049", 2, "0.00"},
            {"1.5", 0, "2"},
            {"-1.5", 0, "-2"},
            {"2.5", 0, "3"},
            {"9.995", 2, "10.00"},
            {"1.5", 4, "1.5000"},
            {"-0.4", 0, "0"},
            {"12.3456", -3, "12"},
            {"7", 25, "7.000000000000000000"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(s(d(c.value).rounded(c.decimals)), c.rounded) << c.value << " to " << c.decimals;
        // Printing with a number of decimals must round the same way. It is compared inside the
        // range alone, since a negative number there asks for the decimals the value has.
        if (c.decimals >= 0 && c.decimals <= 18) {
            EXPECT_EQ(s(d(c.value), c.decimals), c.rounded) << c.value;
        }
    }
}

TEST(Decimal, CalculatesExactly)
{
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));
    EXPECT_EQ(s(d("0.1") + d("0.2")), "0.3");
    EXPECT_EQ(s(d("1.10") + d("2.205")), "3.305");
    EXPECT_EQ(s(d("10") - d("0.01")), "9.99");
    // A product has the decimals of both factors together, 2 + 1 = 3, hence the zero at the end. A
    // sum takes the larger number of decimals.
    EXPECT_EQ(s(d("1.25") * d("4.2")), "5.250");
    EXPECT_EQ(s(d("-3") * d("0.5")), "-1.5");
    // The exact product is 2.6250, and the half is rounded away from zero.
    EXPECT_EQ(s((d("12.50") * d("0.21")).rounded(2)), "2.63");
    EXPECT_EQ(s(-d("4.20")), "-4.20");
    Decimal total;
    for (int i = 0; i < 10; ++i)
        total += d("0.10");
    EXPECT_EQ(s(total), "1.00");
    total -= d("1");
    // The total is now 0.00, and being zero does not depend on the decimals.
    EXPECT_TRUE(total.isZero());

    // A division by zero gives zero with the decimals asked for, not an error. 1 / 8 is 0.125 and
    // so rounds to 0.13.
    const struct
    {
        const char *a, *b;
        int decimals;
        const char *quotient;
    } divisions[] = {
            {"10", "3", 2, "3.33"},
            {"2", "3", 2, "0.67"},
            {"-2", "3", 2, "-0.67"},
            {"2", "-3", 2, "-0.67"},
            {"1", "0", 2, "0.00"},
            {"100.00", "1.21", 2, "82.64"},
            {"1", "8", 2, "0.13"},
            {"0.001", "1000", 6, "0.000001"},
            {"123.456", "0.001", 0, "123456"},
    };
    for (const auto &c : divisions)
        EXPECT_EQ(s(d(c.a).divided(d(c.b), c.decimals)), c.quotient) << c.a << " / " << c.b;

    // Scaling down moves the point, as a division by the power of ten does.
    const struct
    {
        const char *a;
        int places;
        const char *scaled;
    } scalings[] = {
            {"12.34", 2, "0.1234"},
            {"-7", 2, "-0.07"},
            {"0", 3, "0.000"},
            {"1.5", 0, "1.5"},
            {"0.000000000000000005", 1, "0.000000000000000001"}, // past 18 decimals: rounded
            {"-0.000000000000000005", 1, "-0.000000000000000001"},
    };
    for (const auto &c : scalings) {
        qint64 power = 1;
        for (int i = 0; i < c.places; ++i)
            power *= 10;
        // The text shows the decimals growing by the places moved: "0" moved by 3 becomes "0.000".
        EXPECT_EQ(s(d(c.a).scaledDown(c.places)), c.scaled) << c.a;
        // Compares values, so the division may carry more decimals. For 12.34 and 2 places the
        // power is 100 and both sides are 0.1234.
        EXPECT_EQ(d(c.a).scaledDown(c.places), d(c.a).divided(Decimal::fromInt(power), 18)) << c.a;
    }
}

TEST(Decimal, KeepsPrecisionAtTheEdges)
{
    // 36 decimals in the product come back to 18 without losing the value.
    const Decimal oneAndHalf = d("1.500000000000000000");
    EXPECT_EQ(s(oneAndHalf * oneAndHalf), "2.250000000000000000");
    const Decimal big = d("100000000000000000000000000000");
    // big is 10^29, so this product is 10^38, which is still held exactly.
    EXPECT_EQ(s(big * d("1000000000")), "1" + std::string(38, '0'));
    // Beyond 10^38 the value saturates instead of wrapping round.
    const Decimal huge = big * d("1000000000") * d("10");
    // A wrap would show as a changed sign or a smaller value, so the sign and the order are
    // checked, not the exact limit.
    EXPECT_FALSE(huge.isNegative());
    EXPECT_GT(huge, big);
    EXPECT_LT(-huge, -big);
    // Adding at different scales aligns exactly while 38 digits hold it, then gives up
    // decimals rather than whole units.
    EXPECT_EQ(s(d("12345678901234567890") + d("0.000000000000000001")),
              "12345678901234567890.000000000000000001");
    // 10^29 with 9 decimals already takes 10^38 as a whole number, so the sum keeps 9 decimals and
    // the tiny addend vanishes. The sum above it fits, with 20 digits before the point and 18
    // after.
    EXPECT_EQ(s(big + d("0.000000000000000001")), "100000000000000000000000000000.000000000");
}

TEST(Decimal, ComparesValuesNotSpellings)
{
    EXPECT_EQ(d("1.50"), d("1.5"));
    EXPECT_EQ(d("0"), d("0.000"));
    EXPECT_EQ(d("-0.0"), Decimal());
    EXPECT_LT(d("1.5"), d("1.51"));
    EXPECT_LT(d("-1"), d("0"));
    EXPECT_LT(d("-0.5"), d("-0.25"));
    EXPECT_GT(d("100"), d("99.999999"));
    // Equality has no tolerance. As doubles these two would be the same number.
    EXPECT_NE(d("0.1"), d("0.10000000000000001"));
}

TEST(Decimal, ConvertsToOtherForms)
{
    EXPECT_EQ(d("12.99").toInt(), 12);
    // The fraction is cut off towards zero; rounding down would give -13.
    EXPECT_EQ(d("-12.99").toInt(), -12);
    EXPECT_EQ(d("0.1").toDouble(), 0.1);
    EXPECT_EQ(s(Decimal::fromUnits(1234, 2)), "12.34");
    EXPECT_EQ(s(Decimal::fromUnits(-5, 3)), "-0.005");
    EXPECT_EQ(s(Decimal::fromInt(-5)), "-5");
    EXPECT_EQ(s(Decimal(7)), "7");
    // The decimals given are kept: 5 units at 2 decimals is 0.05.
    EXPECT_EQ(Decimal::fromUnits(5, 2).scale(), 2);
}
