#pragma once

namespace app {
class RunContext;
}

// The documents of a used-car purchase. Each printer prints one document on the print job the
// purchase has directed to its device, with the car current in `okkazie` (slot 9), the seller
// current in `klanten` (slot 2) and `fcvar` open, and leaves `okkazie` selected. Each answers
// whether it produced the print.
namespace usedcars {

class PurchasePrinters
{
public:
    virtual ~PurchasePrinters() = default;

    virtual bool printaank(app::RunContext &ctx) = 0; // the deed, Dutch
    virtual bool printaanf(app::RunContext &ctx) = 0; // the deed, French
    virtual bool printbtw(app::RunContext &ctx) = 0;  // the margin-scheme attestation, Dutch
    virtual bool printbtwf(app::RunContext &ctx) = 0; // the margin-scheme attestation, French
    // Ends the page between two documents.
    virtual void eject(app::RunContext &ctx) = 0;
    // Ends the print job: its documents go out.
    virtual void finish(app::RunContext &ctx) = 0;
};

// The printers of the run, the program's own unless the run's services hold others; the
// program's own draw on the job of `printing::documentOutput(ctx)`, where every document starts
// on a page of its own, so their `eject` and `finish` leave the job to the output.
PurchasePrinters &purchasePrinters(app::RunContext &ctx);

} // namespace usedcars
