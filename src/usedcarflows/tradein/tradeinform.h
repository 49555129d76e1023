#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"
#include "usedcarflows/tradein/tradein.h"

namespace usedcars {

// How the trades' trade-in screens differ.
struct TradeInScreen
{
    QString title;                 // "Form1" on the used-car order, "nwovername" on the new-car one
    bool upperCaseOnOk = false;    // the used-car screen upper-cases the chassis number on OK
    bool upperCaseOnLeave = false; // the new-car screen does so on leaving the box
};

// The trade-in screen, full-screen, on the caller's working copy of the trade-in: make,
// chassis (17, or 22 after a leading "%"), first registration, amount, VAT car, colour,
// odometer, cylinder capacity and the fuel, which shows the copy's letter. Every box writes
// into the copy as it is left; "ok" also writes the chosen fuel's letter (none chosen keeps
// the letter) and closes. The window's close box keeps the boxes but not a changed fuel.
class TradeInForm : public app::FormModel
{
public:
    TradeInForm(TradeIn &tradeIn, TradeInScreen screen);

    QString title() const override { return m_screen.title; }
    bool maximised() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    void press(const QString &button) override;

private:
    TradeIn &m_tradeIn;
    TradeInScreen m_screen;
    customers::Fuel m_fuel;
};

// Runs the screen on the copy; gives how it was closed.
app::FormExit editTradeIn(app::RunContext &ctx, TradeIn &tradeIn, const TradeInScreen &screen);

} // namespace usedcars
