/*
 * Checks the report language at two levels: applyPicture, which turns one value into its printed
 * form, and Expression, which is parsed, asked for unknown names and then evaluated. TestScope
 * answers the lookups an expression makes, from fixed tables whose names partly overlap. The cases
 * stand in tables run by a loop, so a failure message carries the picture or expression it belongs
 * to. Bad input is caught at three different stages: refused by parse, named by unknownName, or
 * failing in evaluate.
 */
#include "platform/report/expression.h"
#include "platform/report/picture.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QHash>

using namespace report;
using store::Decimal;

namespace {

// Names of a small run: rows of verkoop, the current factuur, variables and an array.
class TestScope : public Scope
{
public:
    // A plain name tries the row first and the variables second. Both tables hold aantal, so the
    // plain name gives 2 while m.aantal, which goes through variable(), gives the text.
    std::optional<Value> name(const QString &n) const override
    {
        if (row.contains(n))
            return row.value(n);
        if (vars.contains(n))
            return vars.value(n);
        return std::nullopt;
    }
    std::optional<Value> variable(const QString &n) const override
    {
        if (vars.contains(n))
            return vars.value(n);
        return std::nullopt;
    }
    // Knows the alias factuur alone, so klanten.klantnaam is refused even though the header has a
    // klantnaam.
    std::optional<Value> field(const QString &alias, const QString &f) const override
    {
        if (alias == QLatin1String("factuur") && header.contains(f))
            return header.value(f);
        return std::nullopt;
    }
    bool isArray(const QString &n) const override { return n == QLatin1String("opm"); }
    // The report language counts from 1 and the list from 0, so opm(1) reads opm[0]. With three
    // entries the indexes 0 and 4 give nullopt, which evaluate has to report as an error.
    std::optional<Value> element(const QString &n, qint64 index) const override
    {
        if (n != QLatin1String("opm") || index < 1 || index > opm.size())
            return std::nullopt;
        return opm[index - 1];
    }
    int page() const override { return 3; }
    bool decimalComma() const override { return comma; }

    // The blanks on both sides of beschrijf make trim and rtrim give different results, and
    // aantal0 is the zero that empty() must accept.
    QHash<QString, Value> row{{"aantal", dec("2")},
                              {"arteuros", dec("60.50")},
                              {"beschrijf", QStringLiteral("  Olie 5W30  ")},
                              {"aantal0", dec("0")}};
    // her is false, so if(her, x, y) gives its third argument. b3 is negative, so -b3 comes out as
    // 121.
    QHash<QString, Value> vars{{"f1", QStringLiteral("factuur")},
                               {"aantal", QStringLiteral("the variable")},
                               {"b3", dec("-121.00")},
                               {"her", false}};
    QHash<QString, Value> header{{"klantnaam", QStringLiteral("Peeters Jan")},
                                 {"factdatum", QDate(2024, 3, 1)},
                                 {"factnr", dec("20240017")}};
    // The second entry exists but is empty: empty(opm(2)) is true without any error, unlike
    // opm(4), which has no element.
    QList<Value> opm{QStringLiteral("Eerste lijn"), QStringLiteral(""), QStringLiteral("Derde")};
    bool comma = false;
};

} // namespace

