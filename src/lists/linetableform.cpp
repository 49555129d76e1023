/*
 * Shows the invoice line table one record at a time and lets its fields be changed. Two layers lie
 * over the record: raw text of a box still being typed in, and checked values waiting to be
 * written. Leaving a box moves its text from the first layer to the second, and storing writes the
 * second into the record. Anything that moves to another record or closes the form first settles
 * both layers through mayLeave(). The static field table drives which boxes are shown, how wide
 * they are and how their text is read.
 */
#include "lists/linetableform.h"

#include "app/mask.h"
#include "app/runcontext.h"
#include "app/storereason.h"
#include "app/ui.h"
#include "store/workareas.h"

namespace lists {

namespace {

namespace button {
// These ids tie the buttons made in buttons() to the branches of press(); the visible captions are
// separate.
const QString First = QStringLiteral("eerste");
const QString Previous = QStringLiteral("vorige");
const QString Next = QStringLiteral("volgende");
const QString Last = QStringLiteral("laatste");
const QString Store = QStringLiteral("opslaan");
const QString Drop = QStringLiteral("herstel");
const QString Back = QStringLiteral("terug");
} // namespace button

// These two names must match rows of the field table below: their masks are empty, so boxes() and
// leave() pick them out by name.
const QString DateField = QStringLiteral("factdatum");
const QString MemoField = QStringLiteral("beschrijf");
constexpr int MaxVatRate = 99;

// One row serves display, width limit and parsing alike, so changing a mask changes what its box
// accepts.
struct Field
{
    const char16_t *name;
    const char16_t *label;
    const char16_t *mask; // empty: the box of its kind
    bool number;
};

// In the order shown.
const Field fields[] = {
        {u"factnr", u"Factnr:", u"99,999,999", true},
        {u"artikel", u"Artikel:", u"XXXXXXXXXXXXXXXX", false},
        {u"aantal", u"Aantal:", u"999.99", true},
        {u"beschrijf", u"Beschrijf:", u"", false},
        {u"arteuros", u"Arteuros:", u"999,999.99", true},
        {u"artkort", u"Artkort:", u"999", true},
        {u"factdatum", u"Factdatum:", u"", false},
        {u"pagina", u"Pagina:", u"9", true},
        // The rates a line holds (0, 6, the standard rate such as 21) in a box of 0 to 99.
        {u"artbtw", u"Artbtw:", u"99", true},
};

// The pointer goes into the static table and stays valid. A name outside the table gives nullptr,
// which the callers use to ignore boxes that are not fields.
const Field *fieldOf(const QString &name)
{
    for (const Field &f : fields)
        if (name == QStringView(f.name))
            return &f;
    return nullptr;
}

// The number a mask's picture holds, its grouping commas left out.
app::Mask numberMask(const Field &f)
{
    return app::Mask(QString::fromUtf16(f.mask).remove(u','));
}

} // namespace

// A comma in what is typed is a grouping comma where the picture groups and the entry
// cannot mean it as the decimal point (no decimals, a point typed, several commas);
// otherwise it is the point, as in every number box.
std::optional<store::Decimal> parseGrouped(const QString &picture, const QString &typed)
{
    const app::Mask mask(QString(picture).remove(u','));
    QString t = typed;
    if (picture.contains(u',') && (mask.decimals() <= 0 || t.contains(u'.') || t.count(u',') > 1))
        t.remove(u',');
    // More decimals than the picture has are refused rather than rounded away.
    if (!mask.acceptsNumberText(t.trimmed()))
        return std::nullopt;
    // With "99,999,999", "1,234" becomes 1234, as the picture has no decimals. With "999,999.99",
    // "1,234.50" loses its comma because a point was typed, while "12,5" keeps it and reads as
    // 12.5.
    return mask.parseNumber(t);
}

LineTableForm::LineTableForm(app::RunContext &ctx, int slot)
    : m_ctx(ctx)
    , m_slot(slot)
{
    area().goTop();
}

QString LineTableForm::title() const
{
    return QStringLiteral("Verkoop");
}

QString LineTableForm::heading() const
{
    return QStringLiteral("Verkoop");
}

QList<app::Box> LineTableForm::boxes() const
{
    QList<app::Box> out;
    for (const Field &f : fields) {
        const QString name = QString::fromUtf16(f.name);
        const QString label = QString::fromUtf16(f.label);
        if (name == DateField) {
            out << app::dateBox(name, label);
        } else if (name == MemoField) {
            app::Box b = app::memoBox(name, label);
            b.maxLength = 50;
            out << b;
        } else {
            app::Box b = app::textBox(name, 0, label);
            if (f.number) {
                // Digits, a sign, a point or comma and the grouping commas.
                b.maxLength = int(QStringView(f.mask).size()) + 2;
                b.digitsOnly = name == u"artbtw";
            } else {
                b.maxLength = int(QStringView(f.mask).size());
            }
            out << b;
        }
    }
    return out;
}

QList<app::FormButton> LineTableForm::buttons() const
{
    return {{button::First, QStringLiteral("Eerste")},
            {button::Previous, QStringLiteral("Vorige")},
            {button::Next, QStringLiteral("Volgende")},
            {button::Last, QStringLiteral("Laatste")},
            {button::Store, QStringLiteral("Opslaan")},
            {button::Drop, QStringLiteral("Herstel")},
            {button::Back, QStringLiteral("Terug")}};
}

store::WorkArea &LineTableForm::area() const
{
    return m_ctx.workAreas().area(m_slot);
}

// A held value goes before the record's own, so the boxes show the state the record would have
// once stored.
store::Value LineTableForm::shown(const QString &field) const
{
    const auto held = m_edits.constFind(field);
    return held != m_edits.cend() ? *held : area().value(field);
}

QString LineTableForm::text(const QString &box) const
{
    const Field *f = fieldOf(box);
    // At end of file, as with an empty table, there is no record to show, so each box stays blank.
    if (!f || area().eof())
        return {};
    const store::Value v = shown(box);
    if (f->number)
        return numberMask(*f).formatNumber(v.toDecimal()).trimmed();
    return m_edits.contains(box) ? v.toText() : area().text(box);
}

void LineTableForm::hold(const QString &field, const store::Value &value)
{
    // Typing the stored value back cancels the edit, so the user is not asked about a change that
    // no longer exists.
    if (value == area().value(field))
        m_edits.remove(field);
    else
        m_edits.insert(field, value);
}

void LineTableForm::edited(const QString &box, const QString &text)
{
    if (fieldOf(box) && !area().eof())
        m_typing.insert(box, text);
}

bool LineTableForm::leave(const QString &box, const QString &text)
{
    const Field *f = fieldOf(box);
    if (!f || area().eof())
        return false;
    // The text leaves the typing layer first and returns there when refused, so hasEdits() still
    // reports it. A value held earlier for the box is left alone.
    m_typing.remove(box);
    if (f->number) {
        const std::optional<store::Decimal> d = parseGrouped(QString::fromUtf16(f->mask), text);
        if (!d
            || (box == u"artbtw" && (*d < store::Decimal(0) || *d > store::Decimal(MaxVatRate)))) {
            m_typing.insert(box, text);
            return false;
        }
        hold(box, *d);
        return true;
    }
    // The memo's mask is empty and would give a width of 0, hence its own 50, the same as in
    // boxes(). The date's mask is empty too; dates come in through leaveDate().
    const int width = box == MemoField ? 50 : int(QStringView(f->mask).size());
    if (text.size() > width) {
        m_typing.insert(box, text);
        return false;
    }
    // Compared as the text the box showed, not as a value, since that is what the user started
    // from.
    if (text == area().text(box))
        m_edits.remove(box);
    else
        m_edits.insert(box, text);
    return true;
}

QDate LineTableForm::date(const QString &box) const
{
    return box == DateField && !area().eof() ? shown(box).toDate() : QDate();
}

void LineTableForm::leaveDate(const QString &box, const QDate &date)
{
    if (box == DateField && !area().eof())
        hold(box, date);
}

void LineTableForm::takeTyping()
{
    // A copy is walked because leave() removes from and inserts into m_typing during the loop.
    const QMap<QString, QString> typing = m_typing;
    for (auto it = typing.cbegin(); it != typing.cend(); ++it)
        leave(it.key(), it.value());
    // What a box refuses was never taken: there is nothing of it to keep.
    m_typing.clear();
}

bool LineTableForm::store()
{
    takeTyping();
    // Each edit is dropped as soon as it is written. If the third of three fails, the first two
    // are in the record and the third is still held for another try.
    for (auto it = m_edits.begin(); it != m_edits.end();) {
        if (store::Error e = area().replace(it.key(), it.value())) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return false;
        }
        it = m_edits.erase(it);
    }
    return true;
}

