#pragma once

#include "app/caption.h"
#include "app/formmodel.h"
#include "app/searchboxes.h"

#include <QList>

#include <span>

namespace store {
class Value;
class WorkArea;
} // namespace store

namespace usedcars {

// What the trades' car lists share: the cars of one table in record order under the table's
// filter of the moment, the current row, the search boxes above the rows and the right-click
// menu's guard. A click or Enter on a row edits its car.
class CarListModel : public app::ListModel
{
public:
    int rowCount() const override { return int(m_rows.size()); }
    int currentRow() const override { return m_current; }
    void click(int row) override { edit(row); }
    void enter(int row) override { edit(row); }

    // The search text "zoektekst" and the field box "veld".
    QList<app::Box> boxes() const override { return m_search.boxes(); }
    QString boxText(const QString &box) const override { return m_search.boxText(box); }
    void editBox(const QString &box, const QString &text) override { m_search.editBox(box, text); }
    int boxChoice(const QString &box) const override { return m_search.boxChoice(box); }
    void chooseOption(const QString &box, int option) override
    {
        m_search.chooseOption(box, option);
    }

    // The record number of a row; 0 for none.
    quint32 recnoAt(int row) const { return validRow(row) ? m_rows[row] : 0; }

protected:
    // The cars of the table in `slot`; the search offers `searchEntries`, `searchField` chosen.
    CarListModel(app::RunContext &ctx,
                 int slot,
                 std::span<const app::Caption> searchEntries,
                 int searchField,
                 bool dropDown);

    virtual void edit(int row) = 0;

    bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    store::WorkArea &cars() const;
    store::Value field(int row, const char16_t *name) const;
    bool sold(int row) const;
    // Makes the row's car current and selects the table's slot.
    void select(int row);
    // Reads the rows again under the filter; the record shown current when among them, else the
    // first row.
    void reload(quint32 showing = 0);
    // The search as the list opens: the first field chosen, no text.
    void resetSearch();
    // Whether the row's menu offers the action enabled.
    bool enabled(int row, const QString &action) const;
    // The car to show after the row's is deleted: the next, or the one before the last.
    quint32 afterDeleting(int row) const;

    app::RunContext &m_ctx;
    const bool m_french;
    QList<quint32> m_rows;
    int m_current = -1;
    app::SearchBoxes m_search;

private:
    const int m_slot;
    const std::span<const app::Caption> m_searchEntries;
    const int m_searchField;
    const bool m_dropDown;
};

} // namespace usedcars
