/*
 * Chains the dealer screens over the single `klanten` work area, whose current record is what one
 * step hands to the next. The two lookups set a filter, run their list and then share one ending
 * that clears the filter and settles which record is current; the management list runs under its
 * caller's filter. The order in the full flow matters, because the dealer's data must be copied
 * while the master is still current, before the vehicle list moves to another record.
 */
#include "customers/dealers.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/blanks.h"
#include "customers/recordkinds.h"

namespace customers {

namespace {

store::WorkArea &klanten(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::klanten);
}

// Runs the list with the filter in place and leaves the chosen record current, or `back`.
template<typename List>
app::FormExit runFiltered(app::RunContext &ctx, List &list, quint32 back)
{
    const app::FormExit exit = ctx.ui().runList(list);
    store::WorkArea &k = klanten(ctx);
    // The filter goes before the move, so `back` may be a record that the filter would hide.
    k.clearFilter();
    const quint32 chosen = list.chosen();
    if (chosen != 0)
        k.go(chosen);
    else if (back != 0)
        k.go(back);
    return exit;
}

// 0 stands for no record; after a cancel runFiltered then makes no move at all.
quint32 currentRecord(const store::WorkArea &k)
{
    return k.eof() ? 0 : k.recno();
}

} // namespace

bool flowStops(const app::RunContext &ctx, app::FormExit exit)
{
    return exit == app::FormExit::Escape || ctx.vars.stopfactuur;
}

app::FormExit fczoekkh(app::RunContext &ctx)
{
    store::WorkArea &k = klanten(ctx);
    const quint32 before = currentRecord(k);
    const QString name = withoutTrailingBlanks(ctx.vars.zklant);
    // The filter keeps its own copy of the name. An empty name lets every dealer through; "jans"
    // also finds "Garage Janssens".
    k.setFilter([name](const store::WorkArea &a) {
        return a.logical(u"handelaar")
               && (name.isEmpty() || a.text(u"klantnaam").contains(name, Qt::CaseInsensitive));
    });
    HandelzoekList list(ctx);
    return runFiltered(ctx, list, before);
}

app::FormExit fczoekkw(app::RunContext &ctx, const NewVehicleSeed &seed)
{
    store::WorkArea &k = klanten(ctx);
    const quint32 master = currentRecord(k);
    // The filter is built from the master's name, so the master must be current on entry.
    k.setFilter(dealerVehicles(k.text(u"klantnaam")));
    WagenzoekList list(ctx, seed);
    return runFiltered(ctx, list, master);
}

app::FormExit wagenzoek2(app::RunContext &ctx)
{
    Wagenzoek2List list(ctx);
    return ctx.ui().runList(list);
}

bool dealerFlow(app::RunContext &ctx, DealerStart start)
{
    // With `Master` the test ends at its first half and no lookup is shown.
    if (start == DealerStart::Lookup && flowStops(ctx, fczoekkh(ctx)))
        return false;
    store::WorkArea &k = klanten(ctx);
    if (k.eof() || flowStops(ctx, handedit(ctx)))
        return false;
    copyDealerData(ctx);
    // The marks go on the master, which stays current until fczoekkw below.
    for (const char16_t *field : {u"chassisnr", u"merk"}) {
        if (store::Error e = k.replace(field, dealerMark)) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return false;
        }
    }
    const NewVehicleSeed seed{ctx.vars.znplt, ctx.vars.zchass};
    if (flowStops(ctx, fczoekkw(ctx, seed)))
        return false;
    return !flowStops(ctx, autoedit(ctx));
}

} // namespace customers
