/*
 * Cuts a remark memo into pieces of fixed width for two kinds of printing. One keeps empty pieces
 * and fills up to a fixed number of lines, the other drops blank pieces.
 */
#include "documents/remarklines.h"

#include <QRegularExpression>

namespace documents {

namespace {

// Every memo line cut into pieces of at most `width` characters; an empty line gives one
// empty piece.
QStringList pieces(const QString &memo, qsizetype width)
{
    QStringList out;
    if (memo.isEmpty())
        return out;
    // The pair \r\n comes first, or it would count as two breaks and add an empty line.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    const QStringList memoLines = memo.split(lineBreak);
    for (const QString &line : memoLines) {
        qsizetype from = 0;
        // The test comes last so that an empty line still gives its piece; 210 characters at width
        // 105 give exactly two.
        do {
            out.append(line.mid(from, width));
            from += width;
        } while (from < line.size());
    }
    return out;
}

} // namespace

QStringList remarkPrintLines(const QString &factopm)
{
    QStringList print = pieces(factopm, RemarkPrintWidth).mid(0, RemarkPrintLines);
    while (print.size() < RemarkPrintLines)
        print.append(QString());
    return print;
}

QStringList directRemarkLines(const QString &factopm, int count)
{
    QStringList print;
    for (const QString &piece : pieces(factopm, DirectRemarkWidth)) {
        if (print.size() == count)
            break;
        if (!piece.trimmed().isEmpty())
            print.append(piece);
    }
    return print;
}

} // namespace documents
