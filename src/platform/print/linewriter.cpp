/*
 * Prints line after line on a PrintJob by keeping a row that moves on by the layout's step and
 * returns to firstRow at each eject.
 */
#include "platform/print/linewriter.h"

namespace print {

LineWriter::LineWriter(PrintJob &job, Font font, Layout layout)
    : m_job(job)
    , m_font(std::move(font))
    , m_layout(layout)
    , m_row(layout.firstRow)
{}

void LineWriter::makeRoom()
{
    // The tolerance absorbs rounding of fractional steps, so a line exactly on lastRow still fits.
    if (m_row > m_layout.lastRow + 1e-9)
        eject();
}

void LineWriter::print(const QString &line)
{
    makeRoom();
    m_job.text(m_row, m_layout.column, line, m_font);
    m_row += m_layout.step;
}

void LineWriter::skip(int lines)
{
    for (int i = 0; i < lines; ++i) {
        makeRoom();
        m_row += m_layout.step;
    }
}

void LineWriter::eject()
{
    m_job.eject();
    m_row = m_layout.firstRow;
}

} // namespace print
