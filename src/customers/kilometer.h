#pragma once

#include "app/formmodel.h"

namespace customers {

// The odometer dialog: one box of up to eight digits holding the reading. OK and leaving the
// box hand back what it holds (0 when empty); Cancel and Escape hand back the reading given.
class KilometerForm : public app::FormModel
{
public:
    static constexpr int digits = 8;

    KilometerForm(int reading, bool french);

    QString title() const override { return {}; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    // Closes the dialog.
    bool leave(const QString &box, const QString &text) override;
    void press(const QString &button) override;
    void escape() override;
    void edited(const QString &, const QString &text) override { type(text); }
    bool leavesBeforePress() const override { return false; }

    // Typing: only digits, at most eight; other text is refused and the box keeps its own.
    bool type(const QString &text);
    int result() const { return m_result; }

private:
    void finish(app::FormExit exit);

    int m_given;
    bool m_french;
    QString m_text;
    int m_result;
};

// `kilometer`: asks for the odometer reading, offering the given one.
int kilometer(app::RunContext &ctx, int reading);

} // namespace customers
