/*
 * Keeps a list of record numbers, read in pages from slot 1, together with the index of the
 * current row. Cell values are read from the table by record number, which leaves the work area
 * where it stands; positioning and refreshing do move it. With slot 1 closed, reads give blanks
 * and moves do nothing.
 */
#include "books/booklist.h"

#include "app/runcontext.h"
#include "store/workareas.h"

namespace lists {

store::WorkArea *BookList::book() const
{
    store::WorkArea &area = m_ctx.workAreas().area(app::slot::header);
    return area.isOpen() ? &area : nullptr;
}

store::Value BookList::value(int row, const QString &field) const
{
    const store::WorkArea *area = book();
    if (!area || row < 0 || row >= m_pager.size())
        return {};
    const store::Table *table = area->table();
    const int index = table->fieldIndex(field);
    // The row numbers were read earlier, so one may lie beyond the records the table has now.
    if (index < 0 || m_pager.rows()[row] > table->recordCount())
        return {};
    return table->value(m_pager.rows()[row], index);
}

void BookList::setCurrentRow(int row)
{
    // Only the index changes here; `positionOn` is what also moves slot 1.
    if (row >= 0 && row < m_pager.size())
        m_current = row;
}

bool BookList::positionOn(int row)
{
    store::WorkArea *area = book();
    if (!area || row < 0 || row >= m_pager.size())
        return false;
    m_current = row;
    m_ctx.workAreas().select(app::slot::header);
    area->go(m_pager.rows()[row]);
    return !area->eof();
}

void BookList::dropFilter()
{
    if (store::WorkArea *area = book())
        area->clearFilter();
    m_filtered = false;
}

void BookList::orderByNumber()
{
    if (store::WorkArea *area = book())
        area->setOrder(QStringLiteral("factnr"));
}

void BookList::fetchMore()
{
    store::WorkArea *area = book();
    if (!area || m_pager.ahead() == 0)
        return;
    // The grid scrolling on leaves slot 1 where it was.
    const quint32 at = area->recno();
    m_pager.fetchMore(*area);
    area->go(at);
}

void BookList::refresh()
{
    // The record number is remembered rather than the row, since rows may shift on a reload; 0
    // stands for no record.
    const quint32 was = m_current >= 0 && m_current < m_pager.size() ? m_pager.rows()[m_current]
                                                                     : 0;
    m_current = -1;
    store::WorkArea *area = book();
    if (!area) {
        m_pager.clear();
        return;
    }
    const int at = m_pager.reload(*area, was);
    if (m_pager.rows().isEmpty()) {
        area->goBottom();
        area->skip(); // past the end: the list is on no record
        return;
    }
    // When the former record is no longer among the rows, the first row becomes current.
    m_current = at >= 0 ? at : 0;
    area->go(m_pager.rows()[m_current]);
}

void BookList::firstRow()
{
    // Without a current row, `refresh` looks for no former record.
    m_current = -1;
    refresh();
    if (!m_pager.rows().isEmpty())
        positionOn(0);
}

} // namespace lists
