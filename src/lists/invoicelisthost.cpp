#include "lists/invoicelisthost.h"

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "lists/forms/invoicelistdialog.h"
#include "lists/invoicelist.h"

namespace lists {

namespace {

class ClosingHost : public InvoiceListHost
{
public:
    void run(InvoiceList &list) override { list.close(); }
};

} // namespace

InvoiceListHost &invoiceListHost(const app::RunContext &ctx)
{
    if (InvoiceListHost *scoped = ScopedInvoiceListHost::current())
        return *scoped;
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui())) {
        static forms::QtInvoiceListHost qt;
        return qt;
    }
    static ClosingHost closing;
    return closing;
}

} // namespace lists
