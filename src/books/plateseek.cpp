/*
 * Finds a customer by plate, putting both sides through the same key, so " 1-abc-234 " matches
 * "1-ABC-234".
 */
#include "books/plateseek.h"

#include "store/workareas.h"

namespace lists {

QString plateKey(const QString &plate)
{
    return plate.trimmed().toUpper();
}

bool goToCustomerOfPlate(store::WorkArea &klanten, const QString &plate)
{
    const QString key = plateKey(plate);
    // A filter left on the area could hide the customer from the search.
    klanten.clearFilter();
    return klanten.locate(
            [&](const store::WorkArea &c) { return plateKey(c.text(u"nummerpl")) == key; });
}

} // namespace lists
