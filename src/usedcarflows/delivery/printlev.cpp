/*
 * Draws one delivery note on a print job from the current car, the current customer and the agreed
 * terms. Rows keeps the print position: at moves down and then prints, put prints again on the
 * same row. Most of the page hangs on one such position, so a line left out lets everything below
 * it move up. The address has a position of its own, and the header and footer images stand at
 * fixed places.
 */
#include "usedcarflows/delivery/printlev.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "platform/print/printjob.h"
#include "usedcarflows/order/orderlines.h"

#include <algorithm>

namespace usedcars {

namespace {

// The running row in tenths, so that the steps add up exactly.
class Rows
{
public:
    // The start is a position and not a first step: with 190, a put lands on row 19.0 and an at of
    // 20 on row 21.0.
    Rows(print::PrintJob &job, int tenths)
        : m_job(job)
        , m_row(tenths)
    {}
    void at(int stepTenths, double col, const QString &text)
    {
        // The step comes first, so it is the distance to the line above and not to the next one.
        m_row += stepTenths;
        put(col, text);
    }
    // Leaves the row as it is, which lets a value or a second column stand beside the text just
    // printed.
    void put(double col, const QString &text, double size = 10)
    {
        m_job.text(m_row / 10.0, col, text, {QStringLiteral("aSwIt Mono 437"), size, false});
    }
    void pair(int stepTenths, const QString &label, const QString &value)
    {
        at(stepTenths, 7, label);
        put(26, value);
    }
    void move(int stepTenths) { m_row += stepTenths; }

private:
    print::PrintJob &m_job;
    int m_row;
};

QString paymentText(DeliveryPayment p)
{
    switch (p) {
    case DeliveryPayment::Transfer:
        return QStringLiteral("Bankoverschrijving");
    case DeliveryPayment::Cheque:
        return QStringLiteral("Bankcheque");
    case DeliveryPayment::Cash:
        return QStringLiteral("Contant");
    }
    // Reached just for a value outside the enum; the switch has no default, so a compiler can warn
    // when a payment kind is added.
    return {};
}

} // namespace

// Reads both tables where they stand, so the caller must already have the right car and customer
// current.
void printlev(app::RunContext &ctx, print::PrintJob &job, const DeliveryTerms &t)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::okkazie);
    const store::WorkArea &car = areas.area(app::slot::okkazie);
    const store::WorkArea &buyer = areas.area(app::slot::klanten);
    const QString bitmaps = ctx.path(QStringLiteral("bitmaps"));
    job.image(3, 3, 20, 30, bitmaps + QStringLiteral("/header.bmp"), print::Fit::Keep);

    const QString name = buyer.text(u"klantnaam");
    const QString street = buyer.text(u"straat");
    const QString postcode = buyer.text(u"postcode");
    // Its own counter puts the address on rows 11, 13, 15 and 17 without moving the text of the
    // note, which starts at row 19.
    Rows address(job, 0);
    address.at(110, 52, name);
    address.at(20, 52, street);
    address.at(20, 52, postcode.trimmed() + u' ' + buyer.text(u"plaats"));
    address.at(20, 52, buyer.text(u"land"));

    Rows r(job, 190);
    r.put(4, QStringLiteral("Leveringsbon"), 14);
    r.at(20, 4, QStringLiteral("Leveringsdatum: ") + t.zdatum.toString(u"dd/MM/yyyy"));
    r.at(15, 4, QStringLiteral("Gegevens van de wagen:"));
    const QString merk = car.text(u"merk").trimmed();
    const QString chassis = car.text(u"chassis").trimmed();
    // An empty field gives up its whole row, label included. The date of first use, the mileage
    // and the fuel below keep theirs even without a value.
    if (!merk.isEmpty())
        r.pair(15, QStringLiteral("Wagenmerk"), car.text(u"merk"));
    if (!chassis.isEmpty())
        r.pair(12, QStringLiteral("Chassisnummer"), car.text(u"chassis"));
    const QDate first = car.date(u"ingebruik");
    r.pair(12,
           QStringLiteral("Eerste ingebruik"),
           first.isValid() ? first.toString(u"dd/MM/yyyy") : QString());
    // Keeps the last six characters, the width of the mileage box on the delivery screen.
    r.pair(12, QStringLiteral("KMstand"), roundedWhole(car.number(u"kmstand")).right(6));
    r.pair(12, QStringLiteral("Brandstof"), dutchFuelWord(car.text(u"brandstof")));
    if (!car.text(u"cilinder").trimmed().isEmpty())
        r.pair(12, QStringLiteral("Cilinderinhoud"), car.text(u"cilinder").left(4));
    if (!car.text(u"kw").trimmed().isEmpty()) {
        r.pair(12, QStringLiteral("Vermogen"), car.text(u"kw").left(3));
        // The unit goes on the row of the power, four columns after the start of its value, which
        // is cut to three characters.
        r.put(30, QStringLiteral(" KW"));
    }
    if (!car.text(u"kleur").trimmed().isEmpty())
        r.pair(12, QStringLiteral("Kleurcode"), car.text(u"kleur"));

    // A price of zero prints the sentence with a gap in place of the amount.
    const QString price = t.besteur.isZero() ? QStringLiteral(
                                  "Verkoopsprijs is overeengekomen op          EURO,")
                                             : QStringLiteral("Verkoopsprijs is overeengekomen op ")
                                                       + roundedWhole(t.besteur).right(8)
                                                       + QStringLiteral(" EURO,");
    // The length of this sentence decides where the VAT text may start. Up to 43 characters it
    // starts at column 48; with 46 it starts at 4 + 46 + 1 = 51.
    r.at(15, 4, price);
    const bool vatCar = car.logical(u"btwwagen");
    // `verkocht` serves here as the mark of an intra-EU sale. A VAT car without it gets the VAT
    // text beside the price, a VAT car with it gets no text, and a margin car gets the margin note
    // on a row of its own.
    const bool withinEu = car.logical(u"verkocht");
    // An intra-Community supply is exempt: its price holds no VAT.
    if (vatCar && !withinEu)
        // At column 48, or behind a longer price sentence rather than over it.
        r.put(std::max<double>(48, 4 + price.size() + 1),
              QStringLiteral("inclusief BTW (BTW wagen)"));
    else if (!vatCar) // the intra-EU flag is a VAT car's: a margin car keeps its note
        r.at(12,
             4,
             QStringLiteral("Bijzondere regeling van belastingheffing over de marge, BTW niet "
                            "aftrekbaar."));

    r.at(15, 4, QStringLiteral("De volgende documenten zijn meegeleverd met het voertuig:"));
    const std::pair<bool, const char16_t *> documents[] = {
            {t.levdocg, u"   * gelijkvormigheidsattest"},
            {t.levdoci, u"   * inschrijvingsbewijs"},
            {t.levdock, u"   * keuringsbewijs"},
            {t.levdocc, u"   * carpass"},
            {t.levdoco, u"   * onderhoudsboekje"},
    };
    // The first document printed stands 15 tenths below the heading and the next ones 12 apart,
    // whichever are ticked; all five take 15 + 4 × 12 = 63.
    int step = 15;
    bool any = false;
    for (const auto &[handed, text] : documents) {
        if (!handed)
            continue;
        r.at(step, 4, QString::fromUtf16(text));
        step = 12;
        any = true;
    }
    // With no document listed, the line about the keys comes 3 + 15 = 18 tenths below the heading.
    if (!any)
        r.move(3);
    // Ten keys or more print whole.
    r.at(15, 4, QStringLiteral("Aantal sleutels meegeleverd: ") + QString::number(t.sleutels));
    r.at(15,
         4,
         QStringLiteral("Het voertuig en al zijn onderdelen verkeren in een normale staat van"));
    r.at(12,
         4,
         QStringLiteral("gebruiksslijtage, rekening houdend met de leeftijd en de km-stand."));
    r.at(20, 4, QStringLiteral("Wijze van betaling:"));
    r.put(25, paymentText(t.payment));
    r.at(25, 4, QStringLiteral("De factuur wordt opgestuurd na ontvangst betaling"));
    r.at(40, 4, QStringLiteral("Handtekening koper voor ontvangst"));
    // The seller's column at 47 shares the rows of the buyer's: put adds the heading and the
    // garage name beside lines that at has just placed.
    r.put(47, QStringLiteral("Handtekening verkoper"));
    r.at(12, 4, name);
    r.put(47, config::printedGarageName(config::currentFcVar(ctx).fcnaam).trimmed());
    r.at(12, 4, street);
    r.at(12, 4, postcode + u' ' + buyer.text(u"plaats"));
    const QString phone = buyer.text(u"telefoon").trimmed();
    const QString mobile = buyer.text(u"gsm").trimmed();
    // A missing number takes no row, so a mobile number alone follows the town directly.
    if (!phone.isEmpty())
        r.at(12, 4, QStringLiteral("tel:") + buyer.text(u"telefoon"));
    if (!mobile.isEmpty())
        r.at(12, 4, QStringLiteral("GSM:") + buyer.text(u"gsm"));
    // Placed by fixed coordinates, so the footer stays where it is however many optional lines
    // were printed above.
    job.image(67, 3, 9, 90, bitmaps + QStringLiteral("/footer.bmp"), print::Fit::Stretch);
}

} // namespace usedcars
