#pragma once

#include "app/formmodel.h"
#include "customers/fuel.h"

namespace customers {

// `handedit`: the dealer's name, address, numbers and language on the current record.
class HandEditForm : public app::RecordForm
{
public:
    explicit HandEditForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("handedit"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    // The VAT number is stored normalised.
    bool leave(const QString &box, const QString &text) override;
    // "ok" closes; "terug" sets `stopfactuur` and closes.
    void press(const QString &button) override;
    void ctrlW() override { close(app::FormExit::CtrlW); }

private:
    bool m_french;
};

inline const QString chassisLengthQuestion = QStringLiteral(
        "Het chassisnummer is geen 17 karakters lang, toch verdergaan?");
inline const QString chassisLengthQuestionFrench = QStringLiteral(
        "le n°chassis n'est pas 17 charactères, continuer?");

// `autoedit`: the vehicle data of the current record. The plate can be typed in only while it
// is a placeholder; OK and Ctrl+W store plate and VIN in upper case, the build year and the
// fuel letter; Cancel stops the document flow (`stopfactuur`), Escape only closes.
class AutoEditForm : public app::RecordForm
{
public:
    explicit AutoEditForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("autoedit"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    // The plate under the plate check; the VIN by its length (a question when it is not 17).
    bool leave(const QString &box, const QString &text) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    void press(const QString &button) override;
    void ctrlW() override;

    Fuel fuel() const { return m_fuel; }

private:
    bool leaveChassis(const QString &text);
    void save(app::FormExit exit);

    bool m_french;
    bool m_plateEnabled;
    QString m_chassis; // what the VIN box shows
    Fuel m_fuel;
};

app::FormExit handedit(app::RunContext &ctx);
app::FormExit autoedit(app::RunContext &ctx);

} // namespace customers
