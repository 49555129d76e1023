/*
 * Lays out the record form's boxes and decides what reaches the table when a box is left or the
 * form closes. okkazie2() first puts the area on the right record, appending one for a new car,
 * because the form works on whatever record is current and its constructor already reads the fuel
 * from it. Leaving a box stores its text at once, so save() only adds the derived fields, and
 * cancel() takes back an appended record but not edits to an existing car.
 */
#include "usedcarflows/stock/okkazie2form.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "customers/formboxes.h"
#include "customers/vincheck.h"

namespace usedcars {

namespace {

using app::Box;
using app::FormExit;
using app::TextBoxSpec;

const QString chassisBox = QStringLiteral("chassis");

} // namespace

// A record just appended has no fuel to read, so the form starts with none chosen; for an existing
// car the stored text picks the option.
Okkazie2Form::Okkazie2Form(app::RunContext &ctx, bool created)
    : CarRecordForm(ctx,
                    created ? customers::Fuel::None
                            : customers::fuelOption(
                                    ctx.workAreas().area(app::slot::okkazie).text(u"brandstof")))
    , m_created(created)
{}

QList<Box> Okkazie2Form::boxes() const
{
    const bool fr = m_french;
    QList<Box> out = vehicleBoxes(chassisBox);
    out << numberBox({u"catprijs", 11, u"Verkoopprijs", u"Prix de vente "}, fr);
    out << dateBox(u"ingebruik", u"Eerste inschrijving (BIV)", u"1ere mis en cirulation");
    out << dateBox(u"bivlaatst", u"Laatste inschrijving (BIV) ", u"derniere mis en cirulation");
    out << numberBox({u"kmstand", 6, u"KM-stand ", u"Kilometrage"}, fr);
    out << app::textBox({u"bandenmaat", 12, u"Bandenmaat", u"Taille pneus"}, fr);
    out << numberBox({u"aankoopeur", 11, u"Aankoopprijs (voor stockberekening)", u"Prix d'achat"},
                     fr);
    out << app::checkBox(QStringLiteral("btwwagen"),
                         fr ? QStringLiteral("Voiture TVA") : QStringLiteral("Btwwagen"));
    out << app::memoBox(QStringLiteral("factopm"),
                        fr ? QStringLiteral("Remarques") : QStringLiteral("Opmerkingen "));
    // The emission boxes and the fuel options have no French captions.
    out << numberBox({u"co2", 4, u"CO2 uitstoot (g/km)", nullptr}, false);
    const TextBoxSpec emissions[] = {
            {u"nox", 4, u"NOx  emissies (g/km) ", nullptr},
            {u"verbruik", 4, u"Brandstofverbruik l/100km", nullptr},
            {u"gearbox", 12, u"Versnellingsbak ", nullptr},
            {u"euronorm", 4, u"Euronorm", nullptr},
    };
    app::appendTextBoxes(out, emissions, false);
    out << customers::fuelBox(false, customers::FuelCaptions::CustomerList);
    return out;
}

bool Okkazie2Form::leave(const QString &box, const QString &text)
{
    if (box == chassisBox) {
        // The cut comes after the upper-casing because upper-casing can lengthen a text: "ß"
        // becomes "SS".
        const QString vin = text.toUpper().left(customers::vinLength);
        if (!store(box, vin))
            return false;
        // The warning does not change the result: a number that draws one has already been stored
        // and stays.
        customers::warnVin(m_ctx.ui(), vin);
        return true;
    }
    return CarRecordForm::leave(box, text);
}

void Okkazie2Form::save(FormExit exit)
{
    // When a derived write is refused the form stays open, with what was typed already in the
    // table.
    if (storeDerived(record().text(chassisBox).toUpper()))
        close(exit);
}

void Okkazie2Form::cancel()
{
    // If the delete is refused the form stays open too, so the user does not leave believing that
    // the new record is gone.
    if (m_created) {
        if (const store::Error e = record().deleteRecord()) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return;
        }
    }
    close(FormExit::Cancel);
}

FormExit okkazie2(app::RunContext &ctx, quint32 recno)
{
    ctx.setHideDeleted(true);
    ctx.setExclusive(false);
    store::WorkArea &car = ctx.workAreas().area(app::slot::okkazie);
    if (recno == 0) {
        store::Error e = car.appendBlank();
        if (!e)
            e = car.replace(u"indatum", QDate::currentDate());
        if (e) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            return FormExit::Escape;
        }
    } else {
        car.go(recno);
    }
    Okkazie2Form form(ctx, recno == 0);
    return ctx.ui().runForm(form);
}

} // namespace usedcars
