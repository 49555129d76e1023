#pragma once

#include "platform/report/data.h"
#include "store/decimal.h"
#include "usedcarflows/print/saleamounts.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace store {
class WorkAreas;
}

// What the report templates of a used-car sale invoice are handed besides the records, worked
// out from the sale's facts and its one set of figures.
namespace usedcars {

struct SaleReportFacts
{
    bool french = false;
    // the car (slot 9)
    QDate levdatum;
    QString merk, chassis;
    QDate ingebruik;
    store::Decimal kmstand;
    QString cilinder, kw;
    store::Decimal co2;
    QString bandenmaat, kleur, motornr, sleutelnr, pvg;
    bool btwwagen = false, verkocht = false;
    bool okkdoc = false, okkcarp = false, okkgar = false, okkgarkm = false, okkexp = false;
    QString sel;
    store::Decimal okkgarkma, catprijs;
    store::Decimal aankaank, aankexcl; // paid in cash and by bank
    // the header (slot 1)
    store::Decimal btwvoet;
    QString self, betveld, klantnaam, klantext, factopm;
    // the configuration (slot 10)
    QString fcnaam;
    bool preprinted = false; // `eadres` position 1
};

SaleReportFacts saleReportFacts(store::WorkAreas &areas, bool french);

constexpr int VehicleEntries = 30; // `flijn`
constexpr int NoteEntries = 12;    // `glijn`

// Label and value pairs of the car, filled from the first entry; the rest "".
QStringList vehiclePairs(const SaleReportFacts &f);
// The note lines that apply, filled from the first entry; the rest "".
QStringList noteLines(const SaleReportFacts &f, const SaleAmounts &a);

// `hlijn` (11 entries, Dutch only) and `opm` (5): the remark memo in pieces of 110.
struct RemarkLines
{
    QStringList hlijn;
    QStringList opm;
};
RemarkLines remarkLines(const QString &factopm, bool french);

// The price in at most eight characters: the cents give way first.
QString notePrice(const store::Decimal &price);

// Every variable of the invoice's templates.
report::Variables saleReportVariables(const SaleReportFacts &f,
                                      const SaleAmounts &a,
                                      const QString &bitmapDir);

// "okkazi" + the layout letter + "2", "okkazir2" without a letter; French: "okkazie2fr".
QString saleInvoiceTemplate(bool french, const QString &letter);

} // namespace usedcars
