/*
 * Sells a consigned car with two invoices: one to the buyer, left unpaid, and one for the
 * commission to the owner under the next number. sell() takes the shared sale steps and keeps a
 * summary of buyer and car; commission() then uses the customer table and the start variables
 * again for the owner, and takes the sale's data from that summary. If the first half fails or is
 * stopped, the second isn't started.
 */
#include "usedcarflows/selling/fcokkcon.h"

#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "config/fcvar.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "docflow/factform.h"
#include "docflow/fcadd.h"
#include "docflow/fcaddcustomer.h"
#include "docflow/startdialogfields.h"
#include "docflow/startdialogs.h"
#include "documents/docstore.h"
#include "texteditor/texteditorentry.h"
#include "usedcarflows/sale/garantieform.h"
#include "usedcarflows/sale/okkverk.h"
#include "usedcarflows/selling/commissioninvoice.h"
#include "usedcarflows/selling/saleflow.h"
#include "usedcarflows/selling/salesteps.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

namespace {

using customers::flowStops;

const QString flowName = QStringLiteral("fcokkcon");
constexpr int noticeMs = 1500;

// Doesn't own the window, which may be null; runCommissionSale() keeps it alive longer than this
// object.
class CommissionSale : public SaleFlow
{
public:
    CommissionSale(app::RunContext &ctx, customers::IdCardReader &reader, app::Screen *window)
        : SaleFlow(ctx, reader)
        , m_window(window)
    {}

    void run()
    {
        // Passes true where the ordinary sale passes its `autobeh` setting, so that setting plays
        // no part in this call.
        if (!openSaleTables(true))
            return;
        if (!sell())
            return;
        commission();
    }

private:
    // The sale invoice to the buyer, made as an ordinary used-car sale but not paid.
    bool sell()
    {
        app::SharedVars &v = m_ctx.vars;
        if (!askBuyer())
            return false;

        store::WorkArea &klanten = area(app::slot::klanten);
        store::WorkArea &car = area(app::slot::okkazie);
        store::WorkArea &header = area(app::slot::header);
        // takeUpNextHeader() has to come before the buyer's data, which is written under the
        // number it puts in `zoekfc`.
        if (failed(stampBuyer(klanten, car, v.fcdat))
            || failed(documents::takeUpNextHeader(header, documents::Book::Invoices, &v.zoekfc))
            || failed(writeBuyerIntoSaleHeader(header, klanten, v.zoekfc, v.fcdat))
            || failed(presetConsignedCar(car, v.fcdat)))
            return false;

        v.printnum = 1;
        m_areas.select(app::slot::okkazie);
        if (flowStops(m_ctx, okkverk(m_ctx)))
            return false;
        // The warranty step runs only once the car has been marked sold.
        if (failed(markCarSold(car, klanten, v.zoekfc, v.fcdat)) || !warranty())
            return false;
        if (failed(completeSaleHeader(header, car, m_fc.btwvoet, false))
            || failed(copyCarToBuyer(car, klanten)))
            return false;

        // Both amounts start from zero before printing and are summed after it for the sale line.
        v.excbtw = {};
        v.nulbtw = {};
        v.her = false;
        // Taken after the form, so the edited price counts, and before commission() moves the
        // customer table to the owner.
        m_sale = summariseSale(klanten, car);
        m_areas.select(app::slot::header);
        printSale(m_ctx, m_fc, SalePrint::Commission);
        if (m_window)
            m_window->clear();
        return !failed(
                appendSaleLine(area(app::slot::lines), v.zoekfc, v.fcdat, v.excbtw + v.nulbtw));
    }

    // Every garage sees the warranty form here, whatever its name.
    bool warranty()
    {
        // True also when no warranty is due; false means that the table didn't open or the record
        // wasn't written, and ends the sale.
        store::WorkArea &car = area(app::slot::okkazie);
        if (!warrantyDue(m_fc, car, area(app::slot::header)))
            return true;
        if (!use(app::slot::garantie, QStringLiteral("garantie")))
            return false;
        const qint64 km = car.number(u"kmstand").toInt();
        if (failed(appendWarranty(
                    area(app::slot::garantie), m_ctx.vars.zoekfc, km, app::today(m_ctx))))
            return false;
        m_areas.select(app::slot::garantie);
        garantie(m_ctx);
        m_areas.select(app::slot::okkazie);
        return true;
    }

    // The commission invoice to the owner, under the number after the sale's.
    void commission()
    {
        app::SharedVars &v = m_ctx.vars;
        documents::resetStartVariables(v, app::today(m_ctx));
        if (flowStops(m_ctx,
                      documents::startDialog(m_ctx, documents::StartDialog::Fcadd3c, m_reader)))
            return;
        // Reindexing comes before the table is opened and ordered on `artikel` for the editor.
        alone(app::slot::codes, QStringLiteral("codes"), &store::WorkArea::reindex);
        if (!use(app::slot::codes, QStringLiteral("codes"))
            || failed(area(app::slot::codes).setOrder(QStringLiteral("artikel")))
            || !use(app::slot::klanten, QStringLiteral("klanten")))
            return;
        v.nieuweklant = false;
        // The customer step starts with this table selected and has to leave the owner current,
        // since the header below is filled from that record.
        m_areas.select(app::slot::klanten);
        if (!documents::vehicleCustomerStep(m_ctx, m_reader))
            return;

        // Relies on `zoekfc` still holding the sale's number after the dialog and the customer
        // step: a sale under 1200 gives commission invoice 1201.
        const qint64 number = v.zoekfc + 1;
        v.zoekfc = number;
        store::WorkArea &header = area(app::slot::header);
        // Checked before anything is appended, so no second header gets this number. The sale
        // invoice stays as it is when the flow ends here.
        if (documents::invoiceNumberTaken(header, number)) {
            m_ctx.ui().message(documents::invoiceExistsMessage);
            return;
        }
        // The lines are written only after the header succeeded, so they don't stand without one.
        if (failed(appendCommissionHeader(
                    header, area(app::slot::klanten), number, v.fcdat, m_fc.btwvoet))
            || failed(appendCommissionLines(
                    area(app::slot::lines), number, commissionLines(m_sale, m_fc.btwvoet))))
            return;
        m_areas.select(app::slot::header);
        // The setting picks the editor. Both open in edit mode, because header and lines already
        // exist by now.
        if (m_fc.fconscrfrm)
            documents::factform(m_ctx,
                                {documents::Book::Invoices, documents::DocumentMode::Edit, number});
        else
            texteditor::fconscr(m_ctx,
                                {documents::Book::Invoices, true, documents::DocumentMode::Edit});
    }

    app::Screen *m_window;
    SaleSummary m_sale;
};

} // namespace

// The notice carries a timeout of 1500 ms. The stock list comes back after a broken-off sale too,
// as run() returns no result.
void runCommissionSale(app::RunContext &ctx, customers::IdCardReader &reader)
{
    app::MenuBarOff menuBarOff(ctx.ui());
    std::unique_ptr<app::Screen> window = ctx.ui().openScreen(25, 80, flowName);
    app::MessageBox notice;
    notice.text = QStringLiteral("program fcokkcon");
    notice.icon = app::Icon::Information;
    notice.title = flowName;
    notice.timeoutMs = noticeMs;
    ctx.ui().showMessage(notice);

    // The temporary object is gone at the end of this statement, before the window it points to.
    CommissionSale(ctx, reader, window.get()).run();

    showStockListAgain(ctx);
}

void fcokkcon(app::RunContext &ctx, const QString & /*parameter*/)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    runCommissionSale(ctx, reader);
}

} // namespace usedcars
