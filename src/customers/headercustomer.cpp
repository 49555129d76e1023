/*
 * Copies the current customer into the current document header. writeCustomerIntoHeader works out
 * the values first and then stores them field by field, stopping at the first error, so on its own
 * it can leave a header partly changed. changeHeaderCustomer wraps it in a unit of work that
 * undoes such a partial change, and headerCustomerRefused words the error for the user.
 */
#include "customers/headercustomer.h"

#include "app/storereason.h"
#include "customers/blanks.h"
#include "customers/taxflags.h"
#include "documents/betveld.h"
#include "store/damagetext.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <utility>

namespace customers {

store::Error writeCustomerIntoHeader(store::WorkArea &header,
                                     const store::WorkArea &klanten,
                                     const store::Decimal &standardRate,
                                     const HeaderCustomer &how)
{
    const QString model = klanten.text(u"model");
    const bool btw6 = klanten.logical(u"btw6");
    // One call gives both the flags and the VAT rate, so `betveld` and `btwvoet` in the header
    // agree with each other.
    const DocumentTax tax = documentTax(model, btw6, standardRate);
    // The other positions hold the invoice's own marks (warranty, timing belt, Car-Pass).
    const QString betveld = how.newDocument
                                    ? documents::betveld::forNewDocument(model)
                                    : documents::betveld::withFlag(header.text(u"betveld"),
                                                                   documents::betveld::Exempt,
                                                                   tax.betveld.at(0));
    // Postcode "9000 " and place " Gent" give "9000 Gent".
    const QString plaats = klanten.text(u"postcode").trimmed() + u' '
                           + withoutLeadingBlanks(klanten.text(u"plaats"));
    // Blanks go before the cut to the width of `self`, so that the first character stored is the
    // letter: " b" gives "B".
    QString fuel = klanten.text(u"brandstof").toUpper();
    fuel.remove(u' ');

    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"nummerpl",
             header.fitted(u"nummerpl", withoutLeadingBlanks(klanten.text(u"nummerpl")).toUpper())},
            {u"klantnaam",
             header.fitted(u"klantnaam", withoutLeadingBlanks(klanten.text(u"klantnaam")))},
            {u"klantext",
             header.fitted(u"klantext", withoutLeadingBlanks(klanten.text(u"klantext")))},
            {u"straat", header.fitted(u"straat", withoutLeadingBlanks(klanten.text(u"straat")))},
            {u"plaats", header.fitted(u"plaats", plaats)},
            {u"land", header.fitted(u"land", withoutLeadingBlanks(klanten.text(u"land")))},
            {u"klantbtw", header.fitted(u"klantbtw", klanten.text(u"klantbtw"))},
            {u"frans", klanten.logical(u"frans")},
            {u"chassisnr", header.fitted(u"chassisnr", klanten.text(u"chassisnr"))},
            {u"merk", header.fitted(u"merk", klanten.text(u"merk"))},
            {u"btw6", btw6},
            {u"betveld", betveld},
            {u"ingebruik", klanten.date(u"ingebruik")},
            {u"btwvoet", tax.btwvoet},
            {u"self", header.fitted(u"self", fuel)},
    };
    for (const auto &[name, value] : fields) {
        if (store::Error e = header.replace(name, value))
            return e;
    }
    // An empty text counts as present and is written; only an absent value leaves the field alone.
    if (how.veld1)
        return header.replace(u"veld1", header.fitted(u"veld1", *how.veld1));
    return {};
}

store::Error changeHeaderCustomer(store::WorkArea &header,
                                  const store::WorkArea &klanten,
                                  const store::Decimal &standardRate,
                                  const HeaderCustomer &how)
{
    store::UnitOfWork unit;
    store::Error e = unit.join(*header.table());
    if (!e) {
        // The table is told which record will change before the first replace, and only once the
        // join has succeeded.
        header.table()->willChange({header.recno()});
        e = writeCustomerIntoHeader(header, klanten, standardRate, how);
    }
    if (!e)
        e = unit.commit();
    // Reached by a failed join, write or commit alike; the error returned is the one that stopped
    // the work, not the outcome of the rollback.
    if (e)
        unit.rollBack();
    return e;
}

QString headerCustomerRefused(const store::Error &error, bool french)
{
    return french ? QStringLiteral("Le client n'a pas été repris dans le document : ")
                            + app::storeReason(error, store::TextLanguage::French)
                  : QStringLiteral("De klant werd niet in het document overgenomen: ")
                            + app::storeReason(error, store::TextLanguage::Dutch);
}

} // namespace customers
