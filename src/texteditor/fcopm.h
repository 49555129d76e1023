#pragma once

#include "app/formmodel.h"

namespace store {
class WorkArea;
}

namespace texteditor {

// `fcopm`: the closing dialog of the text editor on the current header. The remark box is
// bound to `factopm` (an edit stands whatever button follows); the payment options show when
// the configuration puts a payment block on documents; the number of prints is one digit.
// "Opslaan + Printen" (and Ctrl+W) stores the payment code and keeps the prints typed;
// "Opslaan" stores the payment code and prints nothing; "Cancel" prints nothing and leaves the
// payment code. Escape, as closing the window, counts as "Cancel".
class FcopmForm : public app::FormModel
{
public:
    FcopmForm(app::RunContext &ctx, store::WorkArea &header);

    QString title() const override { return QStringLiteral("fcopm"); }
    QString heading() const override { return QStringLiteral("Maximum 3 lijnen"); }
    bool maximised() const override { return true; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    // "printen", "opslaan", "cancel".
    void press(const QString &button) override;
    void ctrlW() override { press(QStringLiteral("printen")); }
    void escape() override { press(QStringLiteral("cancel")); }

    bool paymentShown() const { return m_paymentShown; }
    // The prints the dialog hands back: as typed after "Opslaan + Printen", else 0.
    int printnum() const { return m_result; }

private:
    void storePayment();

    app::RunContext &m_ctx;
    store::WorkArea &m_header;
    bool m_paymentShown;
    int m_payment; // option index, -1 for none
    QString m_prints;
    int m_result = 0;
};

// The options in their order and the codes they store.
QChar paymentCodeOf(int option);
int paymentOptionOf(const QString &betaling);

// Runs the dialog on the header of slot 1 and leaves the prints in `printnum`.
void fcopm(app::RunContext &ctx);

} // namespace texteditor
