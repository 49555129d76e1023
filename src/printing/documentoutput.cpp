#include "printing/documentoutput.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "documents/totals.h"
#include "platform/print/directprinter.h"
#include "platform/print/pdftarget.h"
#include "platform/print/pdfviewer.h"
#include "platform/print/printjob.h"
#include "printing/directprint.h"
#include "printing/reminderletter.h"
#include "printing/reportprint.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace printing {

namespace {

using Kind = OutputDevice::Kind;

// What the user is told when the device let the print down; the document and its totals are
// stored all the same.
QString failureMessage(app::Language language, const OutputDevice &device)
{
    const bool french = language == app::Language::French;
    switch (device.kind) {
    case Kind::Pdf: {
        const QString folder = QDir::toNativeSeparators(QFileInfo(device.pdfFile).absolutePath());
        return french ? QStringLiteral("Le PDF n'a pas pu être écrit dans le dossier %1. Le "
                                       "document est enregistré.")
                                .arg(folder)
                      : QStringLiteral("De PDF kon niet geschreven worden in de map %1. Het "
                                       "document is bewaard.")
                                .arg(folder);
    }
    case Kind::Paper:
        return french ? QStringLiteral("L'imprimante %1 n'est pas disponible. Le document est "
                                       "enregistré mais n'a pas été imprimé.")
                                .arg(device.printer)
                      : QStringLiteral("De printer %1 is niet beschikbaar. Het document is "
                                       "bewaard maar niet afgedrukt.")
                                .arg(device.printer);
    case Kind::Default:
        break;
    }
    return french ? QStringLiteral("Il n'y a pas d'imprimante par défaut. Le document est "
                                   "enregistré mais n'a pas été imprimé.")
                  : QStringLiteral("Er is geen standaardprinter. Het document is bewaard maar "
                                   "niet afgedrukt.");
}

// One print job per selected device: the job opens with the first print on the device and
// ends at the next selection or a reset, so copies and following documents come out together
// and a PDF is only there once whole.
class JobOutput : public DocumentOutput
{
public:
    ~JobOutput() override { closeJob(); }

    bool rptprint(app::RunContext &ctx) override
    {
        return direct(ctx, printing::rptprint, printing::rptstore);
    }
    bool rptprintb(app::RunContext &ctx) override
    {
        return direct(ctx, printing::rptprintb, printing::rptstoreb);
    }
    bool txtprint(app::RunContext &ctx) override { return direct(ctx, printing::txtprint); }
    bool fraprint(app::RunContext &ctx) override { return direct(ctx, printing::fraprint); }
    bool herinner(app::RunContext &ctx) override
    {
        return direct(ctx, printing::herinner, [](app::RunContext &) {});
    }

    bool printOnJob(app::RunContext &ctx,
                    const JobPrinter &printer,
                    const JobStorer &store) override
    {
        return direct(ctx, printer, store);
    }

    bool pdfPrinterInstalled(app::RunContext &ctx) override { return ctx.probes.pdf->available(); }
    bool select(app::RunContext &ctx, const OutputDevice &device) override
    {
        if (device.kind == Kind::Pdf ? !ctx.probes.pdf->available() : !ctx.services.directPrinter) {
            if (device.kind != Kind::Pdf)
                app::serviceMissing(ctx, QStringLiteral("printer"));
            return false;
        }
        endJob(ctx);
        m_device = device;
        return true;
    }
    void reset(app::RunContext &ctx) override { finish(ctx); }
    bool finish(app::RunContext &ctx) override
    {
        const bool whole = endJob(ctx);
        m_device = {};
        return whole;
    }
    OutputDevice current() const override { return m_device; }

private:
    using DirectPrinter = JobPrinter;
    using Storer = JobStorer;

    static void storeTotals(app::RunContext &ctx) { documents::fcincbtw(ctx); }

    // Without a device the printer's stored values are stored all the same.
    bool direct(app::RunContext &ctx,
                const DirectPrinter &printer,
                const Storer &store = storeTotals)
    {
        print::PrintJob *job = openJob(ctx);
        if (!job) {
            store(ctx);
            return false;
        }
        job->beginDocument();
        const bool printed = printer(ctx, *job);
        m_printed = m_printed || printed;
        logUnreadableImages(ctx, *job);
        return printed && !job->failed();
    }

    // A letterhead bitmap that is missing prints as a gap; the event log says so once a run,
    // not on every page or copy.
    void logUnreadableImages(app::RunContext &ctx, const print::PrintJob &job)
    {
        const bool french = ctx.ui().language() == app::Language::French;
        for (const QString &file : job.unreadableImages()) {
            if (m_loggedImages.contains(file))
                continue;
            m_loggedImages.insert(file);
            const QString path = QDir::toNativeSeparators(file);
            app::tolog(
                    ctx,
                    french ? QStringLiteral("Image illisible, non imprimée : %1").arg(path)
                           : QStringLiteral("Afbeelding onleesbaar, niet afgedrukt: %1").arg(path));
        }
    }

    print::PrintJob *openJob(app::RunContext &ctx)
    {
        if (m_job)
            return m_job.get();
        if (m_device.kind == Kind::Pdf) {
            m_target = std::make_shared<print::PdfTarget>(
                    m_device.pdfFile, m_device.showPdf, &pdfViewer(ctx));
        } else if (ctx.services.directPrinter) {
            const QString name = m_device.kind == Kind::Paper ? m_device.printer : QString();
            m_target = ctx.services.directPrinter->printerTarget(
                    name, QStringLiteral("Tarvelin %1").arg(ctx.vars.zoekfc));
        }
        if (!m_target) {
            app::serviceMissing(ctx, QStringLiteral("printer"));
            return nullptr;
        }
        m_job = std::make_unique<print::PrintJob>(*m_target);
        return m_job.get();
    }

    // Whether the job's prints reached the device whole. A job that printed nothing leaves
    // nothing, not even an empty PDF.
    bool endJob(app::RunContext &ctx)
    {
        if (!m_job)
            return false;
        bool whole = false;
        if (!m_printed) {
            m_job->abandon();
        } else if (m_job->finish()) {
            whole = true;
        } else {
            ctx.ui().message(failureMessage(ctx.ui().language(), m_device), app::Icon::Exclamation);
        }
        closeJob();
        return whole;
    }

    void closeJob()
    {
        m_job.reset(); // before the target it draws on
        m_target.reset();
        m_printed = false;
    }

    OutputDevice m_device;
    std::shared_ptr<print::Target> m_target;
    std::unique_ptr<print::PrintJob> m_job;
    bool m_printed = false; // a printer drew a document on the job
    QSet<QString> m_loggedImages;
};

} // namespace

DocumentOutput &documentOutput(app::RunContext &ctx)
{
    std::shared_ptr<DocumentOutput> &output = ctx.services.documentOutput;
    if (!output)
        output = std::make_shared<JobOutput>();
    return *output;
}

print::PdfViewer &pdfViewer(app::RunContext &ctx)
{
    std::shared_ptr<print::PdfViewer> &viewer = ctx.services.pdfViewer;
    if (!viewer)
        viewer = std::make_shared<print::SystemPdfViewer>();
    return *viewer;
}

} // namespace printing
