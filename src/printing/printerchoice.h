#pragma once

namespace app {
class RunContext;
}

// Which of the four document printers a caller uses for the current document (slot 1, the
// customer in slot 2, `fcvar` in slot 10).
namespace printing {

class DocumentOutput;

enum class Technology {
    Report,           // rptprint
    ReportVatPerLine, // rptprintb
    Dutch,            // txtprint
    French,           // fraprint
};

enum class Caller {
    Driver,           // the document driver
    ArchiveCopy,      // the driver's archive copy
    Reprint,          // the reprints from the invoice list
    AlternativePlate, // the print with an alternative plate
    Reminder,         // the payment reminders
    TextEditor,       // the text-mode editor's closing
};

Technology choosePrinter(app::RunContext &ctx, Caller caller);

// Runs the printer of the technology once on the output's device; whether it printed.
bool printWith(app::RunContext &ctx, DocumentOutput &out, Technology technology);

} // namespace printing
