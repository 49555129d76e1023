#pragma once

#include "platform/print/printjob.h"

namespace print {

// Sequential lines on a print job, for the printers that print line after line: each line at
// the current row, the row advancing by a step; a line that no longer fits above the last row
// goes to the top of a new page.
class LineWriter
{
public:
    struct Layout
    {
        double firstRow = 2;
        double lastRow = 76;
        double column = 2;
        double step = 1;
    };

    LineWriter(PrintJob &job, Font font, Layout layout);
    explicit LineWriter(PrintJob &job, Font font = {})
        : LineWriter(job, std::move(font), Layout())
    {}

    void print(const QString &line);
    void skip(int lines = 1);
    void eject();
    double row() const { return m_row; }

private:
    void makeRoom();
    PrintJob &m_job;
    Font m_font;
    Layout m_layout;
    double m_row;
};

} // namespace print
