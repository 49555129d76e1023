#include "lists/listentries.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "lists/invoicelist.h"
#include "lists/launcher.h"
#include "workorders/werkbook.h"

namespace lists {

namespace {

// The caller has `factuur` open in slot 1; when the list goes every table is closed and the
// configuration is opened again, as the screens after it expect.
void invoiceList(app::RunContext &ctx, InvoiceListMode mode)
{
    {
        app::MenuBarOff menuBarOff(ctx.ui());
        InvoiceList list(ctx, mode);
        ctx.ui().runList(list);
    }
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    if (const store::Error error = areas.use(app::slot::fcvar, QStringLiteral("fcvar")))
        ctx.ui().message(app::storeReason(ctx.ui(), error), app::Icon::Stop);
}

} // namespace

void werkfm1(app::RunContext &ctx)
{
    werklijst1(ctx);
}

void factlijst1(app::RunContext &ctx)
{
    invoiceList(ctx, InvoiceListMode::Vehicle);
}

void factlijst2(app::RunContext &ctx)
{
    invoiceList(ctx, InvoiceListMode::General);
}

void factuurbeh(app::RunContext &ctx)
{
    app::MenuBarOff menuBarOff(ctx.ui());
    FactuurbehForm launcher(ctx);
    ctx.ui().runForm(launcher);
}

} // namespace lists
