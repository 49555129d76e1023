#pragma once

#include "platform/report/data.h"
#include "platform/report/engine.h"
#include "platform/report/template.h"

#include <optional>

namespace app {
class RunContext;
}

namespace printing {

// The template of the install's reports folder; a message and nothing when it is missing or
// does not parse.
std::optional<report::Template> bookkeepingTemplate(app::RunContext &ctx, const QString &name);

// Previews the template over the data, after a plain run has shown that it runs (a failure is
// a message instead).
void previewReport(app::RunContext &ctx, const report::Template &tpl, const report::Data &data);

// Opens the invoice headers in slot 1 and, when asked, the lines in slot 4; a message and false
// when one does not open.
bool openInvoiceBook(app::RunContext &ctx, bool withLines);

// Ends a report's run as every entry of the menus does: all tables closed, `fcvar` in slot 10.
void closeBookkeepingRun(app::RunContext &ctx);

} // namespace printing
