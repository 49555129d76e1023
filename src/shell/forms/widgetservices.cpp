#include "shell/forms/widgetservices.h"

#include "app/runcontext.h"
#include "editor/forms/qteditorhost.h"
#include "platform/printer/printertarget.h"
#include "platform/printer/systemprinters.h"

namespace shell::forms {

void installWidgetServices(app::RunContext &ctx)
{
    ctx.services.editorHost = std::make_shared<editor::forms::QtEditorHost>();
    ctx.services.directPrinter = std::make_shared<print::DefaultPrinter>();
    ctx.probes.printers = std::make_unique<platform::SystemPrinters>();
}

} // namespace shell::forms
