#pragma once

#include <QString>

namespace app {
class RunContext;
}
namespace report {
class Previewer;
}

// The three article reports, each a template of reports/ previewed on screen over the articles
// of `codes` (slot 3) in code order that its condition lets through.
namespace codes {

enum class CodeReport {
    StockValue, // stock-managed, not deleted; with the value of the stock
    Reorder,    // stock-managed, a minimum other than 0 and the stock below it
    AllCodes,
};

// The template's name; French screens use the twin ending in "f".
QString reportTemplate(CodeReport report, bool french);

// Opens `codes` in slot 3 when it is not open there (and closes it again afterwards), runs the
// template into the previewer; false, after a message, when the template cannot be read or run.
bool previewCodeReport(app::RunContext &ctx,
                       CodeReport report,
                       bool french,
                       report::Previewer &previewer);

// The menus' entries: the preview through the run's Ui with the menu bar off.
void showCodeReport(app::RunContext &ctx, CodeReport report, bool french);

} // namespace codes
