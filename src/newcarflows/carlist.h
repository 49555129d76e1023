#pragma once

#include "usedcarflows/stock/carlistmodel.h"

namespace store {
class WorkArea;
}

namespace newcars {

// The five entries of the list's field box, in their order.
enum class CarSearch {
    Merk,
    Chassis,
    Unsold, // the unsold cars, optionally by make
    Klantnaam,
    Factnr, // the invoice number right-aligned in 10, an unsold car's as 0
};

inline const QString noCarsFound = QStringLiteral(
        "Er werden geen wagens gevonden met deze zoekcriteria");

// `wagenlijst1`: the new cars of `gvdwagen` (slot 3) in record order under the filter of the
// moment, which opens on the unsold cars. From it the user searches, enters a new car, edits,
// deletes, copies and moves cars into the used-car stock, prints a car's windscreen sheet and
// starts the sale, offer and order flows.
class CarList : public usedcars::CarListModel
{
public:
    explicit CarList(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("wagenlijst1"); }
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;
    QColor rowColour(int row) const override;
    QList<app::FormButton> buttons() const override;
    // "zoek", "clear", "nieuw".
    void press(const QString &button) override;
    QList<app::ListAction> menu(int row) const override;
    // "verkoop", "wijzig", "verwijder", "offerte", "bestelbon", "blad", "kopie", "tweedehands";
    // a disabled item does nothing.
    void trigger(int row, const QString &action) override;

private:
    void search();
    void showAll();
    void filterUnsold(const QString &make);
    void edit(int row) override;
    void newCar();
    void deleteRow(int row);
};

// Whether a car matches a search of an entry other than the unsold cars: the text (trimmed,
// not empty) occurs in the field, case ignored, as plain text.
bool matchesCarSearch(const store::WorkArea &car, CarSearch field, const QString &text);

// Shows the list on the tables as they are: `fcvar` in slot 10, `gvdwagen` in slot 3.
app::FormExit showCarList(app::RunContext &ctx);

} // namespace newcars
