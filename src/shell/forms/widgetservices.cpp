/*
 * Gives the run context its implementations of the hosts, choosers and printers that are reached
 * through ctx.services and ctx.probes. Each object is built without arguments, so none is handed
 * the main window or ctx here, and each replaces what its member held before.
 */
#include "shell/forms/widgetservices.h"

#include "app/forms/launcherdialog.h"
#include "app/runcontext.h"
#include "codes/forms/qtarticlesearchhost.h"
#include "config/forms/boodschapwindow.h"
#include "config/forms/config2dialog.h"
#include "customers/forms/labelsdialog.h"
#include "editor/forms/qteditorhost.h"
#include "maintenance/forms/backuplist.h"
#include "maintenance/forms/viewdbwindow.h"
#include "platform/printer/printertarget.h"
#include "platform/printer/systemprinters.h"

namespace shell::forms {

void installWidgetServices(app::RunContext &ctx)
{
    ctx.services.editorHost = std::make_shared<editor::forms::QtEditorHost>();
    ctx.services.articleSearchHost = std::make_shared<codes::forms::QtArticleSearchHost>();
    ctx.services.labelScreenHost = std::make_shared<customers::forms::QtLabelScreenHost>();
    ctx.services.directPrinter = std::make_shared<print::DefaultPrinter>();
    ctx.probes.printers = std::make_unique<platform::SystemPrinters>();
    ctx.services.configScreenHost = std::make_shared<config::forms::DialogConfigScreenHost>();
    ctx.services.generalRemarkWindow = std::make_shared<config::forms::QtGeneralRemarkWindow>();
    ctx.services.restorePointChooser
            = std::make_shared<maintenance::forms::DialogRestorePointChooser>();
    ctx.services.tableGridHost = std::make_shared<maintenance::forms::WindowTableGridHost>();
    // The leading colons are needed: inside shell::forms a plain forms:: would mean this
    // namespace, not the global one.
    ctx.services.launcherWindows = std::make_shared<::forms::QtLauncherWindows>();
}

} // namespace shell::forms
