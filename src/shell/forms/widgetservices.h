#pragma once

namespace app {
class RunContext;
}

namespace shell::forms {

// Fills the services and probes of the run that need widgets or the printer: the window of the
// document editor, the dialog of the invoice list, the default printer of prints without a
// dialog, the system's printers, the configuration and general-remark screens, the restore
// point form, the table grid and the used-car launcher.
void installWidgetServices(app::RunContext &ctx);

} // namespace shell::forms
