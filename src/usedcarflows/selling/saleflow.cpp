/*
 * Takes a used-car sale from closed tables to a known buyer, and brings the stock list back once a
 * sale has ended. openSaleTables has to run before askBuyer, since it closes every table, klanten
 * included; askBuyer then opens klanten itself and hands the dialog's answers to the lookup
 * through the shared variables. A false result means stop, and a store error behind it has already
 * been shown.
 */
#include "usedcarflows/selling/saleflow.h"

#include "app/clock.h"
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "config/fcvarrecord.h"
#include "customers/dealers.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "docflow/startdialogs.h"
#include "documents/docbook.h"
#include "store/workareas.h"
#include "usedcarflows/usedcarflows.h"

namespace usedcars {

using customers::flowStops;

SaleFlow::SaleFlow(app::RunContext &ctx, customers::IdCardReader &reader)
    : m_ctx(ctx)
    , m_reader(reader)
    , m_areas(ctx.workAreas())
{}

store::WorkArea &SaleFlow::area(int slot)
{
    return m_areas.area(slot);
}

bool SaleFlow::failed(const store::Error &e)
{
    if (!e)
        return false;
    m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
    return true;
}

bool SaleFlow::use(int slot, const QString &table)
{
    return !failed(m_areas.use(slot, table));
}

void SaleFlow::alone(int slot, const QString &table, store::Error (store::WorkArea::*operation)())
{
    // The operation runs only when the exclusive open succeeded. The slot is closed either way, so
    // that the caller can open the table again in the ordinary mode.
    if (!m_areas.use(slot, table, store::OpenMode::Exclusive))
        (area(slot).*operation)();
    m_areas.close(slot);
}

bool SaleFlow::openSaleTables(bool onCar)
{
    // Has to be read before closeAll, because the position is lost with the open table.
    const quint32 car = area(app::slot::okkazie).recno(); // the stock list's choice
    m_areas.closeAll();
    if (!use(app::slot::fcvar, QStringLiteral("fcvar")))
        return false;
    m_fc = config::readFcVar(area(app::slot::fcvar));
    alone(app::slot::header, QStringLiteral("factuur"), &store::WorkArea::pack);
    if (!use(app::slot::header, QStringLiteral("factuur"))
        || !use(app::slot::lines, QStringLiteral("verkoop"))
        || !use(app::slot::okkazie, QStringLiteral("okkazie")))
        return false;
    documents::switchBook(m_ctx.vars, documents::Book::Invoices);
    if (onCar) {
        area(app::slot::okkazie).go(car);
        // A record number that no longer leads to a car ends the flow here, without a message.
        if (area(app::slot::okkazie).eof())
            return false;
    }
    m_areas.select(app::slot::header);
    if (failed(area(app::slot::header).setOrder(QStringLiteral("factnr"))))
        return false;
    // In factnr order the bottom record holds the highest invoice number, and it is the current
    // one when newmonth runs.
    area(app::slot::header).goBottom();
    app::newmonth(m_ctx);
    return true;
}

bool SaleFlow::askBuyer()
{
    app::SharedVars &v = m_ctx.vars;
    // Blanks and false overwrite what an earlier sale left in the shared variables, so the dialog
    // starts empty.
    v.zklant = QString(24, u' ');
    v.zklanteid = false;
    v.znplt = QString(10, u' ');
    v.zchass = QString(17, u' ');
    v.fcdat = app::today(m_ctx);
    v.stopfactuur = false;
    if (flowStops(m_ctx, documents::startDialog(m_ctx, documents::StartDialog::Fcadd2, m_reader)))
        return false;
    if (!use(app::slot::klanten, QStringLiteral("klanten")))
        return false;
    m_areas.select(app::slot::klanten);
    if (customers::fczoekk(m_ctx, m_reader, customers::lookupRequestFromStartDialog(v)).stops()
        || area(app::slot::klanten).eof())
        return false;
    return !flowStops(m_ctx, customers::klantedit3(m_ctx));
}

void showStockListAgain(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.closeAll();
    if (store::Error e = areas.use(app::slot::fcvar, QStringLiteral("fcvar"))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return;
    }
    const bool vehicleMode = config::readFcVar(areas.area(app::slot::fcvar)).autobeh;
    if (store::Error e = areas.use(app::slot::okkazie, QStringLiteral("okkazie")))
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
    if (vehicleMode)
        okklijst1(ctx);
}

} // namespace usedcars
