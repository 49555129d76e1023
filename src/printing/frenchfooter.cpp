#include "printing/directprint.h"
#include "printing/directtext.h"

#include "documents/typecode.h"
#include "platform/print/printjob.h"

#include <algorithm>

namespace printing {

using store::Decimal;

namespace {

// The standard rate as the rate row shows it: two positions when whole, else five with
// two decimals two columns further left, so the "%" stays in its column.
void sayRate(print::PrintJob &job, double row, const DirectLayout &layout, const Decimal &rate)
{
    if (rate.rounded(0) == rate)
        job.text(row,
                 15 + layout.q,
                 QString::number(rate.toInt()).rightJustified(2) + u'%',
                 layout.font);
    else
        job.text(row,
                 13 + layout.q,
                 rate.rounded(2).toString(2).rightJustified(5) + u'%',
                 layout.font);
}

} // namespace

FooterResult fraprine(const PrintContext &pc,
                      const DirectLayout &layout,
                      print::PrintJob &job,
                      double row,
                      const documents::VatSums &buckets)
{
    const QString &type = pc.header.type;
    // The lines' classes and the configured rate tax the document, as in every other printer
    // and in the stored totals: the header's own rate and 6 % mark re-rate no line.
    const Decimal &rate = pc.fcvar.btwvoet;
    const documents::VatBreakdown taxed = documents::vatBreakdown(buckets, rate, type);
    const documents::DocumentTotals &stored = taxed.totals;
    // The page shows the amounts positive, a credit note's as well; only the stored ones
    // carry the sign.
    const bool negative = documents::hasNegativeTotals(type);
    const documents::DocumentTotals shown = negative ? documents::DocumentTotals{-stored.excluding,
                                                                                 -stored.vat,
                                                                                 -stored.including}
                                                     : stored;

    const documents::VatSums &bases = taxed.bases;
    const bool sixColumn = documents::showsSixPercentColumn(type) || !bases.six.isZero();
    // The standard VAT shows also at 0.00, unless the 6 % column holds all that is taxed.
    const bool standardVatShown = !bases.standard.isZero() || !sixColumn;

    const double q = layout.q;
    auto say = [&](double r, double col, const QString &text) {
        job.text(r, col + q, text, layout.font);
    };
    auto rule = [&](double r) { job.text(r, 2 + q, direct::singleRule(), direct::ruleFont()); };

    row = std::max(row, layout.regel2) + 1;
    say(row, 2, QStringLiteral("TVA %"));
    if (!bases.standard.isZero())
        sayRate(job, row, layout, rate);
    if (!bases.free.isZero())
        say(row, 30, QStringLiteral("0%"));
    if (sixColumn)
        say(row, 45, QStringLiteral("6%"));
    row += 1;
    rule(row);
    row += 1;

    say(row, 2, QStringLiteral("Base"));
    if (!bases.standard.isZero())
        say(row, 11, direct::amount(bases.standard));
    if (!bases.free.isZero())
        say(row, 25, direct::amount(bases.free));
    if (sixColumn)
        say(row, 40, direct::amount(bases.six));
    say(row, 63, QStringLiteral("    HTVA"));
    say(row, 73, direct::amount(shown.excluding));
    row += 1.2;
    rule(row);
    row += 1.2;

    say(row, 2, QStringLiteral("TVA"));
    if (standardVatShown)
        say(row, 11, direct::amount(taxed.standardVat));
    if (!bases.free.isZero())
        say(row, 25, QStringLiteral("   00.00"));
    if (sixColumn)
        say(row, 40, direct::amount(taxed.sixVat));
    say(row, 68, QStringLiteral("TVA"));
    say(row, 73, direct::amount(shown.vat));
    row += 1.2;
    rule(row);
    row += 1;

    print::Font bold = layout.font;
    bold.bold = true;
    job.text(row, 50 + q, QStringLiteral("Montant a Payer EUR"), bold);
    job.text(row, 73 + q, direct::amount(shown.including), bold);
    row += 1;

    row += 1;
    job.image(row, 3, 9, 90, pc.bitmapPath(QStringLiteral("footer.bmp")), print::Fit::Stretch);
    return {stored, row + 9, bases};
}

} // namespace printing
