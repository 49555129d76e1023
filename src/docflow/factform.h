#pragma once

#include <QString>

namespace app {
class RunContext;
}

// The document driver: every document passes through it on its way to and from the editor.
namespace documents {

// `factform`: "book,mode". A first word "off" (any case) selects the quote book, anything else
// the invoice book; a second word "edit" (any case) edits the current document of slot 1,
// anything else makes document `zoekfc` from the customer current in slot 2 and the start
// variables. Opens the editor, then marks paid, prices, stores the totals and prints, shows,
// archives or mails the document as the editor left `printnum` and `email`.
void factform(app::RunContext &ctx, const QString &parameter);

// `fcedit`: opens the invoice chosen in the invoice list (current in slot 1) by its kind: the
// used-car or new-car sale form, else the driver in edit mode.
void fcedit(app::RunContext &ctx, qint64 number);

// `fcarchive`: the PDF archive copy of the current invoice of slot 1,
// facturen/<yyyy>/factuur<nr>.pdf under the install directory. Leaves `printnum` at 1.
void fcarchive(app::RunContext &ctx);

} // namespace documents
