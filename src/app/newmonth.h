#pragma once

#include <QDate>

namespace store {
class WorkArea;
}

namespace app {

class RunContext;

// The number proposed for a new invoice. The caller has selected the invoice table in the
// order of its tag `factnr` and gone to the last record, so that the highest number not
// deleted is current. Sets and returns the shared `zoekfc`; moves no record pointer.
qint64 newmonth(RunContext &ctx);
// The same rule on a given work area and date: the current record's `factnr` + 1; year ×
// 10000 + 1 when the table holds no record, or when every record is deleted.
qint64 nextDocumentNumber(const store::WorkArea &invoices, const QDate &today);

} // namespace app
