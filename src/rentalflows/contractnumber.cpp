/*
 * Finds the next contract number by scanning all records for the highest one.
 */
#include "rentalflows/contractnumber.h"

#include "store/table.h"

namespace rental {

qint64 nextContractNumber(const store::Table &contracts, const QDate &today)
{
    const int field = contracts.fieldIndex(u"huurnr");
    // Starts below zero so that a stored 0 still counts: it gives 1, not the year's first number.
    qint64 highest = -1;
    for (quint32 recno = 1; field >= 0 && recno <= contracts.recordCount(); ++recno)
        highest = std::max(highest, contracts.value(recno, field).toDecimal().toInt());
    return highest < 0 ? qint64(today.year()) * 10000 + 1 : highest + 1;
}

} // namespace rental
