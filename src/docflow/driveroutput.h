#pragma once

namespace app {
class RunContext;
}

// What the driver does with a document once the editor has saved it: the PDF for a mail, the
// archive copy, the view-first PDF or the paper copies. The document is the current header of
// slot 1 with its lines in slot 4, the customer current in slot 2, `fcvar` in slot 10, the
// shared print variables set.
namespace documents::driveroutput {

// One copy on the selected device, by report templates or direct print as configured; the
// pre-printed paper switch leaves out the letterhead only when it applies. Whether the
// printer produced the print.
bool printOne(app::RunContext &ctx, bool preprintedApplies);

// `printnum` copies on the selected device; `printnum` ends at 0.
void printLoop(app::RunContext &ctx);

// The output the editor's outcome (`email`, `printnum`) asks for. Nothing for a cancelled
// editor.
void output(app::RunContext &ctx);

// The archive copy of the current invoice into facturen/<yyyy>/factuur<nr>.pdf; quote-book
// documents are not archived. `printnum` is left at 1, the device at the default one.
void archiveCopy(app::RunContext &ctx);

} // namespace documents::driveroutput
