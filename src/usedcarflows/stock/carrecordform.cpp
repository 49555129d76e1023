/*
 * Supplies the boxes, the number handling and the closing writes that forms for a car record in
 * the okkazie slot share. Text goes through leave, where number boxes are parsed before they are
 * stored. The fuel choice is held in m_fuel, and storeDerived writes it together with the chassis
 * and the VAT rate, which depend on more than one box.
 */
#include "usedcarflows/stock/carrecordform.h"

#include "app/runcontext.h"
#include "config/currentfcvar.h"
#include "customers/formboxes.h"
#include "customers/vincheck.h"

namespace usedcars {

namespace {

using app::Box;
using app::FormExit;
using app::TextBoxSpec;

const QString fuelBox = QStringLiteral("brandstof");

bool isNumber(const QString &box)
{
    return customers::isOneOf(box, {u"catprijs", u"aankoopeur", u"btw", u"kmstand", u"co2"});
}
// A subset of isNumber: these boxes accept digits only, while prices and the rate may have
// decimals.
bool isWholeNumber(const QString &box)
{
    return customers::isOneOf(box, {u"kmstand", u"co2"});
}

} // namespace

CarRecordForm::CarRecordForm(app::RunContext &ctx, customers::Fuel fuel)
    : RecordForm(ctx, app::slot::okkazie)
    , m_fuel(fuel)
{
    // Language and garage variant are read once, so captions stay the same while the form is open.
    const config::FcVar fc = config::currentFcVar(ctx);
    m_french = fc.frans;
    m_stockNumber = fc.isVariant(config::GarageVariant::PfWagens);
}

Box CarRecordForm::dateBox(const char16_t *field,
                           const char16_t *dutch,
                           const char16_t *french) const
{
    return app::dateBox(QString::fromUtf16(field), QString::fromUtf16(m_french ? french : dutch));
}

Box CarRecordForm::numberBox(const TextBoxSpec &spec, bool french) const
{
    Box box = app::textBox(spec, french);
    box.digitsOnly = isWholeNumber(box.name);
    return box;
}

QList<Box> CarRecordForm::vehicleBoxes(const QString &chassisBox) const
{
    // The French captions win over the garage's own name for the PVG number.
    const char16_t *pvg = m_stockNumber ? u"Stock nr" : u"PVG nr";
    QList<Box> out;
    out << dateBox(u"indatum", u"Opgenomen in stock op", u"Introduit le");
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
    app::appendTextBoxes(out, vehicle, m_french);
    // The chassis box gets the name the caller chose. The text typed there reaches the record's
    // `chassis` field through storeDerived, which takes it as an argument.
    for (Box &b : out) {
        if (b.name == u"chassis") {
            b.name = chassisBox;
            b.scan = app::ScanRule::Restart;
        }
    }
    return out;
}

QList<app::FormButton> CarRecordForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

bool CarRecordForm::leave(const QString &box, const QString &text)
{
    if (!isNumber(box))
        return RecordForm::leave(box, text);
    const QString typed = text.trimmed();
    // An emptied number box stores zero and does not count as a mistake. Text that does not parse
    // returns false and leaves the field as it was.
    if (typed.isEmpty())
        return store(box, store::Decimal());
    const std::optional<store::Decimal> number = store::Decimal::parse(typed);
    return number && store(box, *number);
}

int CarRecordForm::choice(const QString &box) const
{
    // The list counts from 0 and the enum one higher, so option 0 stands for the fuel with value
    // 1. Boxes other than the fuel box have no choice here and give -1.
    return box == fuelBox ? int(m_fuel) - 1 : -1;
}

void CarRecordForm::choose(const QString &box, int option)
{
    if (box == fuelBox)
        m_fuel = customers::fuelOfChoice(option);
}

void CarRecordForm::press(const QString &button)
{
    if (button == u"ok")
        save(FormExit::Ok);
    else if (button == u"cancel")
        cancel();
}

bool CarRecordForm::storeDerived(const QString &chassis)
{
    // The rate follows the car's `btwwagen` flag: the configured rate when set, zero for a margin
    // car. It overwrites whatever was typed in the `btw` box.
    const store::Decimal rate = record().logical(u"btwwagen") ? config::currentFcVar(m_ctx).btwvoet
                                                              : store::Decimal();
    // With no fuel chosen, the `brandstof` already in the record stays.
    if (m_fuel != customers::Fuel::None && !store(fuelBox, customers::fuelLetter(m_fuel)))
        return false;
    // The chassis goes first; if it is refused, the rate is not written.
    return store(QStringLiteral("chassis"), chassis) && store(QStringLiteral("btw"), rate);
}

} // namespace usedcars
