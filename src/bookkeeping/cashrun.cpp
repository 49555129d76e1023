/*
 * Takes the cash report from its form to its preview: the form gives a start day, the invoice
 * headers are grouped by day, and the groups are flattened into template rows. A skipped form ends
 * the run before a table is opened. Past the form, the run ends in closeBookkeepingRun, whether or
 * not there was something to preview.
 */
#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "bookkeeping/bookkeepingforms.h"
#include "bookkeeping/bookkeepingreports.h"
#include "bookkeeping/bookkeepingrun.h"
#include "bookkeeping/cashregister.h"

namespace printing {

void runCashRegister(app::RunContext &ctx)
{
    // A named local, so that it lasts until the function returns, on the early return too.
    const app::MenuBarOff menuBarOff(ctx.ui());
    const QDate today = app::today(ctx);
    const std::unique_ptr<PeriodForm> form = cashForm(ctx.ui(), today);
    ctx.ui().runForm(*form);
    if (form->skip())
        return;
    const std::optional<report::Template> tpl = bookkeepingTemplate(ctx, QStringLiteral("boekk1"));
    // The template comes first, so that no table is opened without one. Both helpers show their
    // own message, so there is no else branch.
    if (tpl && openInvoiceBook(ctx, false)) {
        const CashRegister cash = cashRegister(
                *ctx.workAreas().area(app::slot::header).table(), form->accepted().from, today);
        // Each document carries its day's totals for the day's footer.
        report::TableRows rows(QStringLiteral("factuur"),
                               {QStringLiteral("factnr"),
                                QStringLiteral("factdatum"),
                                QStringLiteral("type"),
                                QStringLiteral("klantnaam"),
                                QStringLiteral("fcexc"),
                                QStringLiteral("fcbtw"),
                                QStringLiteral("fcinc"),
                                QStringLiteral("dagaantal"),
                                QStringLiteral("daginc")});
        for (const CashDay &day : cash.days) {
            // A day with documents of 100 and 50 gives two rows, both with dagaantal 2 and daginc
            // 150.
            for (const BookDocument &d : day.documents) {
                rows.append({store::Value(store::Decimal::fromInt(d.factnr)),
                             store::Value(d.factdatum),
                             store::Value(d.type),
                             store::Value(d.klantnaam),
                             store::Value(d.fcexc),
                             store::Value(d.fcbtw),
                             store::Value(d.fcinc),
                             store::Value(store::Decimal::fromInt(day.sums.count)),
                             store::Value(day.sums.including)});
            }
        }
        report::Data data;
        // The data holds a pointer to the local rows, which must live until the preview returns.
        data.rows = &rows;
        // datum1 is the day entered, while the rows start on the day after it.
        data.variables.set(QStringLiteral("datum1"), form->accepted().from);
        data.variables.set(QStringLiteral("datum2"), today);
        data.variables.set(QStringLiteral("totaantal"),
                           store::Value(store::Decimal::fromInt(cash.total.count)));
        data.variables.set(QStringLiteral("totinc"), store::Value(cash.total.including));
        previewReport(ctx, *tpl, data);
    }
    closeBookkeepingRun(ctx);
}

} // namespace printing
