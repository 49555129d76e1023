#pragma once

#include "customers/fuel.h"
#include "newcarflows/pricedform.h"

namespace newcars {

// `bestelwagen`, the garage's own order form on the current car of `gvdwagen` (slot 3), Dutch
// only, modal and maximised: the sale form's vehicle block, price block and clauses, with the
// deposit and its date in place of the day of registration. Its boxes store what is typed at
// once. Opening sets `printnum` from the configuration (position 12 of `eserver`, 2 when
// blank) and dates an undated deposit today; a deposit changed on the form is dated today.
// "print" ("Factuur Printen") stores the chassis in upper case, the rate into `btw` and the
// fuel chosen, and closes; "cancel" sets `printnum` to 0 and closes; "klant"
// ("Klantgegevens") opens the customer form on the order's customer; Escape closes.
class OrderForm : public PricedRecordForm
{
public:
    explicit OrderForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("bestelwagen"); }
    bool maximised() const override { return true; }
    bool scrolls() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void press(const QString &button) override;

protected:
    bool isNumberBox(const QString &box) const override;

private:
    void save();
    void editCustomer();
};

// Opens the order form on the car of record number `recno`; `mode` ("bestel") changes nothing.
app::FormExit bestelwagenForm(app::RunContext &ctx, quint32 recno, const QString &mode);

} // namespace newcars
