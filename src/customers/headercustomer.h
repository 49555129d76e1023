#pragma once

#include "store/decimal.h"
#include "store/error.h"

#include <QString>

#include <optional>

namespace store {
class WorkArea;
}

namespace customers {

struct HeaderCustomer
{
    // A new document takes the customer's flags as its whole `betveld`; a document that exists
    // keeps its own marks (warranty, timing belt, Car-Pass) and only position 1 changes.
    bool newDocument = false;
    // The order number `veld1` to write; untouched when absent.
    std::optional<QString> veld1;
};

// Writes the current customer of `klanten` into the current document header: plate, name and
// address, country, VAT number, language, vehicle, the tax flags with the VAT rate that
// follows from them (the standard rate for an ordinary customer) and the fuel letter. Number,
// date, type, odometer, payment, remarks and totals are not touched. Texts are cut to the
// header's fields, which would refuse them longer.
store::Error writeCustomerIntoHeader(store::WorkArea &header,
                                     const store::WorkArea &klanten,
                                     const store::Decimal &standardRate,
                                     const HeaderCustomer &how = {});

// The same for a document that exists, as one unit of work on the header's table: a failure
// leaves the document with its old customer whole, never half old and half new.
store::Error changeHeaderCustomer(store::WorkArea &header,
                                  const store::WorkArea &klanten,
                                  const store::Decimal &standardRate,
                                  const HeaderCustomer &how = {});

// Why the customer did not reach the document, in the screen's language.
QString headerCustomerRefused(const store::Error &error, bool french);

} // namespace customers
