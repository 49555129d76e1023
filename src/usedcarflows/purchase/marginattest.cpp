/*
 * Draws the margin scheme attestation as one page, in Dutch or French, from a single layout
 * routine and two constant sets of wording. The facts of seller and car are gathered first, then
 * the page is drawn from top to bottom, each row placed relative to the one before. Layout changes
 * therefore reach both languages at once, while texts, font and value column belong to the
 * language.
 */
#include "usedcarflows/purchase/marginattest.h"

#include "app/runcontext.h"
#include "customers/fuel.h"
#include "store/workareas.h"
#include "usedcarflows/purchase/purchasepaper.h"

#include <array>

namespace usedcars {

namespace {

using namespace purchasepaper;

// The attestation always starts here, whatever first row the deeds use.
constexpr double FirstRow = 10;

// The wording of one language; the layout is the same in both.
struct Wording
{
    print::Font font;
    const char16_t *title1;
    const char16_t *title2;
    QChar rule;
    // Also the width the heading is padded to. It equals the longest title line: 35 characters in
    // Dutch, 39 in French.
    int ruleWidth;
    const char16_t *heading;
    // Spaces put before the heading to bring it near the middle of the rule.
    int headingBefore;
    const char16_t *opening;
    const char16_t *openingEnd;
    // Printed on three rows, so the first two must fit on one row together.
    std::array<const char16_t *, 4> statuses; // the last one carries the note
    const char16_t *saleLine;
    // The order is fixed: the drawing code picks a label by its index from 0 to 6.
    std::array<const char16_t *, 7> labels; // make, chassis, first use, odometer, fuel, cc, power
    double valueCol;
    const char16_t *powerUnit;
    std::array<const char16_t *, 4> note; // after "(*)"
    const char16_t *done;
    const char16_t *signature;
};

// Both sets are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. The values are matched to the fields by position: a field added or moved
// in the struct has to be added or moved in both sets.
const Wording &wording(bool inFrench)
{
    static const Wording dutch{
            {QStringLiteral("aSwIt Mono 437"), 11},
            u"BTW : Bijzonder regime van de marge",
            u" voor tweedehandse vervoermiddelen",
            u'=',
            35,
            u"ATTEST",
            15,
            u"Ik ondergetekende, ",
            u", handel als",
            {u"particulier / ",
             u"rechtspersoon die geen belastingplichtige is / ",
             u"belastingplichtige bedoeld in artikel 44 van het BTW-Wetboek / ",
             u"belastingplichtige bedoeld in artikel 56, § 2 van het BTW-Wetboek (*)"},
            u"voor de verkoop van mijn hierna omschreven vervoermiddel :",
            {u"Wagenmerk      :",
             u"Chassisnummer  :",
             u"1ste ingebruik :",
             u"KMstand        :",
             u"Brandstof      :",
             u"Cilinderinhoud :",
             u"Vermogen       :"},
            22,
            u"kWatt",
            {u"Ondergetekende verklaart voor de aankoop, de intracommunautaire verwerving",
             u"of de invoer van dit vervoermiddel geen enkel recht op aftrek of teruggaaf",
             u"van de belasting over de toegevoegde waarde te hebben kunnen uitoefenen, noch",
             u"een recht op vrijstelling van die belasting te hebben genoten."},
            u"Gedaan op ",
            u"Handtekening ondergetekende, ",
    };
    static const Wording french{
            {QStringLiteral("courier new"), 11},
            u"  TVA: Regime Particulier de la marge  ",
            u"pour les moyens de transport d'occasion",
            u'=',
            39,
            u"ATTESTATION",
            15,
            u"Je soussigné, ",
            u", agissant comme",
            {u"particulier / ",
             u"personne morale non assujettie / ",
             u"assujetti visé à l'article 44 du Code de la TVA / ",
             u"assujetti visé à l'article 56 § 2 du Code de la TVA (*)"},
            u"pour la vente de mon moyen de transport décrit ci-dessous :",
            {u"Marque du véhicule",
             u"Chassis",
             u"1ere mis en circul.",
             u"Kilometrage",
             u"Carburant",
             u"Cylindree",
             u"Puissance"},
            27,
            u"KW",
            {u"Le soussigné déclare n'avoir pu exercer aucun droit à la déduction ni à la",
             u"restitution de la TVA ayant grevé l'achat, l'acquisition intracommunautaire",
             u"ou l'importation de ce moyen de transport, ni avoir bénéficié d'un droit",
             u"à l'exemption de cette taxe."},
            u"Fait le ",
            u"Signature, ",
    };
    return inFrench ? french : dutch;
}

// The text must end in a null character, as the u"" literals do, because no length is passed.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

void attestation(print::PrintJob &job, const Facts &f, bool french)
{
    const Wording &w = wording(french);
    Page p(job, FirstRow, w.font);
    const QString heading = s(w.heading);
    p.put(15, s(w.title1));
    p.line(1.5, 15, s(w.title2));
    p.line(1.5, 15, QString(w.ruleWidth, w.rule));
    // In Dutch 15 spaces and the 6 letters of "ATTEST" make 21 characters, filled up to 35; in
    // French 15 and 11 make 26, filled up to 39.
    p.line(2.5, 15, (QString(w.headingBefore, u' ') + heading).leftJustified(w.ruleWidth, u' '));
    // Opening, name and ending form one running sentence, so the ending brings its own comma: "Ik
    // ondergetekende, X, handel als".
    p.line(5, 4, s(w.opening) + f.klantnaam + s(w.openingEnd));
    // Four statuses on three lines: the first two share one.
    p.line(1.5, 4, s(w.statuses[0]) + s(w.statuses[1]));
    p.line(1.5, 4, s(w.statuses[2]));
    p.line(1.5, 4, s(w.statuses[3]));
    p.line(1.5, 4, s(w.saleLine));
    p.skip(2);

    // The label moves down to a new row and the value is then put on that same row, so the two
    // calls must stay in this order.
    auto item = [&](int label, const QString &value) {
        p.line(1.5, 4, s(w.labels[size_t(label)]));
        p.put(w.valueCol, value);
    };
    // The step down is part of the item, so a car without a make loses the whole row and leaves no
    // gap. Chassis, cylinder capacity and power work alike; first use, odometer and fuel keep
    // their row whatever they hold.
    if (!f.merk.isEmpty())
        item(0, f.merk);
    if (!f.chassis.isEmpty())
        item(1, f.chassis);
    item(2, date(f.ingebruik));
    item(3, odometer(f.kmstand));
    item(4, customers::fuelWord(f.brandstof, french));
    if (!f.cilinder.isEmpty()) {
        item(5, f.cilinder);
        // The unit has a fixed column, 27 in Dutch and 32 in French, which leaves five columns for
        // the number.
        p.put(w.valueCol + 5, QStringLiteral("cc"));
    }
    if (!f.kw.isEmpty()) {
        item(6, f.kw);
        p.put(w.valueCol + 4, s(w.powerUnit));
    }

    // Explains the "(*)" that closes the last status above; the two marks belong together.
    p.line(3, 4, QStringLiteral("(*) ") + s(w.note[0]));
    // Starts at 1 because the first row of the note was printed behind the mark.
    for (size_t i = 1; i < w.note.size(); ++i)
        p.line(1.5, 4, s(w.note[i]));
    p.line(5, 4, s(w.done) + date(f.indatum));
    p.line(5, 4, s(w.signature) + f.klantnaam);
}

// The facts are read before anything is drawn, and slot 9 is selected as the last step. The result
// is a constant: it does not depend on what the records held.
bool printAttestation(app::RunContext &ctx, print::PrintJob &job, bool french)
{
    attestation(job, readFacts(ctx), french);
    ctx.workAreas().select(app::slot::okkazie);
    return true;
}

} // namespace

bool printbtw(app::RunContext &ctx, print::PrintJob &job)
{
    return printAttestation(ctx, job, false);
}

bool printbtwf(app::RunContext &ctx, print::PrintJob &job)
{
    return printAttestation(ctx, job, true);
}

} // namespace usedcars
