#pragma once

#include <QString>

namespace app {
class RunContext;
}
namespace config {
struct FcVar;
}

// A stored invoice printed once more, as it was first printed: the invoice current in slot 1
// (the list's book), `fcvar` in slot 10. Used-car and new-car sales go to their trades' own
// print modes; every other document to the document printers with the letterhead its stored
// type names. Nothing of the invoice changes but a lost VAT rate and the totals the printers
// store.
namespace lists {

// From the invoice list and the series: one copy on the configured paper printer.
void bekijkfactuur(app::RunContext &ctx, qint64 number);

// After a renumbering: the same, but with PDF-only output the document's PDF
// "facturen/factuur<nr>.pdf" (no year folder) is written, replacing an older one, and shown.
// Trade sales always go on paper.
void prevfactuur(app::RunContext &ctx, qint64 number);

// The print context of a reprint of the invoice current in slot 1: invoice book, no copy
// layout, one print, the letterhead its stored type names.
void setReprintContext(app::RunContext &ctx, const config::FcVar &fc, qint64 number);

// The PDF of `prevfactuur` under the install directory.
QString renumberedPdfFile(qint64 number);

} // namespace lists
