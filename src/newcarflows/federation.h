#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"
#include "usedcarflows/tradein/tradein.h"

namespace newcars {

// The order's amounts on the federation form, at the order forms' fixed 21 %. They start from
// the car's price with its options and discounts and are the order's own: the stock form's
// `bestnw`, `bestbtw` and `bestexcl` stay as they are; only the balance is stored (`bestsaldo`).
struct FederationAmounts
{
    store::Decimal excl;  // "Bedrag excl. belasting"
    store::Decimal vat;   // "Bedrag btw (21%)"
    store::Decimal total; // "totaal btw inbegrepen", may be typed over
    store::Decimal net;   // "Totaal nettobedrag": the total less the trade-in
    store::Decimal saldo; // "Saldo te betalen bij levering": the net less the deposit
};

// `nwbestel`: the federation's order form on the current car of `gvdwagen` (slot 3), with the
// federation's logo. The bound boxes store at once; confirming ("print", or Ctrl+W with a
// chassis of 17 characters) stores the trade-in with the VAT its amount contains, the yes/no
// choices, the fuel and the order date. "cancel" sets `stopfactuur`; Escape closes without
// confirming; "overname" opens the trade-in screen `nwovername`.
class FederationForm : public app::RecordForm
{
public:
    FederationForm(app::RunContext &ctx, FederationAmounts &amounts);

    QString title() const override { return QStringLiteral("nwbestel"); }
    bool scrolls() const override { return true; }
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

    enum Choice { Credit, Insurance, Maintenance, Warranty, MakerWarranty };

private:
    // The net and the balance from the total, the trade-in and the deposit; stores the balance.
    void recompute();
    void takeTradeIn();
    void confirm(app::FormExit exit);

    FederationAmounts &m_amounts;
    usedcars::TradeIn m_tradeIn;
    customers::Fuel m_fuel;
    bool m_yes[5] = {};
    store::Decimal m_openingDeposit;
};

// The amounts as an opening computes them: the price at 21 %, less trade-in and deposit.
FederationAmounts federationAmounts(const store::WorkArea &car);

app::FormExit nwbestel(app::RunContext &ctx, FederationAmounts &amounts);

} // namespace newcars
