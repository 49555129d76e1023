#pragma once

#include "documents/docline.h"

#include <QList>
#include <QString>

namespace app {
class RunContext;
}
namespace customers {
class IdCardReader;
}
namespace store {
class WorkArea;
}

// The rental invoice made from a contract.
namespace rental {

// `veld1` of the invoice: the deposit rounded to whole units, right-aligned in six places.
QString depositField(const store::Decimal &voorschot);

// The invoice's lines from the contract at the standard rate `btwvoet`: the rental text and
// period with its priced line, the km lines when the km rose, the deposit line when there is a
// deposit.
QList<documents::DocumentLine> rentalInvoiceLines(const store::WorkArea &contract,
                                                  const store::Decimal &btwvoet);

// `fchuur`: the invoice of contract `huurnr`. Asks date, number and km (the km typed stay in
// the contract, also on a cancel), writes the header and lines and hands them to the document
// driver to edit. Only the editor's save closes the contract and frees its car with the km at
// return; a cancel there takes the header and lines back out. Ends with every table closed and
// `fcvar` open in slot 10. True when the invoice was saved.
bool fchuur(app::RunContext &ctx, qint64 huurnr, customers::IdCardReader &reader);
bool fchuur(app::RunContext &ctx, qint64 huurnr);

} // namespace rental
