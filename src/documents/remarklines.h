#pragma once

#include <QString>
#include <QStringList>

namespace documents {

constexpr int RemarkPrintLines = 3;
constexpr int RemarkPrintWidth = 105;

// The remark memo `factopm` cut into the print lines `fcopm1` to `fcopm3`: each memo line
// (an empty one too) takes the next print line, a longer one goes on over the following
// print lines; what does not fit in three lines is not printed. Always three entries.
QStringList remarkPrintLines(const QString &factopm);

constexpr int DirectRemarkWidth = 110;
// The remark lines of the direct text printers: the memo's lines in pieces of up to 110
// characters, blank pieces passed over, the first `count` others. At most `count` entries.
QStringList directRemarkLines(const QString &factopm, int count = RemarkPrintLines);

} // namespace documents
