#include "usedcarflows/print/saleprinters.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "docflow/pdfnames.h"
#include "printing/documentoutput.h"
#include "store/workareas.h"
#include "usedcarflows/print/printocc.h"
#include "usedcarflows/print/saleamounts.h"
#include "usedcarflows/print/salereportprint.h"

#include <QDir>
#include <QFileInfo>

namespace usedcars {

SaleVariant saleVariant(bool frans, const QString &eserver)
{
    const QString pos = eserver.mid(0, 2).trimmed();
    const bool report = pos.isEmpty() || pos.toInt() == 0;
    if (frans)
        return report ? SaleVariant::Rptocf : SaleVariant::Printocf;
    return report ? SaleVariant::Rptocc : SaleVariant::Printocc;
}

QString saleVariantName(SaleVariant variant)
{
    switch (variant) {
    case SaleVariant::Printocc:
        return QStringLiteral("printocc");
    case SaleVariant::Printocf:
        return QStringLiteral("printocf");
    case SaleVariant::Rptocc:
        return QStringLiteral("rptocc");
    case SaleVariant::Rptocf:
        return QStringLiteral("rptocf");
    }
    return {};
}

namespace {

void storeOnly(app::RunContext &ctx)
{
    if (store::Error e = storeSaleAmounts(ctx))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
}

// Every variant prints on the run's job; without a device each stores what its print would
// store, so a sale printed now has its totals, type code and VAT on the car.
class ProgramSalePrinters : public SalePrinters
{
public:
    bool print(app::RunContext &ctx, SaleVariant variant) override
    {
        printing::DocumentOutput &output = printing::documentOutput(ctx);
        switch (variant) {
        case SaleVariant::Printocc:
            return output.printOnJob(ctx, printocc, storeOnly);
        case SaleVariant::Printocf:
            return output.printOnJob(ctx, printocf, storeOnly);
        case SaleVariant::Rptocc:
            return output.printOnJob(ctx, rptocc, storeOnly);
        case SaleVariant::Rptocf:
            return output.printOnJob(ctx, rptocf, storeOnly);
        }
        return false;
    }
    // Each print begins on a page of its own in the job.
    void eject(app::RunContext &) override {}
    void finish(app::RunContext &) override {}
    // One copy through the header's variant into the year folder, not shown. The file is the
    // job's own output, so no other print can slip into it; a file that cannot be written
    // leaves the older one in place, and the output says why.
    bool okkarchive(app::RunContext &ctx) override
    {
        ctx.vars.printnum = 1;
        store::WorkArea &header = ctx.workAreas().area(app::slot::header);
        const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
        const QString file = ctx.path(
                documents::pdfnames::invoiceFile(header.date(u"factdatum"), ctx.vars.zoekfc));
        printing::DocumentOutput &output = printing::documentOutput(ctx);
        if (!output.select(ctx, printing::OutputDevice::pdf(file, false))) {
            storeOnly(ctx);
            return false;
        }
        QDir().mkpath(QFileInfo(file).absolutePath());
        const bool printed = print(ctx, saleVariant(header.logical(u"frans"), fc.eserver));
        const bool whole = output.finish(ctx);
        return printed && whole;
    }
};

} // namespace

SalePrinters &salePrinters(app::RunContext &ctx)
{
    std::shared_ptr<SalePrinters> &printers = ctx.services.salePrinters;
    if (!printers)
        printers = std::make_shared<ProgramSalePrinters>();
    return *printers;
}

} // namespace usedcars
