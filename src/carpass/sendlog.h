#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QString>

// The send log `chassistocarpass.txt` in the `carpass` folder: one line per outcome, added at
// the end, Windows-1252 with CR LF.
namespace carpass {

QString sendLogPath(const QString &tarvdir);

// VIN in 17, 4 blanks, km right-aligned in 7, 4 blanks, YYYY-MM-DD, 4 blanks, the outcome.
QString readingLine(const QString &vin, qint64 km, const QDate &date, const QString &outcome);

// One activity sent with the work description, its fields at their stored widths.
struct ActivityLineFields
{
    QString vin;
    QString subActivity; // already at its field's width
    QString werk1;       // already at its field's width
    // The tyre part, only with complete tyre data.
    int tn = 0;
    QString tmerk; // at width
    QString tt;    // at width
    int tr = 0;
};
QString activityLine(const ActivityLineFields &a);
// Whether the activity's tyre data are complete enough to be logged.
bool completeTyres(int tn, const QString &tmerk, int tr, const QString &tt);

// Appends the line; false when the file cannot be written.
bool appendToSendLog(const QString &tarvdir, const QString &line);

} // namespace carpass
