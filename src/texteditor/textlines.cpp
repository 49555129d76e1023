// The document lines of the text editor: page display, running totals, free and article lines,
// and going back over the lines typed.

#include "app/mask.h"
#include "app/runcontext.h"
#include "app/screen.h"
#include "app/storereason.h"
#include "codes/codeseek.h"
#include "codes/newcode.h"
#include "documents/amounts.h"
#include "documents/docstore.h"
#include "store/workareas.h"
#include "texteditor/texteditor.h"

#include <algorithm>

namespace texteditor {

using store::Decimal;

namespace {

const QString quantityMask = QStringLiteral("###.##");
const QString priceMask = QStringLiteral("99999.99");
// One digit narrower than the price mask and placed one column further right, so both end in the
// same column: 78 + 8 = 79 + 7 = 86.
const QString correctedPriceMask = QStringLiteral("9999.99");
const QString discountMask = QStringLiteral("999%");
const QString amountMask = QStringLiteral("99999.99");
constexpr int codeCol = 0;
constexpr int descriptionCol = 17;
constexpr int quantityCol = 70;
constexpr int priceCol = 78;
constexpr int correctedPriceCol = 79;
constexpr int discountCol = 88;
constexpr int amountCol = 94;
constexpr int descriptionWidth = 50;
constexpr int stockCol = 50;

// Joins the formatted number and the mask's own suffix, so the text is complete for the screen.
QString number(const QString &mask, const Decimal &value)
{
    const app::Mask m(mask);
    return m.formatNumber(value) + m.suffix();
}

// Pads or cuts the value to exactly the field width, so a longer description is shortened before
// it can be edited.
app::Field textField(const QString &value, int width)
{
    app::Field f;
    f.text = value.leftJustified(width, u' ', true);
    f.width = width;
    return f;
}

app::Field codeField(const QString &code)
{
    app::Field f = textField(code, codes::codeLength);
    f.mask = QString(codes::codeLength, u'!');
    return f;
}

// Two decimals in at least seven places, so 12.5 becomes "12.50" with two spaces before it; longer
// numbers are not cut.
QString stockText(const Decimal &stock)
{
    return stock.toString(2).rightJustified(7);
}

} // namespace

// Reads the lines of document `zoekfc` afresh on each call. Record numbers are returned so that
// callers can go back to a line after other code has moved the table.
QList<quint32> TextEditor::lineRecords() const
{
    QList<quint32> out;
    for (const documents::DocumentLine &l : documents::documentLines(lines(), m_ctx.vars.zoekfc))
        out.append(l.recno);
    return out;
}

// Leaves the lines table on `recno`. It only draws; the totals are counted separately by
// countLine, so a new line needs both calls.
void TextEditor::showLine(int row, quint32 recno)
{
    store::WorkArea &l = lines();
    l.go(recno);
    const Decimal amount = documents::lineAmount(
            l.number(u"aantal"), l.number(u"arteuros"), l.number(u"artkort"));
    // Blanks the row up to the end of the amount column (94 + 8 = 102) first, so that no remains
    // of typed input or of a longer text stay visible.
    m_screen.say(row, 0, QString(amountCol + 8, u' '));
    m_screen.say(row, codeCol, l.text(u"artikel").left(codes::codeLength));
    m_screen.say(row, descriptionCol, l.text(u"beschrijf").left(descriptionWidth));
    m_screen.say(row, quantityCol, number(quantityMask, l.number(u"aantal")));
    m_screen.say(row, priceCol, number(priceMask, l.number(u"arteuros")));
    m_screen.say(row, discountCol, number(discountMask, l.number(u"artkort")));
    m_screen.say(row, amountCol, number(amountMask, amount));
    // showTotals reads this to learn whether row 22 holds a line.
    m_lastShown = std::max(m_lastShown, row);
}

// Adds one line to the running totals, exclusive in `m_dise` and inclusive in `m_disi`. Nothing is
// ever subtracted, so a changed or deleted line needs a full recount through showWindow.
void TextEditor::countLine(quint32 recno)
{
    store::WorkArea &l = lines();
    l.go(recno);
    const Decimal amount = documents::lineAmount(
            l.number(u"aantal"), l.number(u"arteuros"), l.number(u"artkort"));
    m_dise += amount;
    // Three cases: a code ending in 0BTW adds the bare amount, the header's `btw6` adds 6 percent,
    // otherwise the header's own rate applies. An amount of 100 thus adds 100, 106, or 121 with a
    // rate of 21.
    if (l.text(u"artikel").trimmed().endsWith(u"0BTW"))
        m_disi += amount;
    else if (header().logical(u"btw6"))
        m_disi += amount + documents::percentOf(amount, Decimal(6));
    else
        m_disi += amount + documents::percentOf(amount, header().number(u"btwvoet"));
}

// The place of the totals depends on the input row: above row 20 they stand under each other in
// rows 22 and 23, from row 20 on side by side in row 23, which leaves row 22 free for input.
void TextEditor::showTotals()
{
    if (m_row < 20) {
        m_screen.say(22, 68, QStringLiteral("EXC:"));
        m_screen.say(22, 72, number(amountMask, m_dise));
        m_screen.say(23, 68, QStringLiteral("INC:"));
        m_screen.say(23, 72, number(amountMask, m_disi));
        return;
    }
    // Row 22 may hold a line by now; only the totals' own place is cleared.
    if (m_lastShown < 22)
        m_screen.say(22, 68, QString(12, u' '));
    m_screen.say(23, 54, QStringLiteral("EXC:"));
    m_screen.say(23, 58, number(amountMask, m_dise));
    m_screen.say(23, 68, QStringLiteral("INC:"));
    m_screen.say(23, 72, number(amountMask, m_disi));
}

// Pages are counted from the end. With 40 lines, page 1 starts at index 25, page 2 at index 10,
// and page 3 would start below zero and so starts at 0.
void TextEditor::disfact(int page)
{
    const int count = numcodes();
    showWindow(count > pageLines * page ? count - pageLines * page : 0);
}

// The lines from `first` on, at most a page of them, with the lines before counted into the
// totals unseen; the input row goes below the last one shown.
void TextEditor::showWindow(int first)
{
    m_screen.clear();
    drawHeader();
    // The totals are rebuilt from zero here. They run up to the last line shown, so on an earlier
    // page they leave out the lines that follow it.
    m_dise = Decimal(0);
    m_disi = Decimal(0);
    m_lastShown = -1;
    m_first = first;
    const QList<quint32> recs = lineRecords();
    for (int i = 0; i < first && i < recs.size(); ++i)
        countLine(recs.at(i));
    int row = firstRow;
    for (int i = first; i < recs.size() && i < first + pageLines; ++i, ++row) {
        showLine(row, recs.at(i));
        countLine(recs.at(i));
    }
    // Must come before showTotals, which chooses its layout by the input row.
    setRow(row);
    showTotals();
}

// Clears the message area to the right edge before writing, since a shorter text would leave the
// end of the older one; an empty text just clears.
void TextEditor::stockMessage(const QString &text)
{
    m_screen.say(3, stockCol, QString(m_screen.cols() - stockCol, u' '));
    if (!text.isEmpty())
        m_screen.say(3, stockCol, text);
}

// Asks for all fields before the record is appended, so a failed append leaves no half-filled
// line. Free lines are not booked in stock. Returns false only when the append fails.
bool TextEditor::freeLine(const QString &code)
{
    const int row = m_row;
    m_screen.say(row, codeCol, code.left(codes::codeLength));
    const QString description = m_screen.get(row, descriptionCol, textField({}, descriptionWidth))
                                        .text;
    const Decimal quantity = m_screen.getNumber(row, quantityCol, quantityMask, Decimal(1)).value;
    const Decimal price = m_screen.getNumber(row, priceCol, priceMask, Decimal(0)).value;
    const Decimal discount = m_screen.getNumber(row, discountCol, discountMask, Decimal(0)).value;

    store::WorkArea &l = lines();
    const store::WorkArea &h = header();
    if (store::Error e = l.appendBlank()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    m_linesChanged = true;
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"factnr", Decimal::fromInt(m_ctx.vars.zoekfc)},
            {u"artikel", code.trimmed().toUpper()},
            {u"arteuros", price},
            {u"artbtw", h.number(u"btwvoet")},
            {u"factdatum", h.date(u"factdatum")},
            {u"aantal", quantity},
            {u"beschrijf", description},
            {u"artkort", discount},
    };
    for (const auto &[name, value] : fields)
        l.replace(name, value);
    showLine(row, l.recno());
    countLine(l.recno());
    showTotals();
    return true;
}

