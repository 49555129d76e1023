#pragma once

#include "store/error.h"

#include <QList>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The mark `fccarpass` of the invoices whose readings went through the old file transfer.
namespace carpass {

// The invoice book `factuur`: the caller's area when one has it open (its current record is
// put back afterwards), else opened in slot 1.
class InvoiceBook
{
public:
    explicit InvoiceBook(app::RunContext &ctx);
    ~InvoiceBook();
    InvoiceBook(const InvoiceBook &) = delete;
    InvoiceBook &operator=(const InvoiceBook &) = delete;

    store::Error error() const { return m_error; }
    // Sets or clears the mark of each invoice of the numbers; numbers without an invoice are
    // passed over.
    store::Error mark(const QList<qint64> &factnrs, bool on);

private:
    app::RunContext &m_ctx;
    store::WorkArea *m_area = nullptr;
    quint32 m_recno = 0;
    int m_slot = 0;
    store::Error m_error;
};

// The invoice numbers of the queue's live readings.
QList<qint64> queuedInvoices(store::WorkArea &queue);

} // namespace carpass
