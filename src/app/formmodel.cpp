/*
 * Builds box descriptions for forms and binds a form's boxes to the fields of one work area. The
 * builders fill only what their kind needs and leave the rest at the defaults of Box. In
 * RecordForm a box's name doubles as its field name: reads go straight to the record, and the
 * leave and tick methods all write through store(), which shows a refusal to the user.
 */
#include "app/formmodel.h"

#include "app/runcontext.h"
#include "app/storereason.h"

namespace app {

Box textBox(const QString &name, int maxLength, const QString &label)
{
    Box b;
    b.name = name;
    b.label = label;
    b.maxLength = maxLength;
    return b;
}

Box choiceBox(const QString &name, const QString &label, const QStringList &options)
{
    Box b;
    b.name = name;
    b.kind = BoxKind::Choice;
    b.label = label;
    b.options = options;
    return b;
}

Box textBox(const TextBoxSpec &spec, bool french)
{
    return textBox(QString::fromUtf16(spec.field),
                   spec.maxLength,
                   QString::fromUtf16(french ? spec.french : spec.dutch));
}

void appendTextBoxes(QList<Box> &boxes, std::span<const TextBoxSpec> specs, bool french)
{
    for (const TextBoxSpec &spec : specs)
        boxes << textBox(spec, french);
}

Box memoBox(const QString &name, const QString &label)
{
    // With a limit of 0, RecordForm::leave() stores a memo's text uncut.
    Box box = textBox(name, 0, label);
    box.kind = BoxKind::Memo;
    return box;
}

Box checkBox(const QString &name, const QString &label)
{
    Box b;
    b.name = name;
    b.kind = BoxKind::Check;
    b.label = label;
    return b;
}

Box dateBox(const QString &name, const QString &label)
{
    Box b;
    b.name = name;
    b.kind = BoxKind::Date;
    b.label = label;
    return b;
}

std::optional<Box> FormModel::box(const QString &name) const
{
    // boxes() is asked again on each call, so the answer has the form's present state; with a
    // repeated name the first box wins.
    for (const Box &b : boxes()) {
        if (b.name == name)
            return b;
    }
    return std::nullopt;
}

RecordForm::RecordForm(app::RunContext &ctx)
    : RecordForm(ctx, app::slot::klanten)
{}

RecordForm::RecordForm(app::RunContext &ctx, int slot)
    : m_ctx(ctx)
    , m_slot(slot)
{}

store::WorkArea &RecordForm::record() const
{
    return m_ctx.workAreas().area(m_slot);
}

bool RecordForm::store(const QString &field, const store::Value &value)
{
    // An Error that tests true means the value was refused.
    if (store::Error e = record().replace(field, value)) {
        m_ctx.ui().message(app::storeReason(e, m_ctx.ui().language()), app::Icon::Stop);
        return false;
    }
    return true;
}

QString RecordForm::text(const QString &box) const
{
    return record().text(box);
}

bool RecordForm::leave(const QString &box, const QString &text)
{
    const std::optional<Box> b = this->box(box);
    const int limit = b ? b->maxLength : 0;
    // Text over the limit is cut, not refused: with a limit of 5, "ABCDEFG" is stored as "ABCDE".
    // An unknown box name gives limit 0, so no cut.
    return store(box, limit > 0 ? text.left(limit) : text);
}

bool RecordForm::isChecked(const QString &box) const
{
    return record().logical(box);
}

void RecordForm::setChecked(const QString &box, bool on)
{
    // The result can be dropped because store() has already shown a refusal.
    store(box, on);
}

QDate RecordForm::date(const QString &box) const
{
    return record().date(box);
}

void RecordForm::leaveDate(const QString &box, const QDate &date)
{
    store(box, date);
}

} // namespace app
