#pragma once

#include "store/workareas.h"

#include <utility>

namespace customers {

// The search filter of the customer list on `klanten`. The list and the screens it opens set
// and clear it through this, so that one that narrows the table for a while (the dealer's
// cars) can put back what the list had, or nothing when a screen cleared it meanwhile.
class ListFilter
{
public:
    explicit ListFilter(store::WorkArea &klanten)
        : m_klanten(klanten)
    {}

    void set(store::WorkArea::Condition condition)
    {
        m_condition = std::move(condition);
        m_klanten.setFilter(m_condition);
    }
    void clear()
    {
        m_condition = nullptr;
        m_klanten.clearFilter();
    }
    // Puts the list's filter back in place, or none.
    void restore()
    {
        if (m_condition)
            m_klanten.setFilter(m_condition);
        else
            m_klanten.clearFilter();
    }
    bool active() const { return bool(m_condition); }

private:
    store::WorkArea &m_klanten;
    store::WorkArea::Condition m_condition;
};

} // namespace customers