// seekCode or createArticle leaves the wanted article current in the codes table, and
// articleFromCurrent takes it from there.
bool TextEditor::articleLine(const QString &code)
{
    if (!codes::seekCode(codes(), code) && !createArticle(code))
        return false;
    return articleFromCurrent();
}

// A code the table does not hold: the article screen makes it, or Escape leaves no code.
bool TextEditor::createArticle(const QString &code)
{
    // The article screen takes over the whole window, so the editor's image is kept and put back
    // however the article screen ends.
    const app::ScreenImage saved = m_screen.save();
    m_screen.clear();
    m_screen.setMessage({});
    store::WorkArea &c = codes();
    bool made = false;
    // An error from either call is a true value, so the article screen opens only when the new
    // record exists and bears its code.
    if (!c.appendBlank() && !c.replace(u"artikel", code.trimmed().toUpper())) {
        const codes::NewcodeResult r = codes::newcode(m_ctx, m_screen, QStringLiteral("FCONSCR"));
        made = !r.escaped && !r.deleted;
        if (made && c.logical(u"voorraad"))
            m_stock->topUp(c.text(u"artikel"), m_ctx.vars.artvar1, m_ctx.vars.artvar1o);
    }
    m_screen.restore(saved);
    return made;
}

// A stock-managed article that ran out is topped up first, on an invoice or cost note.
void TextEditor::topUpIfEmpty(const QString &code)
{
    store::WorkArea &c = codes();
    if (c.number(u"artstock") > Decimal(0))
        return;
    const app::ScreenImage saved = m_screen.save();
    // The article screen may move the codes table; the record number brings it back, because the
    // callers go on with the current article.
    const quint32 recno = c.recno();
    const codes::NewcodeResult r = codes::newcode(m_ctx, m_screen, QStringLiteral("VULAAN"));
    m_screen.restore(saved);
    c.go(recno);
    if (!r.deleted && c.logical(u"voorraad"))
        m_stock->topUp(code, m_ctx.vars.artvar1, m_ctx.vars.artvar1o);
}

