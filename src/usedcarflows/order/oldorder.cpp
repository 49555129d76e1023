/*
 * Lays a car's order out straight onto a print job, row by row, for the Dutch form, and hands the
 * French form to the shared page printer with its own font size and fuel words. `bestelokk` shows
 * its notice and gives `orderFlow` a printing callback; the flow gathers buyer and terms and calls
 * back for the copies. The Dutch page is drawn from top to bottom with several `Page` cursors, and
 * the lower blocks read the row reached above them, so the drawing order matters. Car, buyer and
 * settings come from the work areas, the terms as a parameter.
 */
#include "usedcarflows/order/oldorder.h"

#include "app/runcontext.h"
#include "app/ui.h"
#include "config/currentfcvar.h"
#include "config/garagename.h"
#include "customers/eid.h"
#include "customers/fuel.h"
#include "platform/print/printjob.h"
#include "store/workareas.h"
#include "usedcarflows/order/orderflow.h"
#include "usedcarflows/order/orderlines.h"
#include "usedcarflows/order/orderprint.h"
#include "usedcarflows/purchase/purchasepaper.h"

#include <QDir>

#include <algorithm>

namespace usedcars {

namespace {

using purchasepaper::date;
using purchasepaper::Page;

// The highest places for the signatures, the footer image and the clause. `printbest` takes the
// larger of each and the row reached above plus `pushedGap`, so a short form keeps its fixed
// layout.
constexpr double signatureRow = 56;
constexpr double footerRow = 67;
constexpr double clauseRow = 72;
// What stays free under the last line above a block that has been pushed down.
constexpr double pushedGap = 1.5;

QString bitmap(app::RunContext &ctx, const char *file)
{
    return QDir(ctx.path(QStringLiteral("bitmaps"))).filePath(QString::fromLatin1(file));
}

// The memo's lines as typed; blank lines after the last text take no room.
QStringList memoLines(const QString &memo)
{
    QString text = memo;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(u'\n');
    // Only blank lines at the end go: a text, a blank line, a text and two blank lines give three
    // lines. A memo of blanks gives an empty list, and `printbest` then leaves the remarks'
    // heading out too.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// Blank text fields are left out together with their row, so the lines below close up. First
// registration, odometer and fuel print their label whatever the car holds.
void carLines(Page &page, const store::WorkArea &car)
{
    // The label moves the cursor down by `advance`; the value is then put on that same row, in the
    // second column. Swapping the two calls would set the value one row too high.
    const auto pair = [&page](double advance, const QString &label, const QString &value) {
        page.line(advance, 7, label);
        page.put(29, value);
    };
    const QString merk = car.text(u"merk");
    if (!merk.trimmed().isEmpty())
        pair(2, QStringLiteral("Wagenmerk"), merk);
    const QString chassis = car.text(u"chassis");
    if (!chassis.trimmed().isEmpty())
        pair(1.2, QStringLiteral("Chassisnummer"), chassis);
    // The paper's font is code page 437: the caption's stored byte prints as a degree sign.
    pair(1.2, QStringLiteral("1° ingebruik"), date(car.date(u"ingebruik")));
    pair(1.2, QStringLiteral("KMstand"), purchasepaper::odometer(car.number(u"kmstand")));
    pair(1.2, QStringLiteral("Brandstof"), customers::fuelWord(car.text(u"brandstof"), false));
    const QString cilinder = car.text(u"cilinder");
    if (!cilinder.trimmed().isEmpty())
        pair(1.2, QStringLiteral("Cilinderinhoud"), cilinder);
    const QString kw = car.text(u"kw");
    if (!kw.trimmed().isEmpty()) {
        pair(1.2, QStringLiteral("Vermogen"), kw);
        // The unit goes on the row of the value, four columns further on, so it must follow `pair`
        // before another line moves the cursor.
        page.put(33, QStringLiteral(" KW"));
    }
    const QString kleur = car.text(u"kleur");
    if (!kleur.trimmed().isEmpty())
        pair(1.2, QStringLiteral("Kleurcode"), kleur);
}

// The step down belongs to the line it prints: with a price of 12500 and a deposit of 0 the
// deposit line disappears without leaving a gap. The date of collection has no such test and
// prints in each case.
void termLines(Page &page, const OrderTerms &t)
{
    page.line(2,
              4,
              QStringLiteral(
                      "Bestelbon/ontvangsbewijs voor de verkoop van een tweedehandsvoertuig:"));
    page.line(1.2, 4, QString(69, u'='));
    if (!t.besteur.isZero())
        page.line(1.5,
                  4,
                  QStringLiteral("Verkoopsprijs ") + roundedWhole(t.besteur)
                          + QStringLiteral(" EURO"));
    if (!t.bestvoor.isZero())
        page.line(1.5,
                  4,
                  QStringLiteral("Voorschot van ") + roundedWhole(t.bestvoor)
                          + QStringLiteral(" EURO ontvangen op ") + date(t.zdatum));
    page.line(1.5, 4, QStringLiteral("Uiterste datum van afhaling door koper: ") + date(t.bestdat));
    page.line(2, 4, QStringLiteral("Voorwaarden:"));
    // The order of this table is the order on paper. Each flag is tested by itself, so none, some
    // or all of the four lines can print.
    const std::pair<bool, const char *> conditions[] = {
            {t.bestdoc, "   * De wagen wordt gekeurd voor verkoop"},
            {t.bestcarp, "   * Car-pass attest meegeleverd"},
            {t.bestgar, "   * Garantie 1 jaar"},
            {t.bestexp, "   * Geen garantie, wagen is voor export"},
    };
    for (const auto &[on, text] : conditions) {
        if (on)
            page.line(1.2, 4, QString::fromUtf8(text));
    }
    page.line(1.5, 4, QStringLiteral("Beschrijving van het voertuig:"));
    page.line(
            1.5,
            4,
            QStringLiteral("   Het voertuig en al zijn onderdelen vertonen een normale slijtage"));
    page.line(1.2,
              4,
              QStringLiteral(
                      "   rekening houdend met de ouderdom en de kilometerstand van de wagen."));
}

} // namespace

namespace oldorder {

void printbest(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &t)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::okkazie);
    const store::WorkArea &car = areas.area(app::slot::okkazie);
    const store::WorkArea &buyer = areas.area(app::slot::klanten);
    const QString fcnaam = config::currentFcVar(ctx).fcnaam;
    // One test chooses both images: the header here and the footer at the end of the page belong
    // together, so a new variant needs both files.
    const bool kervel = config::isGarageVariant(fcnaam, config::GarageVariant::GarageKervel);
    job.image(1, 3, 20, 30, bitmap(ctx, kervel ? "header2.bmp" : "header.bmp"), print::Fit::Keep);

