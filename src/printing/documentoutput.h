#pragma once

#include <QString>

#include <functional>

namespace app {
class RunContext;
}
namespace print {
class PdfViewer;
class PrintJob;
} // namespace print

// What the document flows ask of printing: the document printers and the choice of the device
// they print on. Each printer prints the current document of slot 1 (lines in slot 4, `fcvar`
// in slot 10) once, with the shared variables the flows set (`factdb`, `verkdb`, `zoekfc`, `off`,
// `her`, `header2`, `header3`, `printheader`, `printnum`, `email`), and stores the document's
// totals in its header as it goes.
namespace printing {

// Where the next print goes.
struct OutputDevice
{
    enum class Kind {
        Default, // the system's default printer
        Paper,   // the named printer
        Pdf,     // the PDF printer, into a file
    };
    Kind kind = Kind::Default;
    QString printer;      // Paper: the printer's name
    QString pdfFile;      // Pdf: the full path of the file to write
    bool showPdf = false; // Pdf: the file is shown once written

    static OutputDevice pdf(const QString &file, bool show) { return {Kind::Pdf, {}, file, show}; }
    // The configuration's printer (`printnaam`): the named one, the default when blank.
    static OutputDevice configuredPrinter(const QString &printnaam)
    {
        const QString name = printnaam.trimmed();
        return name.isEmpty() ? OutputDevice{} : OutputDevice{Kind::Paper, name, {}, false};
    }
};

class DocumentOutput
{
public:
    virtual ~DocumentOutput() = default;

    // The printers; each answers whether it produced the print (a PDF file on the PDF device).
    virtual bool rptprint(app::RunContext &ctx) = 0;  // report templates
    virtual bool rptprintb(app::RunContext &ctx) = 0; // report templates, second layout set
    virtual bool txtprint(app::RunContext &ctx) = 0;  // direct print, Dutch
    virtual bool fraprint(app::RunContext &ctx) = 0;  // direct print, French
    // The payment reminder letter of the current invoice, which its copy follows on the same
    // device; an output without it prints no letter.
    virtual bool herinner(app::RunContext &) { return false; }

    // A printer of the trades on the device's job, as the document printers print; without a
    // device, `store` stores what the print would have stored.
    using JobPrinter = std::function<bool(app::RunContext &, print::PrintJob &)>;
    using JobStorer = std::function<void(app::RunContext &)>;
    virtual bool printOnJob(app::RunContext &ctx, const JobPrinter &, const JobStorer &store)
    {
        store(ctx);
        return false;
    }
    virtual bool pdfPrinterInstalled(app::RunContext &ctx) = 0;
    // False when the device cannot be selected; the device stays as it was.
    virtual bool select(app::RunContext &ctx, const OutputDevice &device) = 0;
    // Back to the default device.
    virtual void reset(app::RunContext &ctx) = 0;
    // The same, answering whether the prints since the selection reached their device whole
    // (the PDF file is in place once this returns).
    virtual bool finish(app::RunContext &ctx)
    {
        reset(ctx);
        return true;
    }
    virtual OutputDevice current() const = 0;
};

// The output of the run, the program's own unless the run's services hold another. The
// program's own keeps one print job per selected device: the copies and documents printed on
// it join that job, each on pages of its own, and the next selection or a reset ends it (the
// PDF written whole, the paper job sent). A device that fails is named to the user in the
// screens' language and leaves no file; the printers have stored the totals all the same.
DocumentOutput &documentOutput(app::RunContext &ctx);

// The run's PDF viewer: the desktop's unless the services hold another.
print::PdfViewer &pdfViewer(app::RunContext &ctx);

} // namespace printing
