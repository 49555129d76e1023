#include "lists/invoicelisthost.h"

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "lists/forms/invoicelistdialog.h"
#include "lists/invoicelist.h"

namespace lists {

namespace {

InvoiceListHost *scoped = nullptr;

class ClosingHost : public InvoiceListHost
{
public:
    void run(InvoiceList &list) override { list.close(); }
};

} // namespace

InvoiceListHost &invoiceListHost(const app::RunContext &ctx)
{
    if (scoped)
        return *scoped;
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui())) {
        static forms::QtInvoiceListHost qt;
        return qt;
    }
    static ClosingHost closing;
    return closing;
}

ScopedInvoiceListHost::ScopedInvoiceListHost(InvoiceListHost &host)
    : m_previous(scoped)
{
    scoped = &host;
}

ScopedInvoiceListHost::~ScopedInvoiceListHost()
{
    scoped = m_previous;
}

} // namespace lists