    const QString name = buyer.text(u"klantnaam").trimmed();
    const QString street = buyer.text(u"straat").trimmed();
    const QString plaats = buyer.text(u"plaats").trimmed();
    const QString country = buyer.text(u"land").trimmed();
    // The address has its own cursor, so its rows do not move the main text: it runs from row 11
    // in three steps of 2 to row 17, and the main text starts at row 19.
    Page address(job, 11, {QStringLiteral("aSwIt Mono 437"), 9});
    address.put(52, name);
    address.line(2, 52, street);
    address.line(2, 52, buyer.text(u"postcode").trimmed() + u' ' + plaats);
    address.line(2, 52, country);

    Page page(job, 19, {QStringLiteral("aSwIt Mono 437"), 9});
    page.put(4, QStringLiteral("Datum bestelbon: ") + date(t.zdatum));
    page.line(2, 4, QStringLiteral("Gegevens van de wagen:"));
    carLines(page, car);
    termLines(page, t);
    const QStringList remarks = memoLines(car.value(u"factopm").toText());
    if (!remarks.isEmpty()) {
        page.line(1.5, 4, QStringLiteral("Opmerkingen bij de verkoop"));
        for (const QString &line : remarks)
            page.line(1.2, 7, line);
    }

    // Long remarks push the signatures down instead of running through them.
    Page signatures(job,
                    std::max(signatureRow, page.row() + pushedGap),
                    {QStringLiteral("aSwIt Mono 437"), 9});
    // With the text above ending at row 50 the block starts at row 56; ending at row 58 it starts
    // at 59.5. The buyer stands at column 4 and the seller at column 47 of shared rows, so each
    // `put` must directly follow the buyer's line it stands beside.
    signatures.put(4, QStringLiteral("Handtekening koper voor ontvangen"));
    signatures.put(47, QStringLiteral("Handtekening verkoper voor ontvangen"));
    signatures.line(1.2, 4, QStringLiteral("bestelbon, gelezen en goedgekeurd"));
    signatures.put(47, QStringLiteral("voorschot"));
    signatures.line(2, 4, name);
    signatures.put(47, config::printedGarageName(fcnaam).trimmed());
    signatures.line(1.2, 4, street);
    // Here only the blanks behind the postcode are cut, whereas the address block at the top trims
    // both ends.
    QString postcode = buyer.text(u"postcode");
    while (postcode.endsWith(u' '))
        postcode.chop(1);
    signatures.line(1.2, 4, postcode + u' ' + plaats);
    signatures.line(1.2, 4, country);
    // A missing phone or mobile number takes no row, so the height of this block depends on the
    // buyer.
    const QString phone = buyer.text(u"telefoon").trimmed();
    if (!phone.isEmpty())
        signatures.line(1.2, 4, QStringLiteral("tel:") + phone);
    const QString mobile = buyer.text(u"gsm").trimmed();
    if (!mobile.isEmpty())
        signatures.line(1.2, 4, QStringLiteral("GSM:") + mobile);

