#pragma once

#include "app/formmodel.h"

namespace customers {
class IdCardReader;
}

namespace rental {

inline const QString endBeforeStartMessage = QStringLiteral(
        "Het einde van de uitleentermijn ligt voor het begin, de duur en het totaal blijven 0");

enum class ContractMode {
    New,  // "nieuw": makes the contract from the customer current in slot 2
    Edit, // "wijzig": the current contract
};

// `huurcont`: the current contract of `huurcont` (slot 15), every box bound to its field;
// no Cancel. "OK" and "Printen" mark its car rented for its period.
class ContractForm : public app::RecordForm
{
public:
    ContractForm(app::RunContext &ctx, customers::IdCardReader &reader);

    QString title() const override { return QStringLiteral("huurcont"); }
    QString heading() const override { return QStringLiteral("Huurcontract verhuur wagen"); }
    bool scrolls() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void leaveDate(const QString &box, const QDate &date) override;
    // "ok", "printen", "kiesauto", "idcard", "wijzigauto".
    void press(const QString &button) override;

    // Days from the dates, then the total; a refused period is said.
    void reprice(bool withDuration);

private:
    bool storeNumber(const QString &box, const QString &text);
    void showSplit();

    customers::IdCardReader &m_reader;
    bool m_cardShown;
    QString m_excl;
    QString m_vat;
};

// Picks the contract's car: on a pick the former car is released, the picked one copied and
// the total recomputed with the stored duration. True on a pick.
bool huurautoadd(app::RunContext &ctx);

// Opens the contract form. New mode appends the contract with number `zoekfc` and asks the
// car before the form shows. Leaves slot 15 selected on the contract.
void huurcont(app::RunContext &ctx, ContractMode mode, customers::IdCardReader &reader);
void huurcont(app::RunContext &ctx, ContractMode mode);

} // namespace rental
