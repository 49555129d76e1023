#include "shell/forms/widgetservices.h"

#include "app/runcontext.h"
#include "editor/forms/qteditorhost.h"
#include "lists/forms/invoicelistdialog.h"
#include "platform/print/printertarget.h"

namespace shell::forms {

void installWidgetServices(app::RunContext &ctx)
{
    ctx.services.editorHost = std::make_shared<editor::forms::QtEditorHost>();
    ctx.services.invoiceListHost = std::make_shared<lists::forms::QtInvoiceListHost>();
    ctx.services.directPrinter = std::make_shared<print::DefaultPrinter>();
}

} // namespace shell::forms
