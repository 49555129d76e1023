#include "customers/headercustomer.h"

#include "customers/blanks.h"
#include "customers/taxflags.h"
#include "documents/betveld.h"
#include "store/workareas.h"

#include <utility>

namespace customers {

namespace {

// A text cut to the width of the header's field, which refuses a longer one.
store::Value fitted(const store::WorkArea &header, const char16_t *field, const QString &text)
{
    const store::Table *table = header.table();
    const int index = table ? table->fieldIndex(field) : -1;
    const int width = index >= 0 ? table->fields()[index].length : 0;
    return width > 0 ? text.left(width) : text;
}

} // namespace

store::Error writeCustomerIntoHeader(store::WorkArea &header,
                                     const store::WorkArea &klanten,
                                     const store::Decimal &standardRate,
                                     const HeaderCustomer &how)
{
    const QString model = klanten.text(u"model");
    const bool btw6 = klanten.logical(u"btw6");
    const DocumentTax tax = documentTax(model, btw6, standardRate);
    // The other positions hold the invoice's own marks (warranty, timing belt, Car-Pass).
    const QString betveld = how.newDocument
                                    ? documents::betveld::forNewDocument(model)
                                    : documents::betveld::withFlag(header.text(u"betveld"),
                                                                   documents::betveld::Exempt,
                                                                   tax.betveld.at(0));
    const QString plaats = klanten.text(u"postcode").trimmed() + u' '
                           + withoutLeadingBlanks(klanten.text(u"plaats"));
    QString fuel = klanten.text(u"brandstof").toUpper();
    fuel.remove(u' ');

    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"nummerpl",
             fitted(header,
                    u"nummerpl",
                    withoutLeadingBlanks(klanten.text(u"nummerpl")).toUpper())},
            {u"klantnaam",
             fitted(header, u"klantnaam", withoutLeadingBlanks(klanten.text(u"klantnaam")))},
            {u"klantext",
             fitted(header, u"klantext", withoutLeadingBlanks(klanten.text(u"klantext")))},
            {u"straat", fitted(header, u"straat", withoutLeadingBlanks(klanten.text(u"straat")))},
            {u"plaats", fitted(header, u"plaats", plaats)},
            {u"land", fitted(header, u"land", withoutLeadingBlanks(klanten.text(u"land")))},
            {u"klantbtw", fitted(header, u"klantbtw", klanten.text(u"klantbtw"))},
            {u"frans", klanten.logical(u"frans")},
            {u"chassisnr", fitted(header, u"chassisnr", klanten.text(u"chassisnr"))},
            {u"merk", fitted(header, u"merk", klanten.text(u"merk"))},
            {u"btw6", btw6},
            {u"betveld", betveld},
            {u"ingebruik", klanten.date(u"ingebruik")},
            {u"btwvoet", tax.btwvoet},
            {u"self", fitted(header, u"self", fuel)},
    };
    for (const auto &[name, value] : fields) {
        if (store::Error e = header.replace(name, value))
            return e;
    }
    if (how.veld1)
        return header.replace(u"veld1", fitted(header, u"veld1", *how.veld1));
    return {};
}

} // namespace customers
