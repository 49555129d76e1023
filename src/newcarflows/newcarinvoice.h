#pragma once

#include "newcars/newcarsale.h"
#include "platform/report/data.h"
#include "store/error.h"

#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}
namespace store {
class WorkArea;
}

// The new-car sale invoice: the invoice current in slot 1 (`factnr` = `zoekfc`) with its car
// current in slot 3, printed once on a job, in report or line layout, Dutch or French. Every
// print computes the sale again from the car at the header's rate `btwvoet` and stores it:
// the header's `fcexc`, `fcbtw`, `fcinc`, `type` and `btw6`, the car's `btw`, and the net
// buckets in the shared `excbtw`, `zesbtw` and `nulbtw`, so a reprint stores the same.
namespace newcars {

enum class InvoiceVariant {
    Rptwagen,  // report templates, Dutch
    Rptwagenf, // report templates, French
    Printnw,   // line layout, Dutch
    Printnwf,  // line layout, French
};

// By the header's language flag and positions 1-2 of `eserver` (0 or blank: report templates).
InvoiceVariant invoiceVariant(bool frans, const QString &eserver);
bool isLineLayout(InvoiceVariant variant);
QString invoiceVariantName(InvoiceVariant variant);

// Computes and stores the sale as every print does, without printing.
store::Error storeInvoiceSale(app::RunContext &ctx, NewCarSale *sale = nullptr);

// The invoice printers; true when the page was drawn. The store's refusal is shown.
bool rptwagen(app::RunContext &ctx, print::PrintJob &job);
bool rptwagenf(app::RunContext &ctx, print::PrintJob &job);
bool printnw(app::RunContext &ctx, print::PrintJob &job);
bool printnwf(app::RunContext &ctx, print::PrintJob &job);

// The fuel word of the first letter of `brandstof`; empty for any other letter.
QString fuelWord(const QString &brandstof, bool french);

// The label and value pairs of the car, from the first entry on, 28 entries.
QStringList vehiclePairs(const store::WorkArea &car, bool french);
// The clause lines of the car, 4 entries.
QStringList clauseLines(const store::WorkArea &car, bool french);
// Every variable the templates `wagen2` and `wagen2f` are handed.
report::Variables invoiceReportVariables(const store::WorkArea &car,
                                         const store::WorkArea &header,
                                         const NewCarSale &sale,
                                         bool french,
                                         bool preprinted);

} // namespace newcars
