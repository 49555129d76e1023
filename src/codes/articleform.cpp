/*
 * Edits one record of the codes area, storing a box's content in its field when the box is left.
 * The table boxSpecs drives which boxes exist and how a typed text is checked. m_recno names the
 * record being edited, and onRecord() brings the work area back to it before a field is touched. A
 * new article starts as a blank record; leaveCode() then gives it a code, drops it, or switches
 * the form to the article that already holds that code.
 */
#include "codes/articleform.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "codes/codeseek.h"
#include "config/fcvarrecord.h"
#include "store/damagetext.h"
#include "store/workareas.h"

namespace codes {

namespace {

// Decides how leave() treats a text: Text may be cut to length, Amount and Number must parse as
// decimals, and only Amount has a limit. Check is stored through setChecked() instead.
enum class Kind { Text, Amount, Number, Check };

struct BoxSpec
{
    const char16_t *field;
    Kind kind;
    // With 0, leave() stores the text without cutting it.
    int maxLength;
    const char16_t *dutch;
    const char16_t *french;
    bool stockOnly;
};

using K = Kind;
// The order here is the order of the boxes on the form. The names serve both as box names and as
// field names, so an entry must name a field of codes.
const BoxSpec boxSpecs[] = {
        {u"artikel", K::Text, codeLength, u"Artikel", u"Code/Article", false},
        {u"beschrijf", K::Text, 36, u"Beschrijving", u"Description", false},
        {u"arteuros", K::Amount, 0, u"Verkoopprijs (Excl BTW)", u"Prix de Vente (TVA excl)", false},
        {u"artinkoop", K::Amount, 0, u"Inkoopprijs (Excl BTW)", u"Prix d'achat", true},
        {u"artstock",
         K::Number,
         0,
         u"Artikels momenteel in voorraad",
         u"Nombre articles en stock",
         true},
        {u"artmin",
         K::Number,
         0,
         u"Minimum artikels in voorraad",
         u"Minimum articles en stock",
         true},
        {u"voorraad",
         K::Check,
         0,
         u"Artikel in stockbeheer?",
         u"Article en gestion de stock?",
         true},
        {u"plaats",
         K::Text,
         0,
         u"Locatie van het artikel in de stock",
         u"Location article en stock",
         true},
};

// Null for a name outside the table; text() and leave() both allow for that.
const BoxSpec *spec(const QString &field)
{
    for (const BoxSpec &s : boxSpecs) {
        if (field == QStringView(s.field))
            return &s;
    }
    return nullptr;
}

} // namespace

ArticleForm::ArticleForm(app::RunContext &ctx, quint32 recno)
    : m_ctx(ctx)
    , m_new(recno == 0)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    m_stockShown = fc.stockbeh;
    m_french = fc.frans;
    store::WorkArea &area = codes();
    if (m_new) {
        // On failure m_recno stays 0 and the form is closed before it was shown, which codeedit()
        // checks for.
        if (const store::Error e = area.appendBlank(); e) {
            ctx.ui().message(app::storeReason(ctx.ui(), e), app::Icon::Stop);
            close(app::FormExit::Cancel);
            return;
        }
    } else {
        area.go(recno);
        m_code = area.text(u"artikel");
    }
    // Read after the append or the move, so it names the record that is now current.
    m_recno = area.recno();
}

QList<ArticleForm::Box> ArticleForm::boxes() const
{
    QList<Box> out;
    for (const BoxSpec &s : boxSpecs) {
        const QString label = QString::fromUtf16(m_french ? s.french : s.dutch);
        Box b;
        if (s.kind == Kind::Check) {
            // The question sits above the box, which carries its own caption.
            b = app::checkBox(QString::fromUtf16(s.field), checkCaption());
            b.above = label;
        } else {
            b = app::textBox(QString::fromUtf16(s.field), s.maxLength, label);
        }
        // Stock boxes are hidden, not left out: the list has eight entries with or without stock
        // keeping.
        b.visible = !s.stockOnly || m_stockShown;
        out.append(b);
    }
    return out;
}

QList<app::FormButton> ArticleForm::buttons() const
{
    return {{QStringLiteral("ok"), QStringLiteral("OK")},
            {QStringLiteral("cancel"), QStringLiteral("Cancel")}};
}

void ArticleForm::press(const QString &button)
{
    if (button == u"ok")
        ok();
    else if (button == u"cancel")
        cancel();
}

QString ArticleForm::checkCaption() const
{
    return m_french ? QString() : QStringLiteral("Voorraad");
}

store::WorkArea &ArticleForm::codes() const
{
    return m_ctx.workAreas().area(app::slot::codes);
}

// False means there is no record to work on, after dropNewRecord() or a failed append; callers
// must then leave the fields alone. The area is moved only when it stands elsewhere.
bool ArticleForm::onRecord() const
{
    if (m_recno == 0)
        return false;
    store::WorkArea &area = codes();
    if (area.recno() != m_recno)
        area.go(m_recno);
    return true;
}

// Walks the table by record number instead of moving the work area, so the current record, order
// and filter stay as they are. The form's own record is skipped, otherwise leaving an unchanged
// code would count as a duplicate.
quint32 ArticleForm::otherHolder(const QString &code) const
{
    const store::Table &table = *codes().table();
    const int field = table.fieldIndex(u"artikel");
    const QString key = codeKey(code);
    for (quint32 r = 1; r <= table.recordCount(); ++r) {
        if (r != m_recno && !table.isDeleted(r) && codeKey(table.value(r, field).toText()) == key)
            return r;
    }
    return 0;
}

