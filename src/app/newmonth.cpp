#include "app/newmonth.h"

#include "app/runcontext.h"
#include "store/workareas.h"

namespace app {

qint64 nextDocumentNumber(const store::WorkArea &invoices, const QDate &today)
{
    const qint64 first = qint64(today.year()) * 10000 + 1;
    // At end of file (nothing visible, also when every record is deleted) factnr reads 0;
    // the first number of the year is meant then, not 1.
    if (!invoices.isOpen() || invoices.eof())
        return first;
    return invoices.number(u"factnr").toInt() + 1;
}

qint64 newmonth(RunContext &ctx)
{
    ctx.vars.zoekfc = nextDocumentNumber(ctx.workAreas().area(), QDate::currentDate());
    return ctx.vars.zoekfc;
}

} // namespace app
