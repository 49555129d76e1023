#pragma once

#include "app/formmodel.h"
#include "app/searchboxes.h"

#include <QList>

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
class CarList : public app::ListModel
{
public:
    explicit CarList(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("wagenlijst1"); }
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
    // "verkoop", "wijzig", "verwijder", "offerte", "bestelbon", "blad", "kopie", "tweedehands";
    // a disabled item does nothing.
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

    quint32 recnoAt(int row) const { return validRow(row) ? m_rows[row] : 0; }

private:
    bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    store::WorkArea &cars() const;
    store::Value field(int row, const char16_t *name) const;
    bool sold(int row) const;
    void select(int row);
    void search();
    void showAll();
    void filterUnsold(const QString &make);
    void reload(quint32 showing = 0);
    void edit(int row);
    void newCar();
    void deleteRow(int row);

    app::RunContext &m_ctx;
    bool m_french;
    QList<quint32> m_rows;
    int m_current = -1;
    app::SearchBoxes m_search;
};

// Whether a car matches a search of an entry other than the unsold cars: the text (trimmed,
// not empty) occurs in the field, case ignored, as plain text.
bool matchesCarSearch(const store::WorkArea &car, CarSearch field, const QString &text);

// Shows the list on the tables as they are: `fcvar` in slot 10, `gvdwagen` in slot 3.
app::FormExit showCarList(app::RunContext &ctx);

} // namespace newcars
