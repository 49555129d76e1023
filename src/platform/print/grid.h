#pragma once

#include <QPointF>
#include <QSizeF>

// Positions on paper are rows and columns of a fixed character cell on A4. The layouts address
// rows up to about 77 and columns up to about 95; this cell fits 78 rows by 96 columns with a
// small margin and makes an 11-point body advancing 1.2 rows an ordinary line spacing.
namespace print::grid {

constexpr double cellWidth = 6.0;   // points
constexpr double cellHeight = 10.5; // points
constexpr double left = 10.0;       // points from the paper's left edge to column 0
constexpr double top = 10.0;        // points from the paper's top edge to row 0
constexpr int rows = 78;
constexpr int columns = 96;
constexpr double paperWidth = 595.0; // A4 in points
constexpr double paperHeight = 842.0;

// The top-left corner of a cell, in points from the paper's corner.
constexpr QPointF toPoints(double row, double col)
{
    return {left + col * cellWidth, top + row * cellHeight};
}

constexpr QSizeF sizeInPoints(double rowCount, double colCount)
{
    return {colCount * cellWidth, rowCount * cellHeight};
}

} // namespace print::grid
