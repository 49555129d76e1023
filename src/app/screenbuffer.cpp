/*
 * Holds the grid as m_rows strings of exactly m_cols characters, a length that each change keeps,
 * so that cells can be written by index. m_nextRow runs from 0 to m_rows; at m_rows the grid is
 * full and the next print scrolls first.
 */
#include "app/screenbuffer.h"

#include <algorithm>

namespace app {

namespace {
// A tab or line feed becomes one blank, so that each character takes one cell.
QChar cell(QChar c)
{
    return c.isPrint() ? c : QChar(u' ');
}
} // namespace

ScreenBuffer::ScreenBuffer(int rows, int cols)
    : m_rows(std::max(rows, 1))
    , m_cols(std::max(cols, 1))
{
    clear();
}

void ScreenBuffer::clear()
{
    m_cells = QStringList(m_rows, QString(m_cols, u' '));
    m_nextRow = 0;
}

void ScreenBuffer::scrollUp()
{
    m_cells.removeFirst();
    m_cells.append(QString(m_cols, u' '));
}

void ScreenBuffer::print(const QString &line)
{
    // The test comes last so that an empty line still takes a row. At 80 columns, 170 characters
    // take three rows: 80, 80 and 10.
    qsizetype start = 0;
    do {
        if (m_nextRow >= m_rows) {
            scrollUp();
            m_nextRow = m_rows - 1;
        }
        QString part = line.mid(start, m_cols).leftJustified(m_cols, u' ');
        for (QChar &c : part)
            c = cell(c);
        m_cells[m_nextRow] = part;
        ++m_nextRow;
        start += m_cols;
    } while (start < line.size());
}

void ScreenBuffer::say(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_rows || col >= m_cols)
        return;
    QString &cells = m_cells[row];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype c = col + i;
        if (c >= m_cols)
            break;
        // At column -2, "abcd" shows only "cd", from column 0.
        if (c >= 0)
            cells[c] = cell(text[i]);
    }
    m_nextRow = row + 1;
}

QString ScreenBuffer::textAt(int row, int col, int length) const
{
    if (row < 0 || row >= m_rows)
        return {};
    return m_cells[row].mid(col, length);
}

QStringList ScreenBuffer::lines() const
{
    QStringList out;
    for (const QString &r : m_cells) {
        qsizetype end = r.size();
        while (end > 0 && r[end - 1] == u' ')
            --end;
        out.append(r.left(end));
    }
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

ScreenImage ScreenBuffer::image() const
{
    return {m_cells, m_nextRow, m_message};
}

void ScreenBuffer::setImage(const ScreenImage &image)
{
    // Clearing first blanks the rows that a smaller image does not have.
    clear();
    for (int r = 0; r < m_rows && r < image.rows.size(); ++r)
        m_cells[r] = image.rows[r].leftJustified(m_cols, u' ').left(m_cols);
    m_nextRow = std::clamp(image.nextRow, 0, m_rows);
    m_message = image.message;
}

} // namespace app
