/*
 * Works out what the new-car invoice says and stores its sale, while the drawing is left to the
 * two printers. `storeInvoiceSale` comes first: it computes the sale from the car at the header's
 * rate, writes it to both records and the shared buckets, and hands it back. That same sale then
 * goes to `invoiceReportVariables`, which joins it with the vehicle pairs, the clauses, the
 * remarks and the prices into one set of template variables. The records must already stand on the
 * right invoice and car, as nothing here moves them.
 */
#include "newcarflows/newcarinvoice.h"

#include "app/runcontext.h"
#include "customers/fuel.h"
#include "newcarflows/carprintlines.h"
#include "store/workareas.h"
#include "usedcarflows/print/salereport.h"

namespace newcars {

using store::Decimal;

InvoiceVariant invoiceVariant(bool frans, const QString &eserver)
{
    // The field is text, so the two positions are trimmed before they are read as a number. "0 "
    // and blanks give the report templates and "01" gives the line layout; text that is no number,
    // such as "x1", also reads as 0 and so gives the templates.
    const QString pos = eserver.mid(0, 2).trimmed();
    const bool report = pos.isEmpty() || pos.toInt() == 0;
    if (frans)
        return report ? InvoiceVariant::Rptwagenf : InvoiceVariant::Printnwf;
    return report ? InvoiceVariant::Rptwagen : InvoiceVariant::Printnw;
}

bool isLineLayout(InvoiceVariant variant)
{
    return variant == InvoiceVariant::Printnw || variant == InvoiceVariant::Printnwf;
}

QString invoiceVariantName(InvoiceVariant variant)
{
    // There is no default case, so a compiler that checks enum switches can point at an enumerator
    // added without a name. The empty string after the switch is reached only by a value outside
    // the four.
    switch (variant) {
    case InvoiceVariant::Rptwagen:
        return QStringLiteral("rptwagen");
    case InvoiceVariant::Rptwagenf:
        return QStringLiteral("rptwagenf");
    case InvoiceVariant::Printnw:
        return QStringLiteral("printnw");
    case InvoiceVariant::Printnwf:
        return QStringLiteral("printnwf");
    }
    return {};
}

store::Error storeInvoiceSale(app::RunContext &ctx, NewCarSale *out)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    store::WorkArea &car = areas.area(app::slot::gvdwagen);
    const NewCarSale sale = newCarSale(car, header.number(u"btwvoet"));
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"fcexc", sale.net},
            {u"fcbtw", sale.vat},
            {u"fcinc", sale.total},
            {u"type", sale.type},
            {u"btw6", sale.btw6},
    };
    // Fields are written in this order up to the first refusal, which is returned at once. The
    // car's rate, the shared buckets and `out` are touched only after every header field was
    // accepted, so a caller may read `out` only when no error came back.
    for (const auto &[name, value] : fields) {
        if (store::Error e = header.replace(name, value))
            return e;
    }
    if (store::Error e = car.replace(u"btw", sale.rate))
        return e;
    ctx.vars.excbtw = sale.excbtw;
    ctx.vars.zesbtw = sale.zesbtw;
    ctx.vars.nulbtw = sale.nulbtw;
    // A caller that only wants the sale stored passes null.
    if (out)
        *out = sale;
    return {};
}

// The new-car invoice names an electric car "Elektrisch" in both languages.
QString fuelWord(const QString &brandstof, bool french)
{
    // Tested before the shared word list is asked, so "E" or "elektrisch" does not reach it. Only
    // the first character counts, and a leading blank would miss it; `vehiclePairs` and the line
    // layout therefore pass trimmed text.
    if (brandstof.startsWith(u'E', Qt::CaseInsensitive))
        return QStringLiteral("Elektrisch");
    return customers::fuelWord(brandstof, french);
}

namespace {

QStringList filled(QStringList texts, int size)
{
    // Pads with empty entries and never cuts, so a list already longer than `size` keeps its
    // length.
    while (texts.size() < size)
        texts << QString();
    return texts;
}

QList<report::Value> values(const QStringList &texts)
{
    QList<report::Value> out;
    for (const QString &t : texts)
        out << report::Value(t);
    return out;
}

} // namespace

QStringList vehiclePairs(const store::WorkArea &car, bool french)
{
    // Labels and values alternate, so the list must grow by two at a time. A blank field adds
    // nothing and later pairs move up: no entry number belongs to a fixed field.
    QStringList out;
    auto pair = [&](const char16_t *nl, const char16_t *fr, const QString &value) {
        out << QString::fromUtf16(french ? fr : nl) << value;
    };
    auto text = [&](const char16_t *field) { return car.text(field).trimmed(); };
    if (!text(u"merk").isEmpty())
        pair(u"Wagenmerk", u"Marque", text(u"merk"));
    if (!text(u"chassis").isEmpty())
        pair(u"Chassisnummer", u"N° Chassis", text(u"chassis"));
    // The fuel is the one pair without a test, so it stands on the invoice even when its word is
    // empty.
    pair(u"Brandstof", u"Carburant", fuelWord(text(u"brandstof"), french));
    if (!text(u"cilinder").isEmpty())
        pair(u"Cilinderinhoud", u"Cylindrée", text(u"cilinder"));
    if (!text(u"kw").isEmpty())
        pair(u"Vermogen in kW", u"Puissance (kW)", text(u"kw"));
    if (!car.number(u"co2").isZero())
        pair(u"CO2 in g/km", u"CO2 (g/km)", car.number(u"co2").rounded(0).toString(0));
    if (!text(u"pvg").isEmpty())
        pair(u"Euro norm", u"Euro norm", text(u"pvg"));
    if (!text(u"kleur").isEmpty())
        pair(u"Kleurcode", u"code Couleur", text(u"kleur"));
    if (!text(u"motornr").isEmpty())
        pair(u"Motor code", u"code moteur", text(u"motornr"));
    if (!text(u"sleutelnr").isEmpty())
        pair(u"Sleutel nummer", u"nr de clé", text(u"sleutelnr"));
    // At most ten pairs are added, 20 entries, so the padding always has room. A car with only a
    // make and a fuel gives 4 filled entries and 24 empty ones.
    return filled(out, 28);
}

