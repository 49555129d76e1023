#include "usedcarflows/print/saleprinters.h"

#include "app/notyet.h"
#include "app/runcontext.h"
#include "printing/documentoutput.h"
#include "usedcarflows/print/printocc.h"
#include "usedcarflows/print/saleamounts.h"

namespace usedcars {

SaleVariant saleVariant(bool frans, const QString &eserver)
{
    const QString pos = eserver.mid(0, 2).trimmed();
    const bool report = pos.isEmpty() || pos.toInt() == 0;
    if (frans)
        return report ? SaleVariant::Rptocf : SaleVariant::Printocf;
    return report ? SaleVariant::Rptocc : SaleVariant::Printocc;
}

QString saleVariantName(SaleVariant variant)
{
    switch (variant) {
    case SaleVariant::Printocc:
        return QStringLiteral("printocc");
    case SaleVariant::Printocf:
        return QStringLiteral("printocf");
    case SaleVariant::Rptocc:
        return QStringLiteral("rptocc");
    case SaleVariant::Rptocf:
        return QStringLiteral("rptocf");
    }
    return {};
}

namespace {

void storeOnly(app::RunContext &ctx)
{
    if (store::Error e = storeSaleAmounts(ctx))
        ctx.ui().message(e.reason, app::Icon::Stop);
}

// The variants that print draw on the run's job; the others store what their print would
// store, so a sale printed now has its totals, type code and VAT on the car.
class ProgramSalePrinters : public SalePrinters
{
public:
    bool print(app::RunContext &ctx, SaleVariant variant) override
    {
        if (variant == SaleVariant::Printocc)
            return printing::documentOutput(ctx).printOnJob(ctx, printocc, storeOnly);
        if (variant == SaleVariant::Printocf)
            return printing::documentOutput(ctx).printOnJob(ctx, printocf, storeOnly);
        storeOnly(ctx);
        // Says so once for the copies of an invoice in one job.
        if (m_saidFor != ctx.vars.zoekfc)
            app::notYetAvailable(ctx, saleVariantName(variant));
        m_saidFor = ctx.vars.zoekfc;
        return false;
    }
    void eject(app::RunContext &) override {}
    // The next job says it again, also for the same invoice printed once more.
    void finish(app::RunContext &) override { m_saidFor = -1; }
    // The archive copy prints the invoice once through its variant, which stores as it goes.
    bool okkarchive(app::RunContext &ctx) override
    {
        ctx.vars.printnum = 1;
        storeOnly(ctx);
        app::notYetAvailable(ctx, QStringLiteral("okkarchive"));
        return false;
    }

private:
    qint64 m_saidFor = -1;
};

} // namespace

SalePrinters &salePrinters(app::RunContext &ctx)
{
    std::shared_ptr<SalePrinters> &printers = ctx.services.salePrinters;
    if (!printers)
        printers = std::make_shared<ProgramSalePrinters>();
    return *printers;
}

} // namespace usedcars
