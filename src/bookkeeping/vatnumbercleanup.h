#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace printing {

// One line of the clean-up's log: the old value (15 characters), the customer name
// (32 characters, so a full one runs into what follows) and the new value (15 characters).
QString cleanupLogLine(const QString &oldValue, const QString &name, const QString &newValue);

// The clean-up of `btwtoond`: rewrites every filled `klantbtw` of the customers and then of the
// invoice headers into the strict enterprise-number form, each table as one unit of work, logging
// every rewritten record into "btwtoond.txt" and "btwtoondf.txt"; each log is written after its
// table's changes are committed and shown without waiting. A table that does not open or take
// the changes is reported and left as it was. Ends with `fcvar` open in slot 10.
void cleanVatNumbers(app::RunContext &ctx);

} // namespace printing
