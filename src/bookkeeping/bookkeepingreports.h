#pragma once

#include "platform/spreadsheet.h"

namespace app {
class RunContext;
}

// The runs behind the bookkeeping entries: the dialog, the data pass and what is shown or
// written. Each keeps the menu bar off while it runs and ends with `fcvar` in slot 10.
namespace printing {

// The VAT declaration: a preview (French screens: `boekh1f`), or on Dutch screens with the box
// "facturen/BTWaangifte.xlsx", opened with `open`.
void runDeclaration(app::RunContext &ctx, const platform::spreadsheet::OpenFile &open);
// The yearly listing: previews, or with the box "btwlisting.txt", shown without waiting.
void runListing(app::RunContext &ctx);
// The cash register: a preview.
void runCashRegister(app::RunContext &ctx);
// The articles used: a preview and "print.txt" with decimal commas, shown without waiting.
void runArticlesUsed(app::RunContext &ctx);

} // namespace printing
