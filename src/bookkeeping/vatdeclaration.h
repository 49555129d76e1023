#pragma once

#include "bookkeeping/bookdocuments.h"

#include <array>

namespace store {
class WorkArea;
}

namespace printing {

// The kinds of document the declaration counts apart, in the order of its summary.
enum class DeclarationKind {
    Invoice,
    CreditNote,
    CostNote,
    UsedCarMargin, // a used-car sale under the margin scheme
    UsedCarExempt, // a VAT car sold exempt: exported, or delivered within the EU
    UsedCarVat,    // a used-car sale of a VAT car (also at 6 %)
    NewCar,
    Rental,
};
constexpr int declarationKindCount = 8;
// By the type alone: a used-car sale at 0 % counts under the margin scheme.
DeclarationKind declarationKind(const QString &type);

// The rows by rate: 0 %, 6 %, the standard rate, the margin scheme and the exempt used-car
// sales.
enum class RateRow { Zero, Six, Standard, Margin, ExemptCar };
constexpr int rateRowCount = 5;

struct RateSums
{
    store::Decimal base;
    store::Decimal vat;
};

struct DeclarationDocument
{
    BookDocument document;
    // A document of several VAT classes whose lines no longer give its stored totals.
    bool mismatch = false;
};

struct VatDeclaration
{
    QList<DeclarationDocument> documents; // in number order
    std::array<BookSums, declarationKindCount> perKind;
    std::array<RateSums, rateRowCount> perRate;       // all but the credit notes
    std::array<RateSums, rateRowCount> perRateCredit; // the credit notes
    BookSums total;                                   // the sums of the stored totals
    int mismatches = 0;
};

// The declaration over the headers not deleted dated in the period. A document whose lines
// are of one VAT class counts whole at that rate with its stored totals; one of several classes
// is split by its lines through the computation that stored its totals (at `standardRate`),
// the cents its per-class rounding loses going to its largest class; a trade sale counts at
// the rate its type names, under the margin scheme in a row of its own. A used-car sale at 0 %
// of a car of `cars` (the used cars, by their `factnr`) that is a VAT car or is marked exported
// or sold within the EU is an exempt sale with rows of its own. Each document's lines are found
// through the line table's number tag (one pass over `lines` without it); the cars are read in
// one pass.
VatDeclaration vatDeclaration(const store::Table &headers,
                              const store::WorkArea &lines,
                              const store::Table &cars,
                              const Period &period,
                              const store::Decimal &standardRate);

} // namespace printing
