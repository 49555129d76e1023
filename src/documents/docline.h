#pragma once

#include "documents/amounts.h"
#include "documents/vat.h"

#include <QString>

namespace documents {

// One line of a document as its line table holds it (`verkoop` or `offverk`).
struct DocumentLine
{
    QString artikel;
    store::Decimal aantal;
    QString beschrijf;
    store::Decimal arteuros;
    store::Decimal artkort; // discount percentage
    store::Decimal artbtw;  // VAT percentage
    quint32 recno = 0;      // the record it was read from; 0 for a line not stored

    store::Decimal amount() const { return lineAmount(aantal, arteuros, artkort); }
    VatClass vatClass() const { return lineVatClass(artikel, artbtw); }
};

} // namespace documents
