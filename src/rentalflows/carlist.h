#pragma once

#include "app/formmodel.h"

#include <QList>

namespace rental {

enum class CarListMode {
    Pick,   // `huuralijst1` from the contract form: a click or Enter picks the car
    Manage, // `huuralijst2` from the contract list, or the picker opened with "beheer"
};

inline QString deleteCarQuestion(const QString &merk)
{
    return QStringLiteral("Wagen ") + merk.trimmed() + QStringLiteral(" verwijderen ?");
}

// The rental fleet of `huurauto` (slot 16) in record order, the cars rented today grey.
// Both lists add, edit and delete cars; the picker also picks one.
class CarList : public app::ListModel
{
public:
    // `managed`: the management list's own caption, not the picker's in "beheer" mode.
    CarList(app::RunContext &ctx, CarListMode mode, bool managed);

    QString title() const override;
    QList<app::ListColumn> columns() const override;
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override;
    QColor rowColour(int row) const override;
    int currentRow() const override { return m_current; }
    void setCurrentRow(int row) override;
    QList<app::FormButton> buttons() const override;
    // "nieuw", "cancel".
    void press(const QString &button) override;
    void click(int row) override;
    void enter(int row) override;
    QList<app::ListAction> menu(int row) const override;
    // "wijzig", "verwijder", "selecteer".
    void trigger(int row, const QString &action) override;
    void escape() override;

    // The car picked (its record number), 0 for none.
    quint32 picked() const { return m_picked; }

private:
    bool validRow(int row) const { return row >= 0 && row < m_rows.size(); }
    store::Value field(int row, const char16_t *name) const;
    void reload(quint32 showing);
    void select(int row);
    void edit(int row);
    void remove(int row);
    void pick(int row, app::FormExit exit);

    app::RunContext &m_ctx;
    CarListMode m_mode;
    bool m_managed;
    QList<quint32> m_rows;
    int m_current = -1;
    quint32 m_picked = 0;
};

// `huuralijst1`: the picker; the picked car is current in slot 16 and its record number
// returned, 0 when the picker was left without a pick (`stopauto`).
quint32 huuralijst1(app::RunContext &ctx);
// `huuralijst2`: the management list.
void huuralijst2(app::RunContext &ctx);

} // namespace rental
