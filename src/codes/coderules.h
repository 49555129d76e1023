#pragma once

#include <QString>

namespace config {
struct FcVar;
}

namespace codes {

// Whether a changed unit price of a document line goes back into the article's `arteuros`:
// not with fixed article descriptions and prices, nor for a code holding a "!".
bool priceWritesBack(const QString &code, const config::FcVar &fc);
// Whether a changed line description goes back into the article's `beschrijf`.
bool descriptionWritesBack(const config::FcVar &fc);
// A code ending in "0BTW" makes its document line VAT-free.
bool isVatFreeCode(const QString &code);

} // namespace codes
