#include "printing/documentoutput.h"

#include "app/notyet.h"
#include "app/runcontext.h"
#include "documents/totals.h"

namespace printing {

namespace {

// Stands in for the printers until they are built: the totals a print stores are stored all
// the same, so a document printed now has them.
class PendingOutput : public DocumentOutput
{
public:
    bool rptprint(app::RunContext &ctx) override { return pending(ctx, u"rptprint"); }
    bool rptprintb(app::RunContext &ctx) override { return pending(ctx, u"rptprintb"); }
    bool txtprint(app::RunContext &ctx) override { return pending(ctx, u"txtprint"); }
    bool fraprint(app::RunContext &ctx) override { return pending(ctx, u"fraprint"); }

    bool pdfPrinterInstalled(app::RunContext &ctx) override { return ctx.probes.pdf->available(); }
    bool select(app::RunContext &, const OutputDevice &device) override
    {
        m_device = device;
        return true;
    }
    void reset(app::RunContext &) override
    {
        m_device = {};
        m_saidFor = -1;
    }
    OutputDevice current() const override { return m_device; }

private:
    // Says so once for the copies of a document printed on one device.
    bool pending(app::RunContext &ctx, const char16_t *name)
    {
        documents::fcincbtw(ctx);
        if (m_saidFor != ctx.vars.zoekfc)
            app::notYetAvailable(ctx, QString::fromUtf16(name));
        m_saidFor = ctx.vars.zoekfc;
        return false;
    }

    OutputDevice m_device;
    qint64 m_saidFor = -1;
};

} // namespace

DocumentOutput &documentOutput(app::RunContext &ctx)
{
    std::shared_ptr<DocumentOutput> &output = ctx.services.documentOutput;
    if (!output)
        output = std::make_shared<PendingOutput>();
    return *output;
}

} // namespace printing
