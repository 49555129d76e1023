/*
 * Prints the invoice of a car sale, and the pages that go with it, by filling report templates
 * from the open work areas. The two entry points differ in the language of the document alone;
 * both build a SaleReport that lives for one run. It ties the slots to the template data, has the
 * sale amounts stored, sets the variables computed from them and renders the invoice. Conditions
 * and warranty pages follow only after an invoice that printed, and trouble with the warranty
 * pages does not change the result handed back.
 */
#include "usedcarflows/print/salereportprint.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "documents/docstore.h"
#include "platform/fileutil.h"
#include "platform/print/printjob.h"
#include "platform/report/engine.h"
#include "platform/report/parser.h"
#include "store/storelog.h"
#include "store/workareas.h"
#include "usedcarflows/print/conditionspages.h"
#include "usedcarflows/print/saleamounts.h"
#include "usedcarflows/print/salereport.h"
#include "usedcarflows/print/warrantyrule.h"

#include <QDir>

#include <optional>

namespace usedcars {

namespace {

// The language of the screens, used for messages and log lines. The language of the document
// travels separately as a bool, so a French invoice printed from Dutch screens still gives Dutch
// messages.
bool french(app::RunContext &ctx)
{
    return ctx.ui().language() == app::Language::French;
}

// Adds to the reason that the invoice is saved, so it belongs to failures that come after the
// amounts were stored.
void refuse(app::RunContext &ctx, const QString &why)
{
    ctx.ui().message(french(ctx) ? QStringLiteral("%1 La facture est enregistrée.").arg(why)
                                 : QStringLiteral("%1 De factuur is bewaard.").arg(why),
                     app::Icon::Stop);
}

// The template, or the standard one of the family for a letter the garage has no template
// of, which the event log says once.
std::optional<report::Template> invoiceTemplate(app::RunContext &ctx, const QString &name)
{
    const QString dir = ctx.path(QStringLiteral("reports"));
    const QString standard = saleInvoiceTemplate(false, {});
    QString file = platform::files::findFile(dir, name + QStringLiteral(".rpt"));
    if (file.isEmpty() && name != standard && !name.endsWith(u"fr")) {
        file = platform::files::findFile(dir, standard + QStringLiteral(".rpt"));
        if (!file.isEmpty()) {
            const QString missing = QDir::toNativeSeparators(
                    QDir(dir).filePath(name + QStringLiteral(".rpt")));
            store::logOnce(
                    [&ctx](const QString &line) { app::tolog(ctx, line); },
                    missing,
                    french(ctx)
                            ? QStringLiteral("Modèle %1 absent, %2 utilisé").arg(missing, standard)
                            : QStringLiteral("Sjabloon %1 ontbreekt, %2 gebruikt")
                                      .arg(missing, standard));
        }
    }
    if (file.isEmpty()) {
        const QString missing = QDir::toNativeSeparators(
                QDir(dir).filePath(name + QStringLiteral(".rpt")));
        refuse(ctx,
               french(ctx) ? QStringLiteral("Le modèle %1 est introuvable.").arg(missing)
                           : QStringLiteral("Het sjabloon %1 ontbreekt.").arg(missing));
        return std::nullopt;
    }
    QString error;
    std::optional<report::Template> tpl = report::loadTemplate(file, &error);
    if (!tpl)
        refuse(ctx,
               french(ctx) ? QStringLiteral("Erreur dans le modèle %1.").arg(error)
                           : QStringLiteral("Fout in het sjabloon %1.").arg(error));
    // Empty after a load error, which the user has been told of by then, so a caller just stops
    // without a second message.
    return tpl;
}

class SaleReport
{
public:
    SaleReport(app::RunContext &ctx, print::PrintJob &job, bool french)
        : m_ctx(ctx)
        , m_job(job)
        , m_french(french)
        , m_areas(ctx.workAreas())
        , m_header(m_areas.area(app::slot::header))
        , m_klanten(m_areas.area(app::slot::klanten))
        , m_car(m_areas.area(app::slot::okkazie))
        , m_garantie(m_areas.area(app::slot::garantie))
        , m_fcvar(m_areas.area(app::slot::fcvar))
    {
        // Templates reach these four records under the names given here. The header is not among
        // them, because the invoice run takes its rows from it.
        m_data.addTable(QStringLiteral("klanten"), m_klanten.record);
        m_data.addTable(QStringLiteral("okkazie"), m_car.record);
        m_data.addTable(QStringLiteral("garantie"), m_garantie.record);
        m_data.addTable(QStringLiteral("fcvar"), m_fcvar.record);
        m_data.bitmapDir = ctx.path(QStringLiteral("bitmaps"));
    }

