#pragma once

#include <QString>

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

// The host in the run's services, which the program fills at start with its dialog; null,
// after telling the user that the routine is not available, when there is none.
InvoiceListHost *invoiceListHost(app::RunContext &ctx, const QString &routine);

} // namespace lists
