#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace forms {

// The width of a table column that shows any `characters` capitals or digits in the table's
// font without cutting them, with the cell's margins; never narrower than its caption.
inline int columnWidthFor(const QTableView &table, int column, int characters)
{
    const QFontMetrics metrics(table.font());
    int widest = 0;
    for (QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        widest = std::max(widest, metrics.horizontalAdvance(c));
    // The item views keep this margin on either side of a cell's text.
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table)
                       + 1;
    const int text = characters * widest + 2 * margin + int(table.showGrid());
    return std::max(text, table.horizontalHeader()->sectionSizeHint(column));
}

// The width of a text box that shows any `characters` capitals or digits in its font without
// scrolling them (a chassis number of 17), with the box's frame and margins.
inline int boxWidthFor(const QLineEdit &box, int characters)
{
    const QFontMetrics metrics(box.font());
    int widest = 0;
    for (QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
        widest = std::max(widest, metrics.horizontalAdvance(c));
    // QLineEdit keeps two pixels on either side of its text, besides the text margins.
    const QMargins margins = box.textMargins();
    const int text = characters * widest + 2 * 2 + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(
                               QStyle::PM_DefaultFrameWidth, &option, &box)
                                      : 0;
    return box.style()
            ->sizeFromContents(
                    QStyle::CT_LineEdit, &option, QSize(text, box.sizeHint().height()), &box)
            .width();
}

// Sizes a window around its table so that every shown column fits without scrolling sideways,
// within the screen; never narrower than minWidth.
inline void fitToColumns(QWidget &window, const QTableView &table, int minWidth, int height)
{
    int width = table.horizontalHeader()->length() + 2 * table.frameWidth()
                + table.verticalScrollBar()->sizeHint().width();
    if (const QLayout *layout = window.layout()) {
        const QMargins margins = layout->contentsMargins();
        width += margins.left() + margins.right();
    }
    width = std::max(width, minWidth);
    if (const QScreen *screen = window.screen()) {
        width = std::min(width, screen->availableGeometry().width());
        height = std::min(height, screen->availableGeometry().height());
    }
    window.resize(width, height);
}

} // namespace forms
