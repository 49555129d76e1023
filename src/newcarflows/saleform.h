#pragma once

#include "customers/fuel.h"
#include "newcarflows/pricedform.h"
#include "newcars/newcarsale.h"

#include <QString>

namespace app {
class RunContext;
enum class FormExit;
} // namespace app

namespace newcars {

// The sale form on the current car of `gvdwagen` (slot 3), modal and maximised. Its boxes store
// what is typed at once; the totals shown are those of the one sale computation at the rate
// `btwnw`. The main button ("opslaan") writes the chassis in upper case, `btw` = `btwnw` and the
// fuel chosen; "cancel" sets `printnum` to 0 and removes a car the form added; Escape removes
// such a car only when its chassis is not 17 characters long. "klant" opens `klantedit2` on
// the customer current in slot 2.
class SaleForm : public PricedRecordForm
{
public:
    SaleForm(app::RunContext &ctx, bool added, const QString &mode);

    QString title() const override { return QStringLiteral("gvdwagen"); }
    bool maximised() const override { return true; }
    bool scrolls() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void press(const QString &button) override;
    void escape() override;

    // The sale as the boxes now stand.
    NewCarSale sale() const;

protected:
    bool isNumberBox(const QString &box) const override;

private:
    bool invoiceMode() const;
    void save();
    void customer();
    bool removeAdded();

    bool m_french;
    bool m_added;
    QString m_mode;
};

// `gvdwagen`: the sale form on the car with record number `recno` of `gvdwagen` (slot 3; 0
// appends a car), in mode "factuur", "offerte" or "wijzig". Its boxes store what is typed at
// once; `printnum` says the copies asked for ("Cancel" sets 0).
app::FormExit gvdwagen(app::RunContext &ctx, quint32 recno, const QString &mode);

} // namespace newcars
