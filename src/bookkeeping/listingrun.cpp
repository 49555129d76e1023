/*
 * Produces the yearly listing of customers by VAT number, as a preview or as a text file shown in
 * the viewer. The form gives the year, vatListing groups the invoice headers, and listingRows and
 * listingData turn the groups into what the template reads. Documents without a VAT number are
 * kept apart from the customers and get a preview of their own in one of the three outcomes.
 */
#include "app/clock.h"
#include "app/menubaroff.h"
#include "app/runcontext.h"
#include "app/services.h"
#include "app/ui.h"
#include "platform/textviewer.h"
#include "bookkeeping/bookkeepingforms.h"
#include "bookkeeping/bookkeepingreports.h"
#include "bookkeeping/bookkeepingrun.h"
#include "bookkeeping/vatlisting.h"

namespace printing {

namespace {

const QString privateGroup = QStringLiteral("Particulier");

// One row a VAT number, with its name, count and totals; the documents without one as a single
// "Particulier" row.
report::TableRows listingRows(const QList<ListingCustomer> &customers)
{
    // The cells appended below must follow the order of these names.
    report::TableRows rows(QStringLiteral("factuur"),
                           {QStringLiteral("klantbtw"),
                            QStringLiteral("klantnaam"),
                            QStringLiteral("aantal"),
                            QStringLiteral("fcexc"),
                            QStringLiteral("fcbtw"),
                            QStringLiteral("fcinc")});
    for (const ListingCustomer &c : customers) {
        rows.append({store::Value(c.vatNumber),
                     store::Value(c.name),
                     store::Value(store::Decimal::fromInt(c.sums.count)),
                     store::Value(c.sums.excluding),
                     store::Value(c.sums.vat),
                     store::Value(c.sums.including)});
    }
    return rows;
}

// The returned data points at the caller's rows, which is why they come in by reference: they have
// to outlive the data, so they cannot be built in here.
report::Data listingData(int year, report::TableRows &rows, const BookSums &total)
{
    report::Data data;
    data.rows = &rows;
    data.variables.set(QStringLiteral("datumjaar"), QString::number(year));
    data.variables.set(QStringLiteral("totaantal"),
                       store::Value(store::Decimal::fromInt(total.count)));
    data.variables.set(QStringLiteral("totexc"), store::Value(total.excluding));
    data.variables.set(QStringLiteral("totbtw"), store::Value(total.vat));
    data.variables.set(QStringLiteral("totinc"), store::Value(total.including));
    return data;
}

// The total is passed in and not summed from the customers, so the same code serves both the
// customers and the single private row.
void previewListing(app::RunContext &ctx,
                    const QString &name,
                    int year,
                    const QList<ListingCustomer> &customers,
                    const BookSums &total)
{
    const std::optional<report::Template> tpl = bookkeepingTemplate(ctx, name);
    if (!tpl)
        return;
    report::TableRows rows = listingRows(customers);
    previewReport(ctx, *tpl, listingData(year, rows, total));
}

// Uses a template of its own and covers the customers with a VAT number; the documents without one
// are not written.
void writeListingFile(app::RunContext &ctx, int year, const VatListing &listing)
{
    const std::optional<report::Template> tpl = bookkeepingTemplate(ctx, QStringLiteral("boekh3"));
    if (!tpl)
        return;
    report::TableRows rows = listingRows(listing.customers);
    const QString path = ctx.path(QStringLiteral("btwlisting.txt"));
    QString error;
    // On failure the run stops here with the reason, so the viewer never shows a file left by an
    // earlier run as if it were this one.
    if (!report::writeText(path, *tpl, listingData(year, rows, listing.total), {}, &error)) {
        ctx.ui().message(error, app::Icon::Stop);
        return;
    }
    app::textViewer(ctx).show(path);
}

} // namespace

void runListing(app::RunContext &ctx)
{
    const app::MenuBarOff menuBarOff(ctx.ui());
    const bool french = ctx.ui().language() == app::Language::French;
    ListingForm form(ctx.ui(), app::today(ctx));
    ctx.ui().runForm(form);
    if (form.skip())
        return;
    // A false result has already been explained to the user by openInvoiceBook.
    if (openInvoiceBook(ctx, false)) {
        const VatListing listing = vatListing(*ctx.workAreas().area(app::slot::header).table(),
                                              form.year());
        // French comes first, so the check box has no effect there. Otherwise a checked box gives
        // the text file, and an unchecked one gives two previews in turn.
        if (french) {
            previewListing(
                    ctx, QStringLiteral("boekh2f"), form.year(), listing.customers, listing.total);
        } else if (form.checked()) {
            writeListingFile(ctx, form.year(), listing);
        } else {
            previewListing(
                    ctx, QStringLiteral("boekh2"), form.year(), listing.customers, listing.total);
            // vatListing leaves these documents out of listing.total, so they are previewed with
            // their own total. The name stays empty, and the preview also comes when no document
            // lacks a number.
            ListingCustomer privates;
            privates.vatNumber = privateGroup;
            privates.sums = listing.withoutTotal;
            previewListing(
                    ctx, QStringLiteral("boekh2"), form.year(), {privates}, listing.withoutTotal);
        }
    }
    closeBookkeepingRun(ctx);
}

} // namespace printing
