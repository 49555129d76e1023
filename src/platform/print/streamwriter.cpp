/*
 * Lays out text as a stream on a PrintJob, tracking the current line's row and height and the
 * column where the last item ended. line finds the next row and ejects when the line would pass
 * lastRow, while at and append add to the current line or start one if the page has none. Each
 * item ends in put, which draws it and moves m_end.
 */
#include "platform/print/streamwriter.h"

#include "platform/print/fonts.h"
#include "platform/print/grid.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

namespace print {

StreamWriter::StreamWriter(PrintJob &job, Font font, Layout layout, Measure measure)
    : m_job(job)
    , m_font(std::move(font))
    , m_layout(layout)
    , m_measure(measure ? std::move(measure) : Measure(&StreamWriter::measured))
    , m_row(layout.firstRow)
{}

double StreamWriter::measured(const QString &text, const Font &font)
{
    // A device of 7200 dots per inch gives the advance in hundredths of a point.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        image.setDotsPerMeterX(283465);
        image.setDotsPerMeterY(283465);
        return image;
    }();
    const QFontMetricsF metrics(fonts::font(font), &device);
    // An advance of 1200 is 12 points, or 2 columns of 6 points.
    return metrics.horizontalAdvance(text) / 100 / grid::cellWidth;
}

void StreamWriter::line(const QString &text, double col, const std::optional<Font> &font)
{
    const Font &f = font ? *font : m_font;
    const double height = lineRows(f);
    // The previous line's height decides the row: after an 11-point line at row 2 the next starts
    // at 3.2.
    double row = m_onLine ? m_row + m_lineRows : m_layout.firstRow;
    // Without a line on the page an eject would gain no room, so a line too tall for the page is
    // drawn at firstRow.
    if (row + height > m_layout.lastRow + 1e-9 && m_onLine) {
        eject();
        row = m_layout.firstRow;
    }
    m_onLine = true;
    m_row = row;
    m_lineRows = height;
    m_end = 0;
    put(col, text, f);
}

void StreamWriter::at(double col, const QString &text, const std::optional<Font> &font)
{
    if (!m_onLine) {
        line(text, col, font);
        return;
    }
    const Font &f = font ? *font : m_font;
    // A taller item pushes the next line further down; the current line keeps its row.
    m_lineRows = std::max(m_lineRows, lineRows(f));
    put(col, text, f);
}

void StreamWriter::append(const QString &text, const std::optional<Font> &font)
{
    at(m_end, text, font);
}

void StreamWriter::eject()
{
    m_job.eject();
    m_onLine = false;
    m_row = m_layout.firstRow;
    m_lineRows = 0;
    m_end = 0;
}

void StreamWriter::put(double col, const QString &text, const Font &font)
{
    // Blanks only move the stream on: a page of nothing else stays empty.
    if (!text.trimmed().isEmpty())
        m_job.text(m_row, col, text, font);
    m_end = col + m_measure(text, font);
}

} // namespace print
