/*
 * Gives the request and answer files of a call their paths from one name pattern, so the search
 * for a free number tests the same spelling the call will use.
 */
#include "carpass/callfiles.h"

#include <QDir>
#include <QFileInfo>

namespace carpass {

namespace {

QString name(const char *kind, const QString &letter, const QDate &day, int number)
{
    // Letter J on 5 March 2024 with number 2 gives WEBJ2403052.txt; the number is not padded.
    return QLatin1String(kind) + letter + day.toString(QStringLiteral("yyMMdd"))
           + QString::number(number) + QStringLiteral(".txt");
}

} // namespace

QString carpassDir(const QString &tarvdir)
{
    const QString dir = QDir(tarvdir).filePath(QStringLiteral("carpass"));
    return QDir().mkpath(dir) ? dir : QString();
}

int firstFreeNumber(const QString &dir, const QString &letter, const QDate &day)
{
    int n = 1;
    while (QFileInfo::exists(QDir(dir).filePath(name("WEB", letter, day, n))))
        ++n;
    return n;
}

CallFiles callFiles(const QString &dir, const QString &letter, const QDate &day, int number)
{
    const QDir d(dir);
    return {d.filePath(name("WEB", letter, day, number)),
            d.filePath(name("OUT", letter, day, number))};
}

} // namespace carpass
