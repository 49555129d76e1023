#pragma once

#include "store/decimal.h"
#include "store/error.h"
#include "usedcarflows/print/warrantyrule.h"

#include <QDate>
#include <QString>

namespace app {
class RunContext;
}
namespace config {
struct FcVar;
}
namespace store {
class WorkArea;
class WorkAreas;
} // namespace store

// The steps a used-car sale takes on the invoice header (slot 1), the buyer (slot 2), the line
// table (slot 4), the car (slot 9) and the warranty table (slot 11). Each works on the current
// records and gives the store's refusal, if any.
namespace usedcars {

// The make up to and including its first blank, the field padded to its 32 characters: one
// word and a blank for a one-word make, empty for a make that fills the field without a blank.
QString makeToFirstBlank(const QString &merk);

// The buyer's `okkverkdat` (the invoice date) and `automerk` (the car's make to its first blank).
store::Error stampBuyer(store::WorkArea &klanten, const store::WorkArea &car, const QDate &date);

// Number, date and the buyer's plate, names, address, VAT number, language and 6 % flag.
store::Error writeBuyerIntoSaleHeader(store::WorkArea &header,
                                      const store::WorkArea &klanten,
                                      qint64 number,
                                      const QDate &date);

// What a consignment sale sets on the car before its sale form: the documents and the warranty
// given, not for export, delivered on the invoice date.
store::Error presetConsignedCar(store::WorkArea &car, const QDate &date);

// What a sale sets on the car before its sale form: as for a consigned car, and no cash or bank
// part and no export yet.
store::Error presetSoldCar(store::WorkArea &car, const QDate &date);

// The car leaves the stock: the invoice's number and date, the chassis in upper case, the buyer.
store::Error markCarSold(store::WorkArea &car,
                         const store::WorkArea &klanten,
                         qint64 number,
                         const QDate &date);

// Appends the warranty record of the sale with its opening values: last service today at the
// car's odometer, the next a year later or 15000 km further.
store::Error appendWarranty(store::WorkArea &garantie,
                            qint64 number,
                            qint64 kmstand,
                            const QDate &today);

// The header after the sale form: the car, the standard rate, the used-car type code, one line,
// and `betaald` as given.
store::Error completeSaleHeader(store::WorkArea &header,
                                const store::WorkArea &car,
                                const store::Decimal &standardRate,
                                bool betaald);

// The buyer's vehicle is now this car (the plate stays).
store::Error copyCarToBuyer(const store::WorkArea &car, store::WorkArea &klanten);

// The totals of a sale stored without a print, the header's `fcinc`, `fcexc` and `fcbtw`, as a
// print would store them.
store::Error storeUnprintedTotals(store::WorkAreas &areas);

// The one line of a sale invoice: "okkazie op <date>" at the amount the print left.
store::Error appendSaleLine(store::WorkArea &lines,
                            qint64 number,
                            const QDate &date,
                            const store::Decimal &amount);

// Which sale prints: they differ in when the archive copy is made and where the PDF alone goes.
enum class SalePrint {
    NewSale,    // a sale from the stock or of a car described on its sale form
    EditedSale, // a stored sale shown again on its sale form
    Commission, // the sale of a consigned car
};

// Prints the sale invoice as the sale form left `printnum` (0: save only, above 0: copies): the
// PDF alone when the configuration says so, else the archive copy when the PDF printer is there
// and then the paper copies on `printnaam` (the default printer when blank). Stores the totals
// of the price when nothing is to print. Resets the printer choice afterwards.
void printSale(app::RunContext &ctx, const config::FcVar &fc, SalePrint kind);

} // namespace usedcars
