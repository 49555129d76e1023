#pragma once

#include "customers/fuel.h"
#include "newcarflows/pricedform.h"

namespace newcars {

inline const QString shortChassis = QStringLiteral("Het chassisnummer moet 17 karakters lang zijn");

// `gvdwagin`: the stock form on the current car of `gvdwagen` (slot 3), modal, maximised and
// scrolling. Its boxes store what is typed at once. Save ("opslaan") writes the rate, the fuel
// chosen, the chassis in upper case and the price as last computed (`bestnw`, `bestbtw`,
// `bestexcl`) and closes; Cancel removes a car the form added; Escape removes it only when its
// chassis is not 17 characters long. The paste button ("plak") fills the option texts from the
// paste box ("pastval") and recomputes at once.
class GvdwaginForm : public PricedRecordForm
{
public:
    // `added`: the form appended the current car on opening; `mode`: "nieuw" or "wijzig".
    GvdwaginForm(app::RunContext &ctx, bool added, const QString &mode);

    QString title() const override { return QStringLiteral("gvdwagin"); }
    bool maximised() const override { return true; }
    bool scrolls() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void edited(const QString &box, const QString &text) override;
    // "opslaan", "cancel", "plak".
    void press(const QString &button) override;
    void escape() override;

    bool added() const { return m_added; }

protected:
    bool isNumberBox(const QString &box) const override;

private:
    void save();
    // Removes the car the form added; false when the store refused (shown).
    bool removeAdded();

    bool m_french;
    bool m_added;
    QString m_mode;
    QString m_paste;
};

// Opens the stock form on a new car (recno 0: a blank car is appended with the standard rate,
// the clauses off and a warranty of 5 years) or on the car of that record number, in `mode`.
app::FormExit gvdwagin(app::RunContext &ctx, quint32 recno, const QString &mode);

} // namespace newcars
