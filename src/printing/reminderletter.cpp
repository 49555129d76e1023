/*
 * Draws the reminder for one invoice: it finds the template, gathers the print values, and renders
 * the invoice's header row with `fcvar` and the variables beside it. Rendering works through the
 * header's work area, so the invoice number is kept aside first and the document is looked up
 * again afterwards.
 */
#include "printing/reminderletter.h"

#include "app/runcontext.h"
#include "documents/docstore.h"
#include "documents/payment.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "printing/printcontext.h"

#include <QDir>

namespace printing {

QString reminderTemplate(bool frenchInvoice)
{
    return frenchInvoice ? QStringLiteral("herinnerf") : QStringLiteral("herinner");
}

QString reminderHeaderBitmap(int header2, int header3)
{
    // `header3` wins when both are 1; a value other than 1 counts as not set.
    if (header3 == 1)
        return QStringLiteral("header3.bmp");
    if (header2 == 1)
        return QStringLiteral("header2.bmp");
    return QStringLiteral("header.bmp");
}

bool herinner(app::RunContext &ctx, print::PrintJob &job)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    areas.select(app::slot::header);
    // No current record means no invoice: the answer is false without a message, unlike a template
    // failure.
    if (!header.isOpen() || header.eof())
        return false;
    const PrintContext pc = printContext(ctx);
    // Messages follow the screens' language while the template follows the invoice's, so the two
    // can differ.
    const bool french = ctx.ui().language() == app::Language::French;
    QString error;
    const std::optional<report::Template> tpl = report::findTemplate(
            ctx.path(QStringLiteral("reports")), reminderTemplate(pc.header.frans), &error);
    if (!tpl) {
        ctx.ui().message(error, app::Icon::Stop);
        return false;
    }
    const qint64 number = pc.header.factnr;
    bool printed = false;
    {
        // Only undeleted headers with this number are fed, not the whole table.
        report::WorkAreaRows rows(header, [number](const store::WorkArea &h) {
            return !h.isDeleted() && h.number(u"factnr").toInt() == number;
        });
        const report::WorkAreaRecord fcvarRecord(areas.area(app::slot::fcvar));
        report::Data data;
        // `data` holds just the address of `rows`, which must therefore outlive the render call.
        data.rows = &rows;
        data.addTable(QStringLiteral("fcvar"), fcvarRecord);
        data.bitmapDir = QDir(pc.tarvdir).filePath(QStringLiteral("bitmaps"));
        report::Variables &v = data.variables;
        v.set(QStringLiteral("headerbmp"),
              pc.bitmapPath(reminderHeaderBitmap(pc.header2, pc.header3)));
        v.set(QStringLiteral("footerbmp"), pc.bitmapPath(QStringLiteral("footer.bmp")));
        v.set(QStringLiteral("printheader"), pc.printheader);
        v.set(QStringLiteral("header2"), pc.header2);
        v.set(QStringLiteral("header3"), pc.header3);
        v.set(QStringLiteral("her"), pc.her);
        v.set(QStringLiteral("zoekfc"), store::Decimal::fromInt(pc.zoekfc));
        v.set(QStringLiteral("btw"), ctx.vars.btw);
        v.set(QStringLiteral("mededeling"), documents::structuredReference(number));
        printed = report::render(*tpl, data, job, {}, &error);
        if (!printed)
            ctx.ui().message(french ? QStringLiteral("Erreur dans le modèle %1.").arg(error)
                                    : QStringLiteral("Fout in het sjabloon %1.").arg(error),
                             app::Icon::Stop);
    }
    // Done after a failed render too, so the caller finds slot 1 on the invoice either way.
    areas.select(app::slot::header);
    documents::findDocument(header, number);
    return printed;
}

} // namespace printing
