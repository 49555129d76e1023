/*
 * Builds the contents of the commission invoice and appends them to the header and line tables.
 * summariseSale() copies the buyer and the car out of their work areas, so the values outlast a
 * move to other records. commissionLines() turns that summary into invoice lines, and the two
 * append functions write header and lines under the number they are given. Each returns at the
 * first failed write, and what was appended before it stays.
 */
#include "usedcarflows/selling/commissioninvoice.h"

#include "customers/headercustomer.h"
#include "store/workareas.h"

namespace usedcars {

namespace {

constexpr int priceWidth = 6;

QString indented(const QString &text)
{
    return QStringLiteral("    ") + text;
}

// The fuel letter of the older flags, in the order the commission invoice reads them.
QString fuelOfFlags(const store::WorkArea &klanten)
{
    // The order decides when several flags are set: diesel and hibride together give "D ".
    const std::pair<const char16_t *, const char16_t *> flags[] = {
            {u"diesel", u"D "}, {u"hibride", u"H "}, {u"benzine", u"B "}, {u"electr", u"E "}};
    for (const auto &[field, letter] : flags) {
        if (klanten.logical(field))
            return QString::fromUtf16(letter);
    }
    // Empty means that no flag is set, and the caller then leaves the header's letter alone.
    return {};
}

} // namespace

SaleSummary summariseSale(const store::WorkArea &klanten, const store::WorkArea &car)
{
    SaleSummary s;
    s.buyer = klanten.text(u"klantnaam");
    s.street = klanten.text(u"straat");
    s.town = klanten.text(u"postcode") + u' ' + klanten.text(u"plaats");
    s.merk = car.text(u"merk");
    s.ingebruik = car.date(u"ingebruik");
    s.chassis = car.text(u"chassis");
    s.price = car.number(u"catprijs");
    return s;
}

QString wholeEuros(const store::Decimal &price)
{
    // Rounding comes before the length test: 12499.60 becomes "12500", 999999 just fits with six
    // characters, and 1000000 has seven and becomes "******".
    const QString text = price.rounded(0).toString(0);
    return text.size() > priceWidth ? QString(priceWidth, u'*') : text;
}

QList<CommissionLine> commissionLines(const SaleSummary &sale, const store::Decimal &standardRate)
{
    // A car without a valid first registration date keeps its line, with nothing after the label.
    const QString date = sale.ingebruik.isValid() ? sale.ingebruik.toString(u"dd/MM/yyyy")
                                                  : QString();
    // The first line has quantity 1 and a tax rate; the others are plain text with quantity 0 and
    // a default rate.
    QList<CommissionLine> lines{
            {QStringLiteral("Commissie op Verkoop / Consignatievoertuig "), 1, standardRate},
            {QStringLiteral("Koper van het voertuig:"), 0, {}},
            {indented(sale.buyer), 0, {}},
            {indented(sale.street), 0, {}},
            {indented(sale.town), 0, {}},
            {QStringLiteral("Consignatie-voertuig-gegevens"), 0, {}},
            {QStringLiteral("    Merk: ") + sale.merk, 0, {}},
            {QStringLiteral("    1ste Inschrijving: ") + date, 0, {}},
            {QStringLiteral("    Chassisnummer: ") + sale.chassis, 0, {}},
            {QStringLiteral("Verkoopprijs van de wagen:") + wholeEuros(sale.price)
                     + QStringLiteral("euro"),
             0,
             {}},
    };
    return lines;
}

store::Error appendCommissionHeader(store::WorkArea &header,
                                    const store::WorkArea &klanten,
                                    qint64 number,
                                    const QDate &date,
                                    const store::Decimal &standardRate)
{
    // The new record has to be current before the replaces below, which write to the current
    // record.
    if (store::Error e = header.appendBlank())
        return e;
    if (store::Error e = header.replace(u"factnr", store::Decimal::fromInt(number)))
        return e;
    if (store::Error e = header.replace(u"factdatum", date))
        return e;
    if (store::Error e = header.replace(u"betaald", false))
        return e;
    // Plate, names, address, VAT number, language, vehicle and the rate of the tax flags.
    customers::HeaderCustomer how;
    how.newDocument = true;
    if (store::Error e = customers::writeCustomerIntoHeader(header, klanten, standardRate, how))
        return e;
    // Records of the older forms carry the fuel in flags; the copy above took the letter, which
    // is all the current forms write, so it stays when no flag is set.
    if (const QString fuel = fuelOfFlags(klanten); !fuel.isEmpty())
        return header.replace(u"self", fuel);
    return {};
}

store::Error appendCommissionLines(store::WorkArea &lines,
                                   qint64 number,
                                   const QList<CommissionLine> &commission)
{
    // One record for each line, in list order, tied to the header by the number.
    for (const CommissionLine &line : commission) {
        if (store::Error e = lines.appendBlank())
            return e;
        // Price and discount fields start at zero on the commission line too, as its price is
        // typed later in the editor.
        const std::pair<const char16_t *, store::Value> fields[] = {
                {u"factnr", store::Decimal::fromInt(number)},
                {u"beschrijf", line.beschrijf},
                {u"aantal", store::Decimal::fromInt(line.aantal)},
                {u"arteuros", store::Decimal()},
                {u"artbtw", line.artbtw},
                {u"artkort", store::Decimal()},
        };
        for (const auto &[name, value] : fields) {
            if (store::Error e = lines.replace(name, value))
                return e;
        }
    }
    return {};
}

} // namespace usedcars
