/*
 * Edits one car of the stock table. okkazie2 first makes a record current, a new blank one or the
 * one asked for, and the form then works on the area's current record, so nothing may move that
 * area while the form is open. Boxes are stored as they are left, while the chosen fuel and the
 * VAT rate wait for `save`. Cancelling deletes a record that was made for the form and otherwise
 * just closes.
 */
#include "usedcars/flows/stock/okkazie2form.h"

#include "app/runcontext.h"
#include "customers/formboxes.h"
#include "customers/formhost.h"
#include "customers/vincheck.h"
#include "usedcars/flows/stock/currentconfig.h"

namespace usedcars {

namespace {

using customers::Box;
using customers::FormExit;
using customers::TextBoxSpec;

const QString chassisBox = QStringLiteral("chassis");
const QString fuelBox = QStringLiteral("brandstof");
const QString okButton = QStringLiteral("ok");
const QString cancelButton = QStringLiteral("cancel");

// The amount boxes, shown with two decimals; the whole-number boxes take digits only.
bool isAmount(const QString &box)
{
    return customers::isOneOf(box, {u"catprijs", u"aankoopeur"});
}
bool isWholeNumber(const QString &box)
{
    return customers::isOneOf(box, {u"kmstand", u"co2"});
}

Box dateBox(const char16_t *field, const char16_t *dutch, const char16_t *french, bool fr)
{
    return customers::dateBox(QString::fromUtf16(field), QString::fromUtf16(fr ? french : dutch));
}

// Whether a box takes digits only follows from its name, so a new whole-number box also has to be
// listed in isWholeNumber; `leave` uses the same lists to decide what to parse.
Box numberBox(const TextBoxSpec &spec, bool french)
{
    Box box = customers::textBox(spec, french);
    box.digitsOnly = isWholeNumber(box.name);
    return box;
}

} // namespace

Okkazie2Form::Okkazie2Form(app::RunContext &ctx, bool created)
    : RecordForm(ctx, app::slot::okkazie)
    , m_created(created)
{
    const config::FcVar fc = currentConfig(ctx);
    m_french = fc.frans;
    m_stockNumber = fc.isVariant(config::GarageVariant::PfWagens);
    // A new record starts without a fuel, and as long as it is None `save` leaves the field alone.
    m_fuel = created ? customers::Fuel::None : customers::fuelOption(record().text(fuelBox));
}

QList<Box> Okkazie2Form::boxes() const
{
    const bool fr = m_french;
    // The French captions win over the garage's own name for the PVG number.
    const char16_t *pvg = m_stockNumber ? u"Stock nr" : u"PVG nr";
    QList<Box> out;
    out << dateBox(u"indatum", u"Opgenomen in stock op", u"Introduit le", fr);
    const TextBoxSpec vehicle[] = {
            {u"merk", 32, u"Merk en model", u"Marque et Modèle"},
            {u"pvg", 10, pvg, u"PVG n°"},
            {u"chassis", customers::vinLength, u"Chassisnummer", u"N° Chassis"},
            {u"cilinder", 4, u"Cilinderinhoud", u"Cylindrée"},
            {u"kw", 3, u"Vermogen in kW", u"Puissance"},
            {u"motornr", 12, u"Motornummer", u"Moteur n°"},
            {u"sleutelnr", 8, u"Sleutel nr", u"Cle n°"},
            {u"kleur", 20, u"Kleur ", u"Couleur"},
    };
    customers::appendTextBoxes(out, vehicle, fr);
    // The specs above give no scan rule, so the chassis box is looked up by name once the boxes
    // exist.
    for (Box &b : out) {
        if (b.name == chassisBox)
            b.scan = customers::ScanRule::Restart; // a scanner's "%" starts the box afresh
    }
    out << numberBox({u"catprijs", 11, u"Verkoopprijs", u"Prix de vente "}, fr);
    out << dateBox(u"ingebruik", u"Eerste inschrijving (BIV)", u"1ere mis en cirulation", fr);
    out << dateBox(u"bivlaatst", u"Laatste inschrijving (BIV) ", u"derniere mis en cirulation", fr);
    out << numberBox({u"kmstand", 6, u"KM-stand ", u"Kilometrage"}, fr);
    out << customers::textBox({u"bandenmaat", 12, u"Bandenmaat", u"Taille pneus"}, fr);
    out << numberBox({u"aankoopeur", 11, u"Aankoopprijs (voor stockberekening)", u"Prix d'achat"},
                     fr);
    out << customers::checkBox(QStringLiteral("btwwagen"),
                               fr ? QStringLiteral("Voiture TVA") : QStringLiteral("Btwwagen"));
    out << customers::memoBox(QStringLiteral("factopm"),
                              fr ? QStringLiteral("Remarques") : QStringLiteral("Opmerkingen "));
    // The emission boxes and the fuel options have no French captions.
    out << numberBox({u"co2", 4, u"CO2 uitstoot (g/km)", nullptr}, false);
    const TextBoxSpec emissions[] = {
            {u"nox", 4, u"NOx  emissies (g/km) ", nullptr},
            {u"verbruik", 4, u"Brandstofverbruik l/100km", nullptr},
            {u"gearbox", 12, u"Versnellingsbak ", nullptr},
            {u"euronorm", 4, u"Euronorm", nullptr},
    };
    customers::appendTextBoxes(out, emissions, false);
    out << customers::fuelBox(false, customers::FuelCaptions::CustomerList);
    return out;
}

QList<customers::FormButton> Okkazie2Form::buttons() const
{
    return {{okButton, QStringLiteral("OK")}, {cancelButton, QStringLiteral("Cancel")}};
}

bool Okkazie2Form::leave(const QString &box, const QString &text)
{
    if (box == chassisBox) {
        // Cut after upper-casing, because toUpper can lengthen a text ("ß" becomes "SS") and the
        // result must fit the field.
        const QString vin = text.toUpper().left(customers::vinLength);
        if (!store(box, vin))
            return false;
        // The warning comes after the store and its outcome is not used, so a number it objects to
        // is kept and the box can be left.
        customers::warnVin(m_ctx.ui(), vin);
        return true;
    }
    if (isAmount(box) || isWholeNumber(box)) {
        // A number box takes nothing but a number; left empty it holds 0.
        const QString typed = text.trimmed();
        if (typed.isEmpty())
            return store(box, store::Decimal());
        const std::optional<store::Decimal> number = store::Decimal::parse(typed);
        // False both for text that is no number and for a refused store; the order of the test
        // keeps an empty optional from being read.
        return number && store(box, *number);
    }
    return RecordForm::leave(box, text);
}

int Okkazie2Form::choice(const QString &box) const
{
    // Options count from 0, one below the Fuel values: value 1 shows as option 0, and value 0 as
    // -1, no option.
    return box == fuelBox ? int(m_fuel) - 1 : -1;
}

void Okkazie2Form::choose(const QString &box, int option)
{
    if (box == fuelBox)
        m_fuel = customers::fuelOfChoice(option);
}

void Okkazie2Form::press(const QString &button)
{
    if (button == okButton)
        save(FormExit::Ok);
    else if (button == cancelButton)
        cancel();
}

// Writes the fuel, the chassis number and the VAT rate in that order and stops at the first
// refusal. The form then stays open, with the earlier writes already in the record.
void Okkazie2Form::save(FormExit exit)
{
    store::WorkArea &car = record();
    // The rate is read from the configuration at each save, not from the record, so saving an
    // older VAT car again gives it the current `btwvoet`; any other car gets 0.
    const store::Decimal rate = car.logical(u"btwwagen") ? currentConfig(m_ctx).btwvoet
                                                         : store::Decimal();
    if (m_fuel != customers::Fuel::None && !store(fuelBox, customers::fuelLetter(m_fuel)))
        return;
    // Upper-cased here as well, since an existing record may hold a number in lower case whose box
    // was never left.
    if (!store(chassisBox, car.text(chassisBox).toUpper()) || !store(QStringLiteral("btw"), rate))
        return;
    close(exit);
}

// If the delete is refused, the reason is shown and the form stays open, so a new record is not
// left behind unnoticed.
void Okkazie2Form::cancel()
{
    if (m_created) {
        if (const store::Error e = record().deleteRecord()) {
            m_ctx.ui().message(e.reason, app::Icon::Stop);
            return;
        }
    }
    close(FormExit::Cancel);
}

FormExit okkazie2(app::RunContext &ctx, customers::FormHost &host, quint32 recno)
{
    // Both settings are made before the area is used and are not put back on return.
    ctx.setHideDeleted(true);
    ctx.setExclusive(false);
    store::WorkArea &car = ctx.workAreas().area(app::slot::okkazie);
    if (recno == 0) {
        store::Error e = car.appendBlank();
        // Only after a successful append: `replace` writes to the current record, which would
        // otherwise still be another car.
        if (!e)
            e = car.replace(u"indatum", QDate::currentDate());
        if (e) {
            ctx.ui().message(e.reason, app::Icon::Stop);
            return FormExit::Escape;
        }
    } else {
        car.go(recno);
    }
    Okkazie2Form form(ctx, recno == 0);
    return customers::runModal(host, form);
}

} // namespace usedcars
