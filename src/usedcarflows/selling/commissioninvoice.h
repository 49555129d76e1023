#pragma once

#include "store/decimal.h"
#include "store/error.h"

#include <QDate>
#include <QList>
#include <QString>

namespace store {
class WorkArea;
}

// The commission invoice of a consignment sale: addressed to the car's owner, it carries the
// commission line, whose price the user types in the editor, and the buyer's and the car's data.
namespace usedcars {

// What the commission invoice tells of the sale, kept once the sale is made.
struct SaleSummary
{
    QString buyer;
    QString street;
    QString town; // the postcode without trailing blanks, a blank and the town
    QString merk;
    QDate ingebruik;
    QString chassis;
    store::Decimal price;
};

SaleSummary summariseSale(const store::WorkArea &klanten, const store::WorkArea &car);

// The price in whole euros in at most six characters without leading blanks; six asterisks
// when it does not fit.
QString wholeEuros(const store::Decimal &price);

struct CommissionLine
{
    QString beschrijf;
    int aantal = 0;
    store::Decimal artbtw;
};

// The ten lines: the commission at the standard rate, then the buyer and the car.
QList<CommissionLine> commissionLines(const SaleSummary &sale, const store::Decimal &standardRate);

// Appends the header for the owner current in `klanten`: not paid, an ordinary invoice.
store::Error appendCommissionHeader(store::WorkArea &header,
                                    const store::WorkArea &klanten,
                                    qint64 number,
                                    const QDate &date,
                                    const store::Decimal &standardRate);

store::Error appendCommissionLines(store::WorkArea &lines,
                                   qint64 number,
                                   const QList<CommissionLine> &commission);

} // namespace usedcars
