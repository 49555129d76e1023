/*
 * Prints the French order as one page, from top to bottom: header image, buyer, car, price and
 * conditions, remarks, signatures and footer image. Page carries the running row, so a line that
 * is left out pulls up the text after it. The car and the buyer come from their work areas, the
 * amounts, order dates and conditions from OrderTerms, and the font size and fuel wording from the
 * style. printbesf is this page in size 10 with frenchFuelWord.
 */
#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "platform/print/printjob.h"
#include "usedcarflows/order/orderlines.h"
#include "usedcarflows/order/orderprint.h"

namespace usedcars {

namespace {

// An invalid date becomes empty text, so its label prints with nothing behind it.
QString date(const QDate &d)
{
    return d.isValid() ? d.toString(u"dd/MM/yyyy") : QString();
}

// Each line at the running row plus its step; a line left out does not advance it. The row
// is kept in tenths, so that the steps add up exactly.
class Page
{
public:
    Page(print::PrintJob &job, double row, int fontSize)
        : m_job(job)
        , m_row(qRound(row * 10))
        , m_font{QStringLiteral("aSwIt Mono 437"), double(fontSize), false}
    {}
    void at(double step, double col, const QString &text)
    {
        // The steps 11, 2, 2, 2, 2 and 1.5 from row 0 take m_row to 110, 130, 150, 170, 190 and
        // 205, so the heading of the car's details prints at row 20.5.
        m_row += qRound(step * 10);
        put(col, text);
    }
    // Another text on the row just printed.
    void put(double col, const QString &text) { m_job.text(m_row / 10.0, col, text, m_font); }
    // Label and value share one row; the value starts at the fixed column 31, which lines the
    // values up whatever the length of their labels.
    void pair(double step, const QString &label, const QString &value)
    {
        at(step, 7, label);
        put(31, value);
    }

private:
    print::PrintJob &m_job;
    int m_row;
    print::Font m_font;
};

} // namespace

void printbesf(app::RunContext &ctx, print::PrintJob &job, const OrderTerms &t)
{
    printFrenchOrderPage(ctx, job, t, {10, frenchFuelWord});
}

void printFrenchOrderPage(app::RunContext &ctx,
                          print::PrintJob &job,
                          const OrderTerms &t,
                          const FrenchOrderStyle &style)
{
    store::WorkAreas &areas = ctx.workAreas();
    areas.select(app::slot::okkazie);
    const store::WorkArea &car = areas.area(app::slot::okkazie);
    const store::WorkArea &buyer = areas.area(app::slot::klanten);
    const QString bitmaps = ctx.path(QStringLiteral("bitmaps"));
    job.image(1, 3, 20, 30, bitmaps + QStringLiteral("/header.bmp"), print::Fit::Keep);

    const QString name = buyer.text(u"klantnaam").trimmed();
    const QString street = buyer.text(u"straat").trimmed();
    const QString town = buyer.text(u"postcode").trimmed() + u' ' + buyer.text(u"plaats").trimmed();
    const QString country = buyer.text(u"land").trimmed();
    Page page(job, 0, style.fontSize);
    page.at(11, 52, name);
    page.at(2, 52, street);
    page.at(2, 52, town);
    page.at(2, 52, country);
    page.at(2, 4, QStringLiteral("Date bon de commande:") + date(t.zdatum));
    page.at(1.5, 4, QStringLiteral("Détails de la voiture :"));
    // Skips both the text and the step when the car's field is blank. The unit is added after that
    // test, so a missing power does not print a lone "kW". The page is captured by reference
    // because the running row must advance for the lines below.
    auto optional = [&page, &car](double step,
                                  const QString &label,
                                  const char16_t *field,
                                  const QString &unit = {}) {
        const QString value = car.text(field).trimmed();
        if (!value.isEmpty())
            page.pair(step, label, value + unit);
    };
    optional(1.5, QStringLiteral("Marque du véhicule"), u"merk");
    optional(1.2, QStringLiteral("nr Chassis"), u"chassis");
    // First registration, mileage and fuel go to pair() directly, so their rows are there for a
    // car without these values too.
    page.pair(1.2, QStringLiteral("1ere mis en circul:"), date(car.date(u"ingebruik")));
    page.pair(1.2,
              QStringLiteral("Kilométrage"),
              roundedWhole(car.number(u"kmstand")) + QStringLiteral(" km"));
    page.pair(1.2, QStringLiteral("Carburant"), style.fuelWord(car.text(u"brandstof")));
    optional(1.2, QStringLiteral("Cylindrée (cc)"), u"cilinder");
    optional(1.2, QStringLiteral("Puissance"), u"kw", QStringLiteral(" kW"));
    optional(1.2, QStringLiteral("couleur"), u"kleur");

    page.at(2,
            4,
            QStringLiteral("Bon de commande / bon de retu pour la vente d'un véhicule d'occasion"));
    page.at(1, 4, QString(69, u'='));
    // A zero price leaves out label and amount together. Only at() moves the row; put() then sets
    // the amount beside the label, rounded to two decimals.
    if (!t.besteur.isZero()) {
        page.at(1.5, 4, QStringLiteral("prix d'achat:"));
        page.put(19, t.besteur.rounded(2).toString(2) + QStringLiteral(" EURO"));
    }
    // The deposit prints in whole euros, unlike the price, and is dated with the same zdatum as
    // the order at the top.
    if (!t.bestvoor.isZero())
        page.at(1.5,
                4,
                QStringLiteral("Accompte de ") + roundedWhole(t.bestvoor)
                        + QStringLiteral(" EURO reçu le ") + date(t.zdatum));
    page.at(2,
            4,
            QStringLiteral("Condition ou période de retrait du véhicule : ") + date(t.bestdat));
    page.at(2, 4, QStringLiteral("Conditions :"));
    // The four conditions are independent of each other, and any mix of them can print. Each
    // brings its own step, so the list closes up when one is off.
    if (t.bestdoc)
        page.at(1.5,
                4,
                QStringLiteral("   * La voiture est acceptée au contrôle technique pour la vente"));
    if (t.bestcarp)
        page.at(1.2, 4, QStringLiteral("   * Délivraison de l'attestation du car-pass"));
    if (t.bestgar)
        page.at(1.2, 4, QStringLiteral("   * 12 mois de garanti legal"));
    if (t.bestexp)
        page.at(1.2, 4, QStringLiteral("   * Export : pas de garantie"));
    page.at(2, 4, QStringLiteral("Description du véhicule:"));
    page.at(1.5,
            4,
            QStringLiteral(
                    "   Le véhicule et toutes ses parties sont dans un état d'usure normal"));
    page.at(1.2, 4, QStringLiteral("   en tenant compte de l'age du véhicule et du nombre de km."));
    const QString memo = car.value(u"factopm").toText();
    if (!memo.trimmed().isEmpty()) {
        page.at(2, 4, QStringLiteral("Remarques:"));
        QString text = memo;
        // Line ends are made alike first, as the split on a bare newline would leave a carriage
        // return at the end of each line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // The loop below cuts long lines: one of 600 characters prints as pieces of 254, 254 and
        // 92. An empty line between others still passes once, through the test at == 0, and takes
        // up a row.
        QStringList lines = text.split(u'\n');
        // Drops blank lines at the end only. At least one line remains, since the memo was found
        // to hold more than white space.
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        // The French page prints each remark line as it is, on one row.
        for (const QString &line : lines) {
            // A memo line of more than 254 characters reads back as several.
            for (qsizetype at = 0; at == 0 || at < line.size(); at += 254)
                page.at(1.2, 7, line.mid(at, 254));
        }
    }
    page.at(3, 4, QStringLiteral("Signature de l'acheteur pour réception"));
    // The seller's texts use put(), to stand on the row the buyer's text has just set; a second
    // at() would move them down.
    page.put(57, QStringLiteral("Signature du vendeur"));
    page.at(1.2, 4, QStringLiteral("du bon de commande, lu et approuvé"));
    page.at(1.5, 4, name);
    page.put(57, config::printedGarageName(config::currentFcVar(ctx).fcnaam).trimmed());
    page.at(1.2, 4, street);
    page.at(1.2, 4, country);
    page.at(1.2, 4, town);
    const QString phone = buyer.text(u"telefoon").trimmed();
    const QString mobile = buyer.text(u"gsm").trimmed();
    if (!phone.isEmpty())
        page.at(1.2, 4, QStringLiteral("tel ") + phone);
    if (!mobile.isEmpty())
        page.at(1.2, 4, QStringLiteral("GSM ") + mobile);
    // Stands at fixed coordinates, not at the running row, so lines left out above do not shift
    // it.
    job.image(68, 3, 9, 90, bitmaps + QStringLiteral("/footer.bmp"), print::Fit::Stretch);
}

} // namespace usedcars
