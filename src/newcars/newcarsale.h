#pragma once

#include "newcars/optionpricing.h"

#include <QString>

// The one computation of a new-car sale: the sale form's totals, the printers' VAT summaries and
// buckets, the stored header totals and the sale line all read it, so screen, page and book
// agree. One rate for all: the invoice's `btwvoet`, which is the sale form's `btwnw`.
namespace newcars {

struct NewCarSale
{
    store::Decimal net;   // the car with its options and discounts, excluding VAT, in cents
    store::Decimal rate;  // percent
    store::Decimal vat;   // net × rate / 100, in cents
    store::Decimal total; // net + vat
    // The footer's net buckets: the whole net lies in the one of the rate.
    store::Decimal excbtw; // standard rate
    store::Decimal zesbtw; // 6 %
    store::Decimal nulbtw; // 0 %
    bool btw6 = false;     // the header's 6 % flag: the rate is 6
    QString type;          // "wagenbtw", "wagen  6" or "wagen  0"
};

NewCarSale newCarSale(const CarPrice &price, const store::Decimal &rate);
// From the car as stored (the rows of slot 3's current record).
NewCarSale newCarSale(const store::WorkArea &car, const store::Decimal &rate);

} // namespace newcars
