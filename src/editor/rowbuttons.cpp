#include "editor/linegrid.h"

namespace editor {

namespace {

QString insertRefusedMessage(bool french)
{
    return french ? QStringLiteral("La ligne 160 est occupée : supprimez d'abord une ligne.")
                  : QStringLiteral("Lijn 160 is bezet: verwijder eerst een lijn.");
}

} // namespace

// No stock is given back here: the save books, per article, the quantity saved less the
// quantity loaded, so a delete followed by Cancel leaves the stock as it was.
void LineGrid::clickDelete(int r)
{
    m_n = r;
    setX(r);
    verwijderlijn();
}

FocusOutcome LineGrid::clickInsert(int r)
{
    m_n = r;
    setX(r);
    m_focusRequest.reset();
    insertlijn();
    return {false, std::exchange(m_focusRequest, std::nullopt)};
}

void LineGrid::verwijderlijn()
{
    const int r = std::clamp(m_n, 1, rowCount);
    std::move(m_rows.begin() + r, m_rows.end(), m_rows.begin() + r - 1);
    m_rows.back() = blankRow();
    // A line kept out of sight for want of room moves up into the freed last row.
    if (!m_overflow.isEmpty()) {
        m_rows.back() = rowFromLine(m_overflow.takeFirst());
    }
    changed(1, rowCount); // fonts of every row
    applyFontRuleBothWays();
    berekentot();
}

bool LineGrid::insertlijn()
{
    const int r = std::clamp(m_n, 1, rowCount);
    if (m_rows.back().holdsLine()) {
        m_dialogs.message(insertRefusedMessage(french()));
        return false;
    }
    std::move_backward(m_rows.begin() + r - 1, m_rows.end() - 1, m_rows.end());
    at(r) = blankRow();
    changed(1, rowCount); // fonts of every row
    applyFontRuleBothWays();
    m_focusRequest = CellRef{r, cell::code};
    return true;
}

void LineGrid::applyFontRuleBothWays()
{
    for (GridRow &row : m_rows)
        row.narrow = isLongCode(row.code);
}

} // namespace editor
