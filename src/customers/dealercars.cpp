/*
 * Dealer data and filter name are read while the master is still current; goTop then moves away,
 * and the saved record number leads back once the dealer filter is gone.
 */
#include "customers/dealercars.h"

#include "app/runcontext.h"
#include "customers/dealers.h"
#include "customers/listfilter.h"
#include "customers/recordkinds.h"

namespace customers {

void showDealerCars(app::RunContext &ctx, ListFilter *listFilter)
{
    store::WorkArea &k = ctx.workAreas().area(app::slot::klanten);
    if (k.eof())
        return;
    const quint32 master = k.recno();
    copyDealerData(ctx);
    k.setFilter(dealerVehicles(k.text(u"klantnaam")));
    k.goTop();
    wagenzoek2(ctx);
    if (listFilter)
        listFilter->restore();
    else
        k.clearFilter();
    k.go(master);
}

} // namespace customers
