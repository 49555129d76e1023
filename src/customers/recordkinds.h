#pragma once

#include "store/error.h"
#include "store/workareas.h"

#include <QString>

namespace customers {

// What a dealer master holds in `merk` and `chassisnr`.
inline const QString dealerMark = QStringLiteral("Handelaar");

enum class RecordKind {
    Customer,       // a customer with a vehicle; one record per vehicle under the same name
    DealerMaster,   // `handelaar` set
    DealerVehicle,  // under a dealer master's name, VIN not "handelaar..."
    AnonymousQuote, // "@@NIHIL"
};
// The kind of the current record. Deleted records and filters play no part.
RecordKind recordKind(const store::WorkArea &klanten);

// The customer list, its search and the dealer lookup know a dealer by its flag.
bool isDealerMaster(const store::WorkArea &klanten);
// The invoice history and the new-invoice flow know one by its make, "Handelaar" as written.
bool makeMarksDealer(const QString &merk);
// A record under a dealer's name is one of its vehicles unless its VIN begins with
// "handelaar" in any mix of case.
bool vinMarksDealer(const QString &chassisnr);
// The filter that narrows `klanten` to a dealer's vehicles.
store::WorkArea::Condition dealerVehicles(const QString &dealerName);

// Makes the anonymous quote customer "@@NIHIL" current, appending it (only its plate filled)
// when no record holds it.
store::Error selectAnonymousCustomer(store::WorkArea &klanten);

} // namespace customers
