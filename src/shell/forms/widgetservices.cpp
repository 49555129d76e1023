#include "shell/forms/widgetservices.h"

#include "app/runcontext.h"
#include "codes/forms/qtarticlesearchhost.h"
#include "customers/forms/labelsdialog.h"
#include "editor/forms/qteditorhost.h"
#include "lists/forms/invoicelistdialog.h"
#include "platform/printer/printertarget.h"
#include "platform/printer/systemprinters.h"

namespace shell::forms {

void installWidgetServices(app::RunContext &ctx)
{
    ctx.services.editorHost = std::make_shared<editor::forms::QtEditorHost>();
    ctx.services.invoiceListHost = std::make_shared<lists::forms::QtInvoiceListHost>();
    ctx.services.articleSearchHost = std::make_shared<codes::forms::QtArticleSearchHost>();
    ctx.services.labelScreenHost = std::make_shared<customers::forms::QtLabelScreenHost>();
    ctx.services.directPrinter = std::make_shared<print::DefaultPrinter>();
    ctx.probes.printers = std::make_unique<platform::SystemPrinters>();
}

} // namespace shell::forms
