#pragma once

#include "newcars/newcarsale.h"

#include <QString>
#include <QStringList>

namespace report {
class Variables;
}
namespace store {
class WorkArea;
}

// What the offer and the garage order print of a car: its data as label/value pairs, its
// clauses, its remarks, the customer's name lines and the VAT summary. The summary reads the
// one computation of a new-car sale at the rate the form showed, so paper and screen agree.
namespace newcars {

constexpr int carDataSlots = 28;
constexpr int clauseSlots = 4;
constexpr int remarkSlots = 5;

// `flijn`: label/value pairs of the car, labels at even indexes, filled from the start, the
// rest empty; always 28 entries.
QStringList carDataLines(const store::WorkArea &car);
// `glijn`: the stock-sale, documents and warranty clauses that the car's flags ask for;
// always 4 entries.
QStringList clauseLines(const store::WorkArea &car);
// The warranty years as the clause writes them: 1 or more rounded to a whole number, fewer
// with one decimal.
QString warrantyYears(const store::Decimal &years);
// `opm`: the remark memo in pieces of at most 110 characters; always 5 entries.
QStringList remarkLines(const QString &memo);

// The customer's name lines `k1`, `k2`: without `klantext` a blank and the name.
QStringList customerNameLines(const store::WorkArea &klanten);

// Sets what both templates read: `flijn`, `glijn`, `opm`, `subcat`, `subop1`..`subop16`,
// `totkort`, `excbtw`, the summary `a0`..`a9`, `b1`..`b3`, `c3`, `k1`, `k2`, `nulbtw`,
// `incbtw`, `fcbtw`, `printheader` and the switches `gvd`, `fcr`, `gcr`, `dae`, `off`.
void setCarPrintVariables(report::Variables &v,
                          const store::WorkArea &car,
                          const store::WorkArea &klanten,
                          const NewCarSale &sale,
                          bool preprintedPaper);

// The rate an offer or order opens with, as a sale's: 6 for a customer with the 6 % flag,
// else the configured standard rate.
store::Decimal presetRate(const store::WorkArea &klanten, const store::Decimal &standardRate);

} // namespace newcars
