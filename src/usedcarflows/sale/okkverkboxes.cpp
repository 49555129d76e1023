/*
 * Lays out the sale form: its boxes from top to bottom and its buttons, with captions in Dutch or
 * French. The list is built anew on each call from flags that opening the form has set, so those
 * must be in place first. Boxes that do not apply are listed but hidden, and the handlers that
 * take input refuse hidden or disabled ones. A box name also decides where its value lives: a
 * prefix points to the header or the buyer, a plain name to the car or to the form itself.
 */
#include "usedcarflows/sale/okkverkform.h"

#include "customers/formboxes.h"
#include "usedcarflows/sale/salestatistics.h"

namespace usedcars {

using app::Box;
using app::BoxKind;
using app::FormButton;

namespace {

// Both captions must end in a null character, as string literals do, because fromUtf16 is given no
// length.
QString caption(bool french, const char16_t *dutch, const char16_t *frenchCaption)
{
    return QString::fromUtf16(french ? frenchCaption : dutch);
}

Box numberBox(const QString &name, int digits, const QString &label)
{
    Box b = app::textBox(name, digits, label);
    b.digitsOnly = true;
    return b;
}

// A choice is exchanged as the index of its option, so the order of the options is part of its
// meaning.
Box choiceBox(const QString &name, const QString &label, const QStringList &options)
{
    Box b;
    b.name = name;
    b.kind = BoxKind::Choice;
    b.label = label;
    b.options = options;
    return b;
}

Box pickList(const QString &name, const QString &label, const QStringList &options)
{
    Box b = choiceBox(name, label, options);
    b.dropDown = true;
    return b;
}

} // namespace

QList<Box> OkkverkForm::boxes() const
{
    const bool fr = m_french;
    // Each row holds the field, its length and the Dutch and French captions. The table is the
    // same for both languages and can be static, while the list built from it cannot.
    static const app::TextBoxSpec vehicle[] = {
            {u"merk", 32, u"Merk en model", u"Marque et Modèle"},
            {u"pvg", 10, u"PVG nr", u"PVG n°"},
            {u"chassis", 17, u"Chassisnummer", u"N° Chassis"},
            {u"cilinder", 4, u"Cilinderinhoud", u"Cylindrée"},
            {u"kw", 3, u"Vermogen in kW", u"Puissance"},
            {u"motornr", 12, u"Motornummer", u"Moteur n°"},
            {u"sleutelnr", 8, u"Sleutel nr", u"Cle n°"},
            {u"kleur", 20, u"Kleur ", u"Couleur"},
            {u"bandenmaat", 12, u"Bandenmaat", u"Taille pneus"},
    };
    QList<Box> out;
    app::appendTextBoxes(out, vehicle, fr);
    // The French caption comes after the firm's own, so it wins.
    if (m_stockNumber && !fr) {
        // Looks the box up by name after the table is laid out. Only the caption changes; the
        // value is still kept in "pvg".
        for (Box &b : out) {
            if (b.name == u"pvg")
                b.label = QStringLiteral("Stock nr");
        }
    }
    out << app::dateBox(QStringLiteral("ingebruik"),
                        caption(fr, u"1ste ingeschreven ", u"1° mise-en-circul"));
    out << numberBox(QStringLiteral("kmstand"), 6, caption(fr, u"KM-stand ", u"Kilometrage"));
    out << numberBox(QStringLiteral("co2"), 3, QStringLiteral("CO2"));
    out << customers::fuelBox(fr, customers::FuelCaptions::CustomerList);

    // The amounts are given no length: leave parses them as a whole before it comes to cutting
    // text.
    out << app::textBox(
            QStringLiteral("catprijs"), 0, caption(fr, u"Verkoopprijs", u"Prix de vente "));
    Box purchase = app::textBox(
            QStringLiteral("aankoopeur"), 0, caption(fr, u"Aankoopprijs", u"Prix d'achat"));
    // Shown for information: leave accepts a disabled box without storing anything.
    purchase.enabled = false;
    out << purchase;
    Box cash = app::textBox(QStringLiteral("aankaank"), 0, QStringLiteral("in cash"));
    cash.visible = m_cashAndBank;
    out << cash;
    // The bank part follows from the price and the cash part.
    Box bank = app::textBox(QStringLiteral("aankexcl"), 0, QStringLiteral("via bank"));
    // Disabled because bankPartFollows computes it: a price of 15000 with 3000 in cash shows 12000
    // here.
    bank.visible = m_cashAndBank;
    bank.enabled = false;
    out << bank;
    out << app::checkBox(QStringLiteral("btwwagen"),
                         caption(fr, u"Btwwagen (prijs incl BTW)", u"Voiture TVA"));
    // This box and "aankbtww" exclude each other; setChecked clears one when the other is ticked.
    out << app::checkBox(QStringLiteral("verkocht"),
                         caption(fr,
                                 u"BTW wagen voor verkoop binnen Europese Unie",
                                 u"La voiture est pour l'exportation"));
    out << app::checkBox(QStringLiteral("aankbtww"),
                         QStringLiteral("BTW wagen voor verkoop buiten Europese Unie"));

    out << app::checkBox(QStringLiteral("okkdoc"),
                         caption(fr,
                                 u"Inschrijvingsformulier (roos formulier) meegeleverd",
                                 u"carte grise ou demande d'immatriculation inclus"));
    out << app::checkBox(
            QStringLiteral("okkcarp"),
            caption(fr, u"Car-pass documenten meegeleverd", u"attestation de car-pass inclus"));
    // The states of "gelijkvorm" and "keuring" are held by the form, which reads both from the
    // car's "sel" when it opens.
    out << app::checkBox(QStringLiteral("gelijkvorm"),
                         caption(fr,
                                 u"Gelijkvormigheidsattest meegeleverd",
                                 u"certificat de conformite inclus"));
    out << app::checkBox(
            QStringLiteral("keuring"),
            caption(fr, u"Keuringsbewijs meegeleverd", u"certificat de controle technique inclus"));

    // The order must follow the Warranty enumeration, because choice and choose convert between
    // index and enumerator without a table. Inserting or moving an option here alone would make
    // every later sale record another warranty than the one picked.
    out << choiceBox(QStringLiteral("garantie"),
                     {},
                     {caption(fr, u"12 maand", u"12mois"),
                      caption(fr, u"24 maand", u"24mois"),
                      caption(fr, u"Geen garantie, voertuig voor EXPORT", u"Pas de garantie"),
                      caption(fr, u"garantie niet vermelden", u"pas mettre"),
                      QStringLiteral("Geen garantie, verkoop aan handelaar")});
    Box limited = app::checkBox(QStringLiteral("okkgarkm"), QStringLiteral("Check1"));
    limited.above = QStringLiteral("Garantie");
    out << limited;
    // Opening the form fills in 5000 when the car has no limit yet, so the box does not start at
    // zero.
    Box limit = numberBox(
            QStringLiteral("okkgarkma"), 6, caption(fr, u"maximium van ", u"Maximim de"));
    limit.after = QStringLiteral("km");
    out << limit;
    // Without the timing variant the box is hidden and its state stays false, whatever the
    // header's flag says.
    Box timing = app::checkBox(
            QStringLiteral("distributie"),
            QStringLiteral("Distributieriem en waterpomp vervangen bij levering okkazie "));
    timing.visible = m_timingBox;
    out << timing;
    out << app::dateBox(QStringLiteral("levdatum"), QStringLiteral("Leveringsdatum"));

    // Kept in a list of their own, so that one loop can decide the visibility of the whole group.
    QList<Box> statistics;
    statistics << app::dateBox(QStringLiteral("klanten.okkverkdat"),
                               caption(fr, u"Verkoopsdatum", u"Date de livraison"));
    statistics << app::textBox(QStringLiteral("klanten.automerk"), 32, QStringLiteral("Automerk"));
    // The name is joined from the same two parts as in pickOptions; if they differed, the list
    // would no longer find its options.
    statistics << pickList(QStringLiteral("klanten.") + countryOfMakeField,
                           QStringLiteral("Land Makelij"),
                           countriesOfMake);
    statistics << pickList(QStringLiteral("klanten.type"), QStringLiteral("Type wagen"), carTypes);
    statistics << pickList(
            QStringLiteral("klanten.segment"), QStringLiteral("auto segment"), carSegments);
    // This name has no buyer prefix because the form keeps the choice as an index itself instead
    // of storing it at once.
    statistics << choiceBox(QStringLiteral("bc"), {}, buyerKinds);
    // With statistics off all six boxes are hidden; with statistics on and no country field, the
    // other five remain.
    for (Box &b : statistics) {
        // A buyer's table from before the country of make was kept has no field for it.
        b.visible = m_statistics
                    && (b.name != QStringLiteral("klanten.") + countryOfMakeField
                        || m_countryField);
    }
    out << statistics;

    // The prefix matters here: the car has a "factopm" too, and without it the remarks would go
    // there instead of into the invoice header.
    out << app::memoBox(QStringLiteral("factuur.factopm"),
                        caption(fr, u"Opmerking:", u"Remarques"));
    out << app::checkBox(QStringLiteral("factuur.betaald"), QStringLiteral("Betaling uitgevoerd"));
    // No record holds this number; text and leave exchange it with the run's shared variable.
    out << numberBox(QStringLiteral("printnum"), 1, caption(fr, u"Aantal prints", u"# imprimer"));
    return out;
}

QList<FormButton> OkkverkForm::buttons() const
{
    const bool fr = m_french;
    // The names are the same in both languages, so a handler can tell the buttons apart without
    // looking at the captions.
    return {{QStringLiteral("print"), caption(fr, u"Opslaan + Print", u"Imprimé Facture")},
            {QStringLiteral("opslaan"), caption(fr, u"Opslaan", u"Sauver")},
            {QStringLiteral("klant"), caption(fr, u"Wijzig Klant", u"Donnée Client")}};
}

} // namespace usedcars
