/*
 * Fetches the invoice list's host from the run's services and reports the routine when there is
 * none.
 */
#include "lists/invoicelisthost.h"

#include "app/runcontext.h"

namespace lists {

InvoiceListHost *invoiceListHost(app::RunContext &ctx, const QString &routine)
{
    InvoiceListHost *host = ctx.services.invoiceListHost.get();
    if (!host)
        app::serviceMissing(ctx, routine);
    return host;
}

} // namespace lists
