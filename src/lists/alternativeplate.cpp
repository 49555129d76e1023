/*
 * Asks for a plate, sets the shared print variables and sends the invoice in the header slot to a
 * printer. The plate reaches the printing code through the shared `printplate`, which a scoped
 * object fills and clears around the print.
 */
#include "lists/alternativeplate.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/pdfwait.h"
#include "printing/documentoutput.h"
#include "printing/printerchoice.h"

namespace lists {

namespace {

constexpr int ReportPauseMs = 250;

// The plate handed to the printers for the duration of one print.
class PrintedPlate
{
public:
    PrintedPlate(app::SharedVars &vars, const QString &plate)
        : m_vars(vars)
    {
        m_vars.printplate = plate;
    }
    // Runs on every way out of the block, so a later print does not pick up this plate.
    ~PrintedPlate() { m_vars.printplate.clear(); }
    // A copy would clear the shared plate when it was destroyed, possibly in the middle of the
    // print.
    PrintedPlate(const PrintedPlate &) = delete;
    PrintedPlate &operator=(const PrintedPlate &) = delete;

private:
    app::SharedVars &m_vars;
};

} // namespace

void fcalter(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    // The lines table is opened here when needed, but the header table must already be open on a
    // record; otherwise the function ends without a message.
    if (!areas[app::slot::lines].isOpen()) {
        if (store::Error e = areas.use(app::slot::lines, QStringLiteral("verkoop"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    areas.select(app::slot::header);
    store::WorkArea &header = areas[app::slot::header];
    if (!header.isOpen() || header.eof())
        return;
    ctx.vars.zoekfc = header.number(u"factnr").toInt();

    app::TextInput input;
    input.prompt = QStringLiteral("Geef de alternatieve nummerplaat :");
    input.maxLength = AlternativePlateLength;
    const std::optional<QString> entry = ctx.ui().askText(input);
    if (!entry)
        return;

    app::SharedVars &v = ctx.vars;
    v.factdb = QStringLiteral("factuur");
    v.verkdb = QStringLiteral("verkoop");
    v.her = false;
    v.off = false;
    v.flijn = 0;
    v.printheader = true; // also on pre-printed paper
    v.header2 = 0;
    v.header3 = 0;
    v.email = false;
    v.printnum = 1; // one copy

    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    // When the printer cannot be selected nothing is printed, but the output is still reset below.
    if (out.select(ctx, printing::OutputDevice::configuredPrinter(fc.printnaam))) {
        // Typed as "abc-123", the plate is set as ".ABC-123". The cut to ten characters comes
        // before the point is added, so the result can be eleven long. The object must live until
        // printWith() returns.
        const PrintedPlate plate(
                v, QStringLiteral(".") + entry->left(AlternativePlateLength).toUpper());
        const printing::Technology technology = printing::choosePrinter(
                ctx, printing::Caller::AlternativePlate);
        if (technology == printing::Technology::Report)
            documents::pdfPause(ctx).pause(ReportPauseMs);
        // The print starts with the header area selected, whatever the steps before it left
        // selected.
        areas.select(app::slot::header);
        printing::printWith(ctx, out, technology);
    }
    out.reset(ctx);
    areas.select(app::slot::header);
}

} // namespace lists
