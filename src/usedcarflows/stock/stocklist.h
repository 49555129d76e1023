#pragma once

#include "app/formmodel.h"
#include "app/searchboxes.h"

#include <QList>

#include <functional>
#include <utility>

namespace store {
class WorkArea;
}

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
class StockList : public app::ListModel
{
public:
    StockList(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("okklijst1"); }
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    QColor rowColour(int row) const override;
    int currentRow() const override { return m_current; }
    QList<app::FormButton> buttons() const override;
    // "zoek", "clear", "nieuw".
    void press(const QString &button) override;
    void click(int row) override { edit(row); }
    void enter(int row) override { edit(row); }
    QList<app::ListAction> menu(int row) const override;
    // "verkoop", "wijzig", "verwijder", "bestelbon", "leveringsbon", "okkazieblad",
    // "terugstock", "commissie"; a disabled item does nothing.
    void trigger(int row, const QString &action) override;

    // The search text "zoektekst" and the field box "veld".
    QList<app::Box> boxes() const override;
    QString boxText(const QString &box) const override { return m_search.boxText(box); }
    void editBox(const QString &box, const QString &text) override { m_search.editBox(box, text); }
    int boxChoice(const QString &box) const override { return m_search.boxChoice(box); }
    void chooseOption(const QString &box, int option) override
    {
        m_search.chooseOption(box, option);
    }

    // The record number of a row; 0 for none.
    quint32 recnoAt(int row) const { return validRow(row) ? m_rows[row] : 0; }
    // The flow that closed the list, to be run after it; empty when none did.
    std::function<void()> takeFlow() { return std::exchange(m_flow, {}); }

private:
    bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    store::WorkArea &cars() const;
    store::Value field(int row, const char16_t *name) const;
    bool sold(int row) const;
    void select(int row);
    void search();
    void clearSearch();
    void filterUnsold(const QString &make);
    // Reads the rows again under the filter; the record shown current when among them, else the
    // first row.
    void reload(quint32 showing = 0);
    void edit(int row);
    void newCar();
    void deleteRow(int row);
    void putBackInStock(int row);
    // Makes the row's car current and closes the list for a flow that ends on a stock list of
    // its own; showStockList runs it once this list is gone.
    void runFlowAndClose(int row, const std::function<void()> &flow);

    app::RunContext &m_ctx;
    bool m_french;
    QList<quint32> m_rows;
    int m_current = -1;
    app::SearchBoxes m_search;
    std::function<void()> m_flow;
};

// Shows the stock list on the tables as they are: `fcvar` in slot 10, `okkazie` in slot 9.
app::FormExit showStockList(app::RunContext &ctx);

} // namespace usedcars
