#pragma once

#include "app/formmodel.h"

namespace app {
enum class FormExit;
class RunContext;
} // namespace app

namespace usedcars {

// The print mark of a warranty record: character 132 of `opmsl3`, "x" in either case keeps
// the warranty report from printing. The third wear remark takes characters 1 to 50.
constexpr int printMarkPosition = 132;
constexpr int wearRemarkLength = 50;
bool isMarkedNotToPrint(const QString &opmsl3);
// `opmsl3` with the mark set ("x") or cleared (a blank); characters 1 to 131 unchanged.
QString withPrintMark(const QString &opmsl3, bool notToPrint);

// `garantie`: the maintenance data of the current warranty record, each box bound to its
// field. Opening it clears the print mark; "nietprint" sets it and closes, "print" closes.
class GarantieForm : public app::RecordForm
{
public:
    explicit GarantieForm(app::RunContext &ctx);

    QString title() const override { return QStringLiteral("Form1"); }
    QString heading() const override;
    QList<app::Box> boxes() const override;
    QList<app::FormButton> buttons() const override;
    // The third wear remark shows and takes only its own characters, never the mark.
    QString text(const QString &box) const override;
    bool leave(const QString &box, const QString &text) override;
    void press(const QString &button) override;

private:
    void mark(bool notToPrint);
};

// `garantie`: the warranty data form on the current record of `garantie` in slot 11.
app::FormExit garantie(app::RunContext &ctx);

} // namespace usedcars
