/*
 * Works out the one missing unit price of a document from a total including VAT typed by the user,
 * and writes it into the line record. fcdiag drives the steps: it reads the lines, picks one with
 * lineToPrice, tests it with canBePriced, asks for the amount and passes it all to priceForTotal.
 * Percentages stay scaled up until a single division at the end, so rounding to cents happens
 * once. The header's totals are not updated here.
 */
#include "documents/entrytotal.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "documents/docstore.h"
#include "documents/totals.h"

#include <span>

namespace documents {

using store::Decimal;

namespace {

// What a line's amount becomes with its VAT, as a percentage of the amount.
Decimal inclusivePercent(VatClass vatClass, const Decimal &standardRate)
{
    switch (vatClass) {
    case VatClass::Free:
        return Decimal(100);
    case VatClass::Six:
        return Decimal(106);
    case VatClass::Standard:
        break;
    }
    // A standard rate of 21 gives 121.
    return Decimal(100) + standardRate;
}

// What the unit price is multiplied by to give the line's amount with its VAT, × 10000:
// the inclusive percentage × the quantity × (100 − discount).
Decimal priceDivisor(const DocumentLine &line, const Decimal &standardRate)
{
    // Two pieces at 21 % with a 10 % discount give 121 × 2 × 90 = 21780; a price of 50 then makes
    // 50 × 21780 / 10000 = 108.90 including VAT.
    return inclusivePercent(line.vatClass(), standardRate) * line.aantal
           * (Decimal(100) - line.artkort);
}

} // namespace

int lineToPrice(const QList<DocumentLine> &lines)
{
    for (int i = 0; i < lines.size(); ++i) {
        // Only a zero quantity is passed over, so a negative one qualifies too.
        if (!lines[i].aantal.isZero() && lines[i].arteuros.isZero())
            return i;
    }
    return -1;
}

bool canBePriced(const DocumentLine &line, const Decimal &standardRate)
{
    // A zero quantity also makes the divisor zero; lineToPrice has already excluded that for the
    // line fcdiag tests.
    return !priceDivisor(line, standardRate).isZero();
}

std::optional<Decimal> priceForTotal(const QList<DocumentLine> &lines,
                                     int index,
                                     const Decimal &total,
                                     const Decimal &standardRate)
{
    // This also catches the -1 that lineToPrice gives when it finds nothing.
    if (index < 0 || index >= lines.size())
        return std::nullopt;
    const Decimal divisor = priceDivisor(lines[index], standardRate);
    if (divisor.isZero())
        return std::nullopt;
    // The line to price has no price yet, so it adds nothing to the sums.
    const VatSums sums = sumByVatClass(lines);
    // What the other lines leave of the total, their VAT unrounded. With a total of 500 and 100 of
    // other lines at 21 %, 379 remains; one piece at 21 % without discount has divisor 12100, so
    // the price is 3790000 / 12100 = 313.22. A total below what the other lines make gives a
    // negative remainder.
    const Decimal remainder = total - sums.free - (sums.six + percentOf(sums.six, Decimal(6)))
                              - (sums.standard + percentOf(sums.standard, standardRate));
    // Sixteen decimals keep the quotient of these short numbers clear of a wrong rounding.
    return round2((remainder * Decimal(10000)).divided(divisor, 16));
}

std::optional<Decimal> berekentotaal(app::Ui &ui, bool french)
{
    // Three lines of explanation, then the prompt of the amount box.
    static const char *const dutch[] = {
            "U hebt een factuur ingebracht waarbij bij één code geen prijs is opgegeven ",
            "en waarbij het aantal niet gelijk is aan 0.",
            "Het programma berekent de prijs van die code voor u zodat totaal factuur klopt.",
            "Geef het totaal bedrag (Inc BTW) van de factuur in : ",
    };
    static const char *const frenchText[] = {
            "Vous avez saisi une facture pour laquelle aucun prix n'a été",
            "spécifié pour un code et dont le nombre n'est pas égal à 0.",
            "Le programme calcule le prix de ce code pour vous afin que le total de la facture "
            "soit correct.",
            "Indiquez le montant total (TVA incluse) de la facture :",
    };
    QStringList text;
    // Both texts need the same number of entries: the span's type includes that number, and the
    // two branches must have one type.
    for (const char *line : french ? std::span(frenchText) : std::span(dutch))
        text.append(QString::fromUtf8(line));
    return ui.inputNumber(text.join(u'\n'),
                          Decimal(0),
                          QStringLiteral("999999.99"),
                          QStringLiteral("berekentot"));
}

Pricing fcdiag(app::RunContext &ctx, store::Error *error)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &linesArea = areas.area(app::slot::lines);
    const config::FcVar fc = config::readFcVar(areas.area(app::slot::fcvar));
    const QList<DocumentLine> lines = documentLines(linesArea, ctx.vars.zoekfc);
    const int index = lineToPrice(lines);
    if (index < 0)
        return Pricing::NothingToPrice;
    // Tested before the dialog, so that nobody types an amount that cannot be used.
    if (!canBePriced(lines[index], fc.btwvoet)) {
        ctx.ui().message(fc.frans ? QStringLiteral("Le prix du code sans prix ne peut pas être "
                                                   "calculé : sa remise est de 100 %.")
                                  : QStringLiteral("De prijs van de code zonder prijs kan niet "
                                                   "berekend worden: de korting is 100 %."),
                         app::Icon::Exclamation);
        return Pricing::FullDiscount;
    }
    const std::optional<Decimal> total = berekentotaal(ctx.ui(), fc.frans);
    if (!total)
        return Pricing::Cancelled;
    // The result can be read without a test because the index is valid and canBePriced accepted
    // the line at this same rate.
    const Decimal price = *priceForTotal(lines, index, *total, fc.btwvoet);
    // Reading the lines moved no record pointer, so the line's own record must be made current
    // before the price is written.
    linesArea.go(lines[index].recno);
    if (store::Error e = linesArea.replace(u"arteuros", price)) {
        if (error)
            *error = e;
        return Pricing::Failed;
    }
    return Pricing::Priced;
}

} // namespace documents
