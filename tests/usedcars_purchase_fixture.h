#pragma once

// A run for the used-car purchase: the sale's run (a seller Jan Peeters in `klanten`, two cars
// in stock, a fake printer choice) with fake deed and attestation printers, and the scripts of
// the purchase's dialogs.

#include "usedcarflows/purchase/okkaank.h"
#include "usedcarflows/purchase/purchaseprinters.h"
#include "usedcars_selling_fixture.h"

namespace purchasetest {

using namespace sellingtest;

// Notes each print and eject with the device it went to; answers `produces`.
class FakePurchasePrinters : public usedcars::PurchasePrinters
{
public:
    bool printaank(app::RunContext &ctx) override { return note(ctx, "printaank"); }
    bool printaanf(app::RunContext &ctx) override { return note(ctx, "printaanf"); }
    bool printbtw(app::RunContext &ctx) override { return note(ctx, "printbtw"); }
    bool printbtwf(app::RunContext &ctx) override { return note(ctx, "printbtwf"); }
    void eject(app::RunContext &) override { prints << QStringLiteral("eject"); }
    void finish(app::RunContext &) override { ++finished; }

    QStringList prints;
    int finished = 0; // print jobs ended
    QList<printing::OutputDevice::Kind> devices;
    bool produces = true;

private:
    bool note(app::RunContext &ctx, const char *name)
    {
        prints << QString::fromLatin1(name);
        devices << printing::documentOutput(ctx).current().kind;
        return produces;
    }
};

class PurchaseFixture : public SellingFixture
{
protected:
    void SetUp() override
    {
        SellingFixture::SetUp();
        ctx->services.purchasePrinters = servicestest::borrowed<usedcars::PurchasePrinters>(
                purchasePrinters);
    }

    void run() { usedcars::okkaank(*ctx, card); }

    // The seller picked from the lookup and checked on the customer form.
    void scriptSeller()
    {
        startDialog({{"zklant", "Peeters"}});
        host.list([](ListModel &l) { l.click(0); });
        press("verder");
    }
    // The purchase form: `step` types, then OK unless the step closed the form.
    void scriptPurchase(const std::function<void(FormModel &)> &step)
    {
        host.form([step](FormModel &f) {
            step(f);
            if (!f.isClosed())
                f.press("ok");
        });
    }
    // A whole purchase of a car typed as given, left with OK.
    void buy(const std::function<void(FormModel &)> &step)
    {
        scriptSeller();
        scriptPurchase(step);
        run();
        expectOnScript();
    }

    // The car the purchase appended, after the two in stock.
    const quint32 bought = 3;

    void expectTablesAtTheEnd() const
    {
        store::WorkAreas &areas = ctx->workAreas();
        EXPECT_TRUE(areas.area(app::slot::fcvar).isOpen());
        for (int slot : {app::slot::header,
                         app::slot::klanten,
                         app::slot::lines,
                         app::slot::okkazie,
                         app::slot::garantie})
            EXPECT_FALSE(areas.area(slot).isOpen()) << slot;
    }

    FakePurchasePrinters purchasePrinters;
};

} // namespace purchasetest
