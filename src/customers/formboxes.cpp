/*
 * Builds the boxes of the customer and vehicle forms and decides which of them stay hidden. The
 * append functions add to the end of the caller's list, so the order of the calls is the order of
 * the boxes. Hiding works on the finished list by box name, which ties the name lists here to the
 * names given when the boxes are made: a box renamed in one place only would no longer be hidden.
 */
#include "customers/formboxes.h"

#include "customers/formconfig.h"
#include "customers/vincheck.h"
#include "store/workareas.h"

namespace customers {

bool isOneOf(const QString &name, std::initializer_list<const char16_t *> names)
{
    for (const char16_t *n : names) {
        if (name == QStringView(n))
            return true;
    }
    return false;
}

// All six names are also in vehicleBox. Make, VIN, first use, cylinder and power are missing here,
// so a motorbike keeps those.
bool carOnlyBox(const QString &name)
{
    return isOneOf(name,
                   {u"bivlaatst", u"bandenmaat", u"kleur", u"motornr", u"sleutelnr", u"brandstof"});
}

bool vehicleBox(const QString &name)
{
    return isOneOf(name,
                   {u"merk",
                    u"chassisnr",
                    u"ingebruik",
                    u"bivlaatst",
                    u"cilinder",
                    u"kw",
                    u"bandenmaat",
                    u"kleur",
                    u"motornr",
                    u"sleutelnr",
                    u"brandstof"});
}

// A work area without a table and a table without the field both end at index -1, and so at width
// 0.
int fieldWidth(const store::WorkArea &klanten, const char16_t *field)
{
    const store::Table *table = klanten.table();
    const int index = table ? table->fieldIndex(field) : -1;
    return index >= 0 ? table->fields()[index].length : 0;
}

app::Box fuelBox(bool french, FuelCaptions captions)
{
    app::Box box;
    box.name = QStringLiteral("brandstof");
    box.kind = app::BoxKind::Choice;
    // fuelOfChoice turns an option's position back into a fuel by adding one, so this order has to
    // follow the values of `Fuel`.
    for (Fuel f : {Fuel::Diesel, Fuel::Benzine, Fuel::Hybride, Fuel::Lpg, Fuel::Elektr, Fuel::Cng})
        box.options << fuelCaption(f, french, captions);
    return box;
}

// Option 0 gives the fuel with value 1 and option 5 the one with value 6; -1 or 6 gives `None`.
Fuel fuelOfChoice(int option)
{
    return option >= 0 && option < 6 ? Fuel(option + 1) : Fuel::None;
}

void appendCustomerBoxes(QList<app::Box> &boxes, const store::WorkArea &klanten, bool french)
{
    // The postcode takes its width from the table, while the other boxes have theirs fixed here.
    const app::TextBoxSpec customer[] = {
            {u"klantnaam", 32, u"Naam", u"Nom"},
            {u"klantext", 32, u"Naamext. (bvb tav)", u"Ext.nom"},
            {u"straat", 32, u"Adres", u"Adresse"},
            {u"postcode", fieldWidth(klanten, u"postcode"), u"Postcode", u"Code Post."},
            {u"plaats", 25, u"Plaats", u"Ville"},
            {u"land", 25, u"Land", u"Pays"},
            {u"klantbtw", 15, u"BTW nr", u"TVA n°"},
            {u"telefoon", 15, u"Telefoon", u"Telephone"},
            {u"fax", 15, u"Fax", u"Fax"},
            {u"gsm", 15, u"GSM", u"GSM"},
            {u"email", 50, u"Email", u"Email"},
    };
    app::appendTextBoxes(boxes, customer, french);
}

// Only the Dutch caption of the key number differs between forms; the French one is the same
// everywhere.
void appendTechnicalBoxes(QList<app::Box> &boxes, bool french, const char16_t *keyDutch)
{
    const app::TextBoxSpec technical[] = {
            {u"cilinder", 4, u"Cilinderinh", u"Cylindrée"},
            {u"kw", 3, u"Vermogen (kW)", u"Puissance"},
            {u"bandenmaat", 16, u"Bandenmaat", u"Taille pneus"},
            {u"kleur", 20, u"Kleur(code)", u"Couleur"},
            {u"motornr", 12, u"Motorcode", u"Code moteur"},
            {u"sleutelnr", 8, keyDutch, u"n° de clé"},
    };
    app::appendTextBoxes(boxes, technical, french);
}

void appendVehicleBoxes(QList<app::Box> &boxes,
                        const FormConfig &config,
                        const VehicleCaptions &captions)
{
    const bool fr = config.french;
    // French is tested first, so the motorbike setting changes the Dutch caption only.
    const QString make = fr                  ? QStringLiteral("Voiture")
                         : config.motorbikes ? QStringLiteral("Motor")
                                             : QStringLiteral("Auto ");
    boxes << app::textBox(QStringLiteral("merk"), 32, make);
    boxes << app::textBox({u"chassisnr", vinLength, u"Chassisnr", u"N° Chassis"}, fr);
    // `last()` is the VIN box just added, so this line must stay directly after it.
    boxes.last().scan = app::ScanRule::Restart;
    boxes << app::dateBox(QStringLiteral("ingebruik"), captions.firstUse);
    boxes << app::dateBox(QStringLiteral("bivlaatst"),
                          fr ? QStringLiteral("Derniere") : QStringLiteral("Laatste"));
    appendTechnicalBoxes(boxes, fr, captions.keyDutch);
    boxes << fuelBox(fr, captions.fuel);
}

// Boxes are only ever hidden here, not shown again, so a change of either flag needs a newly built
// list. Hidden boxes keep their place in the list. For a dealer master the motorbike flag makes no
// difference, since vehicleBox already covers the car-only names.
void hideUnusedBoxes(QList<app::Box> &boxes, bool motorbikes, bool dealerMaster)
{
    for (app::Box &b : boxes) {
        if ((motorbikes && carOnlyBox(b.name)) || (dealerMaster && vehicleBox(b.name)))
            b.visible = false;
    }
}

} // namespace customers
