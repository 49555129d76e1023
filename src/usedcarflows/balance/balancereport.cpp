/*
 * Turns a list of used cars into the fixed-width text of the yearly balance. balanceLines builds
 * four blocks from the same list; for each, listed picks the cars with a predicate and sorts them
 * by a date, and carLines prints them while adding up the totals. The blocks overlap: a car bought
 * and sold inside the period stands in both the bought and the sold block. Date comparisons go
 * through onOrBefore, so the ranking of empty dates is decided in one place.
 */
#include "usedcarflows/balance/balancereport.h"

#include "app/mask.h"
#include "platform/textfile.h"
#include "store/workareas.h"

#include <algorithm>

namespace usedcars {

namespace {

using store::Decimal;

const app::Mask price(QStringLiteral("999999.99"));
const app::Mask total(QStringLiteral("9999999.99"));
const app::Mask saleVat(QStringLiteral("99999.99"));
const app::Mask rowNumber(QStringLiteral("999"));
const app::Mask rate(QStringLiteral("99"));
const app::Mask invoiceNumber(QStringLiteral("99999999"));
const app::Mask margin(QStringLiteral("999"));

// The widths follow the car line. Its ten fields take 3+10+9+9+10+9+9+24+17+2 = 102 characters and
// nine spaces make 111; a sold line adds 1+8+1+8 and reaches 129. A changed mask or field width
// needs new rules, headings and total lines.
constexpr int stockRule = 112;
constexpr int firstHeadingRule = 111; // block 1's title and headings are one shorter
constexpr int soldRule = 129;
// Enough decimals that a price without VAT rounds to the cent as the exact quotient would.
constexpr int exclDecimals = 10;

const QString blankLine = QStringLiteral(" ");

const QString firstHeadings[] = {
        QStringLiteral("Nr     Aankoop   Aankoop   Aankoop   Verkoop   Verkoop   Verkoop Wagen  "
                       "                  Chassis          %BTW "),
        QStringLiteral("         datum     prijs     prijs     datum     prijs     prijs        "
                       "                                        "),
        QStringLiteral("                 Inc BTW   Exc BTW             Inc BTW   Exc BTW        "
                       "                                        "),
};
const QString stockHeadings[] = {
        QStringLiteral("Nr     Aankoop   Aankoop   Aankoop    Verkoop   Verkoop   Verkoop Wagen "
                       "                   Chassis          %BTW "),
        QStringLiteral("         datum     prijs     prijs      datum     prijs     prijs       "
                       "                                         "),
        QStringLiteral("                 Inc BTW   Exc BTW              Inc BTW   Exc BTW       "
                       "                                         "),
};
const QString soldHeadings[] = {
        QStringLiteral("Nr     Aankoop   Aankoop   Aankoop    Verkoop   Verkoop   Verkoop Wagen "
                       "                   Chassis          %BTW     BTW   Factnr "),
        QStringLiteral("         datum     prijs     prijs      datum     prijs     prijs "),
        QStringLiteral("                 Inc BTW   Exc BTW              Inc BTW   Exc BTW "),
};

// The empty date is the earliest, as in the table's date order.
bool onOrBefore(const QDate &a, const QDate &b)
{
    // An empty `a` passes against any `b`, while a valid `a` fails against an empty `b`.
    return !a.isValid() || (b.isValid() && a <= b);
}

// An empty start leaves the period open at the front, but an empty end shuts out every valid day,
// because the empty date ranks first.
bool within(const QDate &day, const BalancePeriod &period)
{
    return onOrBefore(period.start, day) && onOrBefore(day, period.end);
}

// In stock on the day: taken in by then and not sold before it.
bool inStockOn(const BalanceCar &car, const QDate &day)
{
    // The day of sale still counts as in stock: a car taken in on 3 March and sold on 10 March is
    // in stock on both days and on those between. A car sold on the last day of the period is
    // therefore in the sold block and in the closing stock.
    return onOrBefore(car.indatum, day) && (!car.factdat.isValid() || onOrBefore(day, car.factdat));
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy"))
                          : QStringLiteral("  /  /    ");
}

// Takes the VAT out of a price that includes it: 121 at 21% gives 12100 / 121 = 100. At 0% the
// amount comes back unchanged.
Decimal withoutVat(const Decimal &amount, const Decimal &btw)
{
    return (amount * Decimal(100)).divided(Decimal(100) + btw, exclDecimals);
}

// Governs the two sale price columns alone; the sale date is printed in each case, blank when the
// car has none.
enum class SaleColumns { WhenSold, Always, Never };

// Sums of the unrounded amounts, so a total can differ by a cent from the printed lines. Three
// cars of 100.00 at 21% each show 82.64 without VAT, but their total shows 247.93 and not 247.92.
struct Totals
{
    Decimal purchase;
    Decimal purchaseExcl;
    Decimal sale;
    Decimal saleExcl;
    Decimal vat;
};

using Cars = QList<const BalanceCar *>;

// The result points into `cars`, so that list has to stay alive and unchanged while the result is
// in use. `order` names the date field to sort on.
Cars listed(const QList<BalanceCar> &cars,
            bool (*member)(const BalanceCar &, const BalancePeriod &),
            const BalancePeriod &period,
            QDate BalanceCar::*order)
{
    Cars out;
    for (const BalanceCar &car : cars) {
        if (member(car, period))
            out << &car;
    }
    // Stable: cars of the same day keep their record order.
    std::stable_sort(out.begin(), out.end(), [order](const BalanceCar *a, const BalanceCar *b) {
        // "b is not on or before a" means a lies strictly before b. The sort needs this strict
        // order; onOrBefore(a, b) would be true for equal days and break it.
        return !onOrBefore(b->*order, a->*order);
    });
    return out;
}

// Writes the car lines of a block and adds the cars to the totals.
void carLines(QStringList &out, const Cars &cars, SaleColumns sale, bool sold, Totals &totals)
{
    // Numbering starts again at 1 in each block.
    int row = 0;
    for (const BalanceCar *car : cars) {
        const Decimal purchaseExcl = withoutVat(car->aankoopeur, car->btw);
        const Decimal saleExcl = withoutVat(car->catprijs, car->btw);
        const bool saleShown = sale == SaleColumns::Always
                               || (sale == SaleColumns::WhenSold && car->factdat.isValid());
        // Make and chassis are cut as well as padded, since a longer text would push the later
        // columns out of line.
        QString line = rowNumber.formatNumber(Decimal(++row)) + u' ' + dateText(car->indatum) + u' '
                       + price.formatNumber(car->aankoopeur) + u' '
                       + price.formatNumber(purchaseExcl) + u' ' + dateText(car->factdat) + u' '
                       + (saleShown ? price.formatNumber(car->catprijs) : QString(9, u' ')) + u' '
                       + (saleShown ? price.formatNumber(saleExcl) : QString(9, u' ')) + u' '
                       + car->merk.leftJustified(24, u' ', true) + u' '
                       + car->chassis.leftJustified(17, u' ', true) + u' '
                       + rate.formatNumber(car->btw);
        if (sold)
            line += u' ' + saleVat.formatNumber(car->okkbtw) + u' '
                    + invoiceNumber.formatNumber(car->factnr);
        out << line;
        totals.purchase += car->aankoopeur;
        totals.purchaseExcl += purchaseExcl;
        // Sale amounts are added even where their columns are left blank; stockBlock prints just
        // the purchase totals.
        totals.sale += car->catprijs;
        totals.saleExcl += saleExcl;
        totals.vat += car->okkbtw;
    }
}

void stockBlock(
        QStringList &out, const QString &title, const Cars &cars, SaleColumns sale, bool first)
{
    // The shorter rule is used down to the headings; the two rules below the cars have the full
    // stock width in every stock block.
    const int headRule = first ? firstHeadingRule : stockRule;
    out << QString(headRule, u'=') << title << QString(headRule, u'=');
    for (const QString &heading : first ? firstHeadings : stockHeadings)
        out << heading;
    out << QString(headRule, u'-');
    Totals totals;
    carLines(out, cars, sale, false, totals);
    out << QString(stockRule, u'-');
    // The label is 14 characters long, so the two ten-wide totals end at columns 24 and 34, right
    // under the purchase prices.
    out << QStringLiteral("Stock totaal: ") + total.formatNumber(totals.purchase)
                    + total.formatNumber(totals.purchaseExcl);
    out << QString(stockRule, u'=');
}

// The margin is taken on the purchase prices with VAT; without any there is none to take.
QString marginText(const Decimal &profit, const Decimal &purchase)
{
    if (purchase.isZero())
        return margin.formatNumber(Decimal(0));
    // A profit of 200 on purchases of 1250 gives 20000 / 1250 = 16, in whole percents.
    return margin.formatNumber((profit * Decimal(100)).divided(purchase, 0));
}

void soldBlock(QStringList &out, const QString &title, const Cars &cars)
{
    out << blankLine << blankLine << QString(soldRule, u'=') << title << QString(soldRule, u'=');
    for (const QString &heading : soldHeadings)
        out << heading;
    out << QString(soldRule, u'-');
    Totals t;
    carLines(out, cars, SaleColumns::Always, true, t);
    out << QString(soldRule, u'-');
    // The gaps put each total under its column: the purchases end at 24 and 34, the 11 spaces skip
    // the sale date so that the sales end at 55 and 65, and the 45 spaces skip make, chassis and
    // rate so that the VAT ends at 120.
    out << QStringLiteral("Totaal        ") + total.formatNumber(t.purchase)
                    + total.formatNumber(t.purchaseExcl) + QString(11, u' ')
                    + total.formatNumber(t.sale) + total.formatNumber(t.saleExcl)
                    + QString(45, u' ') + total.formatNumber(t.vat);
    out << QString(soldRule, u'=');
    // Both sides are without VAT. At 25%, a car bought for 1250 and sold for 1500 counts as 1000
    // and 1200, a profit of 200.
    const Decimal profit = t.saleExcl - t.purchaseExcl;
    out << QStringLiteral("Verkochte wagens Verkoopprijs (Excl BTW) = ")
                    + total.formatNumber(t.saleExcl);
    out << QStringLiteral("Verkochte wagens aankoopprijs (Excl BTW) = ")
                    + total.formatNumber(t.purchaseExcl);
    out << QStringLiteral("Netto Winst                              = ")
                    + total.formatNumber(profit);
    out << QStringLiteral("Winstmarge                               =       ")
                    + marginText(profit, t.purchase) + u'%';
    out << QString(soldRule, u'=') << blankLine << blankLine;
}

bool stockAtStart(const BalanceCar &car, const BalancePeriod &period)
{
    return inStockOn(car, period.start);
}
bool boughtWithin(const BalanceCar &car, const BalancePeriod &period)
{
    return within(car.indatum, period);
}
bool soldWithin(const BalanceCar &car, const BalancePeriod &period)
{
    // The validity test is needed when the period has no start: the empty date of an unsold car
    // would then fall within it.
    return car.factdat.isValid() && within(car.factdat, period);
}
bool stockAtEnd(const BalanceCar &car, const BalancePeriod &period)
{
    return inStockOn(car, period.end);
}

} // namespace

BalanceCar balanceCar(const store::WorkArea &car)
{
    // The values are matched to the fields of BalanceCar by position. Swapping two of the same
    // type, such as the two dates, still compiles and gives wrong figures.
    return {car.date(u"indatum"),
            car.date(u"factdat"),
            car.number(u"aankoopeur"),
            car.number(u"catprijs"),
            car.number(u"btw"),
            car.number(u"okkbtw"),
            car.text(u"merk"),
            car.text(u"chassis"),
            car.number(u"factnr")};
}

QStringList balanceLines(const QList<BalanceCar> &cars, const BalancePeriod &period)
{
    const QString start = dateText(period.start);
    const QString range = start + u'-' + dateText(period.end);
    QStringList out;
    stockBlock(out,
               QStringLiteral(" Stock van de auto's op datum:") + start,
               listed(cars, stockAtStart, period, &BalanceCar::indatum),
               SaleColumns::WhenSold,
               true);
    out << blankLine << blankLine;
    stockBlock(out,
               QStringLiteral(" Aangekochte auto's in de periode:") + range,
               listed(cars, boughtWithin, period, &BalanceCar::indatum),
               SaleColumns::WhenSold,
               false);
    // The sold block brings two blank lines of its own at each end, so no separator is written
    // before it.
    soldBlock(out,
              QStringLiteral(" Verkochte auto's in de periode:") + range,
              listed(cars, soldWithin, period, &BalanceCar::factdat));
    out << blankLine << blankLine;
    // A car sold on the last day is still listed here, with its sale date but without sale prices.
    stockBlock(out,
               QStringLiteral(" Stock van de auto's op datum:") + dateText(period.end),
               listed(cars, stockAtEnd, period, &BalanceCar::indatum),
               SaleColumns::Never,
               false);
    return out;
}

QByteArray balanceFile(const QStringList &lines)
{
    // The form feed is added after the encoding, so no line break comes between it and the last
    // line.
    return platform::textfile::encode(lines, platform::textfile::LineBreak::Before) + '\f';
}

} // namespace usedcars
