/*
 * Books the stock movements of a document's lines and remembers their net effect. bookLine and
 * unbookLine ask books whether the code counts, then go through fct, which writes the movement and
 * adds it to m_booked. giveBack reverses those net quantities; topUp bypasses m_booked, so it is
 * not reversed. Each look-up or movement puts the codes area back on the record where it stood.
 */
#include "texteditor/stockbook.h"

#include "app/runcontext.h"
#include "codes/artlogp.h"
#include "codes/codeseek.h"
#include "config/fcvarrecord.h"
#include "documents/docbook.h"
#include "store/workareas.h"

namespace texteditor {

using store::Decimal;

// The configuration and the book are read once, so the right book must be current before this
// object is made.
StockBook::StockBook(app::RunContext &ctx, bool credit)
    : m_ctx(ctx)
    , m_credit(credit)
    , m_stockbeh(config::readFcVar(ctx.workAreas().area(app::slot::fcvar)).stockbeh)
    , m_invoiceBook(!documents::inQuoteBook(ctx.vars))
{}

bool StockBook::books(const QString &code) const
{
    // A code beginning with X makes a free line, whatever the table holds under it.
    const QString trimmed = code.trimmed().toUpper();
    if (!m_stockbeh || !m_invoiceBook || trimmed.isEmpty() || trimmed.startsWith(u'X'))
        return false;
    store::WorkArea &codes = m_ctx.workAreas().area(app::slot::codes);
    const quint32 was = codes.recno();
    // The search moves the codes area, so its record is noted before and restored after.
    const bool managed = codes::seekCode(codes, code) && codes.logical(u"voorraad");
    codes.go(was);
    return managed;
}

void StockBook::fct(const QString &code, const Decimal &quantity)
{
    store::WorkArea &codes = m_ctx.workAreas().area(app::slot::codes);
    const quint32 was = codes.recno();
    // Only a movement that succeeded is counted. Booking 5 and unbooking 2 leaves 3, and giveBack
    // then books -3.
    if (codes::artlogp(m_ctx.workAreas(),
                       code,
                       QStringLiteral("FCT"),
                       quantity,
                       QString::number(m_ctx.vars.zoekfc)))
        m_booked[codes::codeKey(code)] += quantity;
    codes.go(was);
}

void StockBook::bookLine(const QString &code, const Decimal &quantity)
{
    if (books(code))
        fct(code, m_credit ? -quantity : quantity);
}

void StockBook::unbookLine(const QString &code, const Decimal &quantity)
{
    if (books(code))
        fct(code, m_credit ? quantity : -quantity);
}

void StockBook::topUp(const QString &code, const Decimal &quantity, const QString &remark)
{
    store::WorkArea &codes = m_ctx.workAreas().area(app::slot::codes);
    const quint32 was = codes.recno();
    codes::artlogp(m_ctx.workAreas(), code, QStringLiteral("ADD"), quantity, remark);
    codes.go(was);
}

void StockBook::giveBack()
{
    // fct changes m_booked, so the loop walks over a copy. Entries whose net quantity came back to
    // zero need no movement.
    const QMap<QString, Decimal> booked = m_booked;
    for (auto it = booked.cbegin(); it != booked.cend(); ++it) {
        if (!it.value().isZero())
            fct(it.key(), -it.value());
    }
}

} // namespace texteditor
