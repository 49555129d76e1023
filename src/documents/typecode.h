#pragma once

#include <QString>

// The document type code (`type` of a header, eight characters) and how readers test it.
// Every reading takes the code as stored; trailing blanks may be missing.
namespace documents {

namespace typecode {
inline const QString Invoice;                           // blank
inline const QString Credit = QStringLiteral("Credit"); // credit note
inline const QString Kosten = QStringLiteral("Kosten"); // cost note
inline const QString Offerte = QStringLiteral("Offerte");
inline const QString Bestek = QStringLiteral("Bestek");     // estimate
inline const QString Levering = QStringLiteral("Levering"); // delivery note
inline const QString FactZepa = QStringLiteral("FactZEPA");
inline const QString FactNeru = QStringLiteral("FactNERU");
inline const QString CredZepa = QStringLiteral("credZEPA");
inline const QString CredNeru = QStringLiteral("credNERU");
inline const QString BestZepa = QStringLiteral("bestZEPA");
inline const QString BestNeru = QStringLiteral("bestNERU");
inline const QString OffeZepa = QStringLiteral("offeZEPA");
inline const QString OffeNeru = QStringLiteral("offeNERU");
inline const QString Okkstuk = QStringLiteral("OKKSTUK");   // used parts, branch q9
inline const QString Laswerk = QStringLiteral("LASWERK");   // welding work, branch zorvek
inline const QString BvbaVesk = QStringLiteral("BVBAVESK"); // the second firm, branch vesk
inline const QString OkkazBtw = QStringLiteral("okkazbtw"); // used-car sale of a VAT car
inline const QString Okkaz0 = QStringLiteral("okkaz  0");   // margin scheme
inline const QString Okkaz6 = QStringLiteral("okkaz  6");
inline const QString WagenBtw = QStringLiteral("wagenbtw"); // new-car sale
inline const QString Wagen0 = QStringLiteral("wagen  0");
inline const QString Wagen6 = QStringLiteral("wagen  6");
inline const QString Huurauto = QStringLiteral("huurauto"); // rental invoice
} // namespace typecode

// What the first four characters say; it decides titles, layouts, PDF names and mail texts.
enum class DocumentKind { Other, CreditNote, Quote, Estimate, DeliveryNote };
DocumentKind documentKind(const QString &type);
// Quotes, estimates and delivery notes live in the quote book.
bool isQuoteBookKind(const QString &type);

bool isOrdinaryInvoice(const QString &type); // blank after trimming
bool isTradeSale(const QString &type);       // a used-car or new-car sale
bool isUsedCarSale(const QString &type);
bool isNewCarSale(const QString &type);
bool showsSixPercentColumn(const QString &type); // characters 7 and 8 are " 6"
bool isRentalInvoice(const QString &type);
// Credit notes (any "cred" prefix) and cost notes store their totals negative.
bool hasNegativeTotals(const QString &type);

// The letterhead a document prints on: 1 the ordinary one, 2 or 3 the alternatives, as the
// configured garage name `fcnaam` allows them.
int letterhead(const QString &type, const QString &fcnaam);

} // namespace documents
