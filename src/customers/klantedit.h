#pragma once

#include "customers/customervehicleform.h"

namespace customers {

// What `klantedit2` is told of the customer: only a customer the lookup has just made
// ("nieuweklant") changes the form; the other words ("nieuw", "edit", blank) do not.
enum class CustomerMode { Known, JustMade };
// The mode of the words: JustMade when they hold "nieuweklant".
CustomerMode parseCustomerMode(const QString &words);

// `klantedit2`: the customer with the vehicle, as a document flow has made it current. The
// boxes are bound to the record; "Volgende" and Ctrl+W add the derived values (upper case,
// fuel letter, VAT-exempt flag, dealer marks), and "Volgende" with the dealer box ticked goes
// on to the dealer's vehicle. "Terug" sets `stopfactuur`.
class KlantEdit2Form : public CustomerVehicleForm
{
public:
    KlantEdit2Form(app::RunContext &ctx, CustomerMode mode = CustomerMode::Known);

    QString title() const override { return QStringLiteral("klantedit2"); }
    bool maximised() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    // "volgende", "terug", "idcard".
    void press(const QString &button) override;

protected:
    bool leavePlate(const QString &text) override;
    // Only a customer whose plate can be typed in can be made a dealer here.
    bool dealerTickable() const override { return m_plateEditable; }

private:
    app::FormExit dealerPath();
};

// `klantedit3`: the customer alone; the plate is shown, never editable, in vehicle mode only.
class KlantEdit3Form : public app::RecordForm
{
public:
    explicit KlantEdit3Form(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("klantedit3"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    bool leave(const QString &box, const QString &text) override;
    // "verder", "terug", "idcard".
    void press(const QString &button) override;
    void ctrlW() override;

private:
    void save(app::FormExit exit);

    FormConfig m_config;
};

app::FormExit klantedit2(app::RunContext &ctx, CustomerMode mode = CustomerMode::Known);
app::FormExit klantedit3(app::RunContext &ctx);

} // namespace customers
