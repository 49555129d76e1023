/*
 * Picks one of the four printers for a caller and the current document, then runs it.
 * choosePrinter draws nothing, it only answers with a Technology; printWith turns that answer into
 * the call on the output and hands its result back.
 */
#include "printing/printerchoice.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "documents/typecode.h"
#include "printing/documentoutput.h"

namespace printing {

Technology choosePrinter(app::RunContext &ctx, Caller caller)
{
    store::WorkAreas &areas = ctx.workAreas();
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    const store::WorkArea &header = areas[app::slot::header];
    const bool reports = fc.printsThroughReports();
    // Any `eserver` number but 0 turns on the VAT of each line. Only the driver, its archive copy
    // and the reprints return this value; the other callers name Technology::Report outright.
    const Technology report = fc.number(config::eserver::VatPerLine) == 0
                                      ? Technology::Report
                                      : Technology::ReportVatPerLine;
    // The driver goes by the customer's language, every later print by the document's.
    const bool frenchDocument = header.logical(u"frans");
    const Technology direct = frenchDocument ? Technology::French : Technology::Dutch;
    switch (caller) {
    case Caller::Driver:
    case Caller::ArchiveCopy:
        if (reports)
            return report;
        return areas[app::slot::klanten].logical(u"frans") ? Technology::French : Technology::Dutch;
    case Caller::Reprint:
        return reports ? report : direct;
    case Caller::AlternativePlate:
        // French is tested before the reports, unlike for a reprint: a French document goes to
        // fraprint even when reports are on.
        if (frenchDocument)
            return Technology::French;
        return reports ? Technology::Report : Technology::Dutch;
    case Caller::Reminder:
        return Technology::Report;
    case Caller::TextEditor:
        if (frenchDocument)
            return Technology::French;
        if (ctx.vars.off && !header.text(u"type").startsWith(documents::typecode::Bestek))
            return Technology::Dutch;
        return reports ? Technology::Report : Technology::Dutch;
    }
    return Technology::Dutch;
}

bool printWith(app::RunContext &ctx, DocumentOutput &out, Technology technology)
{
    switch (technology) {
    case Technology::Report:
        return out.rptprint(ctx);
    case Technology::ReportVatPerLine:
        return out.rptprintb(ctx);
    case Technology::Dutch:
        return out.txtprint(ctx);
    case Technology::French:
        return out.fraprint(ctx);
    }
    // Reached only by a value outside the enumeration, which counts as not printed.
    return false;
}

} // namespace printing
