/*
 * Leads a new invoice or credit note from an empty start to the driver. The steps share their
 * state through `ctx.vars` and the work-area slots: the start variables are reset, the dialog
 * edits them, and the customer step reads them to find or make the customer. A step that returns
 * false ends the flow before `factform` runs. The order matters, because the dialog copies
 * `zoekfc` when it is built and the customer step needs `klanten` open and unfiltered.
 */
#include "docflow/fcadd.h"

#include "app/clock.h"
#include "app/newmonth.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/dealers.h"
#include "customers/eid.h"
#include "customers/formconfig.h"
#include "docflow/factform.h"
#include "docflow/fcaddcustomer.h"
#include "docflow/fcaddform.h"

namespace documents {

namespace {

// Opens the table in the slot unless the slot holds it already.
bool open(app::RunContext &ctx, int slot, const QString &table)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (areas.area(slot).isOpen()
        && areas.area(slot).alias().compare(table, Qt::CaseInsensitive) == 0)
        return true;
    if (store::Error e = areas.use(slot, table)) {
        ctx.ui().message(app::storeReason(e, ctx.ui().language()), app::Icon::Stop);
        return false;
    }
    return true;
}

// A failed order is reported but does not stop the flow, unlike a table that cannot be opened.
void setOrder(app::RunContext &ctx, store::WorkArea &area, const QString &tag)
{
    if (store::Error e = area.setOrder(tag))
        ctx.ui().message(app::storeReason(e, ctx.ui().language()), app::Icon::Stop);
}

bool prepare(app::RunContext &ctx, customers::IdCardReader &reader)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (!open(ctx, app::slot::lines, QStringLiteral("verkoop")))
        return false;
    areas.select(app::slot::header);
    store::WorkArea &headers = areas.area(app::slot::header);
    setOrder(ctx, headers, QStringLiteral("factnr"));
    headers.goBottom();
    app::newmonth(ctx);

    // `zoekfc` is not among the variables reset here, so the number it holds now is the one the
    // dialog starts from.
    resetStartVariables(ctx.vars, app::today(ctx));
    FcaddForm dialog(ctx, reader);
    ctx.ui().runForm(dialog);
    // A dialog that comes back still open counts as escaped, so `stopfactuur` is set and the exit
    // tested below is a definite one.
    if (!dialog.isClosed())
        dialog.escape();
    if (customers::flowStops(ctx, dialog.exit()))
        return false;

    if (!open(ctx, app::slot::codes, QStringLiteral("codes"))
        || !open(ctx, app::slot::klanten, QStringLiteral("klanten")))
        return false;
    setOrder(ctx, areas.area(app::slot::codes), QStringLiteral("artikel"));
    // A filter left on `klanten` would hide customers from the lookup, and an existing one could
    // then be made a second time.
    areas.area(app::slot::klanten).clearFilter();
    areas.select(app::slot::klanten);
    // The customer step only ever sets this flag to true, so it must be cleared before each new
    // invoice.
    ctx.vars.nieuweklant = false;

    // The dealer tick goes before the mode: with `zhand` set neither customer step runs from here.
    bool through;
    if (ctx.vars.zhand)
        through = customers::dealerFlow(ctx, customers::DealerStart::Lookup);
    else if (customers::formConfig(ctx).vehicleMode)
        through = vehicleCustomerStep(ctx, reader);
    else
        through = generalCustomerStep(ctx, reader);
    if (!through)
        return false;
    // The dialog changes `zfact` and `zcred` but not `zdoc`, so the letter is derived here:
    // `zcred` 1 gives "C", 0 gives "F".
    ctx.vars.zdoc = ctx.vars.zcred == 1 ? QStringLiteral("C") : QStringLiteral("F");
    return true;
}

} // namespace

void resetStartVariables(app::SharedVars &v, const QDate &today)
{
    // The texts are filled with blanks, not emptied; the dialog strips trailing blanks before it
    // shows them.
    v.zklant = QString(33, u' ');
    v.zklanteid = false;
    v.znplt = QString(10, u' ');
    v.zchass = QString(20, u' ');
    v.zkkm = 0;
    v.zveld1 = QString(12, u' ');
    v.zhand = false;
    v.zfact = 1;
    v.zcred = 0;
    v.zdoc = QStringLiteral("F");
    v.header2 = 0;
    v.header3 = 0;
    v.fcdat = today;
    v.stopfactuur = false;
}

bool fcaddPrepare(app::RunContext &ctx, customers::IdCardReader &reader)
{
    const bool through = prepare(ctx, reader);
    ctx.workAreas().select(app::slot::header);
    return through;
}

void fcadd(app::RunContext &ctx)
{
    customers::EidenvReader reader(*ctx.probes.idCard);
    // `zoekfc` is read after the preparation, so the driver gets the number as the dialog left it.
    if (fcaddPrepare(ctx, reader))
        factform(ctx, {Book::Invoices, DocumentMode::New, ctx.vars.zoekfc});
    ctx.vars.status.clear();
    ctx.workAreas().select(app::slot::header);
}

} // namespace documents
