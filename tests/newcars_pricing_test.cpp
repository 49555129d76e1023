// The price of a new car: the number of a discount text, a row's net value, the totals with
// VAT, and which working values each event of a record form recomputes.

#include "newcars/newcarsale.h"
#include "newcars/optionpricing.h"
#include "newcars_fixture.h"

namespace {

using namespace newcars;

TEST(OptionPricing, RowNetValueFollowsTheDiscountText)
{
    const struct
    {
        const char *discount;
        const char *net;
    } cases[] = {
            {"10%", "180"},
            {"10", "190"},
            {"10 %", "180"},
            {"%10", "200"},  // no number at the start: 0 %
            {"7,5%", "186"}, // the comma ends the number: 7 %
            {"7.5%", "185"},
            {"-5%", "210"},        // a negative discount raises the price
            {"200 (10%)", "-200"}, // "%" anywhere: 200 %
            {"", "200"},
            {"abc", "200"},   // no number: no discount
            {"€ 500", "200"}, // a number after other characters counts as 0
            {"  25.50", "174.5"},
            {"+3", "197"},
            {"0.125%", "199.75"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.discount);
        EXPECT_EQ(netValue(dec("200"), QString::fromUtf8(c.discount)), dec(c.net));
    }
}

TEST(OptionPricing, NothingIsRoundedUntilStored)
{
    // 33.33 at 7 % off is 30.9969; VAT on it at 21 % gives 6.509349.
    PriceInput in;
    in.catalogue = {dec("33.33"), QStringLiteral("7%")};
    in.rate = dec("21");
    const CarPrice p = priceOf(in);
    EXPECT_EQ(p.subcat, dec("30.9969"));
    EXPECT_EQ(p.btweuro, dec("6.509349"));
    EXPECT_EQ(p.tebetalen, dec("37.506249"));
}

TEST(OptionPricing, TotalsOverTheCatalogueAndSixteenOptions)
{
    struct Case
    {
        const char *name;
        std::function<void(PriceInput &)> fill;
        const char *subtot;
        const char *btweuro;
        const char *tebetalen;
    };
    const Case cases[] = {
            {"all options empty",
             [](PriceInput &in) {
                 in.catalogue = {dec("20000"), QStringLiteral("5%")};
             },
             "19000",
             "3990",
             "22990"},
            {"options 9 to 16 priced",
             [](PriceInput &in) {
                 in.catalogue = {dec("20000"), QStringLiteral("1000")};
                 for (int i = 8; i < optionRows; ++i)
                     in.options[i] = {dec("100"), QStringLiteral("10%")};
             },
             "19720",
             "4141.2",
             "23861.2"},
            {"rate 0",
             [](PriceInput &in) {
                 in.catalogue = {dec("1000"), {}};
                 in.options[0] = {dec("250"), QStringLiteral("50")};
                 in.rate = dec("0");
             },
             "1200",
             "0",
             "1200"},
            {"a negative option price lowers it",
             [](PriceInput &in) {
                 in.catalogue = {dec("1000"), {}};
                 in.options[15] = {dec("-300"), {}};
             },
             "700",
             "147",
             "847"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PriceInput in;
        in.rate = dec("21");
        c.fill(in);
        const CarPrice p = priceOf(in);
        EXPECT_EQ(p.subtot, dec(c.subtot));
        EXPECT_EQ(p.btweuro, dec(c.btweuro));
        EXPECT_EQ(p.tebetalen, dec(c.tebetalen));
    }
}

TEST(OptionPricing, DiscountLimitsAndFieldNames)
{
    EXPECT_EQ(optionDiscountLength(1), 10);
    EXPECT_EQ(optionDiscountLength(2), 8);
    EXPECT_EQ(optionDiscountLength(16), 8);
    EXPECT_EQ(optionTextField(16), "op16");
    EXPECT_EQ(optionPriceField(3), "pop3");
    EXPECT_EQ(optionDiscountField(1), "kortop1");
}

class PricingEventsTest : public newcarstest::NewCarFixture
{};

TEST_F(PricingEventsTest, EachEventRecomputesItsValuesOnly)
{
    add({{"catprijs", dec("10000")},
         {"btwnw", dec("21")},
         {"pop9", dec("500")},
         {"op2", "Trekhaak"}});
    OptionPricing pricing;
    pricing.open(cars());
    EXPECT_EQ(pricing.values().subtot, dec("10500"));
    EXPECT_EQ(pricing.values().subop[1], dec("0")); // a text without price adds nothing

    // A price typed but not yet left changes nothing; leaving the rate takes only the rate.
    ASSERT_TRUE(cars().replace(u"pop1", dec("1000")).ok());
    ASSERT_TRUE(cars().replace(u"btwnw", dec("6")).ok());
    pricing.rateLeft(cars());
    EXPECT_EQ(pricing.values().subtot, dec("10500"));
    EXPECT_EQ(pricing.values().btweuro, dec("630"));

    // Leaving the catalogue discount keeps the priced options 9 to 16 in the total.
    ASSERT_TRUE(cars().replace(u"kortcat", "10%").ok());
    pricing.catalogueLeft(cars());
    EXPECT_EQ(pricing.values().subcat, dec("9000"));
    EXPECT_EQ(pricing.values().subtot, dec("9500"));
    EXPECT_EQ(pricing.values().tebetalen, dec("10070"));

    pricing.optionLeft(cars(), 1);
    EXPECT_EQ(pricing.values().subop[0], dec("1000"));
    EXPECT_EQ(pricing.values().subtot, dec("10500"));
    EXPECT_EQ(pricing.values().tebetalen, dec("11130"));

    // The printers' computation from the stored record agrees.
    const CarPrice stored = priceOf(cars());
    EXPECT_EQ(stored.tebetalen, pricing.values().tebetalen);
}

} // namespace

namespace {

TEST(NewCarSale, OneRateGivesTheVatTheBucketAndTheTypeCode)
{
    const struct
    {
        const char *subtot;
        int rate;
        const char *net, *vat, *total;
        int bucket; // 0 standard, 1 six percent, 2 exempt
        const char *type;
    } cases[] = {
            {"1000", 21, "1000.00", "210.00", "1210.00", 0, "wagenbtw"},
            {"1234.565", 21, "1234.57", "259.26", "1493.83", 0, "wagenbtw"}, // net in cents first
            {"1000", 6, "1000.00", "60.00", "1060.00", 1, "wagen  6"},
            {"1000", 0, "1000.00", "0.00", "1000.00", 2, "wagen  0"},
            {"0.05", 21, "0.05", "0.01", "0.06", 0, "wagenbtw"}, // 0.0105 rounds half away
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.subtot) + " at " + std::to_string(c.rate));
        newcars::CarPrice price;
        price.subtot = *store::Decimal::parse(QString::fromLatin1(c.subtot));
        const newcars::NewCarSale sale = newcars::newCarSale(price, c.rate);
        EXPECT_EQ(sale.net.toString(2), c.net);
        EXPECT_EQ(sale.vat.toString(2), c.vat);
        EXPECT_EQ(sale.total.toString(2), c.total);
        const store::Decimal buckets[] = {sale.excbtw, sale.zesbtw, sale.nulbtw};
        for (int b = 0; b < 3; ++b)
            EXPECT_EQ(buckets[b], b == c.bucket ? sale.net : store::Decimal()) << b;
        EXPECT_EQ(sale.btw6, c.bucket == 1);
        EXPECT_EQ(sale.type, QString::fromLatin1(c.type));
    }
}

} // namespace
