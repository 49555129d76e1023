#pragma once

#include "app/scopedoverride.h"

namespace app {
class RunContext;
}

namespace lists {

class InvoiceList;

// Shows the invoice list modally and returns when it has closed.
class InvoiceListHost
{
public:
    virtual ~InvoiceListHost() = default;
    virtual void run(InvoiceList &list) = 0;
};

// The one a ScopedInvoiceListHost put in place, else the program's window under the program's
// own Ui, else one that closes the list at once (a flow run under a test's Ui never waits).
InvoiceListHost &invoiceListHost(const app::RunContext &ctx);

// Puts a host in place for as long as it lives; the tests drive the list through one.
using ScopedInvoiceListHost = app::ScopedOverride<InvoiceListHost>;

} // namespace lists
