/*
 * Reads the identity card dump once, collects the seven values into a list in table order, and
 * only then writes them to the current contract. Because collecting ends before writing begins, a
 * card with a missing line leaves the contract as it was. A store error during the writing is
 * different: the fields already replaced keep their new values.
 */
#include "rentalflows/drivercard.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/eid.h"
#include "rentalflows/rentalcars.h"

namespace rental {

bool eidhuur(app::RunContext &ctx, customers::IdCardReader &reader)
{
    struct Item
    {
        const customers::EidItem &item;
        const char16_t *field; // null: part of the name
    };
    const Item items[] = {
            {customers::eid::NationalNumber, u"bstrrijks"},
            {customers::eid::Surname, nullptr},
            {customers::eid::FirstNames, nullptr},
            {customers::eid::BirthDate, u"bstrgebdat"},
            {customers::eid::Street, u"bstradres"},
            {customers::eid::Postcode, u"bstrpost"},
            {customers::eid::Municipality, u"bstrplaats"},
    };
    // An empty optional leaves the list empty and so ends in the same message as an incomplete
    // card.
    const std::optional<QString> dump = reader.readDump();
    QList<QString> values;
    if (dump) {
        const customers::EidDump card(*dump);
        for (const Item &i : items) {
            const std::optional<QString> value = card.value(i.item);
            if (!value)
                break;
            values.append(*value);
        }
    }
    // The size test comes first, so first() is not called on an empty list.
    if (values.size() != int(std::size(items)) || values.first().trimmed().isEmpty()) {
        ctx.ui().message(customers::idCardUnreadable, app::Icon::Exclamation);
        return false;
    }
    store::WorkArea &contract = contracts(ctx);
    // Positions 1 and 2 are the surname and first names of the table above; reordering it would
    // break the name.
    store::Error e = contract.replace(u"bstrnaam", values[1].trimmed() + u' ' + values[2]);
    for (int i = 0; !e && i < int(std::size(items)); ++i) {
        if (items[i].field)
            e = contract.replace(items[i].field, values[i]);
    }
    if (e) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

} // namespace rental
