/*
 * Formats amounts, quantities, dates and rules as text, padding numbers on the left so that their
 * decimals line up in a fixed-width font.
 */
#include "printing/frenchtext.h"

#include "documents/amounts.h"
#include "platform/print/fonts.h"

namespace printing::directtext {

QString amount(const store::Decimal &value)
{
    // 12.5 becomes "   12.50"; a longer number is not cut.
    return documents::round2(value).toString(2).rightJustified(8);
}

QString quantity(const store::Decimal &value)
{
    return value.rounded(2).toString(2).rightJustified(6);
}

QString date(const QDate &value)
{
    return value.isValid() ? value.toString(u"dd/MM/yyyy") : QString();
}

QString singleRule()
{
    return print::fonts::cp437Repeated(196, 74);
}

QString doubleRule()
{
    return print::fonts::cp437Repeated(205, 74);
}

} // namespace printing::directtext
