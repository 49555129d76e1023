#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"
#include "store/decimal.h"

namespace store {
class WorkArea;
}
namespace usedcars {

inline const QString chassisLengthWarning = QStringLiteral(
        "Het chassisnummer moet 17 karakters lang zijn");
inline const QString chassisShortQuestion = QStringLiteral(
        "Het chassisnummer is geen 17 lang, Verdergaan? ");
inline const QString chassisMissingMessage = QStringLiteral(
        "Het chassisnummer moet ingevuld worden");
// A car is never sold for nothing: an unpriced trade-in holds -1.
inline const QString noSellingPrice = QStringLiteral("Geef een verkoopprijs groter dan 0 in");
inline const QString noSellingPriceFrench = QStringLiteral(
        "Introduisez un prix de vente supérieur à 0");

// The warranty choice, in the order of its buttons.
enum class Warranty { Months12, Months24, Export, NotMentioned, Dealer };

// The buyer kinds of the sales statistics, as stored in `klanten.bc`.
inline const QStringList buyerKinds = {QStringLiteral("Bedrijf"), QStringLiteral("Consument")};

// `okkverk`: the sale form. Its boxes edit the car (slot 9) under their field names, the
// invoice header (slot 1) as "factuur.<field>" and the buyer (slot 2) as "klanten.<field>",
// each change stored at once. Form boxes of its own: "gelijkvorm" and "keuring" (the
// certificates, saved into `sel`), "garantie" (the warranty choice), "brandstof" (the fuel,
// saved as the letter), "distributie" (timing belt), "bc" (buyer kind) and "printnum" (the
// copies, straight in the shared variable). Opening it presets the car and `printnum`.
class OkkverkForm : public app::RecordForm
{
public:
    OkkverkForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("okkverk"); }
    bool maximised() const override { return true; }
    bool scrolls() const override { return true; }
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
    // "print" (save with the copies shown), "opslaan" (save without printing), "klant".
    void press(const QString &button) override;
    void ctrlW() override;
    void escape() override;

    Warranty warranty() const { return m_warranty; }

private:
    struct Bound
    {
        store::WorkArea *area;
        QString field;
    };
    // The area and field a box edits: qualified names go to the header or the buyer.
    Bound bound(const QString &box) const;
    bool put(const Bound &to, const store::Value &value);
    // Whether the box is there to be edited: shown and enabled.
    bool editable(const QString &box) const;

    void open();
    void bankPartFollows();
    // A selling price above 0; else says so in the screen's language.
    bool sellingPriceGiven(const store::Decimal &price);
    bool save();
    void editCustomer();

    bool m_french = false;
    bool m_stockNumber = false;  // `pf wagens`
    bool m_cashAndBank = false;  // `brimo`
    bool m_timingBox = false;    // `quendorp`
    bool m_statistics = false;   // `morvel`, `k&d`
    bool m_countryField = false; // the buyer's table has the country of make (not before upgrade)

    bool m_conformity = false;
    bool m_inspection = false;
    bool m_timingBelt = false;
    customers::Fuel m_fuel = customers::Fuel::None;
    Warranty m_warranty = Warranty::NotMentioned;
    int m_buyerKind = 0; // in buyerKinds
};

} // namespace usedcars
