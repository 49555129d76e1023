/*
 * Lists a work area by stepping through it and noting record numbers, with one page held beyond
 * the rows listed. readAhead goes on from the last listed row, and takePage adds the held page to
 * the rows and reads the next one. An empty page ahead tells reload and fetchMore that nothing
 * follows.
 */
#include "app/rowpager.h"

#include "store/workareas.h"

namespace app {

void RowPager::readAhead(store::WorkArea &area)
{
    m_ahead.clear();
    if (m_rows.isEmpty()) {
        if (m_direction == Direction::Forward)
            area.goTop();
        else
            area.goBottom();
    } else {
        area.go(m_rows.last());
        if (area.eof()) // gone from the file: nothing follows it
            return;
        area.skip(step());
    }
    while (!area.eof() && !area.bof()) {
        m_ahead.append(area.recno());
        if (m_ahead.size() == PageRows)
            return;
        area.skip(step());
    }
}

bool RowPager::takePage(store::WorkArea &area, quint32 recno)
{
    const bool held = recno != 0 && m_ahead.contains(recno);
    m_rows += m_ahead;
    readAhead(area);
    return held;
}

bool RowPager::isListed(store::WorkArea &area, quint32 recno)
{
    if (recno == 0)
        return false;
    area.go(recno);
    if (area.eof())
        return false;
    // A step on and back lands on it again only when it is visible.
    area.skip(1);
    area.skip(-1);
    return !area.eof() && area.recno() == recno;
}

int RowPager::reload(store::WorkArea &area, quint32 keep)
{
    const qsizetype shown = m_rows.size();
    m_rows.clear();
    m_ahead.clear();
    const bool listed = isListed(area, keep);
    readAhead(area);
    bool found = takePage(area, keep);
    // With 120 rows shown before, pages are taken until 150 are listed. Paging on for keep depends
    // on listed, since a hidden record would otherwise pull in the whole table.
    while (!m_ahead.isEmpty() && (m_rows.size() < shown || (listed && !found)))
        found = takePage(area, keep) || found;
    return keep != 0 ? int(m_rows.indexOf(keep)) : -1;
}

void RowPager::fetchMore(store::WorkArea &area)
{
    if (!m_ahead.isEmpty())
        takePage(area, 0);
}

} // namespace app
