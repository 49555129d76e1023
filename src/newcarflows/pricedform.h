#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"
#include "newcars/optionpricing.h"

#include <optional>

namespace newcars {

// Captions of the price block in both languages, as the stock form shows them.
struct PriceCaptions
{
    bool french = false;
};

// What the record forms on a car of `gvdwagen` (slot 3) with a price share: the catalogue row,
// the 16 option rows (text `op`n, price `pop`n, discount `kortop`n, net `subop`n), the totals
// and the VAT rate `btwnw`, their boxes and the recomputation when a price, a discount or the
// rate is left. Each row of the block is one row of boxes (text, price, discount, net), the
// same design sixteen times. The computed boxes (`subcat`, `subop`n, `subtot`, `btweuro`,
// `tebetalen`) are read-only and show two decimals; the values behind them stay exact. A price box
// takes a number (a point or a comma as separator); left empty it holds 0, anything else is refused
// and stays in the box.
class PricedRecordForm : public app::RecordForm
{
public:
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void setChecked(const QString &box, bool on) override;
    // The fuel choice "brandstof", kept until the form's save stores it (`fuelToStore`).
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;

    const newcars::CarPrice &price() const { return m_pricing.values(); }

    // The row (1..16) of an option box name, 0 for none.
    static int optionRowOf(const QString &box);

protected:
    explicit PricedRecordForm(app::RunContext &ctx);

    // Further boxes of the form that take a number as the price boxes do.
    virtual bool isNumberBox(const QString &) const { return false; }

    // The working values as the opening of a form computes them; call once the car is current.
    void openPricing();
    // The boxes of the price block in their order; `cataloguePriceLength` is the catalogue
    // price's entry limit.
    QList<app::Box> priceBoxes(bool french, int cataloguePriceLength) const;
    // Fills the 16 option texts from pasted lines and clears every price and discount, then
    // recomputes. False when the store refused a write; that was shown.
    bool pasteOptions(const QString &pasted);

    // The totals `subtot`, `btweuro` and `tebetalen` of a form that prints a sale: the sale's
    // own, in cents as its pages print them; empty for another box.
    std::optional<QString> saleTotal(const QString &box) const;

    // The fuel letter a save stores: the choice made, else what the car held.
    QString fuelToStore() const;

    // Stores the value; a refusal is said in the screen's language and gives false.
    bool write(const QString &field, const store::Value &value);

    newcars::OptionPricing m_pricing;
    customers::Fuel m_fuel = customers::Fuel::None; // as chosen; at opening, the car's
};

// The lines of a pasted list: split at each CR LF, LF or CR, each trimmed; empty lines count.
QStringList pastedLines(const QString &pasted);

} // namespace newcars
