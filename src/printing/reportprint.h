#pragma once

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

// The report printers: the current document of slot 1 (lines in slot 4, `fcvar` in slot 10)
// once through the document templates in `reports`, onto the open job. Before anything is
// drawn, the lines' `pagina`, the totals and (standard set) the cleared remark print lines of
// an empty memo are stored in one unit of work. A template that is missing or cannot run is
// named to the user in the screens' language and the printer answers false; the stored
// values stay and the job can go on. Slot 1 ends selected, in number order, on the document.
namespace printing {

bool rptprint(app::RunContext &ctx, print::PrintJob &job);  // up to 8 pages
bool rptprintb(app::RunContext &ctx, print::PrintJob &job); // the VAT of each line, 2 pages

// What each stores before drawing, alone: for a device that cannot take the print.
void rptstore(app::RunContext &ctx);
void rptstoreb(app::RunContext &ctx);

} // namespace printing
