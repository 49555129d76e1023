/*
 * Breaks a remark memo into print lines of at most the given width, at any of three line endings.
 */
#include "usedcarflows/print/salememo.h"

#include <QRegularExpression>

namespace usedcars {

QStringList saleMemoLines(const QString &memo, int width)
{
    QStringList out;
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    for (QString line : memo.split(breaks)) {
        while (line.size() > width) {
            // Searching back from index width lets a blank right after a full piece be the cut;
            // that blank is dropped.
            const qsizetype cut = line.lastIndexOf(u' ', width);
            if (cut <= 0) {
                out << line.left(width);
                line = line.mid(width);
            } else {
                out << line.left(cut);
                line = line.mid(cut + 1);
            }
        }
        out << line;
    }
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    return out;
}

} // namespace usedcars
