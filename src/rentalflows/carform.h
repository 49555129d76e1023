#pragma once

#include "app/formmodel.h"

namespace rental {

inline const QString blankChassisMessage = QStringLiteral(
        "Gelieve het chassisnummer van de huurwagen in te brengen aub, deze mag niet leeg zijn");
QString duplicateChassisMessage(const QString &chassis);
QString unknownChassisMessage(const QString &chassis);

// `huurauto`: the current car of `huurauto` (slot 16), every box bound to its field. "OK"
// wants a chassis number that no other car carries; "Cancel" removes a car without one.
// The Escape key does nothing; closing the window keeps a stored car's edits and removes a
// new car, which only "OK" stores.
class CarForm : public app::RecordForm
{
public:
    // The car current in slot 16; `periodShown`: its rental dates are set as it opens;
    // `newCar`: appended for this form.
    CarForm(app::RunContext &ctx, bool periodShown, bool newCar = false);

    QString title() const override { return QStringLiteral("huurauto"); }
    QString heading() const override { return QStringLiteral("Gegevens van de huurauto"); }
    bool scrolls() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    // Plate and chassis go to upper case, the chassis to 17 characters; numbers take numbers.
    bool leave(const QString &box, const QString &text) override;
    // "ok", "cancel".
    void press(const QString &button) override;
    bool escapeKeyCloses() const override { return false; }
    void escape() override;

private:
    bool m_periodShown;
    bool m_newCar;
};

// Opens the car form: on a new blank car for an empty chassis, else on the first car with
// that chassis (a chassis no car carries opens nothing but says so). Leaves the car shown
// current in slot 16 (none after a new car's Cancel); false when no form opened.
bool huurauto(app::RunContext &ctx, const QString &chassis);

} // namespace rental
