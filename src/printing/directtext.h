#pragma once

#include "platform/print/items.h"
#include "store/decimal.h"

#include <QDate>
#include <QString>

namespace print {
class PrintJob;
}

namespace printing {
struct PrintContext;
}

// What the direct text printers draw alike: rules, amounts and dates in their fixed widths.
namespace printing::direct {

print::Font ruleFont(); // the code-page-437 face the rules are drawn in
QString doubleRule();   // 74 double horizontal lines
QString singleRule();   // 74 single horizontal lines
// Rounded to cents, right-aligned in `width` positions.
QString amount(const store::Decimal &value, int width = 8);
QString dmy(const QDate &date); // day/month/year; blank for no date
// The fuel of a vehicle by its letter (`self`), as the header prints it; blank for none.
QString fuelName(const QString &self, bool french);

// The letterhead bitmap of the document at row 3 and `col`, 20 rows by the configured width,
// in proportion; a file that cannot be read is left out (the job lists it).
void letterhead(const PrintContext &pc, double col, print::PrintJob &job);

} // namespace printing::direct
