/*
 * Replaces the customer on the current invoice. The shared variables are reset first, then the
 * start dialog fills them, and chooseCustomer turns them into a lookup that leaves the chosen
 * record current in `klanten`. Only then is the invoice header made current again and given that
 * customer's data. A stop at the dialog, the lookup or the edit form leaves the header unchanged.
 */
#include "customerflows/wijzigklant.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "config/fcvarrecord.h"
#include "customers/dealers.h"
#include "customers/headercustomer.h"
#include "customers/klantedit.h"
#include "customers/lookup.h"
#include "customers/recordkinds.h"
#include "docflow/startdialogs.h"

#include <QDate>

namespace customers {

namespace {

// What the start dialog and the lookup expect to find.
void prepareVariables(app::SharedVars &v)
{
    v.zklant = QString(33, u' ');
    v.znplt = QString(10, u' ');
    v.zchass = QString(20, u' ');
    v.zveld1 = QString(12, u' ');
    v.zkkm = 0;
    v.zhand = false;
    v.zdoc = QStringLiteral("F");
    v.header2 = 0;
    v.header3 = 0;
    v.fcdat = QDate::currentDate();
    v.stopfactuur = false;
    v.zklanteid = false;
    v.nieuweklant = false;
}

// Finds or makes the new customer and lets the user complete it; true when it went through
// and the customer (or the dealer's vehicle) is current in `klanten`.
bool chooseCustomer(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &k = areas.area(app::slot::klanten);
    // The slot may be closed or hold another table, so the alias is checked as well as the open
    // state.
    if (!k.isOpen() || k.alias() != u"klanten") {
        if (store::Error e = areas.use(app::slot::klanten, QStringLiteral("klanten"))) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    // A filter left on `klanten` would hide customers from the lookup.
    k.clearFilter();
    areas.select(app::slot::klanten);
    if (fczoekk(ctx, lookupRequestFromStartDialog(ctx.vars)).stops() || k.eof())
        return false;
    // The make of the record found decides the route: with the dealer mark the dealer flow runs
    // and its result counts, otherwise the customer form is shown.
    if (makeMarksDealer(k.text(u"merk")))
        return dealerFlow(ctx, DealerStart::Master);
    return !flowStops(ctx, klantedit2(ctx));
}

} // namespace

void wijzigklant(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    store::WorkArea &header = areas.area(app::slot::header);
    if (!header.isOpen() || header.eof())
        return;
    // Kept because the dialogs and the lookup may leave another slot selected or another header
    // record current.
    const quint32 invoice = header.recno();

    prepareVariables(ctx.vars);
    const app::FormExit asked = documents::startDialog(ctx, documents::StartDialog::Fcadd3b);
    const bool chosen = !flowStops(ctx, asked) && chooseCustomer(ctx);

    // Slot and record are restored before the result is tested, so a cancelled change also returns
    // to the same invoice.
    areas.select(app::slot::header);
    header.go(invoice);
    if (!chosen)
        return;
    const store::WorkArea &fcvar = areas.area(app::slot::fcvar);
    // Without an open `fcvar` the rate passed on is a default Decimal.
    const store::Decimal standardRate = fcvar.isOpen() ? config::readFcVar(fcvar).btwvoet
                                                       : store::Decimal();
    store::Error e = changeHeaderCustomer(
            header, areas.area(app::slot::klanten), standardRate, {false, QString()});
    // The flush runs only after a successful change; a failure of either step ends in the same
    // message.
    if (!e)
        e = header.table()->flush();
    if (e)
        ctx.ui().message(headerCustomerRefused(e, ctx.ui().language() == app::Language::French),
                         app::Icon::Stop);
}

} // namespace customers
