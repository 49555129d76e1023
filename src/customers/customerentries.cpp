#include "customers/customerentries.h"

#include "app/notyet.h"
#include "customers/klantenxls.h"
#include "customers/labels.h"

namespace customers {

void klantenlijst1(app::RunContext &ctx)
{
    app::notYetAvailable(ctx, QStringLiteral("klantenlijst1"));
}

void klantenxls(app::RunContext &ctx)
{
    klantenxls(ctx, platform::spreadsheet::desktopOpener());
}

void klanteneti1(app::RunContext &ctx)
{
    showLabelScreen(ctx);
}

} // namespace customers
