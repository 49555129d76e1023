#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace carpass {
class CarPassServices;
}
namespace codes {
class ArticleSearchHost;
}
namespace config {
struct CloudSectionInput;
class ConfigScreenHost;
class GeneralRemarkWindow;
} // namespace config
namespace customers {
class LabelScreenHost;
}
namespace documents {
class PdfPause;
}
namespace editor {
class DocumentEditorService;
class EditorHost;
} // namespace editor
namespace maintenance {
class RestorePointChooser;
class TableGridHost;
} // namespace maintenance
namespace newcars {
class NewCarSaleDriver;
}
namespace platform {
class TextViewer;
}
namespace print {
class DirectPrinter;
class PdfViewer;
} // namespace print
namespace printing {
class DocumentOutput;
}
namespace usedcars {
class PurchasePrinters;
class SaleDriver;
class SalePrinters;
} // namespace usedcars

namespace app {

class Clock;
class LauncherWindows;
class RunContext;

// The replaceable services of one run. Each library reaches its own through one accessor taking
// the run context; an empty member gets the program's implementation there, except for the
// ones built with widgets or above their callers, which the program fills at start. Tests put
// their fakes here.
struct Services
{
    using CloudSectionAction = std::function<void(RunContext &, const config::CloudSectionInput &)>;
    using ImportEndAction = std::function<void(RunContext &, const QString &listing)>;

    // The document printers and their device; printing::documentOutput() fills it.
    std::shared_ptr<printing::DocumentOutput> documentOutput;
    // Car-Pass odometer reporting; carpass::carPassServices() fills it.
    std::shared_ptr<carpass::CarPassServices> carPass;
    // The print variants of a used-car sale invoice; usedcars::salePrinters() fills it.
    std::shared_ptr<usedcars::SalePrinters> salePrinters;
    // The documents of a used-car purchase; usedcars::purchasePrinters() fills it.
    std::shared_ptr<usedcars::PurchasePrinters> purchasePrinters;
    // The used-car sale driver, built above the document flows; shell::installServices().
    std::shared_ptr<usedcars::SaleDriver> saleDriver;
    // The new-car sale driver `fcnw`, built above the document flows; shell::installServices().
    std::shared_ptr<newcars::NewCarSaleDriver> newCarSaleDriver;
    // What day it is; app::today() fills it with the system's date.
    std::shared_ptr<Clock> clock;
    // Shows a finished text file; app::textViewer() fills it.
    std::shared_ptr<platform::TextViewer> textViewer;
    // The wait between two looks for a PDF file; documents::pdfPause() fills it.
    std::shared_ptr<documents::PdfPause> pdfPause;
    // The document editor, `fconscr`; editor::documentEditor() fills it.
    std::shared_ptr<editor::DocumentEditorService> documentEditor;
    // The window the document editor is shown in; shell::forms::installWidgetServices().
    std::shared_ptr<editor::EditorHost> editorHost;
    // The windows of the article search; codes::articleSearchHost() fills it with forms through
    // the Ui, shell::forms::installWidgetServices() with the dialogs.
    std::shared_ptr<codes::ArticleSearchHost> articleSearchHost;
    // The window the address-label screen is shown in; shell::forms::installWidgetServices().
    std::shared_ptr<customers::LabelScreenHost> labelScreenHost;
    // The target of a print without a dialog, the default printer;
    // shell::forms::installWidgetServices().
    std::shared_ptr<print::DirectPrinter> directPrinter;
    // Shows a finished PDF to the user; printing::pdfViewer() fills it.
    std::shared_ptr<print::PdfViewer> pdfViewer;
    // The window the configuration screen is shown in; shell::forms::installWidgetServices().
    std::shared_ptr<config::ConfigScreenHost> configScreenHost;
    // The modeless general-remark window; shell::forms::installWidgetServices().
    std::shared_ptr<config::GeneralRemarkWindow> generalRemarkWindow;
    // The form choosing a restore point; shell::forms::installWidgetServices().
    std::shared_ptr<maintenance::RestorePointChooser> restorePointChooser;
    // The window showing a table's grid; shell::forms::installWidgetServices().
    std::shared_ptr<maintenance::TableGridHost> tableGridHost;
    // The trades' modeless launcher windows; shell::forms::installWidgetServices().
    std::shared_ptr<LauncherWindows> launcherWindows;
    // The configuration screen's cloud section OK: moves the tables and ends the run;
    // shell::installServices().
    CloudSectionAction cloudSectionAction;
    // What ends the run after a completed import; shell::installServices().
    ImportEndAction importEndAction;
};

// The run's text viewer: the desktop's unless the services hold another.
platform::TextViewer &textViewer(RunContext &ctx);

// What a routine says when the service it needs was not filled in: it then takes its Cancel
// path.
void serviceMissing(RunContext &ctx, const QString &routine);

} // namespace app