// Makes a new line from the current article of the codes table, whether it was reached by code or
// through the description search. Unlike freeLine it writes the line first and then replaces each
// field as it is typed. Returns false when no usable article is current or the append fails.
bool TextEditor::articleFromCurrent()
{
    store::WorkArea &c = codes();
    if (c.eof() || c.isDeleted())
        return false;
    const int row = m_row;
    // Stock is topped up and shown only under stock management, for an article marked `voorraad`,
    // and not on a credit document or while `off` is set.
    const bool showsStock = m_stock->stockManagement() && c.logical(u"voorraad") && !m_credit
                            && !m_ctx.vars.off;
    if (showsStock) {
        topUpIfEmpty(c.text(u"artikel"));
        if (c.eof() || c.isDeleted())
            return false; // the top-up screen emptied the code
        stockMessage(stockText(c.number(u"artstock")) + QStringLiteral(" artikels ")
                     + c.text(u"artikel") + QStringLiteral(" in stock"));
    }
    const QString code = c.text(u"artikel");
    m_screen.say(row, codeCol, code.leftJustified(codes::codeLength));

    store::WorkArea &l = lines();
    const store::WorkArea &h = header();
    if (store::Error e = l.appendBlank()) {
        m_ctx.ui().message(app::storeReason(m_ctx.ui(), e), app::Icon::Stop);
        return false;
    }
    m_linesChanged = true;
    const quint32 recno = l.recno();
    // The line starts as one piece at the article's own price and description, so it already has
    // usable values while the prompts below run.
    const std::pair<const char16_t *, store::Value> fields[] = {
            {u"factnr", Decimal::fromInt(m_ctx.vars.zoekfc)},
            {u"artikel", code},
            {u"artbtw", h.number(u"btwvoet")},
            {u"arteuros", c.number(u"arteuros")},
            {u"factdatum", h.date(u"factdatum")},
            {u"aantal", Decimal(1)},
            {u"beschrijf", c.text(u"beschrijf")},
    };
    for (const auto &[name, value] : fields)
        l.replace(name, value);

    const QString description = m_screen.get(row,
                                             descriptionCol,
                                             textField(c.text(u"beschrijf"), descriptionWidth))
                                        .text;
    l.replace(u"beschrijf", description);
    // The description typed also becomes the article's own, so later lines with this code start
    // from it.
    c.replace(u"beschrijf", description);

    const Decimal quantity = m_screen.getNumber(row, quantityCol, quantityMask, Decimal(1)).value;
    l.replace(u"aantal", quantity);
    // A forecast only: with 12 in stock and 3 typed it shows 9.00, while the stock itself is
    // booked at the end of the method.
    if (showsStock)
        stockMessage(stockText(c.number(u"artstock") - quantity) + QStringLiteral(" artikels ")
                     + code + QStringLiteral(" in voorraad"));

    // A priced article follows the price typed; one without a price keeps 0.
    const Decimal codePrice = c.number(u"arteuros");
    const Decimal price = m_screen.getNumber(row,
                                             priceCol,
                                             priceMask,
                                             codePrice.isZero() ? l.number(u"arteuros") : codePrice)
                                  .value;
    if (!codePrice.isZero())
        c.replace(u"arteuros", price);
    l.replace(u"arteuros", price);

    const Decimal discount = m_screen.getNumber(row, discountCol, discountMask, Decimal(0)).value;
    l.replace(u"artkort", discount);
    showLine(row, recno);
    countLine(recno);
    showTotals();

    // Booked last, once the line is complete, with the code and quantity kept in locals so that it
    // does not depend on where the tables stand.
    m_stock->bookLine(code, quantity);
    stockMessage({});
    return true;
}