// Deletes whichever record m_recno names, so callers make sure first that m_new is set. With
// m_recno at 0, onRecord() is false and the other boxes store nothing until leaveCode() appends
// again.
void ArticleForm::dropNewRecord()
{
    if (!onRecord())
        return;
    codes().deleteRecord();
    m_recno = 0;
}

void ArticleForm::leaveCode(const QString &typed)
{
    m_code = typed;
    if (!m_new) {
        // The code of an existing article cannot be changed.
        if (onRecord())
            m_code = codes().text(u"artikel");
        return;
    }
    // " ab 12 " becomes "AB 12": the ends are trimmed, inner spaces stay.
    const QString code = typed.trimmed().toUpper();
    if (code.isEmpty()) {
        dropNewRecord();
        return;
    }
    if (const quint32 existing = otherHolder(code)) {
        // Must come before m_recno is set to the existing record, because dropNewRecord() deletes
        // the record m_recno names.
        dropNewRecord();
        m_ctx.ui().message(QStringLiteral("De Code bestaat reeds, u kan ze wijzigen"));
        // From here the form edits an existing article: finish() will no longer delete the record,
        // and the code can no longer be changed.
        m_new = false;
        m_recno = existing;
        codes().go(existing);
        m_code = codes().text(u"artikel");
        return;
    }
    // A new article whose empty code dropped its record gets a record again.
    if (m_recno == 0) {
        if (const store::Error e = codes().appendBlank(); e) {
            m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
            return;
        }
        m_recno = codes().recno();
    }
    // Moves the area back to the form's record in case it stands elsewhere, so that the code is
    // written to the right article.
    onRecord();
    if (const store::Error e = codes().replace(u"artikel", code); e)
        refused(e);
    m_code = code;
}

QString ArticleForm::text(const QString &field) const
{
    // Comes from the copy, since the code box can hold a text that was not stored.
    if (field == u"artikel")
        return m_code;
    if (!onRecord())
        return {};
    const BoxSpec *s = spec(field);
    // Numbers get two decimals as well as amounts: a stock of 3 reads "3.00".
    if (s && (s->kind == Kind::Amount || s->kind == Kind::Number))
        return codes().number(field).toString(2);
    return codes().text(field);
}

bool ArticleForm::leave(const QString &field, const QString &text)
{
    if (field == u"artikel") {
        leaveCode(text);
        return true;
    }
    const BoxSpec *s = spec(field);
    // An unknown name is refused, while a check box, or a form without a record, lets the focus
    // move on with nothing stored.
    if (!s || s->kind == Kind::Check || !onRecord())
        return s != nullptr;
    store::Value value;
    if (s->kind == Kind::Text) {
        // A longer text is cut without a message: 40 characters typed in beschrijf are stored as
        // 36.
        value = s->maxLength > 0 ? text.left(s->maxLength) : text;
    } else {
        // An emptied box counts as 0 instead of being refused as not a number.
        const QString typed = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
        const std::optional<store::Decimal> number = store::Decimal::parse(typed);
        if (!number)
            return false;
        const store::Decimal limit = *store::Decimal::parse(QString::fromLatin1(amountLimit));
        // The limit itself is allowed: 9999.99 and -9999.99 pass, 10000 is refused. A Number box
        // has no limit here.
        if (s->kind == Kind::Amount && (*number > limit || *number < -limit))
            return false;
        value = *number;
    }
    if (const store::Error e = codes().replace(field, value); e) {
        refused(e);
        return false;
    }
    return true;
}

bool ArticleForm::isChecked(const QString &field) const
{
    return onRecord() && codes().logical(field);
}

void ArticleForm::setChecked(const QString &field, bool on)
{
    if (!onRecord())
        return;
    // A refused write leaves the box showing what the article holds.
    if (const store::Error e = codes().replace(field, on))
        refused(e);
}

void ArticleForm::refused(const store::Error &e)
{
    m_ctx.ui().message(m_french ? QStringLiteral("La modification n'a pas été enregistrée : ")
                                          + app::storeReason(e, store::TextLanguage::French)
                                : QStringLiteral("De wijziging werd niet opgeslagen: ")
                                          + app::storeReason(e, store::TextLanguage::Dutch),
                       app::Icon::Stop);
}

void ArticleForm::ok()
{
    if (onRecord()) {
        const QString upper = codes().text(u"artikel").toUpper();
        // Written only when it differs, so an article already in upper case is not stored again.
        // This also reaches existing articles, whose code leaveCode() does not touch.
        if (upper != codes().text(u"artikel"))
            codes().replace(u"artikel", upper);
    }
    finish(app::FormExit::Ok);
}

void ArticleForm::finish(app::FormExit exit)
{
    // Only a new article whose code was accepted stays.
    if (m_new && onRecord() && codes().text(u"artikel").trimmed().isEmpty())
        dropNewRecord();
    close(exit);
}

void codeedit(app::RunContext &ctx, quint32 recno)
{
    ArticleForm form(ctx, recno);
    // The constructor has already shown why no record could be appended.
    if (form.isClosed())
        return;
    ctx.ui().runForm(form);
}

} // namespace codes
