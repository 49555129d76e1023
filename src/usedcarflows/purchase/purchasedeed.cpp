/*
 * Draws the deed by which the garage buys a car, one page in Dutch or in French. Each deed goes
 * from the header image through the positioned text to the footer image, and both take their facts
 * from the same reading of the records and their car details from one shared routine. The images
 * are placed on the job at fixed positions, while the text starts from a configured first row and
 * runs on relative to the previous line. In these texts the garage is the buyer and the customer
 * is the seller.
 */
#include "usedcarflows/purchase/purchasedeed.h"

#include "app/runcontext.h"
#include "config/garagename.h"
#include "customers/fuel.h"
#include "platform/print/printjob.h"
#include "store/workareas.h"
#include "usedcarflows/print/salememo.h"
#include "usedcarflows/purchase/purchasepaper.h"

#include <QDir>

namespace usedcars {

namespace {

using namespace purchasepaper;

// The memo's lines stay within the page from column 4.
constexpr int MemoWidth = 86;

QString bitmap(const Facts &f, const char *file)
{
    return QDir(f.bitmaps).filePath(QString::fromLatin1(file));
}

void footer(print::PrintJob &job, const Facts &f, const char *file)
{
    job.image(66, 5, 9, 90, bitmap(f, file), print::Fit::Stretch);
}

// Continues from the row where the page stands and leaves it on the last row printed. At one
// column a character, the longest Dutch label has 16 and fills columns 4 to 19, ahead of the
// values at 22; the longest French one has 19 and ends at 22, ahead of 27. A longer label needs a
// new value column.
void carLines(Page &p, const Facts &f, bool french)
{
    const double value = french ? 27 : 22;
    auto item = [&](const QString &label, const QString &text) {
        p.line(1.2, 4, label);
        p.put(value, text);
    };
    // An empty make drops its row without a gap, as do chassis, cylinder capacity and power; the
    // other three rows are printed in any case.
    if (!f.merk.isEmpty())
        item(french ? QStringLiteral("Marque du véhicule") : QStringLiteral("Wagenmerk      :"),
             f.merk);
    if (!f.chassis.isEmpty())
        item(french ? QStringLiteral("Chassis") : QStringLiteral("Chassisnummer  :"), f.chassis);
    item(french ? QStringLiteral("1ere mis en circul.") : QStringLiteral("1ste ingebruik :"),
         date(f.ingebruik));
    item(french ? QStringLiteral("Kilometrage") : QStringLiteral("KMstand        :"),
         odometer(f.kmstand));
    item(french ? QStringLiteral("Carburant") : QStringLiteral("Brandstof      :"),
         customers::fuelWord(f.brandstof, french));
    if (!f.cilinder.isEmpty()) {
        item(french ? QStringLiteral("Cylindree") : QStringLiteral("Cilinderinhoud :"), f.cilinder);
        // Five columns behind the start of the value, so at 27 in Dutch and 32 in French; the
        // power unit below follows after four.
        p.put(value + 5, QStringLiteral("cc"));
    }
    if (!f.kw.isEmpty()) {
        item(french ? QStringLiteral("Puissance") : QStringLiteral("Vermogen       :"), f.kw);
        p.put(value + 4, QStringLiteral("kWatt"));
    }
}

void dutchDeed(print::PrintJob &job, const Facts &f)
{
    // Kept for the whole deed, because header and footer must come from the same pair of images.
    const bool kervel = config::isGarageVariant(f.fcnaam, config::GarageVariant::GarageKervel);
    if (kervel)
        job.image(1, 5, 20, 30, bitmap(f, "header2.bmp"), print::Fit::Keep);
    else
        job.image(1,
                  5,
                  20,
                  f.layoutLetter == u"e" ? 90 : 30,
                  bitmap(f, "header.bmp"),
                  print::Fit::Keep);

    // The text starts one row above the configured first row: with 22 it begins at 21. The French
    // deed starts three above, at 19.
    Page p(job, f.regel1 - 1, {QStringLiteral("aSwIt Mono 437"), 11});
    p.put(4, QStringLiteral("Datum van de verkoop:"));
    p.put(28, date(f.indatum));
    p.line(2, 4, QStringLiteral("Gegevens van de wagen:"));
    p.line(1.2, 4, QString(20, u'-'));
    carLines(p, f, false);
    p.line(1.5, 4, QStringLiteral("Voor verkoop van een tweedehandswagen."));
    p.line(1.2,
           4,
           QStringLiteral("Hierbij verklaart de verkoper,") + f.klantnaam + QStringLiteral(", "));
    // The name follows the comma directly and brings its own comma behind it; both parties are
    // written this way here.
    p.line(1.2, 4, QStringLiteral("het voertuig te verkopen aan de koper,") + f.garage + u',');
    p.line(1.2,
           4,
           QStringLiteral("voor de overeengekomen prijs van ") + price(f.aankoopeur)
                   + QStringLiteral(" EURO."));
    p.line(2, 4, QStringLiteral("De verkoper, ") + f.klantnaam + u',');
    p.line(1.2,
           4,
           QStringLiteral(
                   "verklaart dat elke financiering van het voertuig volledig is afbetaald"));
    p.line(1.2,
           4,
           QStringLiteral("en dat het voertuig niet het voorwerp is van een beslag of van enige"));
    p.line(1.2, 4, QStringLiteral("andere maatregel die het zou kunnen bezwaren;"));
    p.line(1.2,
           4,
           QStringLiteral("zij waarborgt de koper ") + f.garage
                   + QStringLiteral(" tegen elke eis van deze aard."));
    p.skip(1.5);
    // A VAT car leaves out the statement that the seller had no right to deduct VAT. Its first
    // line steps 0 rows because the skip above has already moved down; for a VAT car that skip of
    // 1.5 and the 0.5 below add up to 2 rows of space.
    if (!f.btwwagen) {
        p.line(0, 4, QStringLiteral("De verkoper, ") + f.klantnaam + u',');
        p.line(1.2,
               4,
               QStringLiteral(
                       "verklaart dat hij bij de aankoop, de intracommunautaire verwerving of"));
        p.line(1.2,
               4,
               QStringLiteral(
                       "de invoer van het voertuig geen recht had op aftrek of teruggaaf van"));
        p.line(1.2,
               4,
               QStringLiteral(
                       "de belasting over de toegevoegde waarde die daarop werd geheven, noch"));
        p.line(1.2, 4, QStringLiteral("op een vrijstelling van die belasting."));
    }
    p.skip(0.5);
    // Each memo line moves the closing text and the signatures one row down, while the footer
    // image keeps its place. Without memo lines nothing moves.
    for (const QString &memo : saleMemoLines(f.factopm, MemoWidth))
        p.line(1, 4, memo);
    p.line(1.5,
           4,
           QStringLiteral("Opgemaakt in twee exemplaren op datum van ") + date(f.indatum) + u'.');
    p.line(1.2, 4, QStringLiteral("Iedere partij verklaart een exemplaar te hebben ontvangen."));
    // From here the page has two columns, the buyer at 4 and the seller at 42. Each put must
    // directly follow the line whose row it shares.
    p.line(1.5, 4, QStringLiteral("Handtekening koper"));
    p.put(42, QStringLiteral("Handtekening verkoper"));
    // The four rows above the names are the room for signing.
    p.line(4, 4, f.garage);
    p.put(42, f.klantnaam);
    p.line(1.2, 42, f.straat);
    p.line(1.2, 42, f.postcode + u' ' + f.plaats + QStringLiteral("  ") + f.land);
    p.line(1.2, 42, QStringLiteral(" "));

    footer(job, f, kervel ? "footer2.bmp" : "footer.bmp");
}

// Differs from the Dutch deed in more than language: one header and footer for every garage, no
// memo lines and no country in the seller's address. A change to one deed has to be judged
// separately for the other.
void frenchDeed(print::PrintJob &job, const Facts &f)
{
    job.image(1, 5, 20, 30, bitmap(f, "header.bmp"), print::Fit::Keep);

    Page p(job, f.regel1 - 3, {QStringLiteral("courier new"), 11});
    p.put(4, QStringLiteral("BORDEREUA DE REPRISE"));
    p.line(1.5, 4, QStringLiteral("Date de vente"));
    p.put(27, date(f.indatum));
    p.skip(2);
    carLines(p, f, true);
    p.line(2, 4, QStringLiteral("Vente d'une voiture d'occasion."));
    p.line(1.5,
           4,
           QStringLiteral("Par la présente, le vendeur,") + f.klantnaam + QStringLiteral(", "));
    p.line(1.2, 4, QStringLiteral("déclare vendre la voiture à l'acheteur,") + f.garage + u',');
    p.line(1.2,
           4,
           QStringLiteral("pour le prix convenu de ") + price(f.aankoopeur)
                   + QStringLiteral(" EURO."));
    p.line(2,
           4,
           QStringLiteral("Le vendeur, ") + f.klantnaam
                   + QStringLiteral(", déclare que tout financement de la voiture a été"));
    p.line(1.2,
           4,
           QStringLiteral(
                   "intégralement remboursé, que la voiture ne fait l'objet d'aucune saisie"));
    p.line(1.2, 4, QStringLiteral("et qu'aucune autre mesure ne la grève;"));
    p.line(1.2,
           4,
           QStringLiteral("elle assure l'acheteur ") + f.garage
                   + QStringLiteral(" contre toute exigence de cette nature."));
    // The line after this skip steps 0 rows, whichever it is: the VAT statement or, for a VAT car,
    // the closing sentence.
    p.skip(2);
    if (!f.btwwagen) {
        p.line(0,
               4,
               QStringLiteral("Le vendeur, ") + f.klantnaam
                       + QStringLiteral(", déclare n'avoir eu droit à aucune déduction"));
        p.line(1.2,
               4,
               QStringLiteral(
                       "ni à aucune restitution de la TVA ayant grevé l'achat, l'acquisition"));
        p.line(1.2,
               4,
               QStringLiteral(
                       "intracommunautaire ou l'importation de la voiture, ni à une exemption"));
        p.line(1.2, 4, QStringLiteral("ou dispense de la TVA."));
        // Restores the distance used up by the statement, so the closing sentence stands 2 rows
        // below the text before it with or without the statement.
        p.skip(2);
    }
    p.line(0,
           4,
           QStringLiteral("Etabli en deux exemplaires à la date du ") + date(f.indatum) + u'.');
    p.line(1.2, 4, QStringLiteral("Chaque partie déclare avoir reçu son exemplaire."));
    p.line(3, 4, QStringLiteral("Signature de l'acheteur,"));
    p.put(42, QStringLiteral("Signature du vendeur,"));
    // Seven rows are left for signing, against four in the Dutch deed.
    p.line(7, 4, f.garage);
    p.put(42, f.klantnaam);
    p.line(1.2, 42, f.straat);
    p.line(1.2, 42, f.postcode + u' ' + f.plaats);
    p.line(1.2, 42, QStringLiteral(" "));

    footer(job, f, "footer.bmp");
}

} // namespace

// The facts are read in full before the first image is placed, and the car's table is selected at
// the end. The result is a constant and says nothing about whether the images were found.
bool printaank(app::RunContext &ctx, print::PrintJob &job)
{
    dutchDeed(job, readFacts(ctx));
    ctx.workAreas().select(app::slot::okkazie);
    return true;
}

// Follows the same order as the Dutch one: read, draw, select the car's table.
bool printaanf(app::RunContext &ctx, print::PrintJob &job)
{
    frenchDeed(job, readFacts(ctx));
    ctx.workAreas().select(app::slot::okkazie);
    return true;
}

} // namespace usedcars
