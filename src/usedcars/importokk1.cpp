/*
 * Copies sale data from invoices onto the stock cars. After a key press it closes all tables,
 * opens four in their slots and walks the invoices once, going from invoice to sales line by
 * number and from invoice to car by chassis number. An invoice that finds no match is passed over,
 * and a refused write is shown before the walk goes on.
 */
#include "usedcars/importokk1.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"

#include <memory>
#include <utility>

namespace usedcars {

namespace {

// Blanks count: both prefixes are eight characters, with two blanks before the 0 and one before
// 21, so "okkaz 0" does not match.
bool usedCarInvoice(const QString &type)
{
    return type.startsWith(QLatin1String("okkaz  0")) || type.startsWith(QLatin1String("okkaz 21"));
}

} // namespace

void importokk1(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(25, 80, QStringLiteral("importokk1"));
    screen->print(QStringLiteral(
            "de okkaziedatabase wordt gecorrigeerd met de verkoop in het oude programma"));
    screen->waitKey();
    areas.closeAll();
    // `use` returns an error, hence the negations; the first table that fails to open ends the
    // chain, and the walk is skipped.
    const bool opened = !areas.use(app::slot::fcvar, QStringLiteral("fcvar"))
                        && !areas.use(app::slot::header, QStringLiteral("factuur"))
                        && !areas.use(app::slot::okkazie, QStringLiteral("okkazie"))
                        && !areas.use(app::slot::lines, QStringLiteral("verkoop"));
    if (opened) {
        store::WorkArea &invoices = areas.area(app::slot::header);
        store::WorkArea &cars = areas.area(app::slot::okkazie);
        store::WorkArea &lines = areas.area(app::slot::lines);
        for (invoices.goTop(); !invoices.eof(); invoices.skip()) {
            if (!usedCarInvoice(invoices.text(u"type")))
                continue;
            const store::Decimal number = invoices.number(u"factnr");
            // `locate` stops at the first line with this number and leaves it current, so the
            // description test below looks at that line alone, not at later lines of the invoice.
            if (!lines.locate([&number](const store::WorkArea &l) {
                    return l.number(u"factnr") == number;
                }))
                continue;
            if (!lines.text(u"beschrijf").startsWith(QLatin1String("okkazie op")))
                continue;
            // A blank chassis number would link the first car that has none.
            const QString chassis = invoices.text(u"chassisnr");
            // The car found becomes the current record, and the writes below depend on that. When
            // several cars share the number, the first one found is taken.
            if (chassis.trimmed().isEmpty() || !cars.locate([&chassis](const store::WorkArea &c) {
                    return c.text(u"chassis") == chassis;
                }))
                continue;
            // Car field first, invoice field second; the names differ only for the date.
            const std::pair<const char16_t *, const char16_t *> fields[] = {
                    {u"factnr", u"factnr"},
                    {u"klantnaam", u"klantnaam"},
                    {u"factdat", u"factdatum"}};
            store::Error error;
            for (const auto &[carField, invoiceField] : fields) {
                // The assignment inside the condition is meant: it keeps the error for the message
                // below. Fields written before a refusal stay written.
                if ((error = cars.replace(carField, invoices.value(invoiceField))))
                    break;
            }
            if (error) {
                ctx.ui().message(chassis + u' ' + number.toString() + QStringLiteral(": ")
                                         + app::storeReason(ctx.ui(), error),
                                 app::Icon::Stop);
                continue;
            }
            screen->print(chassis + u' ' + number.toString() + u' '
                          + ctx.formatDate(invoices.date(u"factdatum")) + u' '
                          + invoices.text(u"klantnaam"));
        }
    }
    areas.closeAll();
}

} // namespace usedcars
