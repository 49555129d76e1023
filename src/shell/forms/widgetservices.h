#pragma once

namespace app {
class RunContext;
}

namespace shell::forms {

// Fills the services of the run that need widgets or the printer: the window of the document
// editor, the dialog of the invoice list and the default printer of prints without a dialog.
void installWidgetServices(app::RunContext &ctx);

} // namespace shell::forms
