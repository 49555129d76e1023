/*
 * Prints the current rental contract, either on the configured printer or into a PDF file.
 * printcontr() chooses the device and drives the shared document output, which calls
 * printContractOnJob() to fill the report template and render it on the job. The template gets its
 * values from variables set here and from the contract record itself, passed as the only row.
 * printcontr() puts the record position and the selected slot back when the output is done.
 */
#include "rentalflows/contractprint.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "documents/remarklines.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "printing/documentoutput.h"
#include "rentalflows/rentalcars.h"

#include <QDir>
#include <QFileInfo>

namespace rental {

namespace {

const QString templateName = QStringLiteral("huurcont1");

// The memos as numbered lines for the template, which prints a text on one line.
void addMemoLines(report::Variables &vars,
                  const store::WorkArea &contract,
                  const char16_t *memo,
                  const QString &prefix,
                  int count)
{
    // Every numbered variable is set, the unused ones to an empty text. Two lines of `contmemo`
    // with a count of 6 fill afspraak1 and afspraak2 and leave afspraak3 to afspraak6 empty.
    const QStringList lines = documents::directRemarkLines(contract.text(memo), count);
    for (int i = 0; i < count; ++i)
        vars.set(prefix + QString::number(i + 1), i < lines.size() ? lines[i] : QString());
}

} // namespace

// The path is relative, and printcontr() resolves it with ctx.path(). Number 20240012 gives
// facturen/huurcontract20240012.pdf, so printing the same contract again uses the same name.
QString contractPdfFile(qint64 huurnr)
{
    return QStringLiteral("facturen/huurcontract") + QString::number(huurnr)
           + QStringLiteral(".pdf");
}

// Needs the contract current in slot 15. A missing template or a failed rendering is reported
// here, and false goes back to the output.
bool printContractOnJob(app::RunContext &ctx, print::PrintJob &job)
{
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), templateName, &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    store::WorkArea &contract = contracts(ctx);
    const quint32 current = contract.recno();
    report::Data data;
    // The name lines: the extension, when there is one, under the name.
    const QString name = contract.text(u"huurnaam");
    const QString extension = contract.text(u"huurnaamex");
    data.variables.set(QStringLiteral("k1"),
                       extension.trimmed().isEmpty() ? QStringLiteral(" ") : name);
    data.variables.set(QStringLiteral("k2"), extension.trimmed().isEmpty() ? name : extension);
    addMemoLines(data.variables, contract, u"opminter", QStringLiteral("interieur"), 3);
    addMemoLines(data.variables, contract, u"opmexter", QStringLiteral("exterieur"), 3);
    addMemoLines(data.variables, contract, u"autoopm", QStringLiteral("opmerking"), 2);
    addMemoLines(data.variables, contract, u"contmemo", QStringLiteral("afspraak"), 6);
    data.variables.set(QStringLiteral("garage"), config::currentFcVar(ctx).printedName());
    data.bitmapDir = QDir(ctx.tarvdir()).filePath(QStringLiteral("bitmaps"));
    // Limits the report to this one contract. The record number is captured by value, so it stays
    // fixed while the area moves through the records.
    report::WorkAreaRows rows(contract,
                              [current](const store::WorkArea &a) { return a.recno() == current; });
    // Only the address is stored, so `rows` has to outlive the render() call.
    data.rows = &rows;
    if (!report::render(*tpl, data, job, {}, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    return true;
}

bool printcontr(app::RunContext &ctx)
{
    store::WorkArea &contract = contracts(ctx);
    // Without a current contract it returns before shared values or the output are touched.
    if (!contract.isOpen() || contract.eof())
        return false;
    const quint32 current = contract.recno();
    const qint64 number = contract.number(u"huurnr").toInt();
    ctx.vars.zoekfc = number;
    const config::FcVar fc = config::currentFcVar(ctx);
    printing::DocumentOutput &out = printing::documentOutput(ctx);
    out.reset(ctx);
    using printing::OutputDevice;
    OutputDevice device = OutputDevice::configuredPrinter(fc.printnaam);
    // This setting replaces the printer by a PDF file; its folder is created first if needed.
    if (fc.fcdepannag) {
        const QString path = ctx.path(contractPdfFile(number));
        QDir().mkpath(QFileInfo(path).absolutePath());
        device = OutputDevice::pdf(path, true);
    }
    bool printed = false;
    if (out.select(ctx, device)) {
        printed = out.printOnJob(ctx, printContractOnJob, [](app::RunContext &) {});
        // finish() stands on the left so that it also runs after a failed print; in the other
        // order a false `printed` would skip it.
        printed = out.finish(ctx) && printed;
    } else if (device.kind == OutputDevice::Kind::Pdf) {
        ctx.ui().message(pdfUnavailableMessage, app::Icon::Stop);
    }
    // Leaves the shared output reset for its next user, also when no device could be selected.
    out.reset(ctx);
    contract.go(current);
    ctx.workAreas().select(app::slot::huurcont);
    return printed;
}

} // namespace rental
