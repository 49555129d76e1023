#include "shell/installservices.h"

#include "app/runcontext.h"
#include "maintenance/cloud.h"
#include "newcarflows/fcnwflow.h"
#include "platform/textviewer.h"
#include "shell/shutdown.h"
#include "usedcarflows/selling/fcokk.h"

namespace shell {

void installServices(app::RunContext &ctx)
{
    ctx.services.saleDriver = std::make_shared<usedcars::TradeSaleDriver>();
    ctx.services.newCarSaleDriver = std::make_shared<newcars::FcnwDriver>();
    // The configuration screen's cloud section moves the tables here and then ends the run.
    ctx.services.cloudSectionAction = [](app::RunContext &run,
                                         const config::CloudSectionInput &input) {
        maintenance::cloudSectionOk(run, input);
        cleanup(run);
    };
    // The import ends the run too, after showing the listing of the old configuration.
    ctx.services.importEndAction = [](app::RunContext &run, const QString &listing) {
        app::textViewer(run).show(listing);
        cleanup(run);
    };
}

} // namespace shell
