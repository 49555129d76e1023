/*
 * Tells what a klanten record stands for from its plate, dealer flag, VIN and name, and finds or
 * creates the anonymous quote record. recordKind tests the current record first and scans the
 * table for a dealer master only when those tests leave it open. findLive serves that scan and the
 * search in selectAnonymousCustomer; it goes by record number and does not move the work area.
 */
#include "customers/recordkinds.h"

#include "customers/placeholder.h"
#include "customers/platecheck.h"

namespace customers {

namespace {

// The first live record from 1 that meets the test; 0 when none.
template<typename Test>
quint32 findLive(const store::Table &table, Test test)
{
    for (quint32 r = 1; r <= table.recordCount(); ++r) {
        if (!table.isDeleted(r) && test(r))
            return r;
    }
    return 0;
}

} // namespace

bool isDealerMaster(const store::WorkArea &klanten)
{
    return klanten.logical(u"handelaar");
}

bool makeMarksDealer(const QString &merk)
{
    // Case matters here: HANDELAAR is no dealer's make, though vinMarksDealer accepts it in a VIN.
    return merk.startsWith(dealerMark);
}

bool vinMarksDealer(const QString &chassisnr)
{
    return chassisnr.startsWith(dealerMark, Qt::CaseInsensitive);
}

store::WorkArea::Condition dealerVehicles(const QString &dealerName)
{
    // The name is captured by value, as the condition can outlive the caller's string.
    return [dealerName](const store::WorkArea &a) {
        return a.text(u"klantnaam") == dealerName && !vinMarksDealer(a.text(u"chassisnr"));
    };
}

RecordKind recordKind(const store::WorkArea &klanten)
{
    if (plateKey(klanten.text(u"nummerpl")) == anonymousPlate)
        return RecordKind::AnonymousQuote;
    // Must precede the tests below: a master would otherwise end as Customer through its VIN or,
    // by matching its own name, as DealerVehicle.
    if (isDealerMaster(klanten))
        return RecordKind::DealerMaster;
    const store::Table *table = klanten.table();
    if (!table || vinMarksDealer(klanten.text(u"chassisnr")))
        return RecordKind::Customer;
    const int name = table->fieldIndex(u"klantnaam");
    const int flag = table->fieldIndex(u"handelaar");
    const QString own = klanten.text(u"klantnaam");
    const quint32 master = findLive(*table, [&](quint32 r) {
        return table->value(r, flag).toBool() && table->value(r, name).toText() == own;
    });
    return master != 0 ? RecordKind::DealerVehicle : RecordKind::Customer;
}

store::Error selectAnonymousCustomer(store::WorkArea &klanten)
{
    if (!klanten.isOpen())
        return store::Error::make(store::Error::Kind::Invalid,
                                  QStringLiteral("klanten is not open"));
    store::Table &table = *klanten.table();
    table.refresh();
    const int plate = table.fieldIndex(u"nummerpl");
    // Searching before appending lets repeated calls come back to the same record instead of
    // adding another.
    const quint32 found = findLive(table, [&](quint32 r) {
        return plateKey(table.value(r, plate).toText()) == anonymousPlate;
    });
    if (found != 0) {
        klanten.go(found);
        return {};
    }
    if (store::Error e = klanten.appendBlank())
        return e;
    return klanten.replace(u"nummerpl", anonymousPlate);
}

} // namespace customers
