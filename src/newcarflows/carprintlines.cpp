/*
 * Turns a car record, its customer and a computed sale into the variables that the print templates
 * read. The line builders return plain string lists of a fixed length, because the templates
 * address their entries by position. `setCarPrintVariables` calls them, wraps the results as
 * report values and adds the VAT summary. Option prices and discount come from the car record,
 * while net, VAT and total come from the sale passed in, so the caller must have computed that
 * sale from the same car.
 */
#include "newcarflows/carprintlines.h"

#include "documents/remarklines.h"
#include "platform/report/data.h"
#include "store/workareas.h"
#include "usedcarflows/order/orderlines.h"

namespace newcars {

namespace {

QList<report::Value> values(const QStringList &lines)
{
    QList<report::Value> out;
    for (const QString &line : lines)
        out << report::Value(line);
    return out;
}

// Returns exactly `size` entries: short lists grow with empty strings, and entries beyond `size`
// are dropped without notice.
QStringList padded(QStringList lines, int size)
{
    while (lines.size() < size)
        lines << QString();
    return lines.mid(0, size);
}

} // namespace

QStringList carDataLines(const store::WorkArea &car)
{
    QStringList out;
    const auto pair = [&out](const QString &label, const QString &value) { out << label << value; };
    // An empty field is skipped together with its label, so later pairs move up and labels keep
    // their even indexes.
    const auto whenSet = [&](const char16_t *label, const char16_t *field) {
        const QString value = car.text(field).trimmed();
        if (!value.isEmpty())
            pair(QString::fromUtf16(label), value);
    };
    whenSet(u"Wagenmerk", u"merk");
    whenSet(u"Chassisnummer", u"chassis");
    pair(QStringLiteral("Brandstof"), usedcars::dutchFuelWord(car.text(u"brandstof")));
    whenSet(u"Cilinderinhoud", u"cilinder");
    whenSet(u"Vermogen in kW", u"kw");
    if (!car.number(u"co2").isZero())
        pair(QStringLiteral("CO2 in g/km"), usedcars::roundedWhole(car.number(u"co2")));
    whenSet(u"Kleurcode", u"kleur");
    whenSet(u"Motor code", u"motornr");
    whenSet(u"Sleutel nummer", u"sleutelnr");
    whenSet(u"PVG nummer", u"pvg");
    // At most ten pairs are added, 20 strings, so at least 8 of the 28 slots are padding.
    return padded(out, carDataSlots);
}

QString warrantyYears(const store::Decimal &years)
{
    // The unrounded value picks the branch: 0.96 is below 1, so it takes the decimal form and
    // prints as one with a zero decimal.
    return years >= store::Decimal(1) ? usedcars::roundedWhole(years)
                                      : years.rounded(1).toString(1);
}

QStringList clauseLines(const store::WorkArea &car)
{
    QStringList out;
    // This clause takes two entries and the other two take one each, so a car with all three flags
    // fills the four slots exactly. Another clause needs a larger `clauseSlots`, or `padded` cuts
    // it off.
    if (car.logical(u"stock")) {
        out << QStringLiteral("Verkoop van stockwagen in de staat waarin het zich bevindt,")
            << QStringLiteral("alsook de herkomst en verkoopsvoorwaarden door de koper gekend.");
    }
    if (car.logical(u"documenten"))
        out << QStringLiteral("Documenten en sleutels meegegeven bij het afhalen van de wagen.");
    if (car.logical(u"garantie")) {
        out << QStringLiteral("Garantie : ") + warrantyYears(car.number(u"jaargar"))
                        + QStringLiteral(" jaar");
    }
    return padded(out, clauseSlots);
}

QStringList remarkLines(const QString &memo)
{
    return padded(documents::directRemarkLines(memo, remarkSlots), remarkSlots);
}

QStringList customerNameLines(const store::WorkArea &klanten)
{
    const QString name = klanten.text(u"klantnaam");
    const QString extra = klanten.text(u"klantext");
    // Both paths return two entries, which `setCarPrintVariables` relies on when it reads indexes
    // 0 and 1.
    if (extra.trimmed().isEmpty())
        return {QStringLiteral(" "), name};
    return {name, extra};
}

store::Decimal presetRate(const store::WorkArea &klanten, const store::Decimal &standardRate)
{
    return klanten.logical(u"btw6") ? store::Decimal(6) : standardRate;
}

void setCarPrintVariables(report::Variables &v,
                          const store::WorkArea &car,
                          const store::WorkArea &klanten,
                          const NewCarSale &sale,
                          bool preprintedPaper)
{
    const CarPrice price = priceOf(car);
    v.setArray(QStringLiteral("flijn"), values(carDataLines(car)));
    v.setArray(QStringLiteral("glijn"), values(clauseLines(car)));
    v.setArray(QStringLiteral("opm"), values(remarkLines(car.text(u"factopm"))));
    v.set(QStringLiteral("subcat"), price.subcat);
    for (int row = 1; row <= optionRows; ++row)
        v.set(QStringLiteral("subop%1").arg(row), price.subop[row - 1]);
    v.set(QStringLiteral("totkort"), totalDiscount(car));
    v.set(QStringLiteral("excbtw"), sale.net);
    // The summary's three columns: standard rate, 6 % and 0 %; the net lies in the one of the
    // rate, and so does the VAT.
    const bool six = sale.btw6;
    // The 6 % flag wins over the rate. With a rate of 21 and VAT of 2100, `a7` gets 2100 and `a8`
    // zero; with the flag set they swap; at rate 0 without the flag both stay zero.
    const bool zero = !six && sale.rate.isZero();
    const QString rateLabel = sale.rate.toString(2).rightJustified(5) + u'%';
    v.set(QStringLiteral("a0"), QString());
    v.set(QStringLiteral("a1"), !six && !sale.excbtw.isZero() ? rateLabel : QString());
    v.set(QStringLiteral("a2"), six ? QStringLiteral("6%") : QString());
    v.set(QStringLiteral("a3"), QString());
    v.set(QStringLiteral("a4"), sale.excbtw);
    v.set(QStringLiteral("a5"), sale.zesbtw);
    v.set(QStringLiteral("a6"), sale.nulbtw);
    v.set(QStringLiteral("a7"), !six && !zero ? sale.vat : store::Decimal());
    v.set(QStringLiteral("a8"), six ? sale.vat : store::Decimal());
    v.set(QStringLiteral("a9"), store::Decimal());
    v.set(QStringLiteral("b1"), sale.net);
    v.set(QStringLiteral("b2"), sale.vat);
    v.set(QStringLiteral("b3"), sale.total);
    v.set(QStringLiteral("c3"), QString());
    const QStringList names = customerNameLines(klanten);
    v.set(QStringLiteral("k1"), names.at(0));
    v.set(QStringLiteral("k2"), names.at(1));
    for (const char *zero : {"nulbtw", "incbtw", "fcbtw"})
        v.set(QString::fromLatin1(zero), store::Decimal());
    // The template draws its own header only when the paper does not already carry one.
    v.set(QStringLiteral("printheader"), !preprintedPaper);
    v.set(QStringLiteral("gvd"), true);
    for (const char *off : {"fcr", "gcr", "dae", "off"})
        v.set(QString::fromLatin1(off), false);
}

} // namespace newcars
