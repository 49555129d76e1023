/*
 * Handles the boxes whose values are checked, normalised or held back before they reach the
 * record. Plate, VAT tick and fuel live in members; other boxes pass through to RecordForm. The
 * tick and the fuel are read from the record at construction and written back by save, so a form
 * closed without it drops them.
 */
#include "customers/customervehicleform.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "customers/btwstr.h"
#include "customers/customersave.h"
#include "customers/formboxes.h"
#include "customers/placeholder.h"
#include "customers/platecheck.h"
#include "customers/taxflags.h"
#include "customers/vincheck.h"

namespace customers {

namespace {

const QString plateBox = QStringLiteral("nummerpl");
const QString vatExemptBox = QStringLiteral("vrijgesteld");
const QString dealerBox = QStringLiteral("handelaar");

} // namespace

CustomerVehicleForm::CustomerVehicleForm(app::RunContext &ctx, bool newCustomer)
    : app::RecordForm(ctx)
    , m_config(formConfig(ctx))
    , m_plateEditable(newCustomer || isPlaceholderPlate(klanten().text(u"nummerpl")))
    , m_plateCopy(klanten().text(u"nummerpl"))
    , m_vatExempt(vatExempt(klanten().text(u"model")))
    , m_fuel(fuelOption(klanten().text(u"brandstof")))
{}

QString CustomerVehicleForm::text(const QString &box) const
{
    return box == plateBox ? m_plateCopy : app::RecordForm::text(box);
}

bool CustomerVehicleForm::checkTypedPlate(const QString &text, const PlateCheck &rules)
{
    // The copy changes before the check, so a refused plate stays visible for correction. After
    // acceptance it is read back, as the record decides what the box shows.
    m_plateCopy = text.toUpper().left(plateLength);
    if (checkPlate(m_ctx.ui(), klanten(), m_plateCopy, rules) == PlateVerdict::Refused)
        return false;
    m_plateCopy = klanten().text(u"nummerpl");
    return true;
}

bool CustomerVehicleForm::leave(const QString &box, const QString &text)
{
    // A plate that can't be edited is left without any check.
    if (box == plateBox)
        return !m_plateEditable || leavePlate(text);
    if (box == u"klantbtw")
        return store(box, btwstr(text));
    if (box == u"chassisnr") {
        const QString vin = text.toUpper().left(vinLength);
        if (!store(box, vin))
            return false;
        // The VIN is already stored here; the warning does not keep the user in the box.
        warnVin(m_ctx.ui(), vin);
        return true;
    }
    return app::RecordForm::leave(box, text);
}

bool CustomerVehicleForm::isChecked(const QString &box) const
{
    return box == vatExemptBox ? m_vatExempt : app::RecordForm::isChecked(box);
}

void CustomerVehicleForm::setChecked(const QString &box, bool on)
{
    if (box == vatExemptBox)
        m_vatExempt = on;
    else if (box != dealerBox || dealerTickable())
        app::RecordForm::setChecked(box, on);
}

int CustomerVehicleForm::choice(const QString &) const
{
    // Options count from 0 and fuels from 1, so the fuel with value 1 is option 0.
    return int(m_fuel) - 1;
}

void CustomerVehicleForm::choose(const QString &, int option)
{
    m_fuel = fuelOfChoice(option);
}

bool CustomerVehicleForm::save()
{
    if (store::Error e = saveVehicleRecord(klanten(), m_vatExempt, m_fuel)) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    return true;
}

void CustomerVehicleForm::ctrlW()
{
    // After a refused save the form stays open.
    if (save())
        close(app::FormExit::CtrlW);
}

} // namespace customers
