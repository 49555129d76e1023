/*
 * Lays out the lines of the send log in columns and appends them to its file.
 */
#include "carpass/sendlog.h"

#include "carpass/callfiles.h"
#include "platform/textfile.h"

#include <QDir>

namespace carpass {

QString sendLogPath(const QString &tarvdir)
{
    return QDir(tarvdir).filePath(QStringLiteral("carpass/chassistocarpass.txt"));
}

QString readingLine(const QString &vin, qint64 km, const QDate &date, const QString &outcome)
{
    const QString gap(4, QLatin1Char(' '));
    // One line per outcome: a break in the service's text would split it.
    QString flat = outcome;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The `true` cuts a VIN beyond 17 characters, so the columns after it keep their place; 45000
    // km becomes "  45000".
    return vin.leftJustified(17, QLatin1Char(' '), true) + gap
           + QString::number(km).rightJustified(7) + gap
           + date.toString(QStringLiteral("yyyy-MM-dd")) + gap + flat;
}

bool completeTyres(int tn, const QString &tmerk, int tr, const QString &tt)
{
    const QString type = tt.trimmed();
    // The type must match exactly, in capitals: 4 tyres, a brand, size 16 and "WINTER" are
    // complete, 5 tyres are not.
    return tn >= 1 && tn <= 4 && !tmerk.trimmed().isEmpty() && tr > 0
           && (type == u"SUMMER" || type == u"WINTER" || type == u"ALL_SEASONS");
}

QString activityLine(const ActivityLineFields &a)
{
    QString line = a.vin.leftJustified(17, QLatin1Char(' '), true) + QLatin1Char(' ')
                   + a.subActivity + a.werk1;
    // The tyre part is added whole or not at all; a quantity of 4 is written as " 4".
    if (completeTyres(a.tn, a.tmerk, a.tr, a.tt))
        line += QString::number(a.tn).rightJustified(2) + QString(4, QLatin1Char(' ')) + a.tmerk
                + a.tt + QString::number(a.tr).rightJustified(2);
    return line;
}

bool appendToSendLog(const QString &tarvdir, const QString &line)
{
    // Without a folder there is nowhere to write, so nothing is attempted.
    if (carpassDir(tarvdir).isEmpty())
        return false;
    return platform::textfile::append(sendLogPath(tarvdir), {line});
}

} // namespace carpass
