#pragma once

#include <QList>

namespace store {
class WorkArea;
}

namespace app {

// The rows of a list over a work area, read a page at a time in the area's order (or against
// it, for lists that show the newest first), so that a list over a big table reads the rows
// the grid shows, not every record first. The next page is read ahead, so that its size is
// known (ListModel::moreRows). Each call moves the work area; callers put it back.
class RowPager
{
public:
    enum class Direction { Forward, Backward };
    static constexpr int PageRows = 50;

    explicit RowPager(Direction direction = Direction::Forward)
        : m_direction(direction)
    {}

    const QList<quint32> &rows() const { return m_rows; }
    int size() const { return int(m_rows.size()); }
    int ahead() const { return int(m_ahead.size()); }

    // The rows read again from the start: as many as were shown, and on to keep when the area
    // shows it. The row of keep, or -1 when it is not listed.
    int reload(store::WorkArea &area, quint32 keep);
    // The page read ahead joins the rows.
    void fetchMore(store::WorkArea &area);
    void removeAt(int row) { m_rows.removeAt(row); }
    void clear()
    {
        m_rows.clear();
        m_ahead.clear();
    }

private:
    void readAhead(store::WorkArea &area);
    bool takePage(store::WorkArea &area, quint32 recno);
    static bool isListed(store::WorkArea &area, quint32 recno);
    int step() const { return m_direction == Direction::Forward ? 1 : -1; }

    Direction m_direction;
    QList<quint32> m_rows;  // record numbers, in the order shown
    QList<quint32> m_ahead; // the next page
};

} // namespace app