// Starts on the last line and offers its code for change. Up moves to the line before, Escape
// leaves the line as it is, and any other key hands the code to editLine. One edit ends the walk,
// so the record list is never used after a deletion.
void TextEditor::goBack()
{
    const QList<quint32> recs = lineRecords();
    if (recs.isEmpty())
        return;
    int i = int(recs.size()) - 1;
    for (;;) {
        if (i < m_first)
            showWindow(std::max(0, i - pageLines + 1)); // the page before ends on this line
        const int row = firstRow + i - m_first;
        lines().go(recs.at(i));
        const app::FieldResult r = m_screen.get(row, codeCol, codeField(lines().text(u"artikel")));
        if (r.key == app::Key::Up) {
            if (i == 0)
                break;
            --i;
            continue;
        }
        if (r.key != app::Key::Escape)
            editLine(recs.at(i), row, r.text.toUpper());
        break;
    }
    // Back to the last page in every case, which rereads the lines, recounts the totals and sets
    // the input row below the last line.
    disfact(1);
}

// The code typed decides what happens: empty deletes the line, a leading X makes it a free line,
// anything else must be an article, found or newly made. If no article results, the line stays
// unchanged.
void TextEditor::editLine(quint32 recno, int row, const QString &code)
{
    store::WorkArea &l = lines();
    l.go(recno);
    // Kept before any edit, because the fields are overwritten in place and the old booking could
    // no longer be undone from them.
    const QString oldCode = l.text(u"artikel");
    const Decimal oldQuantity = l.number(u"aantal");
    if (code.trimmed().isEmpty()) {
        // The stock is given back before the line goes; the record is then sought again, since the
        // delete works on the current record.
        m_stock->unbookLine(oldCode, oldQuantity);
        l.go(recno);
        l.deleteRecord();
        m_linesChanged = true;
        return;
    }
    if (code.startsWith(u'X')) {
        m_stock->unbookLine(oldCode, oldQuantity);
        l.go(recno);
        editFree(row, code);
        return;
    }
    if (!codes::seekCode(codes(), code) && !createArticle(code))
        return;
    l.go(recno);
    // Booking follows only a completed edit. Changing 5 pieces of one article to 3 of another
    // gives 5 back to the first and takes 3 from the second; with the same article the net effect
    // is 2 back.
    if (editArticle(row)) {
        // The old quantity goes back to the old article, the new one out of the new article.
        m_stock->unbookLine(oldCode, oldQuantity);
        m_stock->bookLine(codes().text(u"artikel"), lines().number(u"aantal"));
    }
}

