#pragma once

#include "app/formmodel.h"
#include "app/rowpager.h"
#include "store/value.h"

#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

namespace lists {

// A list over the book in slot 1 (the invoice book, the quote book), newest number first: its
// rows read a page at a time, the current row, and slot 1 kept on the current record. The
// caller has the book open in slot 1; the list works on its order and filter.
class BookList : public app::ListModel
{
public:
    explicit BookList(app::RunContext &ctx)
        : m_ctx(ctx)
    {}

    // The rows read so far; the rest follow a page at a time as the grid scrolls.
    int rowCount() const override { return m_pager.size(); }
    int moreRows() const override { return m_pager.ahead(); }
    void fetchMore() override;
    // The field of the row's header; a blank value past the rows.
    store::Value value(int row, const QString &field) const;
    int currentRow() const override { return m_current; } // -1 in an empty list
    void setCurrentRow(int row) override;
    bool isFiltered() const { return m_filtered; }

    // Reads the rows again, as many as were read before, staying on the current record while
    // it is still shown.
    void refresh();

protected:
    store::WorkArea *book() const; // slot 1 when it is open
    // Slot 1 on the row's record; false off the rows.
    bool positionOn(int row);
    void dropFilter();
    void orderByNumber();
    // The rows from the top, the first one current.
    void firstRow();

    app::RunContext &m_ctx;
    app::RowPager m_pager{app::RowPager::Direction::Backward}; // newest first
    int m_current = -1;
    bool m_filtered = false;
};

} // namespace lists
