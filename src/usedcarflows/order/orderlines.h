#pragma once

#include "usedcarflows/order/orderterms.h"

#include <QStringList>

namespace store {
class WorkArea;
}

namespace usedcars {

// The three arrays of text lines that the Dutch order form's template prints: `flijn` (30
// lines: the car and the price), `glijn` (27 lines or as many as the remarks need: the
// conditions, the car's state and the remarks) and `hlijn` (16 lines: the signatures).
struct OrderLines
{
    QStringList flijn;
    QStringList glijn;
    QStringList hlijn;
};

constexpr int orderFlijnLines = 30;
constexpr int orderGlijnLines = 27;
constexpr int orderHlijnLines = 16;

// From the terms, the car (`okkazie`), the buyer (`klanten`) and the configured garage name.
OrderLines orderLines(const OrderTerms &terms,
                      const store::WorkArea &car,
                      const store::WorkArea &klanten,
                      const QString &fcnaam);

// The remark memo as the Dutch form prints it: each memo line (a line of more than 254
// characters read as several) trimmed, in pieces of 84 characters (three pieces at most, the
// last taking the rest), each behind three blanks.
QStringList orderRemarkLines(const QString &memo);

// The two lines under the signatures of a Dutch order form by which the buyer accepts the
// conditions on its back (one firm's variant).
QStringList backConditionsClause();

// The fuel word of a fuel letter, empty for another letter.
QString dutchFuelWord(const QString &brandstof);
QString frenchFuelWord(const QString &brandstof);

// A number rounded to a whole one, without blanks.
QString roundedWhole(const store::Decimal &amount);

} // namespace usedcars