// The picture fixes the printed width: 99999.99 gives eight characters with the number set to the
// right. A minus sign needs a place too, so -1234 under 9999 would take five and prints four
// stars. Under @Z a zero becomes blanks of the picture's width, the prefix not counted, while 7
// prints as usual. An invalid date is blank over the width of its picture.
TEST(ReportPicture, NumbersDatesAndTexts)
{
    struct Case
    {
        Value value;
        const char *picture;
        bool comma;
        const char *printed;
    };
    // With comma true the two separators trade places in the output only; the picture keeps its
    // own notation. So 4567.8 under 9,999,999.99 prints as 4.567,80 after four blanks, which fill
    // the twelve places.
    const Case cases[] = {
            {dec("121"), "99999.99", false, "  121.00"},
            {dec("121.005"), "99999.99", false, "  121.01"}, // half away from zero
            {dec("-121.005"), "99999.99", false, " -121.01"},
            {dec("0.5"), "99999.99", false, "    0.50"},
            {dec("0.5"), ".99", false, ".50"},
            {dec("1234567.8"), "9,999,999.99", false, "1,234,567.80"},
            {dec("4567.8"), "9,999,999.99", false, "    4,567.80"},
            {dec("4567.8"), "9,999,999.99", true, "    4.567,80"},
            {dec("12.5"), "99999.99", true, "   12,50"},
            {dec("123456"), "9999.99", false, "*******"},
            {dec("-1234"), "9999", false, "****"}, // no room for the sign
            {dec("0"), "@Z 99999.99", false, "        "},
            {dec("7"), "@Z 999", false, "  7"},
            {dec("20240017"), "00000000", false, "20240017"},
            {dec("17"), "00000000", false, "00000017"},
            {dec("15"), "99%", false, "15%"},
            {dec("2.5"), "999", false, "  3"},
            {Value(QDate(2024, 3, 1)), "dd/MM/yyyy", false, "01/03/2024"},
            {Value(QDate()), "dd/MM/yyyy", false, "          "},
            {Value(QStringLiteral("Peeters")), "@!", false, "PEETERS"},
            {Value(QStringLiteral("Peeters")), "XXXX", false, "Peet"},
            {Value(QStringLiteral("Jan")), "XXXXX", false, "Jan  "},
            {dec("12.5"), "", true, "12,5"},
            {Value(QDate(2024, 3, 1)), "", false, "01/03/2024"},
            {Value(true), "", false, ".T."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(applyPicture(c.value, QString::fromLatin1(c.picture), c.comma),
                  QString::fromLatin1(c.printed))
                << c.picture << " " << qPrintable(c.value.toText());
    }
}

// Each expression has to pass parse, unknownName and evaluate in that order, the same scope
// serving both later steps.
TEST(ReportExpression, EvaluatesFieldsVariablesAndFunctions)
{
    struct Case
    {
        const char *expression;
        Value expected;
    };
    // Some cases worth tracing: at() counts from 1, and "Peeters " is eight characters, so Jan is
    // found at 9. left() gives nothing for 0 or -2 and the whole text for 99. In "not aantal0 = 0
    // or ..." the not covers the comparison alone: false or true is true, whereas negating the
    // whole would give false.
    const Case cases[] = {
            {"\"Factuur nr \" + ltrim(format(factuur.factnr, \"99999999\"))",
             QStringLiteral("Factuur nr 20240017")},
            {"'it''s'", QStringLiteral("it's")},
            {"trim(beschrijf) + \"|\"", QStringLiteral("Olie 5W30|")},
            {"upper(trim(factuur.klantnaam))", QStringLiteral("PEETERS JAN")},
            {"lower(f1)", QStringLiteral("factuur")},
            {"rtrim(beschrijf)", QStringLiteral("  Olie 5W30")},
            {"aantal", dec("2")}, // the row's field before the variable
            {"m.aantal", QStringLiteral("the variable")},
            {"aantal + arteuros", dec("62.50")},
            {"arteuros - aantal", dec("58.50")},
            {"-b3", dec("121.00")},
            {"aantal = 2", true},
            {"aantal == 2.00", true},
            {"aantal != 2", false},
            {"aantal <> 3", true},
            {"arteuros > 60 and arteuros <= 60.5", true},
            {"not aantal0 = 0 or f1 = \"factuur\"", true},
            {"f1 = \"fact\"", false}, // exact, not a prefix match
            {"factuur.factdatum < factuur.factdatum", false},
            {"if(her, \"copy\", f1)", QStringLiteral("factuur")},
            {"iif(empty(opm(2)), \"leeg\", opm(2))", QStringLiteral("leeg")},
            {"opm(1)", QStringLiteral("Eerste lijn")},
            {"empty(aantal0) and not empty(beschrijf)", true},
            {"\"Blad \" + page()", QStringLiteral("Blad 3")},
            {"format(factuur.factdatum, \"dd/MM/yyyy\")", QStringLiteral("01/03/2024")},
            {"replicate(\"═\", 3)", QStringLiteral("═══")},
            {"left(factuur.klantnaam, 7)", QStringLiteral("Peeters")},
            {"left(f1, 0) + left(f1, -2) + left(f1, 99)", QStringLiteral("factuur")},
            {"at(\"Jan\", factuur.klantnaam)", dec("9")},
            {"at(\"#\", f1)", dec("0")},
            {"(aantal + 1) + \" st\"", QStringLiteral("3 st")},
            {"true and false", false},
    };
    TestScope scope;
    for (const Case &c : cases) {
        // A fresh text for each case, so a message left by one expression cannot fail the next.
        QString error;
        // Read as UTF-8 because the replicate case holds a box-drawing character that Latin-1
        // lacks.
        const auto e = Expression::parse(QString::fromUtf8(c.expression), &error);
        ASSERT_TRUE(e) << c.expression << ": " << qPrintable(error);
        EXPECT_TRUE(e->unknownName(scope).isEmpty()) << c.expression;
        const Value v = e->evaluate(scope, &error);
        EXPECT_TRUE(error.isEmpty()) << c.expression << ": " << qPrintable(error);
        EXPECT_EQ(v, c.expected) << c.expression << " gave " << qPrintable(v.toText());
    }
}

TEST(ReportExpression, DecimalCommaInConcatenation)
{
    TestScope scope;
    // The setting also governs a number joined to text without a picture: 60.50 keeps both
    // decimals and becomes 60,50.
    scope.comma = true;
    const auto e = Expression::parse(QStringLiteral("\"Prijs \" + arteuros"), nullptr);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->evaluate(scope, nullptr), Value(QStringLiteral("Prijs 60,50")));
}

