#pragma once

#include "store/error.h"

#include <QString>

namespace app {
class RunContext;
class Screen;
} // namespace app

namespace store {
class WorkArea;
}

// The diagnosis and repair of the main tables: report what is wrong, line by line, and delete
// the records that cannot stay.
namespace maintenance {

// The data directory of the garage's previous program version.
inline const QString previousVersionDataDir = QStringLiteral("c:/ze4/euro/lirt/fcdata");

// Where every record the diagnosis deletes is written down first: "diagnose.txt" beside the
// event log.
QString diagnosisReportPath(const app::RunContext &ctx);

// The program's own tables, found on the search path: invoices (cash and card ones marked
// paid, duplicate numbers and gaps reported), customers, article codes, used cars and new
// cars. Ends with only the configuration open, in its slot.
void dbdiag2(app::RunContext &ctx);

// The first step of the import, in the import's window: the previous version's tables are
// copied into a new folder in the install directory and that copy is checked and cleaned, so
// the original stays as it was. Returns the copy's folder, empty (after a line saying why)
// when the previous version's folder is missing or cannot be copied. Ends with all tables
// closed and the search path on the install directory's data, forms, prgs, reports and menus.
QString dbdiag(app::RunContext &ctx,
               app::Screen &screen,
               const QString &previousDir = previousVersionDataDir);

struct InvoiceCheck
{
    store::Error error; // the order of `factnr` could not be set; nothing was checked
    bool found = false;
};

// The invoice number check of the diagnosis and of the structure upgrade, over the invoice
// headers open in the area, in the order of `factnr`, from the second on: an invoice with the
// number of the one before is reported as a duplicate, and one more than one above the one
// before within the same year prefix as a gap. Nothing is deleted: the lines carry only the
// number, so a deleted duplicate would leave its lines to the other invoice. Prints the
// "nothing found" line itself.
InvoiceCheck checkInvoiceNumbers(store::WorkArea &invoices, app::Screen &screen);

} // namespace maintenance
