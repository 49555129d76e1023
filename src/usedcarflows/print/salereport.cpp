/*
 * Turns the current car, header and configuration records, with the figures of saleAmounts, into
 * the variables the invoice templates are handed. saleReportFacts reads the records into a plain
 * struct, and the later steps work from that struct without touching the work areas.
 * saleReportVariables brings the parts together: the vehicle, note and remark lists, each padded
 * or cut to a fixed length, then the amounts sorted into one column per VAT rate. The French flag
 * is carried in the facts and decides the wording, which notes exist and which variables are set.
 */
#include "usedcarflows/print/salereport.h"

#include "app/runcontext.h"
#include "config/fcvarrecord.h"
#include "config/garagename.h"
#include "customers/fuel.h"
#include "documents/amounts.h"
#include "printing/directtext.h"
#include "store/workareas.h"

#include <QDir>

namespace usedcars {

using store::Decimal;

SaleReportFacts saleReportFacts(store::WorkAreas &areas, bool french)
{
    const store::WorkArea &car = areas[app::slot::okkazie];
    const store::WorkArea &header = areas[app::slot::header];
    const config::FcVar fc = config::readFcVar(areas[app::slot::fcvar]);
    SaleReportFacts f;
    f.french = french;
    // Trimming turns a field of blanks into an empty text, which is what vehiclePairs tests before
    // it prints a pair.
    auto text = [&car](const char16_t *field) { return car.text(field).trimmed(); };
    f.levdatum = car.date(u"levdatum");
    f.merk = text(u"merk");
    f.chassis = text(u"chassis");
    f.ingebruik = car.date(u"ingebruik");
    f.kmstand = car.number(u"kmstand");
    f.cilinder = text(u"cilinder");
    f.kw = text(u"kw");
    f.co2 = car.number(u"co2");
    f.bandenmaat = text(u"bandenmaat");
    f.kleur = text(u"kleur");
    f.motornr = text(u"motornr");
    f.sleutelnr = text(u"sleutelnr");
    f.pvg = text(u"pvg");
    f.btwwagen = car.logical(u"btwwagen");
    f.verkocht = car.logical(u"verkocht");
    f.okkdoc = car.logical(u"okkdoc");
    f.okkcarp = car.logical(u"okkcarp");
    f.okkgar = car.logical(u"okkgar");
    f.okkgarkm = car.logical(u"okkgarkm");
    f.okkexp = car.logical(u"okkexp");
    // Left untrimmed, unlike the texts above, because noteLines reads a code at a fixed position
    // in it; dropping a leading blank would shift the code. The same holds for betveld below.
    f.sel = car.text(u"sel");
    f.okkgarkma = car.number(u"okkgarkma");
    f.catprijs = car.number(u"catprijs");
    f.aankaank = car.number(u"aankaank");
    f.aankexcl = car.number(u"aankexcl");
    f.btwvoet = header.number(u"btwvoet");
    f.self = header.text(u"self");
    f.betveld = header.text(u"betveld");
    f.klantnaam = header.text(u"klantnaam");
    f.klantext = header.text(u"klantext");
    f.factopm = header.text(u"factopm");
    f.fcnaam = fc.fcnaam;
    f.preprinted = fc.preprintedPaper();
    return f;
}

namespace {

// Gives a list exactly `size` entries: empty strings are added at the end of a short one, and
// entries past the size are dropped without notice.
QStringList filled(QStringList lines, int size)
{
    while (lines.size() < size)
        lines << QString();
    return lines.mid(0, size);
}

// The French invoice names an electric car "Electric".
QString fuelWord(const QString &self, bool french)
{
    // Just the first character counts, in either case. The text arrives untrimmed, so one with a
    // leading blank goes to customers::fuelWord instead.
    if (french && self.startsWith(u'E', Qt::CaseInsensitive))
        return QStringLiteral("Electric");
    return customers::fuelWord(self, french);
}

// Positions count from 1. A text that is too short reads as a blank, so a missing code matches
// none of the digit tests: "12" gives '2' at position 2 and a blank at position 3.
QChar position(const QString &text, int pos)
{
    return text.size() >= pos ? text.at(pos - 1) : QChar(u' ');
}

QString whole(const Decimal &value)
{
    return value.rounded(0).toString(0);
}

// Returns the closing line of the list of papers; text that needs a line before it is appended to
// `out`. That happens only in French, with a car-pass and a kind other than 0, 1 or 2, so the
// caller must print `out` first.
QString documentsLine(bool carPass, QChar sel, bool french, QStringList *out)
{
    // A blank or a letter becomes -1 and falls through to the last wording of its branch, which
    // names both the inspection and the conformity papers.
    const int kind = sel.isDigit() ? sel.digitValue() : -1;
    if (french) {
        const QString card = QStringLiteral("Carte grise ou demande d'immatriculation");
        if (carPass) {
            switch (kind) {
            case 0:
                return card + QStringLiteral(" et attestation de car-pass");
            case 1:
                return card
                       + QStringLiteral(",certificat de conformite et attestation de car-pass.");
            case 2:
                return card
                       + QStringLiteral(
                               ",certificat de controle technique et attestation de car-pass.");
            }
            *out << card + QStringLiteral(",certificat de controle technique et de conformite et");
            return QStringLiteral("attestation de car-pass.");
        }
        switch (kind) {
        case 0:
            return card + u'.';
        case 1:
            return card + QStringLiteral(" en certificat de conformite.");
        case 2:
            return card + QStringLiteral(" et certificat de controle technique.");
        }
        return card
               + QStringLiteral(",certificat de controle technique et certificat de conformite.");
    }
    const QString card = QStringLiteral("Inschrijvingsbewijs(roos formulier)");
    if (carPass) {
        switch (kind) {
        case 0:
            return card + QStringLiteral(" en Car-pass attest.");
        case 1:
            return card + QStringLiteral(",gelijkvormigheid- en Car-pass attest.");
        case 2:
            return card + QStringLiteral(",keuringsbewijs en Car-pass attest.");
        }
        return card + QStringLiteral(",keuringsbewijs,gelijkvormigheid- en Car-pass attest.");
    }
    switch (kind) {
    case 0:
        return card + u'.';
    case 1:
        return card + QStringLiteral(" en gelijkvormigheidattest.");
    case 2:
        return card + QStringLiteral(" en keuringsbewijs.");
    case 3:
        return card + QStringLiteral(",keuringsbewijs en gelijkvormigheidattest.");
    }
    return card + QStringLiteral(",keuringsbewijs,gelijkvormigheidattest.");
}

} // namespace

// Each attempt rounds the original price, not the previous result, so no rounding error builds up.
// 12345.67 has eight characters and stays as it is; 123456.78 has nine and becomes 123456.8;
// 1234567.89 is still too long with one decimal and becomes 1234568.
QString notePrice(const Decimal &price)
{
    for (int decimals = 2; decimals > 0; --decimals) {
        const QString text = price.rounded(decimals).toString(decimals);
        if (text.size() <= 8)
            return text;
    }
    return price.rounded(0).toString(0);
}

// Pairs that don't apply leave no gap, so a label sits at an even index with its value right after
// it. The fourteen pairs below fill at most 28 of the 30 entries; one more still fits, a second
// one would be cut off by filled.
QStringList vehiclePairs(const SaleReportFacts &f)
{
    const bool fr = f.french;
    QStringList out;
    auto pair = [&](bool when, const char *nl, const char *french, const QString &value) {
        // The labels are narrow literals with accents and degree signs, so they must be decoded as
        // UTF-8; reading them as Latin-1 would print two wrong characters for each.
        if (when)
            out << QString::fromUtf8(fr ? french : nl) << value;
    };
    pair(f.levdatum.isValid(),
         "Leveringsdatum",
         "Date de livraison",
         printing::direct::dmy(f.levdatum));
    pair(!f.merk.isEmpty(), "Wagenmerk", "Marque du véhicule", f.merk);
    pair(!f.chassis.isEmpty(), "Chassisnummer", "N° Chassis", f.chassis);
    // First use, mileage and fuel are printed unconditionally, even when the record holds nothing
    // for them; the other rows drop out when empty or zero.
    pair(true, "1° ingebruik", "1ère mis en circul.", printing::direct::dmy(f.ingebruik));
    pair(true, "Kilometerstand", "Kilometrage", whole(f.kmstand));
    pair(true, "Brandstof", "Carburant", fuelWord(f.self, fr));
    pair(!f.cilinder.isEmpty(), "Cilinderinhoud", "Cylindrée", f.cilinder);
    pair(!f.kw.isEmpty(), "Vermogen in kW", "Puissance en kW", f.kw);
    pair(!f.co2.isZero(), "CO2 in g/km", "CO2 (g/km)", whole(f.co2));
    pair(!f.bandenmaat.isEmpty(), "Bandenmaat", "Pneus", f.bandenmaat);
    pair(!f.kleur.isEmpty(), "Kleurcode", "Couleur", f.kleur);
    pair(!f.motornr.isEmpty(), "Motor code", "Code Moteur", f.motornr);
    pair(!f.sleutelnr.isEmpty(), "Sleutel nummer", "N° cle", f.sleutelnr);
    pair(!f.pvg.isEmpty(), "PVG nummer", "N° PVG", f.pvg);
    return filled(out, VehicleEntries);
}

// The order of the appends is the printed order. As long as `f` and `a` describe the same car, at
// most nine Dutch or eleven French lines can apply, so the 12 entries lose none. Count again
// before adding a note, because filled drops the excess from the end, where the warranty lines
// are.
QStringList noteLines(const SaleReportFacts &f, const SaleAmounts &a)
{
    QStringList out;
    // Position 2 is the warranty code: '1' prints the 24 months, '2' prints the Dutch line for a
    // sale to a dealer and nothing in French. Position 3 as '1' prints the belt line. So "011"
    // gives both the 24 months and the belt line.
    const QChar months = position(f.betveld, 2);
    const bool belt = position(f.betveld, 3) == u'1';
    // Cannot hold together with exportNote, which requires `verkocht` to be false, nor with
    // marginNote, which requires a car that is not a VAT car. One sale therefore gets at most one
    // of the three tax notes.
    const bool intraEu = f.btwwagen && f.verkocht;
    const QString limit = whole(f.okkgarkma);
    if (f.french) {
        if (a.marginNote) {
            out << QStringLiteral(
                    "Livraison soumise au regime particulier d'imposition de la marge,")
                << QStringLiteral("TVA non deductible et ceci pour la somme de ")
                            + notePrice(f.catprijs) + QStringLiteral(" EURO");
        }
        if (f.okkdoc) {
            out << QStringLiteral("La voiture sera livree avec les documents officiels suivants:");
            QStringList first;
            const QString last = documentsLine(f.okkcarp, position(f.sel, 1), true, &first);
            out << first << last;
        }
        if (intraEu)
            out << QStringLiteral(
                    "(*)Livraison Intracommunautaire - Libre de TVA, article 39bis, 1ste W.T.V.A.");
        if (a.exportNote)
            out << QStringLiteral(
                    "(*)Exportation hors de l'Union européenne - Exempté de TVA, article 39, § 1, "
                    "2° C.TVA");
        // Added unconditionally, so the warranty lines start after a blank entry even when no note
        // comes before them.
        out << QString();
        if (f.okkgar)
            out << QStringLiteral("12 mois de garanti legal");
        if (months == u'1')
            out << QStringLiteral("24 mois de garanti");
        if (f.okkexp)
            out << QStringLiteral("Pas de garanti (export)");
        // In French the mileage limit is a line of its own and appears without any warranty line
        // too; in Dutch it is only a suffix to the warranty lines.
        if (f.okkgarkm)
            out << QStringLiteral("Garanti de kilometrage: limité jusque ") + limit
                            + QStringLiteral(" km");
        if (belt)
            out << QStringLiteral(
                    "Distributieriem en waterpomp zijn vervangen bij levering okkazie");
        return filled(out, NoteEntries);
    }
    if (a.marginNote) {
        out << QStringLiteral(
                "Bijzondere regeling -gebruikte goederen-, BTW over de marge niet aftrekbaar")
            << QStringLiteral("en dit voor de som van ") + notePrice(f.catprijs)
                        + QStringLiteral(" EURO");
    }
    // The cash amount decides whether this line exists: a sale paid wholly by bank prints none.
    // Both amounts are shown in whole euros, so 3000 in cash and 7000 by bank name both, while a
    // bank amount of 0 leaves the short sentence.
    if (Decimal() < f.aankaank) {
        const QString cash = QStringLiteral("De koper gaat €") + whole(f.aankaank);
        out << (Decimal() < f.aankexcl
                        ? cash + QStringLiteral(" contant betalen, de overige €")
                                  + whole(f.aankexcl) + QStringLiteral(" via bankverichting.")
                        : cash + QStringLiteral(" contant betalen."));
    }
    if (f.okkdoc) {
        out << QStringLiteral("Het voertuig wordt geleverd met de volgende officiele documenten:");
        QStringList first;
        const QString last = documentsLine(f.okkcarp, position(f.sel, 1), false, &first);
        out << first << last;
    }
    if (intraEu)
        out << QStringLiteral("(*)Intracommunautaire levering - Vrijgesteld van BTW, artikel "
                              "39bis, 1ste W.B.T.W.")
            << QString(31, u' ') + QStringLiteral("Artikel 138,lid 1 – Richtlijn 2006/112");
    if (a.exportNote)
        out << QStringLiteral("(*)Vrijgesteld van BTW, artikel 39, paragraaf 1, 2de W.B.T.W");
    // With a limit of 20000 each Dutch warranty line ends in " met een kilometerbeperking van
    // 20000 km". If neither warranty applies, the limit is not printed.
    const QString km = f.okkgarkm ? QStringLiteral(" met een kilometerbeperking van ") + limit
                                            + QStringLiteral(" km")
                                  : QString();
    if (f.okkgar)
        out << QStringLiteral("12 maanden wettelijke garantie") + km;
    if (months == u'1')
        out << QStringLiteral("24 maanden garantie") + km;
    if (f.okkexp)
        out << QStringLiteral("Geen garantie, voertuig is voor export");
    if (months == u'2')
        out << QStringLiteral(
                "Geen garantie, verkoop aan autohandelaar voor doorverkoop of export");
    if (belt)
        out << QStringLiteral("Distributieriem en waterpomp zijn vervangen bij levering okkazie");
    return filled(out, NoteEntries);
}

// An empty memo gives two lists of empty strings without the heading. Otherwise both lists start
// from the same pieces and differ only in how many they keep.
RemarkLines remarkLines(const QString &factopm, bool french)
{
    RemarkLines r;
    if (!factopm.isEmpty()) {
        QStringList pieces;
        for (const QString &line : factopm.split(u'\n')) {
            QString rest = line;
            rest.remove(u'\r');
            // The body must run once even for an empty line, otherwise blank lines inside the memo
            // would vanish. Cuts fall at exactly 110 characters, within a word if need be: 250
            // characters give pieces of 110, 110 and 30.
            do {
                pieces << rest.left(110);
                rest = rest.mid(110);
            } while (!rest.isEmpty());
        }
        const QString heading = QStringLiteral("Opmerkingen bij de verkoop");
        if (french) {
            r.opm = pieces.mid(0, 5);
        } else {
            // The heading takes one entry of each list, leaving room for 10 and 4 pieces. A memo
            // of 12 pieces loses its last two in `hlijn` and its last eight in `opm`.
            r.hlijn = QStringList{heading} + pieces.mid(0, 10);
            r.opm = QStringList{heading} + pieces.mid(0, 4);
        }
    }
    r.hlijn = filled(r.hlijn, 11);
    r.opm = filled(r.opm, 5);
    return r;
}

namespace {

QList<report::Value> values(const QStringList &texts)
{
    QList<report::Value> out;
    for (const QString &t : texts)
        out << report::Value(t);
    return out;
}

// A French rate of 21 reads "21%", a Dutch one "21.00%". A French rate with decimals or below 10
// takes the long form too, padded to five characters before the sign: 6 becomes " 6.00%".
QString rateLabel(const Decimal &rate, bool french)
{
    if (french && rate == rate.rounded(0) && Decimal(10) <= rate && rate <= Decimal(99))
        return rate.toString(0) + u'%';
    return rate.toString(2).rightJustified(5) + u'%';
}

} // namespace

report::Variables saleReportVariables(const SaleReportFacts &f,
                                      const SaleAmounts &a,
                                      const QString &bitmapDir)
{
    using documents::round2;
    report::Variables v;
    v.setArray(QStringLiteral("flijn"), values(vehiclePairs(f)));
    v.setArray(QStringLiteral("glijn"), values(noteLines(f, a)));
    const RemarkLines remarks = remarkLines(f.factopm, f.french);
    v.setArray(QStringLiteral("hlijn"), values(remarks.hlijn));
    v.setArray(QStringLiteral("opm"), values(remarks.opm));

    // At most one of the two is true. For a margin or exempt sale both are false and the whole
    // price stands in `nulbtw`, so just the 0 % column is filled.
    const bool six = a.taxing == SaleTaxing::Six;
    const bool standard = a.taxing == SaleTaxing::Standard;
    // `excbtw` carries up to ten decimals and is rounded here for show. A price of 10000 at 21 %
    // has a net of 8264.46 and a VAT of 1735.54, which add up to the price again in `b3`.
    const Decimal net = round2(a.excbtw);
    v.set(QStringLiteral("a1"), standard ? rateLabel(a.rate, f.french) : QString());
    v.set(QStringLiteral("a2"), six ? QStringLiteral("6%") : QString());
    v.set(QStringLiteral("a3"), a.nulbtw.isZero() ? QString() : QStringLiteral("0%"));
    v.set(QStringLiteral("a4"), standard ? net : Decimal());
    v.set(QStringLiteral("a5"), six ? net : Decimal());
    v.set(QStringLiteral("a6"), a.nulbtw);
    v.set(QStringLiteral("a7"), standard ? a.vat : Decimal());
    v.set(QStringLiteral("a8"), six ? a.vat : Decimal());
    v.set(QStringLiteral("a9"), Decimal());
    v.set(QStringLiteral("b1"), a.printedNet);
    // The template shows the reverse charge instead of a VAT of nothing for this garage.
    const bool reverse = !f.french
                         && config::isGarageVariant(f.fcnaam, config::GarageVariant::Brimo)
                         && a.taxing == SaleTaxing::Exempt && f.btwwagen;
    // `b2` holds a text in this case and an amount otherwise. Exempt covers exports as well as
    // sales within the EU, so both get the wording. `b3` is unaffected, since the VAT of an exempt
    // sale is zero.
    if (reverse)
        v.set(QStringLiteral("b2"), QStringLiteral("(*)Verlegd."));
    else
        v.set(QStringLiteral("b2"), a.vat);
    // Uses `a.vat`, not `a.totals.vat`: for a margin car the latter holds the VAT inside the
    // margin, which must not be printed. The former is zero there, so the total is the price.
    v.set(QStringLiteral("b3"), a.printedNet + a.vat);
    v.set(QStringLiteral("c3"), f.verkocht ? QStringLiteral("(*)") : QString());

    // Without an extension the name moves to `k2` and `k1` gets a single blank; with one, the name
    // is in `k1` and the extension in `k2`.
    const bool noExtension = f.klantext.trimmed().isEmpty();
    v.set(QStringLiteral("k1"), noExtension ? QStringLiteral(" ") : f.klantnaam);
    v.set(QStringLiteral("k2"), noExtension ? f.klantnaam : f.klantext);
    v.set(QStringLiteral("a0"), QString());
    v.set(QStringLiteral("incbtw"), standard ? f.catprijs : Decimal());
    // Zero for every sale, so the VAT stored for a margin car does not reach the templates through
    // this variable.
    v.set(QStringLiteral("fcbtw"), Decimal());
    v.set(QStringLiteral("printheader"), !f.preprinted);
    // The two image paths and `ggardat` are set for Dutch only; a French template that refers to
    // them would first need them set here.
    if (!f.french) {
        const bool second = config::isGarageVariant(f.fcnaam, config::GarageVariant::GarageKervel);
        const QDir bitmaps(bitmapDir);
        v.set(QStringLiteral("headerbmp"),
              bitmaps.filePath(second ? QStringLiteral("header2.bmp")
                                      : QStringLiteral("header.bmp")));
        v.set(QStringLiteral("footerbmp"),
              bitmaps.filePath(second ? QStringLiteral("footer2.bmp")
                                      : QStringLiteral("footer.bmp")));
        v.set(QStringLiteral("ggardat"), false);
    }
    // From here on the values are fixed, the same for every sale and both languages.
    v.set(QStringLiteral("factdb"), QStringLiteral("factuur"));
    v.set(QStringLiteral("off"), false);
    v.set(QStringLiteral("her"), false);
    v.set(QStringLiteral("gvd"), true);
    for (const char *flag : {"fcr", "gcr", "dae"})
        v.set(QString::fromLatin1(flag), false);
    v.set(QStringLiteral("p"), 0);
    v.set(QStringLiteral("q"), 2);
    return v;
}

QString saleInvoiceTemplate(bool french, const QString &letter)
{
    if (french)
        return QStringLiteral("okkazie2fr");
    // Case and surrounding blanks of the letter don't matter: "B " gives "okkazib2". No letter
    // gives the same template as "R", and French ignores the letter.
    const QString l = letter.trimmed().toLower();
    return l.isEmpty() ? QStringLiteral("okkazir2") : QStringLiteral("okkazi") + l + u'2';
}

} // namespace usedcars
