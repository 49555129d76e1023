/*
 * Prints the VAT table, the amount to pay and the footer image under a Dutch document, then
 * returns the totals, the row reached and the VAT bases. One row variable runs down the page,
 * while fixed columns hold the standard, 0 % and 6 % amounts and the totals. vatBreakdown() works
 * out the VAT; the code here places the results, with some wording that depends on the garage
 * variant.
 */
#include "config/garagename.h"
#include "documents/typecode.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/directtext.h"

namespace printing {

using direct::amount;
using store::Decimal;

FooterResult txtprine(const PrintContext &pc,
                      const DirectLayout &layout,
                      print::PrintJob &job,
                      double row,
                      const documents::VatSums &bases)
{
    const double q = layout.q;
    auto put = [&](double r, double col, const QString &text) {
        job.text(r, col + q, text, layout.font);
    };
    auto rule = [&](double r) { job.text(r, 2 + q, direct::singleRule(), direct::ruleFont()); };
    const QString &type = pc.header.type;
    const Decimal &rate = pc.fcvar.btwvoet;
    const documents::VatBreakdown b = documents::vatBreakdown(bases, rate, type);
    // From here on the bases are the ones vatBreakdown() returns, not the argument, and the caller
    // gets these back too.
    const documents::VatSums &s = b.bases;

    // The table starts one row below regel2, or lower if the body ran past it: with regel2 at 50,
    // a body ending at 48 gives 51 and one ending at 50.8 gives 51.8.
    row = std::max(row, layout.regel2) + 1;
    put(row, 2, QStringLiteral("BTW %"));
    if (!s.standard.isZero())
        put(row, 15, rate.rounded(0).toString(0).rightJustified(2) + u'%');
    if (!s.free.isZero())
        put(row, 30, QStringLiteral("0%"));
    // Some document types show the 6 % heading even with a zero base; the base and VAT cells under
    // it then stay blank.
    if (!s.six.isZero() || documents::showsSixPercentColumn(type))
        put(row, 45, QStringLiteral("6%"));
    row += 1;
    rule(row);
    row += 1;

    put(row, 2, QStringLiteral("Basis"));
    if (!s.standard.isZero())
        put(row, 11, amount(s.standard));
    if (!s.free.isZero())
        put(row, 25, amount(s.free));
    if (!s.six.isZero())
        put(row, 40, amount(s.six));
    put(row, 63, QStringLiteral("BTW Excl"));
    put(row, 73, amount(s.standard + s.free + s.six));
    row += 1.2;
    rule(row);
    row += 1.2;

    put(row, 2, QStringLiteral("BTW"));
    if (!s.standard.isZero())
        put(row, 11, amount(b.standardVat));
    if (!s.free.isZero())
        put(row, 25, QStringLiteral("   00.00"));
    if (!s.six.isZero())
        put(row, 40, amount(b.sixVat));
    put(row, 68, QStringLiteral("BTW"));
    put(row, 73, amount(b.totals.vat));
    row += 1.2;
    rule(row);
    row += 1;

    const QString &fcnaam = pc.fcvar.fcnaam;
    // This variant prints a due date 14 days after the document date, whatever payment term is
    // configured.
    if (config::isGarageVariant(fcnaam, config::GarageVariant::Quelo)) {
        put(row,
            15,
            QStringLiteral("Betaalbaar voor ") + direct::dmy(pc.header.factdatum.addDays(14))
                    + QStringLiteral(" het totale bedrag in EUR"));
    } else {
        job.text(row,
                 48 + q,
                 QStringLiteral("Te betalen EUR"),
                 {QStringLiteral("arial alternative"), 12});
    }
    job.text(row, 70 + q, amount(b.totals.including), {QStringLiteral("arial alternative"), 13});
    row += 1.2;
    if (config::isGarageVariant(fcnaam, config::GarageVariant::VanBrok)) {
        put(row, 2, QStringLiteral("Verkoopsvoorwaarden: zie keerzijde"));
        put(row, 46, QStringLiteral("Uiterste betaaldatum: ../../.."));
        row += 1;
    }
    row += 0.5;
    job.image(row, 5, 9, 90, pc.bitmapPath(QStringLiteral("footer.bmp")), print::Fit::Stretch);
    // The returned row is where the footer image starts, not where it ends.
    return {b.totals, row, s};
}

} // namespace printing
