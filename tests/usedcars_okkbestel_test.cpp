// The federation's order form for a used car: its amounts, its first opening, what confirming
// stores, and the trade-in taken from its screen.

#include "usedcarflows/order/okkbestel.h"
#include "usedcarflows/sale/okkverkform.h"
#include "usedcars_order_fixture.h"

namespace {

using namespace ordertest;
using usedcars::OkkbestelForm;
using usedcars::OrderTerms;

class Okkbestel : public OrderFixture
{
protected:
    void SetUp() override
    {
        OrderFixture::SetUp();
        onCar(car);
        ctx->vars.zdatum = clock.day;
        terms = usedcars::orderTerms(cars(), clock.day);
    }
    OrderTerms terms;
};

TEST_F(Okkbestel, AmountsFollowPriceTradeInAndDeposit)
{
    struct Case
    {
        const char *name;
        bool vatCar;
        const char *vat;
        const char *excluding;
    };
    const Case cases[] = {
            {"VAT car", true, "21.00", "100.00"},
            {"margin car", false, "0.00", "121.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setCar({{"btwwagen", c.vatCar}});
        OkkbestelForm form(*ctx, terms);
        EXPECT_TRUE(form.leave("catprijs", "121"));
        EXPECT_EQ(form.text("bestbtw"), c.vat);
        EXPECT_EQ(form.text("bestexcl"), c.excluding);
        EXPECT_TRUE(form.leave("aankaank", "30"));
        EXPECT_TRUE(form.leave("voorschot", "10"));
        EXPECT_EQ(terms.bestnet, dec("91"));
        EXPECT_EQ(terms.bestsaldo, dec("81"));
        EXPECT_FALSE(form.box("bestsaldo")->enabled);
    }
}

TEST_F(Okkbestel, TheMarginChoiceMakesTheCarAVatCarOrNot)
{
    setCar({{"btwwagen", false}, {"catprijs", dec("121")}});
    OkkbestelForm form(*ctx, terms);
    EXPECT_EQ(form.choice("marge"), 0) << "Ja for a margin car";
    form.choose("marge", 1);
    EXPECT_EQ(terms.bestbtw, dec("21.00"));
    form.press("print");
    EXPECT_TRUE(form.isClosed());
    EXPECT_TRUE(cars().logical(u"btwwagen"));
}

TEST_F(Okkbestel, FirstOpeningAndConfirmations)
{
    setCar({{"okkdoc", false}, {"voorschot", dec("0")}, {"voordat", QDate()}});
    {
        OkkbestelForm form(*ctx, terms);
        EXPECT_TRUE(cars().logical(u"okkdoc"));
        EXPECT_TRUE(cars().logical(u"bestbedr"));
        EXPECT_EQ(cars().date(u"levdatum"), QDate(2026, 5, 19));
        EXPECT_TRUE(form.leave("voorschot", "500"));
        form.choose("bestkred", 0);
        form.press("print");
        EXPECT_TRUE(form.isClosed());
    }
    EXPECT_EQ(cars().date(u"voordat"), clock.day);
    EXPECT_TRUE(cars().logical(u"bestkred"));

    // Another day, the same order confirmed again: it keeps its date; the flags stay as set.
    ASSERT_TRUE(cars().replace(u"okkdoc", false).ok());
    ctx->vars.zdatum = clock.day.addDays(2);
    {
        OkkbestelForm form(*ctx, terms);
        EXPECT_FALSE(cars().logical(u"okkdoc"));
        form.press("print");
    }
    EXPECT_EQ(cars().date(u"voordat"), clock.day);
    // A deposit changed then dates the order anew.
    {
        OkkbestelForm form(*ctx, terms);
        EXPECT_TRUE(form.leave("voorschot", "800"));
        form.press("print");
    }
    EXPECT_EQ(cars().date(u"voordat"), clock.day.addDays(2));
}

TEST_F(Okkbestel, TheTradeInScreenAndItsVat)
{
    host.form([](FormModel &f) {
        EXPECT_EQ(f.title(), "Form1");
        f.leave("aankmerx", "Audi A3");
        f.leave("aankchasx", "wauzzz8p0000000001");
        f.leave("aankaanx", "1000");
        f.setChecked("aankbtwx", true);
        f.press("ok");
    });
    setCar({{"catprijs", dec("121")}});
    OkkbestelForm form(*ctx, terms);
    form.press("overname");
    EXPECT_EQ(cars().number(u"aankaank"), dec("1000")) << "stored at once";
    EXPECT_EQ(terms.bestnet, dec("-879"));
    EXPECT_EQ(cars().text(u"aankmerk"), "") << "the rest on confirming";
    form.ctrlW();
    EXPECT_TRUE(form.isClosed());
    EXPECT_EQ(cars().text(u"aankmerk"), "Audi A3");
    EXPECT_EQ(cars().text(u"aankchass"), "WAUZZZ8P000000000");
    EXPECT_EQ(cars().number(u"aankbtw"), dec("173.55"));
    EXPECT_EQ(cars().number(u"aankexcl"), dec("826.45"));
    expectOnScript();
}

TEST_F(Okkbestel, CtrlWWantsTheWholeChassisCancelStops)
{
    OkkbestelForm form(*ctx, terms);
    EXPECT_TRUE(form.leave("chassis", "W0L0AHL3555"));
    form.ctrlW();
    EXPECT_FALSE(form.isClosed());
    EXPECT_EQ(ui.messages(),
              QStringList({usedcars::chassisLengthWarning, usedcars::chassisMissingMessage}));
    form.press("cancel");
    EXPECT_TRUE(form.isClosed());
    EXPECT_TRUE(ctx->vars.stopfactuur);
}

} // namespace