    bool print()
    {
        SaleAmounts a;
        if (store::Error e = storeSaleAmounts(m_ctx, &a)) {
            // Does not go through refuse, whose text would say that the invoice is saved.
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return false;
        }
        const qint64 number = m_ctx.vars.zoekfc;
        const config::FcVar fc = config::readFcVar(m_fcvar.area());
        // Needs the amounts filled in by storeSaleAmounts, so it cannot move above that call.
        m_data.variables = saleReportVariables(
                saleReportFacts(m_areas, m_french), a, m_data.bitmapDir);
        const bool printed = invoice(fc, number);
        if (printed) {
            if (!m_french && fc.conditionsOfSalePage())
                printConditionsPages(m_ctx, m_job, {ConditionsScope::Invoice, true, true});
            if (warrantyDue(fc, m_car.area(), m_header.area()))
                warranty(number);
        }
        // Done after a failed invoice as well as a printed one, but not when storing the amounts
        // failed, since that returns earlier.
        m_areas.select(app::slot::header);
        documents::findDocument(m_areas.area(app::slot::header), number);
        return printed;
    }

private:
    // A record of a slot read when a template reads it; an unopened slot reads as no record.
    struct Slot
    {
        explicit Slot(store::WorkArea &area)
            : record(area)
            , m_area(area)
        {}
        store::WorkArea &area() const { return m_area; }
        report::WorkAreaRecord record;

    private:
        store::WorkArea &m_area;
    };

    bool run(const report::Template &tpl, report::RowSource &rows)
    {
        // Points at a local of the calling method, so it is set again for each render and is good
        // only until that method returns.
        m_data.rows = &rows;
        QString error;
        if (report::render(tpl, m_data, m_job, {}, &error))
            return true;
        refuse(m_ctx,
               french(m_ctx) ? QStringLiteral("Erreur dans le modèle %1.").arg(error)
                             : QStringLiteral("Fout in het sjabloon %1.").arg(error));
        return false;
    }

    bool invoice(const config::FcVar &fc, qint64 number)
    {
        const std::optional<report::Template> tpl = invoiceTemplate(
                m_ctx, saleInvoiceTemplate(m_french, fc.layoutLetter()));
        if (!tpl)
            return false;
        // Rows are the undeleted header records with this invoice number; with number 1042, a
        // deleted record 1042 is passed over.
        report::WorkAreaRows rows(m_header.area(), [number](const store::WorkArea &h) {
            return !h.isDeleted() && h.number(u"factnr").toInt() == number;
        });
        return run(*tpl, rows);
    }

    // The sale's warranty records that are not marked off; none, no pages.
    void warranty(qint64 number)
    {
        store::WorkArea &garantie = m_garantie.area();
        // A warranty file that is not open counts as nothing to print, without a message.
        if (!garantie.isOpen())
            return;
        report::WorkAreaRows rows(garantie, [number](const store::WorkArea &g) {
            return !g.isDeleted() && g.number(u"factnr").toInt() == number && !warrantyPrintOff(g);
        });
        if (rows.size() == 0)
            return;
        const QString name = m_french ? QStringLiteral("garantief") : QStringLiteral("garantie");
        QString error;
        const std::optional<report::Template> tpl = report::findTemplate(
                m_ctx.path(QStringLiteral("reports")), name, &error);
        if (!tpl) {
            refuse(m_ctx, error);
            return;
        }
        // The result is dropped on purpose of the return value: print() reports on the invoice,
        // and run has already told the user of an error.
        run(*tpl, rows);
    }

    app::RunContext &m_ctx;
    print::PrintJob &m_job;
    bool m_french;
    // Must stay above the slots: members are initialised in the order of declaration, and the
    // slots are made from this reference.
    store::WorkAreas &m_areas;
    Slot m_header;
    Slot m_klanten;
    Slot m_car;
    Slot m_garantie;
    Slot m_fcvar;
    report::Data m_data;
};

bool printSaleReport(app::RunContext &ctx, print::PrintJob &job, bool french)
{
    // Stops before anything is stored or printed, and without a message, when there is no header
    // to take the invoice from.
    if (!ctx.workAreas().area(app::slot::header).isOpen())
        return false;
    return SaleReport(ctx, job, french).print();
}

} // namespace

bool rptocc(app::RunContext &ctx, print::PrintJob &job)
{
    return printSaleReport(ctx, job, false);
}

bool rptocf(app::RunContext &ctx, print::PrintJob &job)
{
    return printSaleReport(ctx, job, true);
}

} // namespace usedcars
