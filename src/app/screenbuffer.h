#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The whole contents of a character screen, to put back later.
struct ScreenImage
{
    QStringList rows;
    int nextRow = 0;
    QString message;
    bool operator==(const ScreenImage &o) const = default;
};

// A fixed grid of character cells. Rows and columns count from 0. Printed lines go one after
// another, wrapping at the right edge and scrolling up at the bottom; text said at a row and
// column is cut at the right edge and moves the next printed line below it. The message line
// lies below the grid.
class ScreenBuffer
{
public:
    ScreenBuffer(int rows, int cols);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    void clear();
    void print(const QString &line);
    void say(int row, int col, const QString &text);
    void setMessage(const QString &text) { m_message = text; }
    const QString &message() const { return m_message; }

    const QString &row(int r) const { return m_cells[r]; }
    QString textAt(int row, int col, int length) const;
    // The rows without their trailing blanks, trailing empty rows left off.
    QStringList lines() const;
    int nextRow() const { return m_nextRow; }

    ScreenImage image() const;
    void setImage(const ScreenImage &image);

private:
    void scrollUp();

    int m_rows;
    int m_cols;
    QStringList m_cells;
    int m_nextRow = 0;
    QString m_message;
};

} // namespace app
