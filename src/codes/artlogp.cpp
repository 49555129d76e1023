/*
 * Books a stock movement by seeking the article in slot 3, working out its new stock and writing
 * that together with the date.
 */
#include "codes/artlogp.h"

#include "app/runcontext.h"
#include "codes/codeseek.h"
#include "store/workareas.h"

namespace codes {

bool artlogp(store::WorkAreas &areas,
             const QString &code,
             const QString &type,
             const store::Decimal &quantity,
             const QString &reference,
             const QDate &today)
{
    Q_UNUSED(reference)
    areas.select(app::slot::codes);
    store::WorkArea &codes = areas.area(app::slot::codes);
    if (!codes.isOpen() || !seekCode(codes, code))
        return false;
    const store::Decimal stock = codes.number(u"artstock");
    // Case and surrounding blanks do not matter, so " add" adds too; an empty type subtracts.
    const bool add = type.trimmed().toUpper() == QStringLiteral("ADD");
    // There is no floor at zero: 8 taken from a stock of 5 gives -3.
    const store::Decimal booked = add ? stock + quantity : stock - quantity;
    const store::Error stocked = codes.replace(u"artstock", booked);
    const store::Error dated = codes.replace(u"artlast", today);
    return stocked.ok() && dated.ok();
}

} // namespace codes
