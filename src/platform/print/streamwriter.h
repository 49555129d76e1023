#pragma once

#include "platform/print/printjob.h"

#include <functional>
#include <optional>

namespace print {

// The rows a stream fills on each page.
struct StreamLayout
{
    double firstRow = 2;
    double lastRow = 76;
};

// Streamed text on a print job, for layouts written as a stream of items rather than at fixed
// rows: each item starts a new line or continues the current one, at a column or right after
// the previous item, in the writer's font or its own. A line is as tall as its tallest font;
// a line that no longer fits above the last row goes to the top of a new page.
class StreamWriter
{
public:
    // The width of a text in a font, in columns.
    using Measure = std::function<double(const QString &, const Font &)>;

    using Layout = StreamLayout;

    StreamWriter(PrintJob &job, Font font, Layout layout = {}, Measure measure = {});

    // The font of the items that name none.
    void setFont(const Font &font) { m_font = font; }
    const Font &font() const { return m_font; }

    // A new line with the item at the column.
    void line(const QString &text, double col = 0, const std::optional<Font> &font = {});
    // The item on the current line at the column.
    void at(double col, const QString &text, const std::optional<Font> &font = {});
    // The item on the current line right after the previous one.
    void append(const QString &text, const std::optional<Font> &font = {});
    // A line holding nothing but a blank, as tall as the writer's font.
    void blankLine() { line(QStringLiteral(" ")); }
    // What follows starts at the top of a new page.
    void eject();

    double row() const { return m_row; }
    double endColumn() const { return m_end; }

    // The rows a line in the font takes: an 11-point font advances 1.2 rows.
    static double lineRows(const Font &font) { return font.size * 1.2 / 11; }
    // The width from the font table's metrics.
    static double measured(const QString &text, const Font &font);

private:
    void put(double col, const QString &text, const Font &font);
    PrintJob &m_job;
    Font m_font;
    Layout m_layout;
    Measure m_measure;
    bool m_onLine = false; // a line has begun on this page
    double m_row;
    double m_lineRows = 0;
    double m_end = 0;
};

} // namespace print
