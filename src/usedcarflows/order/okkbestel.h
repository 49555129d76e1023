#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"
#include "usedcarflows/order/orderterms.h"

namespace usedcars {

// `okkbestel`: the federation's order form on the ordered car (slot 9), with the set-up the
// order flow makes before its own screen (`zdatum`, `printnum`, `stopfactuur`, the terms'
// amounts and trade-in copy). Unlike that screen it stores the order on the car: the bound
// boxes at once, and on confirming the VAT-car flag, the fuel, the trade-in with its VAT, the
// order date and the yes/no choices. The amounts `bestbtw`, `bestexcl`, `bestnet` and
// `bestsaldo` are the terms' and follow the price, the trade-in and the deposit as they are
// left. "print" confirms; Ctrl+W confirms with a chassis number of 17 characters; "cancel"
// sets `stopfactuur`; Escape closes without confirming; "overname" opens the trade-in screen.
class OkkbestelForm : public app::RecordForm
{
public:
    OkkbestelForm(app::RunContext &ctx, OrderTerms &terms);

    QString title() const override { return QStringLiteral("okkbestel"); }
    bool scrolls() const override { return true; }
    // The federation's logo, `traxio.bmp` in `bitmaps`.
    QString picture() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    void press(const QString &button) override;
    void ctrlW() override;

    // The yes/no choices, "Ja" the first option.
    enum Choice { Margin, OnPremises, Credit, Insurance, Maintenance, Warranty, MakerWarranty };

private:
    void recompute();
    void takeTradeIn();
    void confirm(app::FormExit exit);

    OrderTerms &m_terms;
    customers::Fuel m_fuel;
    bool m_yes[7] = {};
    store::Decimal m_openingDeposit;
};

app::FormExit okkbestel(app::RunContext &ctx, OrderTerms &terms);

} // namespace usedcars
