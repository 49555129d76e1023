/*
 * Writes a used-car sale into its tables step by step and prints the invoice. The writing steps
 * act on whatever record is current in the areas they are given and hand back the first refusal,
 * so a caller must position the records first and stop on an error. printSale works differently:
 * it takes the number of copies from the shared `printnum`, uses it up while printing and shows
 * errors itself. It reads the header's date and language, so the header must be filled before it
 * runs.
 */
#include "usedcarflows/selling/salesteps.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvar.h"
#include "documents/totals.h"
#include "printing/documentoutput.h"
#include "store/workareas.h"
#include "usedcarflows/print/saleamounts.h"
#include "usedcarflows/print/saleprinters.h"
#include "usedcarflows/sale/buyerheader.h"

#include <QDir>

#include <initializer_list>
#include <utility>

namespace usedcars {

namespace {

constexpr int makeWidth = 32;

using Field = std::pair<const char16_t *, store::Value>;

// Replaces the fields in the order listed and stops at the first refusal. Nothing is rolled back:
// if the third of five fields is refused, the first two keep their new values.
store::Error write(store::WorkArea &area, std::initializer_list<Field> fields)
{
    for (const auto &[name, value] : fields) {
        if (store::Error e = area.replace(name, value))
            return e;
    }
    return {};
}

} // namespace

QString makeToFirstBlank(const QString &merk)
{
    // The padding gives a short make its closing blank: "Opel" becomes "Opel ", and "VW Golf"
    // gives "VW ". An empty make is all padding and gives one blank, not an empty string.
    const QString padded = merk.leftJustified(makeWidth, u' ');
    const qsizetype blank = padded.indexOf(u' ');
    return blank < 0 ? QString() : padded.left(blank + 1);
}

store::Error stampBuyer(store::WorkArea &klanten, const store::WorkArea &car, const QDate &date)
{
    return write(klanten,
                 {{u"okkverkdat", date},
                  {u"automerk", klanten.fitted(u"automerk", makeToFirstBlank(car.text(u"merk")))}});
}

store::Error writeBuyerIntoSaleHeader(store::WorkArea &header,
                                      const store::WorkArea &klanten,
                                      qint64 number,
                                      const QDate &date)
{
    // The number, date and flag go in before the buyer's details, so a refusal from the copy
    // leaves a header that already carries its number.
    if (store::Error e = write(header,
                               {{u"factnr", store::Decimal::fromInt(number)},
                                {u"factdatum", date},
                                {u"btw6", klanten.logical(u"btw6")}}))
        return e;
    return copyBuyerIntoHeader(header, klanten);
}

store::Error presetConsignedCar(store::WorkArea &car, const QDate &date)
{
    return write(car,
                 {{u"okkdoc", true},
                  {u"okkcarp", true},
                  {u"okkgar", true},
                  {u"okkexp", false},
                  {u"levdatum", date}});
}

store::Error presetSoldCar(store::WorkArea &car, const QDate &date)
{
    // The shared presets come first; when one is refused, the three purchase fields below keep
    // their old values.
    if (store::Error e = presetConsignedCar(car, date))
        return e;
    return write(car,
                 {{u"aankaank", store::Decimal()},
                  {u"aankexcl", store::Decimal()},
                  {u"aankbtww", false}});
}

store::Error markCarSold(store::WorkArea &car,
                         const store::WorkArea &klanten,
                         qint64 number,
                         const QDate &date)
{
    // A `factnr` above zero is what CarListModel::sold tests, so this write is what turns the car
    // into a sold one in the lists. The buyer's names are fitted to the car's own fields, which
    // need not be as wide as those in klanten.
    return write(car,
                 {{u"factnr", store::Decimal::fromInt(number)},
                  {u"factdat", date},
                  {u"chassis", car.text(u"chassis").toUpper()},
                  {u"klantnaam", car.fitted(u"klantnaam", klanten.text(u"klantnaam"))},
                  {u"klantext", car.fitted(u"klantext", klanten.text(u"klantext"))}});
}

store::Error appendWarranty(store::WorkArea &garantie,
                            qint64 number,
                            qint64 kmstand,
                            const QDate &today)
{
    // The new record becomes the current one, and the fields below are written to it. A later
    // refusal leaves it in the table, partly filled.
    if (store::Error e = garantie.appendBlank())
        return e;
    // The second date lies 365 days on, not a calendar year: 1 March 2023 gives 29 February 2024.
    // An odometer of 42000 gives 57000 as the second reading.
    return write(garantie,
                 {{u"factnr", store::Decimal::fromInt(number)},
                  {u"datond1", today},
                  {u"datond2", today.addDays(365)},
                  {u"kmond1", store::Decimal::fromInt(kmstand)},
                  {u"kmond2", store::Decimal::fromInt(kmstand + 15000)}});
}

store::Error completeSaleHeader(store::WorkArea &header,
                                const store::WorkArea &car,
                                const store::Decimal &standardRate,
                                bool betaald)
{
    // Two blanks in the margin-scheme code: the type is matched on its eight characters.
    const QString type = car.logical(u"btwwagen") ? QStringLiteral("okkazbtw")
                                                  : QStringLiteral("okkaz  0");
    // `btwvoet` takes the standard rate for both type codes, so it is `type` and not the rate that
    // tells a margin sale from one with VAT.
    return write(header,
                 {{u"chassisnr", header.fitted(u"chassisnr", car.text(u"chassis"))},
                  {u"merk", header.fitted(u"merk", car.text(u"merk"))},
                  {u"fccarpass", false},
                  {u"betaald", betaald},
                  {u"btwvoet", standardRate},
                  {u"type", type},
                  {u"numcodes", store::Decimal::fromInt(1)},
                  {u"ingebruik", car.date(u"ingebruik")},
                  {u"fckm", car.number(u"kmstand")}});
}

store::Error copyCarToBuyer(const store::WorkArea &car, store::WorkArea &klanten)
{
    // Fits each text to the width of the buyer's field, not the car's. The two dates in the list
    // need no fitting and are copied directly.
    auto copy = [&](const char16_t *to, const char16_t *from) {
        return Field{to, klanten.fitted(to, car.text(from))};
    };
    return write(klanten,
                 {copy(u"merk", u"merk"),
                  copy(u"chassisnr", u"chassis"),
                  copy(u"cilinder", u"cilinder"),
                  copy(u"kw", u"kw"),
                  copy(u"kleur", u"kleur"),
                  copy(u"motornr", u"motornr"),
                  copy(u"sleutelnr", u"sleutelnr"),
                  copy(u"bandenmaat", u"bandenmaat"),
                  {u"ingebruik", car.date(u"ingebruik")},
                  {u"bivlaatst", car.date(u"bivlaatst")},
                  copy(u"brandstof", u"brandstof")});
}

store::Error storeUnprintedTotals(store::WorkAreas &areas)
{
    // Works from the records current in the work areas, so car and header must be final and
    // current before this call.
    return documents::storeTotals(areas.area(app::slot::header),
                                  saleAmounts(saleFacts(areas)).totals);
}

store::Error appendSaleLine(store::WorkArea &lines,
                            qint64 number,
                            const QDate &date,
                            const store::Decimal &amount)
{
    if (store::Error e = lines.appendBlank())
        return e;
    // For 5 March 2024 the text reads "okkazie op 05/03/2024".
    return write(lines,
                 {{u"factnr", store::Decimal::fromInt(number)},
                  {u"beschrijf", QStringLiteral("okkazie op ") + date.toString(u"dd/MM/yyyy")},
                  {u"arteuros", amount}});
}

void printSale(app::RunContext &ctx, const config::FcVar &fc, SalePrint kind)
{
    app::SharedVars &v = ctx.vars;
    // A negative count leaves at once: no totals, no archive copy, no change to the printer.
    if (v.printnum < 0)
        return;
    store::WorkArea &header = ctx.workAreas().area(app::slot::header);
    const bool commission = kind == SalePrint::Commission;
    const bool pdfAlone = v.printnum > 0 && fc.fcdepannag;
    // A commission sale stores the unprinted totals only when nothing prints; the others store
    // them first, and a print that follows replaces them.
    if (commission ? v.printnum == 0 : !pdfAlone) {
        if (store::Error e = storeUnprintedTotals(ctx.workAreas()))
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    }
    printing::DocumentOutput &output = printing::documentOutput(ctx);
    SalePrinters &printers = salePrinters(ctx);
    // A new or edited sale is archived even at a count of 0, a commission sale only when paper
    // copies follow. The PDF-alone case skips this, as its single copy is the archive.
    if (!pdfAlone && (!commission || v.printnum > 0) && output.pdfPrinterInstalled(ctx)) {
        // Kept across the archive run, so that the loop below prints the copies asked for whatever
        // okkarchive leaves in `printnum`.
        const int copies = v.printnum;
        printers.okkarchive(ctx);
        v.printnum = copies;
    }
    if (v.printnum == 0)
        return;

    printing::OutputDevice device = printing::OutputDevice::configuredPrinter(fc.printnaam);
    if (pdfAlone) {
        // One copy, the archive PDF itself, shown once written; a commission sale writes it
        // straight into `facturen`, the others into the folder of the invoice's year.
        v.printnum = 1;
        // For invoice 123 dated in 2024 the file is facturen/2024/factuur123.pdf, or
        // facturen/factuur123.pdf for a commission sale. The name comes from `zoekfc`, the year
        // from the header's own date.
        QString folder = ctx.path(QStringLiteral("facturen"));
        if (!commission)
            folder = QDir(folder).filePath(QString::number(header.date(u"factdatum").year()));
        // Creates missing parent folders too, and does nothing when the folder is already there.
        QDir().mkpath(folder);
        device = printing::OutputDevice::pdf(
                QDir(folder).filePath(QStringLiteral("factuur%1.pdf").arg(v.zoekfc)), true);
    }
    if (!output.select(ctx, device)) {
        ctx.ui().message(QStringLiteral("De printer kon niet gekozen worden."), app::Icon::Stop);
        // The choice is reset on this way out as well, so a failed selection does not carry over
        // to the next document.
        output.reset(ctx);
        return;
    }
    const bool frans = header.logical(u"frans");
    const SaleVariant variant = saleVariant(frans, fc.eserver);
    const bool direct = variant == SaleVariant::Printocc || variant == SaleVariant::Printocf;
    // Outside the two direct variants, a French invoice gets an eject between its copies, except
    // when an edited sale is printed.
    const bool ejectFrench = kind != SalePrint::EditedSale;
    while (v.printnum > 0) {
        printers.print(ctx, variant);
        --v.printnum;
        // The count has already gone down here, so the eject falls between copies and not after
        // the last: three copies give two ejects.
        if (v.printnum > 0 && (direct || (ejectFrench && frans)))
            printers.eject(ctx);
    }
    printers.finish(ctx);
    output.reset(ctx);
}

} // namespace usedcars
