/*
 * Turns a PrintContext into the named values the report templates print. reportAmounts works out
 * the totals first, in a printed and a stored form; reportVariables then joins the printed ones
 * with the words, remark lines, labels and bitmaps that the smaller functions choose. Most of
 * those take the ReportSet, because the two sets differ in wording and limits. Nothing here writes
 * to the document: storing is left to the caller.
 */
#include "printing/reportvariables.h"

#include "config/garagename.h"
#include "documents/payment.h"
#include "documents/remarklines.h"
#include "documents/typecode.h"
#include "printing/directtext.h"

#include <algorithm>

namespace printing {

using store::Decimal;

namespace {

constexpr int StandardLastPage = 8;
constexpr int VatPerLineLastPage = 2;
constexpr int VatPerLineRemarks = 5;

bool startsWith(const QString &text, const char16_t *prefix)
{
    return text.startsWith(QStringView(prefix), Qt::CaseInsensitive);
}

} // namespace

// `count` is a line's position from 1, or the number of lines; 0 is treated as 1. Adding the page
// size less one rounds up, so a line that exactly fills a page stays on it. The result is then
// capped: a computed page 9 becomes 8 in the standard set and 2 in the other.
int reportPage(int count, ReportSet set)
{
    const int page = (std::max(count, 1) + ReportPageLines - 1) / ReportPageLines;
    return std::min(page, set == ReportSet::Standard ? StandardLastPage : VatPerLineLastPage);
}

// The same rounding without the cap: lines that would fill 9 pages give `bladen` 9 while
// `laatstepagina` stops at 8.
int reportSheets(int lines)
{
    return std::max(1, (lines + ReportPageLines - 1) / ReportPageLines);
}

QString documentWord(const QString &type, bool her, ReportSet set)
{
    // Every credit type says "credit", the letterhead ones ("credZEPA") too.
    if (startsWith(type, u"cred"))
        return QStringLiteral("credit");
    // The type decides before `her` does, so a standard quote stays `offerte` when `her` is set.
    // In the VAT-per-line set an `offe` type has no word of its own and ends as `copy` or
    // `factuur`.
    if (set == ReportSet::Standard) {
        if (startsWith(type, u"best"))
            return QStringLiteral("bestek");
        if (startsWith(type, u"offe"))
            return QStringLiteral("offerte");
    } else if (startsWith(type, u"bestek")) {
        return QStringLiteral("bestek");
    }
    if (type.trimmed().compare(u"levering", Qt::CaseInsensitive) == 0)
        return QStringLiteral("levering");
    return her ? QStringLiteral("copy") : QStringLiteral("factuur");
}

// Only the first letter counts, in either case, and an empty or unknown code gives an empty name.
// The sets read some letters differently: `E` is Elektrisch in the standard set but LPG in the
// other, where `L` and `C` print nothing.
QString reportFuelName(const QString &self, bool french, ReportSet set)
{
    const char16_t letter = self.isEmpty() ? 0 : self.at(0).toUpper().unicode();
    const bool standard = set == ReportSet::Standard;
    switch (letter) {
    case u'D':
        return QStringLiteral("Diesel");
    case u'B':
        return french ? QStringLiteral("Essence") : QStringLiteral("Benzine");
    case u'H':
        return QStringLiteral("Hybride");
    case u'L':
        return standard ? QStringLiteral("LPG") : QString();
    case u'E':
        return standard ? QStringLiteral("Elektrisch") : QStringLiteral("LPG");
    case u'C':
        return standard ? QStringLiteral("CNG") : QString();
    default:
        return {};
    }
}

PaymentLines paymentLines(const PrintContext &pc, ReportSet set)
{
    PaymentLines p;
    const PrintHeader &h = pc.header;
    const bool fr = h.frans;
    if (pc.fcvar.betwijze) {
        switch (documents::payment::code(h.betaling).unicode()) {
        case documents::payment::Cash.unicode():
            p.first = (fr ? QStringLiteral("Payer ") : QStringLiteral("Voldaan op datum van "))
                      + direct::dmy(h.factdatum);
            break;
        case documents::payment::Card.unicode():
            p.first = fr ? QStringLiteral("Bancontact ")
                         : QStringLiteral("Betaling uitgevoerd met Bancontact");
            break;
        case documents::payment::Transfer.unicode():
            // This variant prints the plain invoice number, with Dutch text for a French document
            // too; the others print the structured reference.
            if (pc.fcvar.isVariant(config::GarageVariant::Ostenbrak))
                p.first = QStringLiteral("Mededeling bij bankverrichting: Factuur ")
                          + QString::number(h.factnr);
            else
                p.first = (fr ? QStringLiteral("Communication structurée:  ")
                              : QStringLiteral("Structurele mededeling bij bankverrichting:  "))
                          + documents::structuredReference(h.factnr);
            // The term counts from the invoice date: 1 March with a term of 30 days gives 31
            // March.
            p.second = (fr ? QStringLiteral("Payer avant le ")
                           : QStringLiteral("Uiterste datum van betaling: "))
                       + direct::dmy(h.factdatum.addDays(pc.fcvar.paymentTermDays()));
            break;
        default:
            break;
        }
    }
    // Stands outside the `betwijze` test and comes last, so a positive deposit replaces the due
    // date a transfer has put in the second line. A `veld1` that is not a number, or is zero or
    // negative, leaves that line as it was.
    if (set == ReportSet::Standard && documents::isRentalInvoice(h.type)) {
        const std::optional<Decimal> deposit = Decimal::parse(h.veld1);
        if (deposit && *deposit > Decimal())
            p.second = QStringLiteral(
                               "(*)Bedrag moet verminderd worden met waarborg/voorschot van ")
                       + h.veld1.trimmed() + QStringLiteral(" euro");
    }
    return p;
}

QStringList reportRemarkLines(const QString &factopm, ReportSet set)
{
    if (set == ReportSet::Standard)
        return documents::remarkPrintLines(factopm);
    QStringList lines = documents::directRemarkLines(factopm, VatPerLineRemarks);
    // Short memos are filled up to five entries: three remark lines get two empty ones after them.
    while (lines.size() < VatPerLineRemarks)
        lines.append(QString());
    return lines;
}

QString standardRateLabel(const Decimal &rate, ReportSet set)
{
    const Decimal whole = rate.rounded(0);
    // A standard rate of 21 becomes `21%`. Rates outside 10 to 99, and all rates of the
    // VAT-per-line set, keep two decimals and are padded on the left to five characters.
    if (set == ReportSet::Standard && whole >= Decimal(10) && whole <= Decimal(99))
        return whole.toString(0) + u'%';
    return rate.toString(2).rightJustified(5) + u'%';
}

ReportBitmaps reportBitmaps(const PrintContext &pc, ReportSet set)
{
    using config::GarageVariant;
    ReportBitmaps b;
    const config::FcVar &f = pc.fcvar;
    const bool standard = set == ReportSet::Standard;
    const bool choice = f.isVariant(GarageVariant::Zepa) || f.isVariant(GarageVariant::Zorvek)
                        || (standard ? f.fcnaam.contains(u'#') || f.isVariant(GarageVariant::Vesk)
                                     : f.isVariant(GarageVariant::Tosvelk));
    if (choice && pc.header2 == 1) {
        b.header = QStringLiteral("header2.bmp");
        if (standard)
            b.footer = QStringLiteral("footer2.bmp");
    }
    // Tested after `header2`, so with both at 1 the third header is used, while a footer chosen
    // above stays the second.
    if (choice && pc.header3 == 1)
        b.header = QStringLiteral("header3.bmp");
    const QString &type = pc.header.type;
    // A blank type counts as an invoice. The match on `Credit` is case-sensitive, unlike the one
    // in documentWord, so `credZEPA` does not pass here.
    const bool invoiceOrCredit = type.trimmed().isEmpty() || type.startsWith(u"Credit");
    const bool blank = invoiceOrCredit && !pc.her && (!standard || !pc.email);
    // Comes last because it overrides the choices above. In the standard set an e-mailed document
    // is exempt and keeps its letterhead; the other set does not look at `email`.
    if (f.isVariant(GarageVariant::Rumolt) && blank) {
        b.header = QStringLiteral("headerleeg.bmp");
        b.footer = QStringLiteral("footerleeg.bmp");
    }
    return b;
}

// Must build the same family name as the template choice does for names starting with '*': letter
// `a` gives `factuua`, the letter taking the place of the final r.
QString invoiceFamily(const config::FcVar &fcvar)
{
    const QString letter = fcvar.layoutLetter();
    return letter.isEmpty() ? QStringLiteral("factuur") : QStringLiteral("factuu") + letter;
}

ReportAmounts reportAmounts(const PrintContext &pc)
{
    ReportAmounts a;
    const QString &type = pc.header.type;
    a.breakdown = documents::vatBreakdown(
            documents::sumByVatClass(pc.lines), pc.fcvar.btwvoet, type);
    const documents::VatBreakdown &b = a.breakdown;
    documents::DocumentTotals &t = a.printed;
    // Rounded once over the sum, not per base: three bases of 0.004 give 0.01, where rounding each
    // first would give 0.00. The columns `a4` to `a6` are rounded one by one and can therefore
    // differ by a cent from this total.
    t.excluding = documents::round2(b.bases.standard + b.bases.six + b.bases.free);
    t.vat = b.standardVat + b.sixVat;
    t.including = t.excluding + t.vat;
    // For types with negative totals only the stored form changes sign: 100, 21 and 121 are
    // printed, while -100, -21 and -121 go to the header.
    a.stored = documents::hasNegativeTotals(type)
                       ? documents::DocumentTotals{-t.excluding, -t.vat, -t.including}
                       : t;
    return a;
}

// Templates find these values by name, so renaming one here means changing the template files too.
report::Variables reportVariables(const PrintContext &pc,
                                  ReportSet set,
                                  const ReportAmounts &amounts,
                                  int lastPage)
{
    using documents::round2;
    const PrintHeader &h = pc.header;
    const documents::VatBreakdown &b = amounts.breakdown;
    report::Variables v;
    v.set(QStringLiteral("f1"), documentWord(h.type, pc.her, set));
    v.set(QStringLiteral("a0"), reportFuelName(h.self, h.frans, set));
    const PaymentLines pay = paymentLines(pc, set);
    v.set(QStringLiteral("testlijn1"), pay.first);
    v.set(QStringLiteral("testlijn2"), pay.second);
    QList<report::Value> remarks;
    for (const QString &line : reportRemarkLines(h.factopm, set))
        remarks.append(line);
    v.setArray(QStringLiteral("opm"), remarks);

    const documents::VatSums &s = b.bases;
    // A zero base blanks only the rate label; the amounts below are set regardless. The 6% label
    // can also appear over a zero base, for types that always show that column.
    v.set(QStringLiteral("a1"),
          s.standard.isZero() ? QString() : standardRateLabel(pc.fcvar.btwvoet, set));
    const bool six = !s.six.isZero() || documents::showsSixPercentColumn(h.type);
    v.set(QStringLiteral("a2"), six ? QStringLiteral("6%") : QString());
    v.set(QStringLiteral("a3"), s.free.isZero() ? QString() : QStringLiteral("0%"));
    v.set(QStringLiteral("a4"), round2(s.standard));
    v.set(QStringLiteral("a5"), round2(s.six));
    v.set(QStringLiteral("a6"), round2(s.free));
    v.set(QStringLiteral("a7"), b.standardVat);
    v.set(QStringLiteral("a8"), b.sixVat);
    // The VAT of the zero-rate column, which is zero by definition.
    v.set(QStringLiteral("a9"), Decimal());
    v.set(QStringLiteral("b1"), amounts.printed.excluding);
    v.set(QStringLiteral("b2"), amounts.printed.vat);
    v.set(QStringLiteral("b3"), amounts.printed.including);
    // The same three bases as `a4` to `a6`, but without the rounding.
    v.set(QStringLiteral("excbtw"), s.standard);
    v.set(QStringLiteral("zesbtw"), s.six);
    v.set(QStringLiteral("nulbtw"), s.free);

    // A single name goes on the second line with a blank above it; once `klantext` is filled,
    // `klantnaam` moves up to the first.
    const bool oneName = h.klantext.trimmed().isEmpty();
    v.set(QStringLiteral("k1"), oneName ? QStringLiteral(" ") : h.klantnaam);
    v.set(QStringLiteral("k2"), oneName ? h.klantnaam : h.klantext);

    const ReportBitmaps bitmaps = reportBitmaps(pc, set);
    v.set(QStringLiteral("headerbmp"), pc.bitmapPath(bitmaps.header));
    v.set(QStringLiteral("footerbmp"), pc.bitmapPath(bitmaps.footer));

    Decimal discounts;
    for (const documents::DocumentLine &line : pc.lines)
        discounts += line.artkort;
    v.set(QStringLiteral("tkort"), discounts);
    v.set(QStringLiteral("laatstepagina"), lastPage);
    // Only the standard set has lettered families; the other uses fixed template names and leaves
    // this variable unset.
    if (set == ReportSet::Standard)
        v.set(QStringLiteral("factlayout"), invoiceFamily(pc.fcvar));

    v.set(QStringLiteral("printheader"), pc.printheader);
    v.set(QStringLiteral("her"), pc.her);
    v.set(QStringLiteral("off"), pc.off);
    v.set(QStringLiteral("email"), pc.email);
    v.set(QStringLiteral("header2"), pc.header2);
    v.set(QStringLiteral("header3"), pc.header3);
    v.set(QStringLiteral("zoekfc"), Decimal::fromInt(pc.zoekfc));
    v.set(QStringLiteral("bladen"), reportSheets(int(pc.lines.size())));
    return v;
}

} // namespace printing
