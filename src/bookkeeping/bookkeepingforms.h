#pragma once

#include "app/formmodel.h"
#include "app/language.h"
#include "bookkeeping/bookkeepingperiods.h"

#include <functional>

namespace app {
class Ui;
}

namespace printing {

// What a period dialog of the bookkeeping reports shows.
struct PeriodFormText
{
    QString title;
    QString heading;
    QString startLabel;
    QString endLabel;    // empty: the dialog has only a start date
    QStringList options; // empty: no period options
    QString checkLabel;  // empty: no check box
    QString on;
    QString back;
};

// A period dialog over `datum1` and `datum2`, with period options and a check box when its text
// has them. `skip` stays set unless "Verder" accepts: an end after today is cut at today, and a
// date left empty or a start after the (cut) end is refused with a message, the dialog staying
// open with what was typed.
class PeriodForm : public app::FormModel
{
public:
    using OptionPeriod = std::function<Period(int option)>;
    PeriodForm(app::Ui &ui,
               PeriodFormText text,
               const Period &proposal,
               const QDate &today,
               int option = -1,
               OptionPeriod optionPeriod = {});

    QString title() const override { return m_text.title; }
    QString heading() const override { return m_text.heading; }
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &) const override { return {}; }
    bool leave(const QString &, const QString &) override { return true; }
    QDate date(const QString &box) const override;
    void leaveDate(const QString &box, const QDate &date) override;
    int choice(const QString &box) const override;
    void choose(const QString &box, int option) override;
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    void press(const QString &button) override;

    const Period &period() const { return m_period; } // as shown; accepted() once accepted
    Period accepted() const { return m_accepted; }
    bool checked() const { return m_checked; }
    bool skip() const { return m_skip; }

private:
    app::Ui &m_ui;
    PeriodFormText m_text;
    Period m_period;
    Period m_accepted;
    QDate m_today;
    int m_option;
    OptionPeriod m_optionPeriod;
    bool m_checked = false;
    bool m_skip = true;
};

// The dialogs of the reports, in the screen's language (the cash register's is Dutch only).
std::unique_ptr<PeriodForm> declarationForm(app::Ui &ui, const QDate &today);
std::unique_ptr<PeriodForm> cashForm(app::Ui &ui, const QDate &today);
std::unique_ptr<PeriodForm> articlesForm(app::Ui &ui, const QDate &today);

// The listing's dialog over `datumjaar` (four digits) and the text-file box.
class ListingForm : public app::FormModel
{
public:
    ListingForm(app::Ui &ui, const QDate &today);

    QString title() const override { return QStringLiteral("Boekh2"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void edited(const QString &box, const QString &text) override { leave(box, text); }
    bool isChecked(const QString &box) const override;
    void setChecked(const QString &box, bool on) override;
    void press(const QString &button) override;

    int year() const { return m_year.toInt(); } // once accepted: four digits
    bool checked() const { return m_checked; }
    bool skip() const { return m_skip; }

private:
    bool french() const;

    app::Ui &m_ui;
    QString m_year;
    bool m_checked = false;
    bool m_skip = true;
};

} // namespace printing
