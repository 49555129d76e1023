#pragma once

#include "customers/formconfig.h"
#include "customers/formmodel.h"
#include "customers/fuel.h"

namespace customers {

class FormHost;
class ListFilter;

// `klantedit`: the customer list's edit form of one customer and vehicle. The boxes are bound
// to the record but for the plate, whose working copy the record takes once the plate check
// accepts it (an empty plate too: the record gets a placeholder when the form closes). "OK"
// and Ctrl+W add the derived values; "OK" on a dealer master goes on to the dealer's cars.
// "Terug", and Escape as well, delete the new record the form made while it is untouched.
class KlantEditForm : public RecordForm
{
public:
    // `made`: the form's caller appended the current record for it. `listFilter`: the filter
    // of the list it was opened from, which a new plate clears; none without a list.
    KlantEditForm(app::RunContext &ctx, FormHost &host, bool made, ListFilter *listFilter);

    QString title() const override { return QStringLiteral("klantedit"); }
    QList<Box> boxes() const override;
    QList<FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    // "ok", "terug", "idcard".
    void press(const QString &button) override;
    void ctrlW() override;
    void escape() override;

    bool plateEditable() const { return m_plateEditable; }
    // The record was deleted on the way out.
    bool removed() const { return m_removed; }

private:
    bool leavePlate(const QString &text);
    bool save();
    // Deletes the record the form made when nothing was given to it yet.
    void dropUntouched();

    FormHost &m_host;
    ListFilter *m_listFilter;
    FormConfig m_config;
    bool m_made;
    bool m_plateEditable;
    QString m_plateCopy;
    bool m_vatExempt;
    Fuel m_fuel;
    bool m_removed = false;
};

// Opens `klantedit` on a record of `klanten` (slot 2), or with 0 on a new customer with a
// placeholder plate (French-speaking when the program runs in French). Afterwards the record
// is current, with a new placeholder plate when its plate is empty, or it is gone.
FormExit klantedit(app::RunContext &ctx,
                   FormHost &host,
                   quint32 recno,
                   ListFilter *listFilter = nullptr);

} // namespace customers
