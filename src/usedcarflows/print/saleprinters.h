#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The four print variants of a used-car sale invoice and its PDF archive copy. Each variant
// prints the invoice of the header current in slot 1 once on the device chosen through
// `printing::documentOutput(ctx)`, with the car current in slot 9, the buyer in slot 2 and, when
// the warranty rule holds, the warranty record in slot 11; `zoekfc` and `printnum` are set.
namespace usedcars {

enum class SaleVariant {
    Printocc, // direct text, Dutch
    Printocf, // direct text, French
    Rptocc,   // report templates, Dutch
    Rptocf,   // report templates, French
};

// The variant for the header's language flag and positions 1-2 of `fcvar.eserver`: report
// printing for "0" or blank, direct text for anything else.
SaleVariant saleVariant(bool frans, const QString &eserver);
QString saleVariantName(SaleVariant variant);

class SalePrinters
{
public:
    virtual ~SalePrinters() = default;

    // Prints once and stores what every variant stores: the header's `fcinc`, `fcexc`, `fcbtw`
    // and `type`, the car's `btw` and `okkbtw`; leaves the net amounts at the standard rate and
    // at 0 % in the shared `excbtw` and `nulbtw`. True when the print was produced.
    virtual bool print(app::RunContext &ctx, SaleVariant variant) = 0;
    // Ends the page between two copies.
    virtual void eject(app::RunContext &ctx) = 0;
    // Ends the print job: its copies go out.
    virtual void finish(app::RunContext &ctx) = 0;
    // `okkarchive`: the archive copy "factuur<number>.pdf" in the year folder of the header's
    // date under `facturen`, through the variant of the header, printed once, without showing
    // it. Sets `printnum` to 1 first; callers keep their own count. True when the file was
    // written.
    virtual bool okkarchive(app::RunContext &ctx) = 0;
};

// The printers of the run, the program's own unless the run's services hold others.
SalePrinters &salePrinters(app::RunContext &ctx);

} // namespace usedcars
