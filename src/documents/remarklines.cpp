#include "documents/remarklines.h"

#include <QRegularExpression>

namespace documents {

QStringList remarkPrintLines(const QString &factopm)
{
    QStringList print;
    if (!factopm.isEmpty()) {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        const QStringList memoLines = factopm.split(lineBreak);
        for (const QString &line : memoLines) {
            qsizetype from = 0;
            do {
                if (print.size() == RemarkPrintLines)
                    break;
                print.append(line.mid(from, RemarkPrintWidth));
                from += RemarkPrintWidth;
            } while (from < line.size());
            if (print.size() == RemarkPrintLines)
                break;
        }
    }
    while (print.size() < RemarkPrintLines)
        print.append(QString());
    return print;
}

} // namespace documents
