/*
 * Prints the invoice through the report templates. Each print stores the sale first, builds the
 * variables from it, renders the template over the header row with the invoice's number, and may
 * then add conditions pages to the same job. Rendering works through the header area, so that area
 * is selected and put back on the invoice at the end. Refusals are shown to the user here, and the
 * callers only learn whether the invoice page was drawn.
 */
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/fcvarrecord.h"
#include "documents/docstore.h"
#include "newcarflows/newcarinvoice.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "store/workareas.h"
#include "usedcarflows/print/conditionspages.h"

#include <optional>

namespace newcars {

namespace {

// The garage whose new-car invoices take the conditions pages of its used-car invoices.
const QString sharedConditionsFirm = QStringLiteral("vinterholm");

// The added sentence says that the invoice is saved. It holds because `run`, the only caller, is
// reached after `storeInvoiceSale` succeeded.
void refuse(app::RunContext &ctx, const QString &why)
{
    const bool french = ctx.ui().language() == app::Language::French;
    ctx.ui().message(french ? QStringLiteral("%1 La facture est enregistrée.").arg(why)
                            : QStringLiteral("%1 De factuur is bewaard.").arg(why),
                     app::Icon::Stop);
}

class InvoiceReport
{
public:
    InvoiceReport(app::RunContext &ctx, print::PrintJob &job, bool french)
        : m_ctx(ctx)
        , m_job(job)
        , m_french(french)
        , m_areas(ctx.workAreas())
        , m_header(m_areas.area(app::slot::header))
        , m_car(m_areas.area(app::slot::gvdwagen))
        , m_carRecord(m_car)
        , m_customerRecord(m_areas.area(app::slot::klanten))
        , m_fcvarRecord(m_areas.area(app::slot::fcvar))
    {
        m_data.addTable(QStringLiteral("gvdwagen"), m_carRecord);
        m_data.addTable(QStringLiteral("klanten"), m_customerRecord);
        m_data.addTable(QStringLiteral("fcvar"), m_fcvarRecord);
        m_data.bitmapDir = ctx.path(QStringLiteral("bitmaps"));
    }

    bool print()
    {
        NewCarSale sale;
        // Stored before anything is drawn: a refusal by the store ends the print with an empty
        // page, and the variables below are built from exactly the amounts that were written.
        if (store::Error e = storeInvoiceSale(m_ctx, &sale)) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return false;
        }
        const config::FcVar fc = config::readFcVar(m_areas.area(app::slot::fcvar));
        m_data.variables = invoiceReportVariables(
                m_car, m_header, sale, m_french, fc.preprintedPaper());
        // Kept in a local because it is needed twice, in the row filter and to find the invoice
        // again after rendering.
        const qint64 number = m_ctx.vars.zoekfc;
        // The copies of a sale form one job: only the last one's conditions end it.
        const bool joins = m_ctx.vars.printnum > 1;
        bool printed = false;
        {
            // The block ends the life of `rows` before the header area is positioned again.
            report::WorkAreaRows rows(m_header, [number](const store::WorkArea &h) {
                return !h.isDeleted() && h.number(u"factnr").toInt() == number;
            });
            printed = run(m_french ? QStringLiteral("wagen2f") : QStringLiteral("wagen2"), rows);
            // Conditions follow only a Dutch invoice that was drawn. This branch takes the
            // template on a new page; the test after the block is its opposite on the firm name,
            // so one print never adds both kinds. The name is lowercased, so the constant must
            // stay in lower case.
            if (printed && !m_french && fc.conditionsOfSalePage()
                && !fc.fcnaam.toLower().contains(sharedConditionsFirm)) {
                m_job.eject();
                // The result is not kept: a failure here is shown by `run`, but the invoice page
                // itself was drawn and the return value stays true.
                run(QStringLiteral("vwdwagen"), rows);
            }
        }
        if (printed && !m_french && fc.conditionsOfSalePage()
            && fc.fcnaam.toLower().contains(sharedConditionsFirm))
            usedcars::printvwdfor(m_ctx, m_job, joins);
        m_areas.select(app::slot::header);
        documents::findDocument(m_header, number);
        return printed;
    }

private:
    bool run(const QString &name, report::RowSource &rows)
    {
        QString error;
        const std::optional<report::Template> tpl = report::findTemplate(
                m_ctx.path(QStringLiteral("reports")), name, &error);
        if (!tpl) {
            refuse(m_ctx, error);
            return false;
        }
        // `m_data` points at the caller's row source for this one rendering only. It is cleared
        // before the result is looked at, so no pointer to a finished source stays behind.
        m_data.rows = &rows;
        const bool done = report::render(*tpl, m_data, m_job, {}, &error);
        m_data.rows = nullptr;
        if (!done)
            refuse(m_ctx,
                   m_french ? QStringLiteral("Erreur dans le modèle %1.").arg(error)
                            : QStringLiteral("Fout in het sjabloon %1.").arg(error));
        return done;
    }

    app::RunContext &m_ctx;
    print::PrintJob &m_job;
    bool m_french;
    // Members are initialised in the order declared here: `m_areas` must stay above `m_header` and
    // `m_car`, and `m_car` above `m_carRecord`, as each is built from the earlier one.
    store::WorkAreas &m_areas;
    store::WorkArea &m_header;
    store::WorkArea &m_car;
    report::WorkAreaRecord m_carRecord;
    report::WorkAreaRecord m_customerRecord;
    report::WorkAreaRecord m_fcvarRecord;
    report::Data m_data;
};

bool printReport(app::RunContext &ctx, print::PrintJob &job, bool french)
{
    if (!ctx.workAreas().area(app::slot::header).isOpen())
        return false;
    return InvoiceReport(ctx, job, french).print();
}

} // namespace

bool rptwagen(app::RunContext &ctx, print::PrintJob &job)
{
    return printReport(ctx, job, false);
}

bool rptwagenf(app::RunContext &ctx, print::PrintJob &job)
{
    return printReport(ctx, job, true);
}

} // namespace newcars
