#pragma once

#include <QString>

namespace app {
class RunContext;
}
namespace report {
class Previewer;
}

namespace usedcars {

// The report of the used cars in stock with their value: the template `okkazielijst`
// (`okkazielijstf` on French screens) of reports/ over the cars of `okkazie` whose `factnr` is
// 0, in record order, with `okknr` 1 as the number of the first car. `fcvar` is open and
// selected in slot 10 afterwards; `okkazie` is opened in slot 9 for the run when it is not
// open there. False, after a message, when the template cannot be read or run.
bool previewStockReport(app::RunContext &ctx, bool french, report::Previewer &previewer);

QString stockReportTemplate(bool french);

} // namespace usedcars
