#pragma once

#include "documents/totals.h"
#include "store/decimal.h"
#include "store/error.h"

#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkAreas;
}

// What a used-car sale invoice stores and leaves, whichever of the four variants prints it:
// the header's totals and type code, the car's VAT rate and VAT, and the VAT buckets.
namespace usedcars {

// How the sale is taxed.
enum class SaleTaxing {
    Margin,   // margin-scheme car: the whole price at 0 %
    Exempt,   // VAT car at 0 %: sold within the EU or for export
    Six,      // VAT car, buyer with the 6 % flag
    Standard, // any other VAT car, at the invoice's rate
};

// What the computation reads of the current records.
struct SaleFacts
{
    bool btwwagen = false; // car: a VAT car
    bool verkocht = false; // car: sold within the EU
    bool aankbtww = false; // car: sold outside the EU
    store::Decimal catprijs;
    store::Decimal aankoopeur;
    bool buyerBtw6 = false;      // klanten.btw6
    store::Decimal invoiceRate;  // factuur.btwvoet
    store::Decimal standardRate; // fcvar.btwvoet
};

struct SaleAmounts
{
    SaleTaxing taxing = SaleTaxing::Margin;
    store::Decimal excbtw;     // net at `rate`, unrounded
    store::Decimal nulbtw;     // net at 0 %
    store::Decimal rate;       // 6 or the invoice's rate; 0 when nothing is taxed
    store::Decimal vat;        // the VAT the invoice shows, rounded to cents
    store::Decimal printedNet; // the net the invoice shows, `excbtw` + `nulbtw` to cents
    // Stored: the header's totals (rounded to cents) and type, the car's `btw` and `okkbtw`.
    // A margin VAT is stored in `fcbtw` and `okkbtw` but never printed.
    documents::DocumentTotals totals;
    QString type;
    store::Decimal carBtw;
    store::Decimal okkbtw;
    bool exportNote = false; // a VAT car sold outside the EU: the export exemption is printed
    bool marginNote = false; // a margin-scheme car: the margin-scheme note is printed
};

// The same for every variant and the archive copy, so one sale stores one set of figures.
// A margin car bought below its price carries the VAT inside its margin, margin × rate /
// (100 + rate) to cents; a purchase price of 0 means none is known and stores none.
SaleAmounts saleAmounts(const SaleFacts &facts);

// The facts of the header of slot 1, the buyer of slot 2, the car of slot 9 and the
// configuration of slot 10.
SaleFacts saleFacts(store::WorkAreas &areas);

// Reads the header of slot 1, the buyer of slot 2, the car of slot 9 and the configuration of
// slot 10, leaves `excbtw` and `nulbtw` in the shared variables and stores the header's and
// the car's fields, all or none. The selected slot does not change.
store::Error storeSaleAmounts(app::RunContext &ctx, SaleAmounts *computed = nullptr);

} // namespace usedcars
