/*
 * Prints work orders through report templates, on a printer or into a PDF. printWorkOrders() takes
 * record numbers and a device, moves the `werk` cursor through them within one job, looks up each
 * customer by plate and has the page filled from the current records. The helpers read whatever
 * record the shared work areas stand on, so positioning has to come before rendering. Estimates
 * take a separate path, because `offerte` uses the same slot as `werk` and the tables must be
 * closed and reopened around the job.
 */
#include "workorders/werkprint.h"

#include "app/clock.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/currentfcvar.h"
#include "config/garagename.h"
#include "customers/historyqueries.h"
#include "workorders/werksheet.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "store/workareas.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace lists {

namespace {

constexpr int historySlot = 15;   // klantq5.dbf while the history page prints
constexpr int historyRows = 66;   // what one history page holds
constexpr int quoteLinesSlot = 4; // offverk while an estimate prints as a work order

// Shows the reason itself when the template cannot be found, so callers test the result and stop
// without a message of their own.
std::optional<report::Template> findTemplate(app::RunContext &ctx, const QString &name)
{
    QString error;
    std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), name, &error);
    if (!tpl)
        ctx.ui().message(error, app::Icon::Stop);
    return tpl;
}

// Fills in what the templates share, the bitmap folder and the garage name, so callers supply only
// their rows and tables. On false the error has already been shown.
bool render(app::RunContext &ctx,
            const report::Template &tpl,
            report::Data &data,
            print::PrintJob &job)
{
    data.bitmapDir = ctx.path(QStringLiteral("bitmaps"));
    data.variables.set(QStringLiteral("garage"),
                       config::printedGarageName(config::currentFcVar(ctx).fcnaam));
    QString error;
    if (!report::render(tpl, data, job, {}, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    return true;
}

// The current work order with its customer, the planned work one row a memo line.
bool renderWorkOrder(app::RunContext &ctx, const report::Template &tpl, print::PrintJob &job)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &w = areas.area(app::slot::header);
    report::TableRows lines(QStringLiteral("regels"), {QStringLiteral("regel")});
    for (const QString &line : memoLines(w.text(u"werk")))
        lines.append({store::Value(line)});
    report::Data data;
    // `data` holds a pointer to the rows, so `lines` has to outlive the render() call.
    data.rows = &lines;
    const report::WorkAreaRecord werkRecord(w);
    const report::WorkAreaRecord customer(areas.area(app::slot::klanten));
    const report::WorkAreaRecord fcvar(areas.area(app::slot::fcvar));
    data.addTable(QStringLiteral("werk"), werkRecord);
    data.addTable(QStringLiteral("klanten"), customer);
    data.addTable(QStringLiteral("fcvar"), fcvar);
    return render(ctx, tpl, data, job);
}

// The history page: klantq5 of the customer's plate and VIN, its first rows.
bool renderHistory(app::RunContext &ctx, const report::Template &tpl, print::PrintJob &job)
{
    store::WorkAreas &areas = ctx.workAreas();
    const store::WorkArea &k = areas.area(app::slot::klanten);
    // klantq5() works from these shared variables, so they are set before the call; afterwards
    // they keep the values of the last customer printed.
    ctx.vars.code1 = k.text(u"nummerpl");
    ctx.vars.code2 = k.text(u"chassisnr");
    if (store::Error e = customers::klantq5(ctx)) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    if (store::Error e = areas.use(historySlot, ctx.path(QStringLiteral("klantq5.dbf")))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    bool printed = false;
    {
        // Record numbers start at 1, so a result of 80 rows prints records 1 to 66 and leaves out
        // the other 14.
        report::WorkAreaRows rows(areas.area(historySlot), [](const store::WorkArea &a) {
            return a.recno() <= quint32(historyRows);
        });
        report::Data data;
        data.rows = &rows;
        const report::WorkAreaRecord customer(k);
        data.addTable(QStringLiteral("klanten"), customer);
        printed = render(ctx, tpl, data, job);
    }
    // Reached after a failed render too, so the slot is free again for the next work order's
    // history in the same job. The row source over this area has already gone with the block
    // above.
    areas.close(historySlot);
    return printed;
}

// The customer whose plate the current work order carries; none when no customer has it.
void customerOfWorkOrder(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &k = areas.area(app::slot::klanten);
    if (!k.isOpen())
        return;
    const QString plate = areas.area(app::slot::header).text(u"nummerpl").trimmed().toUpper();
    // Both sides are trimmed and put in capitals, so "1-abc-123 " finds "1-ABC-123". An empty
    // plate is not searched for, as it would match the first customer without a plate.
    if (plate.isEmpty() || !k.locate([&plate](const store::WorkArea &a) {
            return a.text(u"nummerpl").trimmed().toUpper() == plate;
        })) {
        // Stepping past the last record leaves no current customer. Without it, a work order with
        // an empty plate would print with the customer of the one before it.
        k.goBottom();
        k.skip();
    }
}

bool onDevice(app::RunContext &ctx,
              const printing::OutputDevice &device,
              const printing::DocumentOutput::JobPrinter &printer)
{
    printing::DocumentOutput &output = printing::documentOutput(ctx);
    if (device.kind == printing::OutputDevice::Kind::Pdf) {
        const QString folder = QFileInfo(device.pdfFile).absolutePath();
        QDir().mkpath(folder);
    }
    if (!output.select(ctx, device))
        return false;
    const bool printed = output.printOnJob(ctx, printer, [](app::RunContext &) {});
    // finish() comes first so that it runs even when printing failed; in the other order && would
    // skip it.
    return output.finish(ctx) && printed;
}

} // namespace

QString workOrderPdf(app::RunContext &ctx)
{
    return ctx.path(QStringLiteral("facturen/werkfiche.pdf"));
}

QString workOrderTemplate(bool french)
{
    return french ? QStringLiteral("werkfich2f") : QStringLiteral("werkfich2lang");
}

bool printWorkOrders(app::RunContext &ctx,
                     const QList<quint32> &records,
                     const printing::OutputDevice &device,
                     bool history)
{
    if (records.isEmpty())
        return false;
    const bool french = config::currentFcVar(ctx).frans;
    // The templates are looked up before the device is selected, so a missing one stops the print
    // before a job starts. When history is asked for, its missing page holds back the work orders
    // too.
    const std::optional<report::Template> sheet = findTemplate(ctx, workOrderTemplate(french));
    std::optional<report::Template> page;
    if (history)
        page = findTemplate(ctx, QStringLiteral("werkhist"));
    if (!sheet || (history && !page))
        return false;
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &w = areas.area(app::slot::header);
    store::WorkArea &k = areas.area(app::slot::klanten);
    // The job moves both cursors while the caller still counts on them, so the positions are noted
    // here and put back afterwards, whether the job succeeded or not.
    const quint32 workAt = w.recno();
    const quint32 customerAt = k.isOpen() ? k.recno() : 0;
    const bool printed = onDevice(ctx, device, [&](app::RunContext &c, print::PrintJob &job) {
        bool all = true;
        for (quint32 recno : records) {
            w.go(recno);
            if (w.eof())
                continue;
            customerOfWorkOrder(c);
            // The render call stands before `&& all`, so one failure does not hold back the rest:
            // with records 3, 8 and 5 and a failure at 8, record 5 is still printed and the result
            // is false.
            all = renderWorkOrder(c, *sheet, job) && all;
            if (history)
                all = renderHistory(c, *page, job) && all;
        }
        return all;
    });
    w.go(workAt);
    if (k.isOpen())
        k.go(customerAt);
    areas.select(app::slot::header);
    return printed;
}

// Keeps the smallest date that is strictly later than today: on the 10th, with work orders on the
// 9th, 10th, 14th and 12th, the answer is the 12th.
QDate nextWorkDate(store::WorkArea &werk, const QDate &today)
{
    QDate next;
    const store::Table &t = *werk.table();
    const int field = t.fieldIndex(u"wdatum");
    // Rows are read by record number, which leaves the area's cursor alone. Without a `wdatum`
    // field the index is negative, the loop does not run and the date stays invalid.
    for (quint32 r = 1; field >= 0 && r <= t.recordCount(); ++r) {
        const QDate d = t.value(r, field).toDate();
        if (!t.isDeleted(r) && d.isValid() && d > today && (!next.isValid() || d < next))
            next = d;
    }
    return next;
}

QList<quint32> workOrdersOn(store::WorkArea &werk, const QDate &date)
{
    QList<quint32> records;
    const store::Table &t = *werk.table();
    const int field = t.fieldIndex(u"wdatum");
    for (quint32 r = 1; field >= 0 && r <= t.recordCount(); ++r) {
        if (!t.isDeleted(r) && t.value(r, field).toDate() == date)
            records << r;
    }
    return records;
}

void printFromSheet(app::RunContext &ctx)
{
    const config::FcVar fc = config::currentFcVar(ctx);
    const printing::OutputDevice device = fc.workOrderShownFirst()
                                                  ? printing::OutputDevice::pdf(workOrderPdf(ctx),
                                                                                true)
                                                  : printing::OutputDevice::configuredPrinter(
                                                          fc.printnaam);
    store::WorkArea &w = ctx.workAreas().area(app::slot::header);
    // The history page needs Dutch screens, the setting, and a current customer at the moment of
    // printing.
    const bool history = !fc.frans && fc.historyWithWorkOrder();
    const bool customer = ctx.workAreas().area(app::slot::klanten).isOpen()
                          && !ctx.workAreas().area(app::slot::klanten).eof();
    printWorkOrders(ctx, {w.recno()}, device, history && customer);
}

bool printQuoteAsWorkOrder(app::RunContext &ctx, qint64 number)
{
    store::WorkAreas &areas = ctx.workAreas();
    // Slot 1 is about to hold `offerte` instead of `werk`, so callers must not count on any table
    // or position they had open.
    areas.closeAll();
    auto opened = [&ctx, &areas](int slot, const QString &table) {
        if (store::Error e = areas.use(slot, table)) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
        return true;
    };
    if (!opened(app::slot::fcvar, QStringLiteral("fcvar")))
        return false;
    const config::FcVar fc = config::currentFcVar(ctx);
    const printing::OutputDevice device = fc.fcdepannag ? printing::OutputDevice::pdf(
                                                  workOrderPdf(ctx), true)
                                                        : printing::OutputDevice::configuredPrinter(
                                                                fc.printnaam);
    const std::optional<report::Template> tpl = findTemplate(
            ctx, fc.frans ? QStringLiteral("werkfich3f") : QStringLiteral("werkfich3"));
    // The chain stops at the first table that fails to open, so one message appears, and control
    // still reaches the reopening below.
    if (tpl && opened(app::slot::header, QStringLiteral("offerte"))
        && opened(quoteLinesSlot, QStringLiteral("offverk"))) {
        store::WorkArea &header = areas.area(app::slot::header);
        const store::Decimal wanted = store::Decimal::fromInt(number);
        // An unknown number prints nothing and shows no message; the tables are reopened all the
        // same.
        if (header.locate([&wanted](const store::WorkArea &a) {
                return a.number(u"factnr") == wanted;
            })) {
            onDevice(ctx, device, [&](app::RunContext &c, print::PrintJob &job) {
                report::WorkAreaRows lines(areas.area(quoteLinesSlot),
                                           [&wanted](const store::WorkArea &a) {
                                               return a.number(u"factnr") == wanted;
                                           });
                report::Data data;
                data.rows = &lines;
                const report::WorkAreaRecord document(header);
                data.addTable(QStringLiteral("offerte"), document);
                return render(c, *tpl, data, job);
            });
        }
    }
    areas.closeAll();
    if (!opened(app::slot::fcvar, QStringLiteral("fcvar"))
        || !opened(app::slot::header, QStringLiteral("offerte")))
        return false;
    // A failure to set the order is shown but does not change the result: true means that both
    // tables are open, not that the estimate was printed.
    if (store::Error e = areas.area(app::slot::header).setOrder(QStringLiteral("factnr")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    return true;
}

} // namespace lists
