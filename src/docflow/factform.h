#pragma once

#include "documents/docbook.h"
#include "editor/savestep.h"

#include <QString>

namespace app {
class RunContext;
}

// The document driver: every document passes through it on its way to and from the editor.
namespace documents {

// What the driver is asked to do: in which book, and whether it edits document `document` of
// slot 1 or makes it from the customer current in slot 2 and the start variables.
struct DriverRequest
{
    Book book = Book::Invoices;
    DocumentMode mode = DocumentMode::New;
    qint64 document = 0;
    // What the flow saves together with the document, in the editor's save.
    editor::SaveStep alsoOnSave = {};
};

// `factform`: makes the request's document the one being worked on (`zoekfc`), opens the
// editor, then marks paid, prices, stores the totals and prints, shows, archives or mails the
// document as the editor left `printnum` and `email`.
void factform(app::RunContext &ctx, const DriverRequest &request);

// `fcedit`: opens invoice `number` chosen in the invoice list (current in slot 1) by its kind:
// the used-car or new-car sale form, else the driver in edit mode.
void fcedit(app::RunContext &ctx, qint64 number);

// `fcarchive`: the PDF archive copy of the current invoice of slot 1,
// facturen/<yyyy>/factuur<nr>.pdf under the install directory. Leaves `printnum` at 1.
void fcarchive(app::RunContext &ctx);

} // namespace documents
