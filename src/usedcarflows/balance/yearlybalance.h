#pragma once

#include <QDate>
#include <QString>

namespace app {
class RunContext;
}

namespace usedcars {

inline const QString balanceFileName = QStringLiteral("print.txt");

// The yearly used-car balance with `today` as the day of the run: the period dialog, from
// 1 January to 31 December of today's year; an end after today becomes today. The report goes
// to `print.txt` in the install directory and is shown in the text viewer. A cancelled dialog
// changes nothing; otherwise the run ends with all tables closed and `fcvar` open in slot 10.
void yearlyBalance(app::RunContext &ctx, const QDate &today);

} // namespace usedcars
