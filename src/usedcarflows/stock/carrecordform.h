#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"

namespace usedcars {

// What the forms on a car of `okkazie` (slot 9) share: the vehicle boxes from the intake date
// to the colour, the number boxes, the fuel options and the writes that OK derives. The boxes
// store what is typed at once; the buttons are "ok" and "cancel", Ctrl+W saves as OK does.
class CarRecordForm : public app::RecordForm
{
public:
    QList<app::FormButton> buttons() const override;
    // A number box takes nothing but a number; left empty it holds 0.
    bool leave(const QString &box, const QString &text) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    // "ok", "cancel".
    void press(const QString &button) override;
    void ctrlW() override { save(app::FormExit::CtrlW); }

protected:
    // `fuel`: the option shown chosen when the form opens.
    CarRecordForm(app::RunContext &ctx, customers::Fuel fuel);

    virtual void save(app::FormExit exit) = 0;
    virtual void cancel() = 0;

    app::Box dateBox(const char16_t *field, const char16_t *dutch, const char16_t *french) const;
    app::Box numberBox(const app::TextBoxSpec &spec, bool french) const;
    // The intake date, make and model, PVG number, chassis, cylinder, power, engine and key
    // numbers and the colour, the chassis box under the name given. A scanner's "%" starts the
    // chassis box afresh.
    QList<app::Box> vehicleBoxes(const QString &chassisBox) const;

    // OK's writes, in this order: the letter of the chosen fuel (none chosen leaves the field),
    // the chassis number, and the VAT percentage: the configured standard rate for a VAT car,
    // else 0. False when the store refused one; that was shown.
    bool storeDerived(const QString &chassis);

    bool m_french;
    bool m_stockNumber; // the garage calls the PVG number its stock number

private:
    customers::Fuel m_fuel;
};

} // namespace usedcars
