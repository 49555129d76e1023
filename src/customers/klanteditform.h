#pragma once

#include "customers/customervehicleform.h"

namespace customers {

class ListFilter;

// `klantedit`: the customer list's edit form of one customer and vehicle. The boxes are bound
// to the record but for the plate, whose working copy the record takes once the plate check
// accepts it (an empty plate too: the record gets a placeholder when the form closes). "OK"
// and Ctrl+W add the derived values; "OK" on a dealer master goes on to the dealer's cars.
// "Terug", and Escape as well, delete the new record the form made while it is untouched.
class KlantEditForm : public CustomerVehicleForm
{
public:
    // `made`: the form's caller appended the current record for it. `listFilter`: the filter
    // of the list it was opened from, which a new plate clears; none without a list.
    KlantEditForm(app::RunContext &ctx, bool made, ListFilter *listFilter);

    QString title() const override { return QStringLiteral("klantedit"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    // "ok", "terug", "idcard".
    void press(const QString &button) override;
    void escape() override;

    // The record was deleted on the way out.
    bool removed() const { return m_removed; }

protected:
    bool leavePlate(const QString &text) override;
    // The dealer box is shown, never changed here.
    bool dealerTickable() const override { return false; }

private:
    // Deletes the record the form made when nothing was given to it yet.
    void dropUntouched();

    ListFilter *m_listFilter;
    bool m_made;
    bool m_removed = false;
};

// Opens `klantedit` on a record of `klanten` (slot 2), or with 0 on a new customer with a
// placeholder plate (French-speaking when the program runs in French). Afterwards the record
// is current, with a new placeholder plate when its plate is empty, or it is gone.
app::FormExit klantedit(app::RunContext &ctx, quint32 recno, ListFilter *listFilter = nullptr);

} // namespace customers