    // Must be read after the optional phone lines. A block starting at row 56 with both numbers
    // ends at row 65.2, which gives 66.7: still above row 67, so the footer moves only when the
    // remarks have pushed the signatures down.
    const double below = signatures.row() + pushedGap;
    // This variant prints the two-line clause in place of the footer image, not in addition to it.
    if (config::isGarageVariant(fcnaam, config::GarageVariant::KenD)) {
        const QStringList clause = backConditionsClause();
        Page last(job, std::max(clauseRow, below), {QStringLiteral("aSwIt Mono 437"), 9});
        last.put(4, clause.at(0));
        last.line(1.5, 4, clause.at(1));
    } else {
        job.image(std::max(footerRow, below),
                  3,
                  9,
                  90,
                  bitmap(ctx, kervel ? "footer2.bmp" : "footer.bmp"),
                  print::Fit::Stretch);
    }
}

void printbesf(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &t)
{
    // The old French form names the hybrid fuel in full, in a smaller font than today's.
    printFrenchOrderPage(ctx, job, t, {9, +[](const QString &brandstof) {
                                           // The lambda captures nothing, so the plus sign can
                                           // turn it into a plain function pointer; adding a
                                           // capture would no longer compile.
                                           return customers::fuelWord(brandstof, true);
                                       }});
}

void printOldOrder(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &t)
{
    // The form follows the buyer's `frans` field, not the language of the screens, so the buyer
    // must be the current record in `klanten`.
    if (ctx.workAreas().area(app::slot::klanten).logical(u"frans"))
        oldorder::printbesf(ctx, job, t);
    else
        oldorder::printbest(ctx, job, t);
}

} // namespace oldorder

void bestelokk(app::RunContext &ctx, customers::IdCardReader &reader)
{
    ctx.ui().message(oldOrderNotice);
    // The unnamed flag tells whether more copies follow; this form has no use for it. The context
    // comes in as an argument, so the callback captures nothing that could go out of scope.
    const OrderCopyPrinter copy =
            [](app::RunContext &c, print::PrintJob &job, const OrderTerms &t, bool) {
                oldorder::printOldOrder(c, job, t);
                return true;
            };
    // The copies go to the device chosen once for the whole job: no setting is switched and
    // put back around them, so nothing else can print in between on the wrong device.
    orderFlow(ctx, reader, {copy, QStringLiteral("bestelokk.pdf"), false});
}

void bestelokk(app::RunContext &ctx)
{
    // Needs `ctx.probes.idCard` to be set, as it is dereferenced here. The reader lives on the
    // stack for the whole flow, which ends before this function returns.
    customers::EidenvReader reader(*ctx.probes.idCard);
    bestelokk(ctx, reader);
}

} // namespace usedcars