// The current line becomes a free line bearing the code: edited in place.
void TextEditor::editFree(int row, const QString &code)
{
    store::WorkArea &l = lines();
    l.replace(u"artikel", code.trimmed().toUpper());
    l.replace(u"artbtw", header().number(u"btwvoet"));
    l.replace(u"beschrijf",
              m_screen.get(row, descriptionCol, textField(l.text(u"beschrijf"), descriptionWidth))
                      .text);
    l.replace(u"aantal",
              m_screen.getNumber(row, quantityCol, quantityMask, l.number(u"aantal")).value);
    l.replace(u"arteuros",
              m_screen.getNumber(row, priceCol, priceMask, l.number(u"arteuros")).value);
    l.replace(u"artkort",
              m_screen.getNumber(row, discountCol, discountMask, l.number(u"artkort")).value);
    m_linesChanged = true;
}

// The current line takes the current article: its code, description (written back to the
// article), a new quantity, the line's own price and discount.
bool TextEditor::editArticle(int row)
{
    store::WorkArea &c = codes();
    store::WorkArea &l = lines();
    const quint32 recno = l.recno();
    const bool showsStock = m_stock->stockManagement() && c.logical(u"voorraad") && !m_credit
                            && !m_ctx.vars.off;
    if (showsStock) {
        topUpIfEmpty(c.text(u"artikel"));
        if (c.eof() || c.isDeleted())
            return false;
        stockMessage(stockText(c.number(u"artstock")) + QStringLiteral(" artikels ")
                     + c.text(u"artikel") + QStringLiteral(" in voorraad"));
    }
    // The top-up screen may have moved the lines table, and all replacements below go to the
    // current record.
    l.go(recno);
    const QString code = c.text(u"artikel");
    l.replace(u"artbtw", header().number(u"btwvoet"));
    l.replace(u"artikel", code);
    l.replace(u"beschrijf", c.text(u"beschrijf"));
    m_screen.say(row, codeCol, code.leftJustified(codes::codeLength));
    const QString description = m_screen.get(row,
                                             descriptionCol,
                                             textField(c.text(u"beschrijf"), descriptionWidth))
                                        .text;
    l.replace(u"beschrijf", description);
    c.replace(u"beschrijf", description);
    l.replace(u"aantal",
              m_screen.getNumber(row, quantityCol, quantityMask, l.number(u"aantal")).value);
    // The line's own price is offered, not the article's, and the answer stays with the line:
    // unlike in articleFromCurrent, the article keeps its price.
    l.replace(u"arteuros",
              m_screen.getNumber(row, correctedPriceCol, correctedPriceMask, l.number(u"arteuros"))
                      .value);
    l.replace(u"artkort",
              m_screen.getNumber(row, discountCol, discountMask, l.number(u"artkort")).value);
    stockMessage({});
    m_linesChanged = true;
    return true;
}

} // namespace texteditor
