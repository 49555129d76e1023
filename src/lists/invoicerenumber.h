#pragma once

#include <QDate>
#include <QString>

namespace app {
class RunContext;
}

// `fcrenum`: another number and date for the invoice current in slot 1, asked in `fcadd7`.
// The header, the car it sold, its lines (number and date), its Car-Pass activities and its
// warranty record follow in one unit of work; the archive copy follows too, and the invoice
// is printed again under its new number. The book is compacted first only when a deleted
// invoice other than this one holds the new number.
namespace lists {

struct RenumberOutcome
{
    bool renumbered = false;
    bool compacted = false; // deleted invoices were removed for good; the filter is gone
};

RenumberOutcome fcrenum(app::RunContext &ctx);

// The change lines shown on the screen, numbers eight wide, dates day/month/year.
QString renumberDateLine(const QString &table, qint64 number, const QDate &date);
QString renumberNumberLine(const QString &table, qint64 oldNumber, qint64 newNumber);

inline const QString RenumberPrintKeyMessage = QStringLiteral(
        "De nieuwe factuur wordt afgedrukt! Druk om op 't even welke toets om verder te gaan");

} // namespace lists