TEST(ReportExpression, UnknownNamesAndBadSyntaxAreNamed)
{
    TestScope scope;
    // All of these parse, since only the scope can tell that a name is missing. m.beschrijf fails
    // because beschrijf is a row field and no variable, and tekst(1) because isArray knows only
    // opm.
    const std::pair<const char *, const char *> unknown[] = {
            {"trim(klantnam)", "onbekende naam 'klantnam'"},
            {"factuur.klantnam", "onbekend veld 'factuur.klantnam'"},
            {"klanten.klantnaam", "onbekend veld 'klanten.klantnaam'"},
            {"m.beschrijf", "onbekende variabele 'm.beschrijf'"},
            {"tekst(1)", "onbekende array 'tekst'"},
            {"if(her, f1, nergens)", "onbekende naam 'nergens'"},
    };
    for (const auto &[text, why] : unknown) {
        const auto e = Expression::parse(QString::fromLatin1(text), nullptr);
        ASSERT_TRUE(e) << text;
        EXPECT_EQ(e->unknownName(scope), QString::fromLatin1(why)) << text;
    }
    // Argument counts are settled while parsing: upper takes one argument and an array one index,
    // so neither case gets as far as a scope.
    for (const char *bad : {"trim(f1",
                            "f1 +",
                            "\"open",
                            "upper(f1, f1)",
                            "f1 f1",
                            "a $ b",
                            "opm(1, 2)",
                            "factuur.",
                            ""}) {
        QString error;
        EXPECT_FALSE(Expression::parse(QString::fromLatin1(bad), &error)) << bad;
        EXPECT_FALSE(error.isEmpty()) << bad;
    }
    // Failures while running.
    for (const char *failing : {"opm(4)", "opm(0)", "f1 - 1", "-f1"}) {
        // Syntax and names are right here, so parse must succeed; the failure comes from the
        // values, an index outside 1 to 3 or arithmetic on a text.
        const auto e = Expression::parse(QString::fromLatin1(failing), nullptr);
        ASSERT_TRUE(e) << failing;
        QString error;
        // A failed evaluation gives a default Value, and the message is what marks it as a
        // failure.
        EXPECT_EQ(e->evaluate(scope, &error), Value()) << failing;
        EXPECT_FALSE(error.isEmpty()) << failing;
    }
}
