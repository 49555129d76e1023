#pragma once

#include "documents/docline.h"
#include "store/error.h"

#include <QList>

#include <optional>

namespace app {
class RunContext;
class Ui;
} // namespace app

// Entered-total pricing: a line with a quantity but no unit price gets the price at which the
// document's total including VAT comes to a total the user types.
namespace documents {

// The line to price: the first with a quantity but no unit price; -1 when there is none.
int lineToPrice(const QList<DocumentLine> &lines);

// False when the line's discount leaves nothing to put a price on (100 %).
bool canBePriced(const DocumentLine &line, const store::Decimal &standardRate);

// The unit price, rounded to cents, that brings the total including VAT of the lines at the
// standard rate to `total` when given to lines[index]; nullopt when that line cannot be priced.
std::optional<store::Decimal> priceForTotal(const QList<DocumentLine> &lines,
                                            int index,
                                            const store::Decimal &total,
                                            const store::Decimal &standardRate);

// The dialog `berekentotaal`: asks the total including VAT (`totfact`); nullopt on Escape.
std::optional<store::Decimal> berekentotaal(app::Ui &ui, bool french);

enum class Pricing {
    NothingToPrice, // no line without a price: no dialog
    FullDiscount,   // the line has a 100 % discount; the user was told, no dialog
    Cancelled,      // Escape in the dialog: nothing priced
    Priced,
    Failed, // the price could not be stored
};

// `fcdiag`: prices the line to price of document `zoekfc` in slot 4 at the standard rate of
// slot 10, through the dialog. The callers run it only when the configuration asks for it.
Pricing fcdiag(app::RunContext &ctx, store::Error *error = nullptr);

} // namespace documents
