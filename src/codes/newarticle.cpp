/*
 * Holds the input for a new article and stores it as one record in the codes table. The host's
 * dialog fills the form through its setters, and ok() then cleans the code, looks for it among the
 * undeleted records and only appends when it is free. Storing runs inside a unit of work, so a
 * failed write leaves no half-filled record. The settings for language and stock are read once, in
 * the constructor, and apply for the life of the form.
 */
#include "codes/newarticle.h"

#include "app/runcontext.h"
#include "app/storereason.h"
#include "codes/articlesearchhost.h"
#include "codes/codeseek.h"
#include "config/fcvarrecord.h"
#include "store/damagetext.h"
#include "store/unitofwork.h"
#include "store/workareas.h"

namespace codes {

namespace {

const QString codeExists = QStringLiteral("De Code bestaat reeds, u kan ze wijzigen");

store::WorkArea &codesArea(app::RunContext &ctx)
{
    return ctx.workAreas().area(app::slot::codes);
}

// The record holding the code, deleted ones left out; 0 when none. The table is read itself,
// since a search may have restricted the work area to a few articles.
quint32 recordOf(store::WorkArea &codes, const QString &code)
{
    store::Table *table = codes.table();
    if (!table)
        return 0;
    table->refresh();
    const int field = table->fieldIndex(u"artikel");
    // Both sides go through codeKey(), so the typed and the stored code are compared in the same
    // form.
    const QString key = codeKey(code);
    // Record numbers start at 1, which leaves 0 free to mean not found.
    for (quint32 r = 1; r <= table->recordCount(); ++r) {
        if (!table->isDeleted(r) && codeKey(table->value(r, field).toText()) == key)
            return r;
    }
    return 0;
}

} // namespace

// The margin is a share of the selling price, not a markup on the purchase price: at a price of 80
// and a margin of 25, 80 * 25 / 100 = 20 comes off and 60 is left.
store::Decimal purchaseFromMargin(const store::Decimal &price, const store::Decimal &margin)
{
    return (price - (price * margin).divided(100, 2)).rounded(2);
}

NewArticleForm::NewArticleForm(app::RunContext &ctx, const QString &codeCell)
    : m_ctx(ctx)
{
    const config::FcVar fc = config::readFcVar(ctx.workAreas().area(app::slot::fcvar));
    m_stockShown = fc.stockbeh;
    m_french = fc.frans;
    // A cell starting with "?" gives no code, so the form opens empty in the code box. Other text
    // becomes the code, and typing starts at the description.
    if (codeCell.startsWith(u'?')) {
        m_initialFocus = Focus::Code;
    } else {
        m_initialFocus = Focus::Description;
        setCode(codeCell.trimmed().toUpper());
    }
}

NewArticleForm::Captions NewArticleForm::captions() const
{
    // The texts are matched to the fields of Captions by position, so both lists must keep the
    // order of that struct.
    if (m_french)
        return {QStringLiteral("Code/Article"),
                QStringLiteral("Description"),
                QStringLiteral("Prix de Vente (TVA excl)"),
                QStringLiteral("Gestion Stock?"),
                QStringLiteral("% Profit"),
                QStringLiteral("Prix d'achat"),
                QStringLiteral("Articles en stock"),
                QStringLiteral("Minimum d'articles"),
                QStringLiteral("OK"),
                QStringLiteral("Cancel")};
    return {QStringLiteral("Artikel"),
            QStringLiteral("Beschrijving"),
            QStringLiteral("Verkoopprijs (Excl BTW)"),
            QStringLiteral("Voorraad"),
            QStringLiteral("Winstmarge %"),
            QStringLiteral("Inkoopprijs"),
            QStringLiteral("Artikels momenteel in voorraad :"),
            QStringLiteral("Minimum artikels in voorraad"),
            QStringLiteral("OK"),
            QStringLiteral("Cancel")};
}

void NewArticleForm::setCode(const QString &code)
{
    m_code = code.left(codeLength);
}

void NewArticleForm::setDescription(const QString &description)
{
    m_description = description.left(descriptionLength);
}

// The tick counts only when stock is shown. The returned focus tells the dialog where to go next,
// to the stock quantity or to OK.
NewArticleForm::Focus NewArticleForm::setStockManaged(bool on)
{
    m_stockManaged = on && m_stockShown;
    return m_stockManaged ? Focus::Stock : Focus::Ok;
}

void NewArticleForm::leaveMargin()
{
    // A margin of zero or less leaves a purchase price typed by hand as it is.
    if (m_margin > store::Decimal(0))
        m_purchase = purchaseFromMargin(m_price, m_margin);
}

NewArticleForm::Outcome NewArticleForm::ok()
{
    const QString code = m_code.trimmed().toUpper();
    // Refused without a message; the dialog only goes back to the code box.
    if (code.isEmpty())
        return Outcome::Refused;
    store::WorkArea &codes = codesArea(m_ctx);
    if (const quint32 existing = recordOf(codes, code)) {
        m_ctx.ui().message(codeExists);
        // Puts the work area on the article that has the code. What was typed in the form is not
        // written to it.
        codes.go(existing);
        return Outcome::Existing;
    }
    if (const store::Error e = storeArticle(codes, code)) {
        m_ctx.ui().message(m_french ? QStringLiteral("L'article n'a pas été enregistré : ")
                                              + app::storeReason(e, store::TextLanguage::French)
                                    : QStringLiteral("Het artikel werd niet opgeslagen: ")
                                              + app::storeReason(e, store::TextLanguage::Dutch),
                           app::Icon::Stop);
        return Outcome::Refused;
    }
    return Outcome::Stored;
}

// The new record and its fields go in whole or not at all: a line is never filled from a
// blank article.
store::Error NewArticleForm::storeArticle(store::WorkArea &codes, const QString &code) const
{
    // Remembered so that a failure can put the work area back where it was.
    const quint32 before = codes.recno();
    store::UnitOfWork unit;
    // The table joins before the append, so that the new blank record is itself part of what a
    // rollback undoes.
    store::Error e = unit.join(*codes.table());
    if (!e)
        e = codes.appendBlank();
    const bool managed = m_stockManaged && m_stockShown;
    // The amounts are written even when stock is not managed; the voorraad field alone records
    // that choice.
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"artikel", code},
            {u"beschrijf", m_description},
            {u"arteuros", m_price},
            {u"artmin", m_minimum},
            {u"artstock", m_stock},
            {u"artinkoop", m_purchase},
            {u"perc", m_margin},
            {u"voorraad", managed},
    };
    for (const auto &[field, value] : fields) {
        // After the first error the remaining fields are skipped and that error is the one
        // returned.
        if (!e)
            e = codes.replace(field, value);
    }
    if (!e)
        e = unit.commit();
    if (e) {
        unit.rollBack();
        // The table may have shrunk in the rollback, so the old position is used only if it still
        // lies within the table; 0 is no record.
        if (before != 0 && before <= codes.table()->recordCount())
            codes.go(before);
    }
    return e;
}

// Stores nothing and only raises a flag in the run's shared variables, where code outside the form
// can see the cancel.
void NewArticleForm::cancel()
{
    m_ctx.vars.nieuwecodecancel = true;
}

void nieuwecode(app::RunContext &ctx, const QString &codeCell)
{
    NewArticleForm form(ctx, codeCell);
    // The form is a local object, so the host must be done with it when this call returns.
    articleSearchHost(ctx).newArticle(form);
}

} // namespace codes
