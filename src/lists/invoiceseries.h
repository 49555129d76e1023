#pragma once

#include "app/formmodel.h"

namespace app {
class RunContext;
}

namespace lists {

// The names of the series dialog's boxes and buttons.
namespace seriesname {
inline const QString First = QStringLiteral("factb");
inline const QString Last = QStringLiteral("facte");
inline const QString Print = QStringLiteral("uitprinten");
inline const QString Back = QStringLiteral("terug");
} // namespace seriesname

// `geefreeks`: the first and the last number of a series. Print hands them back as they
// stand; "Terug zonder actie" and Escape cancel.
class SeriesForm : public app::FormModel
{
public:
    static constexpr int digits = 8;

    SeriesForm(qint64 first, qint64 last, bool french);

    QString title() const override { return QStringLiteral("geefreeks"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    QString text(const QString &box) const override;
    // Only digits, at most eight; other text is refused and the box keeps its number.
    bool leave(const QString &box, const QString &text) override;
    void press(const QString &button) override;

    bool confirmed() const { return exit() == app::FormExit::Ok; }
    qint64 first() const { return m_first; }
    qint64 last() const { return m_last; }

private:
    qint64 m_first;
    qint64 m_last;
    bool m_french;
};

// `printreeks`: the series around the invoice current in slot 1, the eleven numbers ending at
// it proposed; every number of the range that the list's filter shows is reprinted, lowest
// first, each followed by a pause of a second that a key ends. The list is not refreshed.
void printreeks(app::RunContext &ctx);

} // namespace lists
