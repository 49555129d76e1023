/*
 * Shows the queued readings as a list in which the user drops single readings, ticks the report
 * box and picks send or cancel. The rows are a snapshot of the live reading records, each with its
 * record number, so that a removal can go straight back to the record behind a row. A removal
 * deletes that record and clears the invoice's mark in one unit of work, then rebuilds the
 * snapshot. Closing the list writes nothing: carplijst1 only hands the two choices to its caller.
 */
#include "carpass/batchlist.h"

#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "carpass/batchmarks.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

#include <algorithm>

namespace carpass {

namespace {

const QString reportBox = QStringLiteral("printrap");
const QString removeAction = QStringLiteral("verwijder");
constexpr int vinLength = 17;

} // namespace

QueueList::QueueList(app::RunContext &ctx, store::WorkArea &queue, bool french)
    : m_ctx(ctx)
    , m_queue(queue)
    , m_french(french)
{
    load();
}

void QueueList::load()
{
    m_rows.clear();
    // Only undeleted records with recid 2 become rows, so the header and trailer records stay out
    // of the user's reach.
    for (m_queue.goTop(); !m_queue.eof(); m_queue.skip())
        if (!m_queue.isDeleted() && m_queue.text(u"recid") == u"2")
            m_rows.push_back({m_queue.recno(),
                              m_queue.text(u"chassis"),
                              m_queue.text(u"km"),
                              m_queue.text(u"datum"),
                              m_queue.number(u"factnr").toInt()});
    // Keeps the current row inside the new list: when the last of three rows goes, 2 becomes 1.
    // For an empty list the inner max holds the upper bound at 0, because clamp must not get a
    // bound below its lower one.
    m_current = std::clamp(m_current, 0, std::max(0, static_cast<int>(m_rows.size()) - 1));
}

QString QueueList::title() const
{
    return QStringLiteral("carplijst1");
}

QList<app::ListColumn> QueueList::columns() const
{
    // A whole VIN in its column.
    app::ListColumn chassis{m_french ? QStringLiteral("N° chassis") : QStringLiteral("Chassis")};
    chassis.width = vinLength;
    if (m_french)
        return {chassis, {QStringLiteral("Kimometrage")}, {QStringLiteral("Date")}};
    return {chassis, {QStringLiteral("Km")}, {QStringLiteral("Datum")}};
}

QString QueueList::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const Row &r = m_rows[row];
    switch (column) {
    case 0:
        return r.chassis;
    case 1:
        return r.km;
    case 2:
        return r.datum;
    default:
        return {};
    }
}

QList<app::FormButton> QueueList::buttons() const
{
    return {{QStringLiteral("send"),
             m_french ? QStringLiteral("Envoyer vers Car-Pass")
                      : QStringLiteral("Versturen naar Car-Pass")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

void QueueList::press(const QString &button)
{
    if (button == u"send") {
        // This is the only place that sets the flag, so any other way of closing counts as not
        // sending.
        m_send = true;
        close(app::FormExit::Ok);
    } else if (button == u"cancel") {
        close(app::FormExit::Cancel);
    }
}

QList<app::ListAction> QueueList::menu(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return {{removeAction,
             m_french ? QStringLiteral("Supprimer N° Chassis")
                      : QStringLiteral("Verwijder chassisnr")}};
}

void QueueList::trigger(int row, const QString &action)
{
    // remove indexes m_rows without a check, so the range is tested here.
    if (action == removeAction && row >= 0 && row < m_rows.size())
        remove(row);
}

void QueueList::remove(int row)
{
    const Row r = m_rows[row];
    store::Error e;
    {
        InvoiceBook book(m_ctx); // opened before the unit, so that it takes part
        // The reading leaves the queue and its invoice counts as not reported, together.
        store::UnitOfWork unit(m_ctx.workAreas());
        // deleteRecord works on the current record, so the queue has to stand on the row's record
        // first.
        m_queue.go(r.recno);
        e = book.error().ok() ? m_queue.deleteRecord() : book.error();
        if (e.ok())
            e = book.mark({r.factnr}, false);
        // Reached only when both the deletion and the mark succeeded; otherwise the unit is left
        // uncommitted.
        if (e.ok())
            e = unit.commit();
    }
    if (!e.ok())
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    m_current = row; // the next reading, or the last one when there is no next
    // The rows are read again after a failure too, so that the list shows what the queue really
    // holds.
    load();
}

QList<app::Box> QueueList::boxes() const
{
    return {app::checkBox(reportBox,
                          m_french ? QStringLiteral("Imprimer Rapport")
                                   : QStringLiteral("Rapport uitdrukken"))};
}

bool QueueList::boxChecked(const QString &box) const
{
    return box == reportBox && m_report;
}

void QueueList::tickBox(const QString &box, bool on)
{
    if (box == reportBox)
        m_report = on;
}

QueueChoice carplijst1(app::RunContext &ctx, store::WorkArea &queue, bool french)
{
    app::MenuBarOff guard(ctx.ui());
    QueueList list(ctx, queue, french);
    ctx.ui().runList(list);
    return {list.sendChosen(), list.printReport()};
}

} // namespace carpass
