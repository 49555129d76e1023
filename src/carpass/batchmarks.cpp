/*
 * Finds the invoice book and writes the transfer mark into its records. The constructor settles
 * which work area is used and notes its current record, mark moves that area from invoice to
 * invoice, and the destructor goes back to the noted record.
 */
#include "carpass/batchmarks.h"

#include "app/runcontext.h"
#include "store/decimal.h"
#include "store/workareas.h"

namespace carpass {

InvoiceBook::InvoiceBook(app::RunContext &ctx)
    : m_ctx(ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    m_slot = areas.slotOf(QStringLiteral("factuur"));
    if (m_slot == 0) {
        m_error = areas.use(app::slot::header, QStringLiteral("factuur"));
        if (!m_error.ok())
            return;
        m_slot = app::slot::header;
    }
    m_area = &areas[m_slot];
    m_recno = m_area->recno();
}

InvoiceBook::~InvoiceBook()
{
    if (m_area)
        m_area->go(m_recno);
}

store::Error InvoiceBook::mark(const QList<qint64> &factnrs, bool on)
{
    // When the book could not be opened, the constructor's error comes back here and the null area
    // is not touched.
    if (!m_area)
        return m_error;
    for (const qint64 factnr : factnrs) {
        if (factnr == 0)
            continue;
        // Only the first record with the number gets the mark.
        if (!m_area->locate([factnr](const store::WorkArea &a) {
                return a.number(u"factnr").toInt() == factnr;
            }))
            continue;
        const store::Error e = m_area->replace(u"fccarpass", store::Value(on));
        if (!e.ok())
            return e;
    }
    return {};
}

QList<qint64> queuedInvoices(store::WorkArea &queue)
{
    QList<qint64> out;
    for (queue.goTop(); !queue.eof(); queue.skip())
        if (!queue.isDeleted() && queue.text(u"recid") == u"2")
            out << queue.number(u"factnr").toInt();
    return out;
}

} // namespace carpass
