#pragma once

#include "app/formmodel.h"

#include <QDate>
#include <QTime>

namespace newcars {

// The most copies one run makes: the copy's number has two positions in its make.
constexpr int maxCopies = 99;

// The dialog `nwcopy`: how many copies ("aantal", 1 at first). "kopieer" and a click in the
// number box close it keeping the number; "cancel" sets it to 0.
class CopyDialog : public app::FormModel
{
public:
    QString title() const override { return QStringLiteral("nwcopy"); }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    // A number that is not a whole number is refused.
    bool leave(const QString &box, const QString &text) override;
    void press(const QString &button) override;
    // The click in the number box.
    void clickNumber() { close(app::FormExit::Ok); }
    // Escape makes no copy, as Cancel.
    void escape() override
    {
        m_aantal = 0;
        close(app::FormExit::Escape);
    }

    int aantal() const { return m_aantal; }

private:
    int m_aantal = 1;
};

// The chassis number of copy k: "CPY", the Julian day of the date (seven digits), the seconds
// since midnight padded to five digits and k, cut to 17.
QString copyChassis(const QDate &day, const QTime &time, int k);
// The make of copy k: the trimmed make, " copy " and k right-aligned in two, cut to 32.
QString copyMake(const QString &make, int k);

// Appends `count` copies of the current car of slot 3 (the fields that a copy takes over, the
// rest blank); the last copy is current. False, after a message, when a write was refused or
// the count is above the limit (nothing is then added).
bool appendCopies(app::RunContext &ctx, int count);

} // namespace newcars
