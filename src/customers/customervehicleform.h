#pragma once

#include "app/formmodel.h"
#include "customers/formconfig.h"
#include "customers/fuel.h"

namespace customers {

struct PlateCheck;

// What the edit forms of a customer with the vehicle share: the plate box shows a working copy,
// which the record takes once the plate check accepts it; the VAT number and the VIN are stored
// normalised; the VAT-exempt tick and the fuel option are the form's own until a save writes
// them with the other derived values, as Ctrl+W does.
class CustomerVehicleForm : public app::RecordForm
{
public:
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    void ctrlW() override;

    bool plateEditable() const { return m_plateEditable; }
    Fuel fuel() const { return m_fuel; }

protected:
    // `newCustomer`: the plate can be typed in even when it is no placeholder.
    CustomerVehicleForm(app::RunContext &ctx, bool newCustomer);

    // Leaving the plate box while its plate can be typed in; false when refused.
    virtual bool leavePlate(const QString &text) = 0;
    // Whether a tick of the dealer box reaches the record.
    virtual bool dealerTickable() const = 0;

    // Takes the typed plate as the working copy and runs the plate check on it; once accepted,
    // the copy is the record's plate.
    bool checkTypedPlate(const QString &text, const PlateCheck &rules);
    // Writes the derived values; a refusal of the store is shown and gives false.
    bool save();

    FormConfig m_config;
    bool m_plateEditable;
    QString m_plateCopy;

private:
    bool m_vatExempt;
    Fuel m_fuel;
};

} // namespace customers
