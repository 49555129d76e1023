#pragma once

#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace forms {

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