void LineTableForm::drop()
{
    m_edits.clear();
    m_typing.clear();
}

// Typing is settled before the test, so after it only accepted edits can raise the question. Yes
// returns the result of store(), so a failed write keeps the record in place; no drops the edits
// and lets the move go on.
bool LineTableForm::mayLeave()
{
    takeTyping();
    if (!hasEdits())
        return true;
    if (m_ctx.ui().askYesNo(QStringLiteral("De wijzigingen aan deze lijn zijn nog niet "
                                           "opgeslagen. Wilt u ze opslaan?")))
        return store();
    drop();
    return true;
}

void LineTableForm::first()
{
    if (mayLeave())
        area().goTop();
}

void LineTableForm::previous()
{
    if (!mayLeave())
        return;
    // Stepping back from the first record lands before it; goTop() returns to a real record.
    // next() does the same at the other end.
    area().skip(-1);
    if (area().bof())
        area().goTop();
}

void LineTableForm::next()
{
    if (!mayLeave())
        return;
    area().skip(1);
    if (area().eof())
        area().goBottom();
}

void LineTableForm::last()
{
    if (mayLeave())
        area().goBottom();
}

// Storing and dropping stay on the record and ask nothing; only the moves and the way back go
// through mayLeave().
void LineTableForm::press(const QString &button)
{
    if (button == button::First)
        first();
    else if (button == button::Previous)
        previous();
    else if (button == button::Next)
        next();
    else if (button == button::Last)
        last();
    else if (button == button::Store)
        store();
    else if (button == button::Drop)
        drop();
    else if (button == button::Back && mayLeave())
        close(app::FormExit::Terug);
}

void LineTableForm::escape()
{
    // A failed write keeps the form open, with the edits still held.
    if (mayLeave())
        close(app::FormExit::Escape);
}

void verkoop(app::RunContext &ctx)
{
    store::WorkAreas &areas = ctx.workAreas();
    if (store::Error e = areas.use(LineTableSlot, QStringLiteral("verkoop"))) {
        ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
        return;
    }
    // The slot must be open before the form is built, as its constructor moves to the first
    // record, and may close only once runForm() has returned.
    LineTableForm form(ctx, LineTableSlot);
    ctx.ui().runForm(form);
    areas.close(LineTableSlot);
}

} // namespace lists
