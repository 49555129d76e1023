#pragma once

#include "customers/formmodel.h"

namespace app {
class RunContext;
}

// The start dialogs of the trades' and lists' document flows. Each edits shared variables its
// caller created (`znplt`, `zklant`, `zklanteid`, `zhand`, `fcdat`, `zdatum`, `zoekfc`,
// `stopfactuur`; the rental dialog also two fields of the current `huurcont` record) and writes
// no document. Boxes are named after the variable or field they edit ("znplt", "zklant",
// "zhand", "fcdat", "zdatum", "zoekfc", "autokmback", "autokm"); the buttons are "OK", "Cancel"
// and "EID Card".
namespace documents {

enum class StartDialog {
    Fcadd2,  // a sale of a used or new car
    Fcadd3,  // a used-car purchase from a private seller
    Fcadd3b, // another customer for an invoice
    Fcadd3c, // the commission invoice of a consignment sale
    Fcadd4,  // a work order
    Fcadd5,  // an order form, delivery note or offer
    Fcadd6,  // an invoice made from an estimate
    Fcadd7,  // renumbering, workshop import, estimate to invoice
    Fcadd8,  // a rental contract
    Fcadd9,  // a rental invoice
};

// Shows the dialog through the run's form host; gives how it was closed.
customers::FormExit startDialog(app::RunContext &ctx, StartDialog dialog);

} // namespace documents
