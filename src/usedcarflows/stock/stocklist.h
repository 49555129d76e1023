#pragma once

#include "usedcarflows/stock/carlistmodel.h"

#include <functional>
#include <utility>

namespace usedcars {

// The four entries of the stock list's field box, in their order.
enum class StockSearch {
    Merk,
    Klantnaam,
    Chassis,
    Unsold, // the cars not sold, optionally by make
};

inline const QString noCarsFound = QStringLiteral(
        "Er werden geen okkazies gevonden met deze zoekcriteria");
inline const QString backInStock = QStringLiteral(
        "De okkzaie is uit verkoop genomen en terug in stock gebracht");

// `okklijst1`: the used cars of `okkazie` (slot 9) in record order under the filter of the
// moment, which opens on the unsold cars. From it the user searches, takes a car into stock,
// edits and deletes cars, puts a sold car back into stock and starts the used-car flows. The
// flows that end on a stock list of their own (sale, order form, delivery note, commission
// sale) first close this one and run once its window is gone, so that only their new list
// stays on the screen.
class StockList : public CarListModel
{
public:
    StockList(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("okklijst1"); }
    QList<app::ListColumn> columns() const override;
    QString cell(int row, int column) const override;
    QColor rowColour(int row) const override;
    QList<app::FormButton> buttons() const override;
    // "zoek", "clear", "nieuw".
    void press(const QString &button) override;
    QList<app::ListAction> menu(int row) const override;
    // "verkoop", "wijzig", "verwijder", "bestelbon", "leveringsbon", "okkazieblad",
    // "terugstock", "commissie"; a disabled item does nothing.
    void trigger(int row, const QString &action) override;

    // The flow that closed the list, to be run after it; empty when none did.
    std::function<void()> takeFlow() { return std::exchange(m_flow, {}); }

private:
    void search();
    void clearSearch();
    void filterUnsold(const QString &make);
    void edit(int row) override;
    void newCar();
    void deleteRow(int row);
    void putBackInStock(int row);
    // Makes the row's car current and closes the list for a flow that ends on a stock list of
    // its own; showStockList runs it once this list is gone.
    void runFlowAndClose(int row, const std::function<void()> &flow);

    std::function<void()> m_flow;
};

// Shows the stock list on the tables as they are: `fcvar` in slot 10, `okkazie` in slot 9.
app::FormExit showStockList(app::RunContext &ctx);

} // namespace usedcars
