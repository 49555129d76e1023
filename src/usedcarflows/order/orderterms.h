#pragma once

#include "store/decimal.h"
#include "usedcarflows/tradein/tradein.h"

#include <QDate>

namespace store {
class WorkArea;
}

namespace usedcars {

// What an order of a used car agrees on, for the length of the flow: the data screen edits it,
// the print reads it, nothing of it is stored on the car.
struct OrderTerms
{
    QDate zdatum;            // order date, also the day the deposit was received
    store::Decimal besteur;  // agreed price
    store::Decimal bestvoor; // deposit received
    QDate bestdat;           // last day for the buyer to collect the car
    bool bestdoc = true;     // inspected before the sale
    bool bestcarp = true;    // Car-Pass certificate delivered (no box: stays on)
    bool bestgar = true;     // one year of warranty
    bool bestexp = false;    // no warranty, for export
    // Worked out once from the stored car, before the data screen; not recomputed after.
    store::Decimal bestbtw;   // VAT the price contains at 21 %, 0 for a margin car
    store::Decimal bestexcl;  // price without that VAT
    store::Decimal bestnet;   // price less the trade-in
    store::Decimal bestsaldo; // what remains to be paid
    TradeIn tradeIn;          // the working copy of the car's trade-in
};

// The terms of an order of the car dated `zdatum`: its price, no deposit, to be collected
// within 14 days, the conditions on except export.
OrderTerms orderTerms(const store::WorkArea &car, const QDate &zdatum);

} // namespace usedcars
