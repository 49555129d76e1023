#pragma once

#include "app/formmodel.h"

#include <QList>

namespace customers {
class IdCardReader;
}

namespace rental {

inline const QString alreadyInvoicedMessage = QStringLiteral(
        "Er is reeds een factuur gemaakt van dit huurcontract");
inline QString deleteContractQuestion(const QString &huurnaam)
{
    return QStringLiteral("huurcontract van ") + huurnaam.trimmed()
           + QStringLiteral(" verwijderen?");
}

// `huurclijst1`: the contracts of `huurcont` (slot 15) in descending number order, closed
// ones grey. From it the user makes, opens and deletes contracts, invoices an open one and
// manages the fleet (slot 16). After the invoice it closes without touching a table again.
class ContractList : public app::ListModel
{
public:
    ContractList(app::RunContext &ctx, customers::IdCardReader &reader);

    QString title() const override { return QStringLiteral("huurclijst1"); }
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    QColor rowColour(int row) const override;
    int currentRow() const override { return m_current; }
    void setCurrentRow(int row) override;
    QList<app::FormButton> buttons() const override;
    // "nieuw", "beheer", "cancel".
    void press(const QString &button) override;
    void click(int row) override { edit(row); }
    void enter(int row) override { edit(row); }
    QList<app::ListAction> menu(int row) const override;
    // "wijzig", "verwijder", "factuur".
    void trigger(int row, const QString &action) override;

    quint32 recnoAt(int row) const { return validRow(row) ? m_rows[row] : 0; }

private:
    bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    store::Value field(int row, const char16_t *name) const;
    bool closed(int row) const;
    void reload(quint32 showing);
    void select(int row);
    void edit(int row);
    void remove(int row);
    void invoice(int row);
    void newContract();

    app::RunContext &m_ctx;
    customers::IdCardReader &m_reader;
    QList<quint32> m_rows;
    int m_current = -1;
};

// The customer and contract steps of a new contract, after the start dialog (or without it):
// the lookup by name, the customer form, then the contract form in new mode. `withVehicle`:
// the customer-and-vehicle form instead of the customer form.
void newContractSteps(app::RunContext &ctx, customers::IdCardReader &reader, bool withVehicle);

} // namespace rental
