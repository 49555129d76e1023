#include "usedcarflows/purchase/purchaseprinters.h"

#include "app/runcontext.h"
#include "printing/documentoutput.h"
#include "usedcarflows/purchase/marginattest.h"
#include "usedcarflows/purchase/purchasedeed.h"

namespace usedcars {

namespace {

// The papers of a purchase store nothing, with or without a device.
void storeNothing(app::RunContext &) {}

// Each document draws on the job of the device the purchase selected, on pages of its own;
// the job ends when the purchase lets go of the device.
class ProgramPurchasePrinters : public PurchasePrinters
{
public:
    bool printaank(app::RunContext &ctx) override { return onJob(ctx, usedcars::printaank); }
    bool printaanf(app::RunContext &ctx) override { return onJob(ctx, usedcars::printaanf); }
    bool printbtw(app::RunContext &ctx) override { return onJob(ctx, usedcars::printbtw); }
    bool printbtwf(app::RunContext &ctx) override { return onJob(ctx, usedcars::printbtwf); }
    void eject(app::RunContext &) override {}
    void finish(app::RunContext &) override {}

private:
    static bool onJob(app::RunContext &ctx, bool (*printer)(app::RunContext &, print::PrintJob &))
    {
        return printing::documentOutput(ctx).printOnJob(ctx, printer, storeNothing);
    }
};

} // namespace

PurchasePrinters &purchasePrinters(app::RunContext &ctx)
{
    std::shared_ptr<PurchasePrinters> &printers = ctx.services.purchasePrinters;
    if (!printers)
        printers = std::make_shared<ProgramPurchasePrinters>();
    return *printers;
}

} // namespace usedcars
