#include "usedcarflows/purchase/purchaseprinters.h"

#include "app/notyet.h"
#include "app/runcontext.h"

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
    void finish(app::RunContext &) override { m_said.clear(); }

private:
    // The copies of a deed in one job are told once.
    bool pending(app::RunContext &ctx, const char16_t *name)
    {
        const QString entry = QString::fromUtf16(name);
        if (!m_said.contains(entry)) {
            m_said.insert(entry);
            app::notYetAvailable(ctx, entry);
        }
        return false;
    }

    QSet<QString> m_said;
};

} // namespace

PurchasePrinters &purchasePrinters(app::RunContext &ctx)
{
    std::shared_ptr<PurchasePrinters> &printers = ctx.services.purchasePrinters;
    if (!printers)
        printers = std::make_shared<PendingPurchasePrinters>();
    return *printers;
}

} // namespace usedcars
