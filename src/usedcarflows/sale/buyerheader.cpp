/*
 * Copies the buyer's particulars into the invoice header, preparing and fitting the values first
 * and then writing them one by one.
 */
#include "usedcarflows/sale/buyerheader.h"

#include "customers/blanks.h"
#include "store/workareas.h"

#include <utility>

namespace usedcars {

store::Error copyBuyerIntoHeader(store::WorkArea &header, const store::WorkArea &klanten)
{
    using customers::withoutLeadingBlanks;
    // The blanks go before the fitting, so that they take no room in the header's field.
    auto trimmedLeft = [&](const char16_t *field) {
        return header.fitted(field, withoutLeadingBlanks(klanten.text(field)));
    };
    // A postcode " 9000 " and the town "Gent" give "9000 Gent".
    const QString plaats = klanten.text(u"postcode").trimmed() + u' ' + klanten.text(u"plaats");
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"nummerpl", header.fitted(u"nummerpl", klanten.text(u"nummerpl").toUpper())},
            {u"klantnaam", trimmedLeft(u"klantnaam")},
            {u"klantext", trimmedLeft(u"klantext")},
            {u"straat", trimmedLeft(u"straat")},
            {u"land", trimmedLeft(u"land")},
            {u"plaats", header.fitted(u"plaats", plaats)},
            {u"klantbtw", header.fitted(u"klantbtw", klanten.text(u"klantbtw"))},
            {u"frans", klanten.logical(u"frans")},
    };
    for (const auto &[name, value] : fields) {
        // The first failure ends the copy; nothing here puts back the fields already written.
        if (store::Error e = header.replace(name, value))
            return e;
    }
    return {};
}

} // namespace usedcars
