/*
 * Gives the printers for the purchase documents: the scoped ones if there are any, else one static
 * default that reports a document's name and returns false. The default keeps its state between
 * calls, which is how it reports a document once for the same purchase.
 */
#include "usedcars/flows/purchase/purchaseprinters.h"

#include "app/notyet.h"
#include "app/runcontext.h"
#include "store/table.h"

#include <QSet>

namespace usedcars {

namespace {

class PendingPurchasePrinters : public PurchasePrinters
{
public:
    bool printaank(app::RunContext &ctx) override { return pending(ctx, u"printaank"); }
    bool printaanf(app::RunContext &ctx) override { return pending(ctx, u"printaanf"); }
    bool printbtw(app::RunContext &ctx) override { return pending(ctx, u"printbtw"); }
    bool printbtwf(app::RunContext &ctx) override { return pending(ctx, u"printbtwf"); }
    void eject(app::RunContext &) override {}

private:
    // Every purchase appends its own car, so the car current in `okkazie` tells one purchase
    // from the next; the copies of a deed are told once.
    bool pending(app::RunContext &ctx, const char16_t *name)
    {
        const store::WorkArea &car = ctx.workAreas().area(app::slot::okkazie);
        // The path keeps equal record numbers of different tables apart; with the area closed the
        // key is the number alone.
        const QString purchase = (car.isOpen() ? car.table()->path() : QString())
                                 + QString::number(car.recno());
        if (purchase != m_purchase) {
            m_purchase = purchase;
            m_said.clear();
        }
        const QString entry = QString::fromUtf16(name);
        if (!m_said.contains(entry)) {
            m_said.insert(entry);
            app::notYetAvailable(ctx, entry);
        }
        return false;
    }

    // Key of the purchase that m_said belongs to; the two must change together. Only the last
    // purchase is remembered, so returning to an earlier car reports its documents again.
    QString m_purchase;
    QSet<QString> m_said;
};

} // namespace

PurchasePrinters &purchasePrinters()
{
    static PendingPurchasePrinters pending;
    PurchasePrinters *scoped = ScopedPurchasePrinters::current();
    return scoped ? *scoped : pending;
}

} // namespace usedcars
