/*
 * Collects positioned text as rows of characters, page by page. begin() starts with one empty page
 * and newPage() adds another; drawText() and drawLine() work out a starting column and hand their
 * characters to put(), which writes into the last page. lines() then joins the pages into one
 * list.
 */
#include "platform/print/texttarget.h"

#include <cmath>

namespace print {

bool TextTarget::begin(QString *)
{
    m_pages = {QStringList()};
    return true;
}

void TextTarget::newPage()
{
    m_pages.append(QStringList());
}

void TextTarget::put(double row, double col, const QString &text)
{
    const int line = int(std::lround(row));
    const int at = int(std::lround(col));
    if (line < 0 || m_pages.isEmpty())
        return;
    QStringList &page = m_pages.last();
    while (page.size() <= line)
        page.append(QString());
    QString &l = page[line];
    int start = at;
    int from = 0;
    // Text that starts left of column 0 loses its overhang: "abc" at column -2 gives from 2, so
    // only "c" lands, at column 0.
    if (start < 0) {
        from = -start;
        start = 0;
    }
    if (from >= text.size())
        return;
    const QStringView shown = QStringView(text).mid(from);
    if (l.size() < start + shown.size())
        l = l.leftJustified(start + shown.size(), u' ');
    // Overwrites as many characters as it writes, so the rest of the row keeps its columns.
    l.replace(start, shown.size(), shown.toString());
}

void TextTarget::drawText(const TextItem &item)
{
    // With a width of 10, 5 characters start 5 columns further on for Right and 2 for Center.
    double col = item.col;
    if (item.width > 0 && item.align == Align::Right)
        col = item.col + item.width - item.text.size();
    else if (item.width > 0 && item.align == Align::Center)
        col = item.col + std::floor((item.width - item.text.size()) / 2);
    put(item.row, col, item.text);
}

void TextTarget::drawLine(const LineItem &item)
{
    if (std::lround(item.row1) != std::lround(item.row2))
        return;
    const int from = int(std::lround(std::min(item.col1, item.col2)));
    const int to = int(std::lround(std::max(item.col1, item.col2)));
    put(item.row1, from, QString(to - from, u'-'));
}

QStringList TextTarget::lines() const
{
    QStringList result;
    for (int p = 0; p < m_pages.size(); ++p) {
        QStringList page = m_pages[p];
        // An empty later page still gets one line, because its form feed needs a row to sit on.
        if (p > 0) {
            if (page.isEmpty())
                page.append(QString());
            page[0].prepend(u'\f');
        }
        for (const QString &l : page) {
            qsizetype end = l.size();
            while (end > 0 && l.at(end - 1) == u' ')
                --end;
            result << l.left(end);
        }
    }
    return result;
}

} // namespace print
