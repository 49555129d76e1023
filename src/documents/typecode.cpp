/*
 * Classifies documents by their type code, reading a prefix, a fixed position or the whole trimmed
 * code, and chooses the letterhead from the code and the garage name. Some tests ignore case and
 * others do not, so the spelling of a stored code matters.
 */
#include "documents/typecode.h"

#include "config/garagename.h"

namespace documents {

using config::GarageVariant;
using config::isGarageVariant;

DocumentKind documentKind(const QString &type)
{
    // Four characters are enough to take Credit and credZEPA alike as credit notes.
    const QString head = type.left(4).toUpper();
    if (head == u"CRED")
        return DocumentKind::CreditNote;
    if (head == u"OFFE")
        return DocumentKind::Quote;
    if (head == u"BEST")
        return DocumentKind::Estimate;
    if (head == u"LEVE")
        return DocumentKind::DeliveryNote;
    return DocumentKind::Other;
}

bool isQuoteBookKind(const QString &type)
{
    switch (documentKind(type)) {
    case DocumentKind::Quote:
    case DocumentKind::Estimate:
    case DocumentKind::DeliveryNote:
        return true;
    default:
        return false;
    }
}

bool isOrdinaryInvoice(const QString &type)
{
    return type.trimmed().isEmpty();
}

bool isUsedCarSale(const QString &type)
{
    // OKKSTUK shortens to okkst here and so is no used-car sale.
    return type.left(5).trimmed().toLower() == u"okkaz";
}

bool isNewCarSale(const QString &type)
{
    return type.left(5).trimmed().toLower() == u"wagen";
}

bool isTradeSale(const QString &type)
{
    return isUsedCarSale(type) || isNewCarSale(type);
}

bool showsSixPercentColumn(const QString &type)
{
    // The position counts from the untrimmed start: in "okkaz  6" the second blank and the 6
    // match, while a shorter code cannot.
    return type.mid(6, 2) == u" 6";
}

bool isRentalInvoice(const QString &type)
{
    return type.trimmed().toLower() == u"huurauto";
}

bool hasNegativeTotals(const QString &type)
{
    // The credit prefix matches in either case, the cost note only as spelled in Kosten.
    return type.left(4).toLower() == u"cred" || type.startsWith(typecode::Kosten);
}

int letterhead(const QString &type, const QString &fcnaam)
{
    if (isGarageVariant(fcnaam, GarageVariant::Zepa)) {
        // The branch is the second half of the code, so credNERU gives 3; other codes go on to the
        // tests below.
        const QString branch = type.mid(4, 4).toUpper();
        if (branch == u"ZEPA")
            return 2;
        if (branch == u"NERU")
            return 3;
    }
    // A name with nothing after its "#" gives no letterhead type, so it marks no document.
    const QString name = config::letterheadCode(fcnaam);
    if (!name.isEmpty() && type.startsWith(name))
        return 2;
    // Each of these codes counts only together with its own garage variant and must match in case.
    const QString t = type.trimmed();
    if ((t == typecode::Okkstuk && isGarageVariant(fcnaam, GarageVariant::Q9))
        || (t == typecode::Laswerk && isGarageVariant(fcnaam, GarageVariant::Zorvek))
        || (t == typecode::BvbaVesk && isGarageVariant(fcnaam, GarageVariant::Vesk)))
        return 2;
    return 1;
}

} // namespace documents
