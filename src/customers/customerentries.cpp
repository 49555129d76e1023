/*
 * Forwards menu entries: the export is given the desktop opener, the labels go to the label
 * screen.
 */
#include "customers/customerentries.h"

#include "app/ui.h"
#include "customers/klantenlijst.h"
#include "customers/klantenxls.h"
#include "customers/labels.h"

namespace customers {

void klantenxls(app::RunContext &ctx)
{
    klantenxls(ctx, platform::spreadsheet::desktopOpener());
}

void klanteneti1(app::RunContext &ctx)
{
    showLabelScreen(ctx);
}

} // namespace customers