QStringList clauseLines(const store::WorkArea &car, bool french)
{
    // Four entries are enough for the fullest case: the French stock clause takes two, the
    // documents and the warranty one each. The Dutch stock clause is a single entry, so Dutch
    // fills three at most.
    QStringList out;
    if (car.logical(u"stock")) {
        if (french) {
            out << QStringLiteral("Vente d'une voiture de stock dans l'etat connu par le client")
                << QStringLiteral("dont l'origine et les conditions de vente sont connues de "
                                  "l'acheteur.");
        } else {
            out << QStringLiteral("Verkoop van stockwagen in de staat waarin het zich bevindt, "
                                  "alsook de herkomst en verkoopsvoorwaarden door de koper "
                                  "gekend.");
        }
    }
    if (car.logical(u"documenten"))
        out << (french ? QStringLiteral("Les documents et les cles sont donnees avec le "
                                        "livraison de la voiture")
                       : QStringLiteral("Documenten en sleutels meegegeven bij het afhalen van "
                                        "de wagen."));
    if (car.logical(u"garantie")) {
        const Decimal years = car.number(u"jaargar");
        QString unit = QStringLiteral(" jaar");
        if (french)
            unit = years >= Decimal(1) ? QStringLiteral(" ans") : QStringLiteral(" an");
        out << QStringLiteral("Garantie : ") + warrantyYears(years) + unit;
    }
    return filled(out, 4);
}

report::Variables invoiceReportVariables(const store::WorkArea &car,
                                         const store::WorkArea &header,
                                         const NewCarSale &sale,
                                         bool french,
                                         bool preprinted)
{
    report::Variables v;
    v.setArray(QStringLiteral("flijn"), values(vehiclePairs(car, french)));
    v.setArray(QStringLiteral("glijn"), values(clauseLines(car, french)));
    // Pieces of 110 characters, the first five.
    v.setArray(QStringLiteral("opm"),
               values(usedcars::remarkLines(header.text(u"factopm"), true).opm));

    const CarPrice price = priceOf(car);
    v.set(QStringLiteral("subcat"), price.subcat);
    // Template names count from 1 and the array from 0: `subop1` takes `price.subop[0]`.
    for (int row = 1; row <= optionRows; ++row)
        v.set(QStringLiteral("subop%1").arg(row), price.subop[size_t(row - 1)]);
    v.set(QStringLiteral("totkort"), totalDiscount(car));
    v.set(QStringLiteral("excbtw"), sale.net);

    // One rate applies to the whole sale, so its amounts go either to the standard variables
    // (`a1`, `a4`, `a7`) or to the 6% ones (`a2`, `a5`, `a8`), with the other side zero or empty.
    // A net of 10000 with 2100 VAT at 21% gives `a4` 10000 and `a7` 2100; with 600 VAT at 6% it
    // gives `a5` 10000 and `a8` 600. `b1` to `b3` carry the totals in both cases.
    const bool six = sale.btw6;
    v.set(QStringLiteral("a1"),
          !sale.net.isZero() && !six ? sale.rate.toString(2).rightJustified(5) + u'%' : QString());
    v.set(QStringLiteral("a2"), six ? QStringLiteral("6%") : QString());
    v.set(QStringLiteral("a4"), six ? Decimal() : sale.net);
    v.set(QStringLiteral("a5"), six ? sale.net : Decimal());
    v.set(QStringLiteral("a6"), Decimal());
    v.set(QStringLiteral("a7"), six ? Decimal() : sale.vat);
    v.set(QStringLiteral("a8"), six ? sale.vat : Decimal());
    v.set(QStringLiteral("a9"), Decimal());
    v.set(QStringLiteral("b1"), sale.net);
    v.set(QStringLiteral("b2"), sale.vat);
    v.set(QStringLiteral("b3"), sale.total);

    const QString klantnaam = header.text(u"klantnaam");
    const QString klantext = header.text(u"klantext");
    // Without an extension the name moves down to `k2` and `k1` holds a single blank; with one,
    // the name is in `k1` and the extension in `k2`.
    const bool noExtension = klantext.trimmed().isEmpty();
    v.set(QStringLiteral("k1"), noExtension ? QStringLiteral(" ") : klantnaam);
    v.set(QStringLiteral("k2"), noExtension ? klantnaam : klantext);
    for (const char *empty : {"a0", "a3", "c3"})
        v.set(QString::fromLatin1(empty), QString());
    for (const char *zero : {"nulbtw", "incbtw", "fcbtw"})
        v.set(QString::fromLatin1(zero), Decimal());
    v.set(QStringLiteral("printheader"), !preprinted);
    v.set(QStringLiteral("factdb"), QStringLiteral("factuur"));
    v.set(QStringLiteral("off"), false);
    v.set(QStringLiteral("gvd"), true);
    for (const char *flag : {"fcr", "gcr", "dae"})
        v.set(QString::fromLatin1(flag), false);
    v.set(QStringLiteral("p"), 0);
    v.set(QStringLiteral("q"), 2);
    return v;
}

} // namespace newcars
