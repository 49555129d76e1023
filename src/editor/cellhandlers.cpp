/*
 * Reacts when the user enters or leaves a cell of the line grid: it checks the value, fills or
 * recalculates the row and renews the totals. Apart from leaveVat, the enter and leave handlers
 * first call setX, because the inner methods work on currentRow(). A refused value comes back as
 * an outcome whose first member is true. An inner method that wants the focus elsewhere puts the
 * cell in m_focusRequest, and the outer handler passes it on.
 */
#include "editor/linegrid.h"

#include "codes/coderules.h"
#include "codes/groupcodes.h"
#include "documents/amounts.h"
#include "documents/doctables.h"
#include "documents/vat.h"

namespace editor {

using store::Decimal;

namespace {

QString notPlacedMessage(int count, bool french)
{
    return french ? QStringLiteral("%1 articles du groupe n'ont plus de place après la ligne 160")
                            .arg(count)
                  : QStringLiteral("%1 artikels van de groep passen niet meer na lijn 160")
                            .arg(count);
}

QString vatRefusedMessage(const Decimal &standard, bool french)
{
    // A whole rate is shown without decimals, any other with two: 21 gives "21", 21.5 gives
    // "21.50".
    const QString rate = standard.toString(standard.rounded(0) == standard ? 0 : 2);
    return french ? QStringLiteral("Le taux de TVA doit être 0, 6 ou %1").arg(rate)
                  : QStringLiteral("Het BTW-percentage moet 0, 6 of %1 zijn").arg(rate);
}

// A number box left with a value its field cannot store.
QString rangeRefusedMessage(int c, const documents::NumberRange &range, bool french)
{
    const QString low = range.lowest.toString(range.decimals);
    const QString high = range.highest.toString(range.decimals);
    if (c == cell::quantity)
        return french ? QStringLiteral("La quantité doit être comprise entre %1 et %2")
                                .arg(low, high)
                      : QStringLiteral("Het aantal moet tussen %1 en %2 liggen").arg(low, high);
    return french ? QStringLiteral("Le prix doit être compris entre %1 et %2").arg(low, high)
                  : QStringLiteral("De prijs moet tussen %1 en %2 liggen").arg(low, high);
}

QString discountRefusedMessage(bool french)
{
    return french ? QStringLiteral("La remise est un pourcentage entier de 0 à 100")
                  : QStringLiteral("De korting is een geheel percentage van 0 tot 100");
}

} // namespace

bool LineGrid::refuseUnstorable(int r, int c)
{
    const documents::NumberRange range = documents::lineNumberRange(
            c == cell::quantity ? u"aantal" : u"arteuros");
    // Any column other than quantity is checked as a price. True means the value was refused and
    // the user has been told.
    if (range.holds(c == cell::quantity ? row(r).quantity : row(r).price))
        return false;
    m_dialogs.message(rangeRefusedMessage(c, range, french()));
    return true;
}

// Overwrites the whole row, including a price or discount typed earlier. Callers pass quantity 1
// for a single article and 0 for the members of a group.
void LineGrid::fillFromArticle(int r, const Article &article, const Decimal &quantity)
{
    GridRow &row = at(r);
    row.code = article.artikel;
    row.description = article.beschrijf;
    row.quantity = quantity;
    row.price = article.arteuros; // as stored, in either price mode
    row.discount = Decimal(0);
    row.amount = documents::lineAmount(row.quantity, row.price, row.discount);
    // The document's rate comes first, then showVatFree puts 0 over it for a VAT-free code; the
    // other order would lose the 0.
    row.vat = m_document.btwvoet;
    showVatFree(row);
    changed(r, r);
}

void LineGrid::showVatFree(GridRow &row)
{
    if (documents::isVatFreeCode(row.code))
        row.vat = Decimal(0);
}

void LineGrid::enterCode(int r)
{
    setX(r);
    m_overwrite = true;
}

FocusOutcome LineGrid::leaveCode(int r)
{
    setX(r);
    m_focusRequest.reset();
    n1lostfocus();
    // Read again after n1lostfocus, since a group fill moves the current row to the last row it
    // filled.
    GridRow &current = at(currentRow());
    if (current.code.startsWith(u'?')) {
        // A cancelled search: the leave is refused and the typing mode stays overwrite.
        current.code.clear();
        changed(currentRow(), currentRow());
        m_focusRequest.reset();
        return {true, std::nullopt};
    }
    m_overwrite = false;
    berekentot();
    // The exchange hands over the request and empties it, so that it cannot steer a later leave.
    return {false, std::exchange(m_focusRequest, std::nullopt)};
}

void LineGrid::n1lostfocus()
{
    const int r = currentRow();
    GridRow &row = at(r);
    // An empty code is not looked up and leaves the rest of the row alone, except for the quantity
    // in one configured variant.
    if (row.code.trimmed().isEmpty()) {
        if (m_fcvar.isVariant(config::GarageVariant::Bremvolt)) {
            row.quantity = Decimal(1);
            changed(r, r);
        }
        return;
    }
    row.code = row.code.trimmed().toUpper();
    const QString code = row.code;
    const std::optional<Article> article = m_codes.find(code);
    if (article) {
        // A row that already begins with the article's description is left as it is, so passing
        // through the code cell again keeps the typed quantity, price and discount. Text added
        // after the stored description does not matter.
        if (!row.description.startsWith(article->beschrijf)) {
            fillFromArticle(r, *article, Decimal(1));
            // With a scanner the next code can follow at once on the row below; the last row has
            // none below it.
            if (m_fcvar.barcodeScanner() && r < rowCount)
                m_focusRequest = CellRef{r + 1, cell::code};
        }
    } else if (code.startsWith(u'?')) {
        // "?BAND" searches for "BAND" directly, while a bare "?" opens the form that asks for
        // words.
        const QString words = code.mid(1);
        const std::optional<Article> picked = words.isEmpty() ? m_dialogs.searchAsking(code)
                                                              : m_dialogs.searchWords(words, code);
        if (picked) {
            fillFromArticle(r, *picked, Decimal(1));
            m_focusRequest = CellRef{r, cell::quantity};
        } else {
            // A bare "?" tells leaveCode that the search was cancelled; it then clears the cell
            // and refuses the leave.
            row.code = QStringLiteral("?");
        }
    } else if (codes::isGroupCode(code)) {
        groupFill(r, code);
    } else if (!row.description.startsWith(QString(articleDescriptionWidth, u' '))) {
        // Reached only when the description does not begin with 50 blanks; with those blanks an
        // unknown code stays without a question.
        const std::optional<Article> created = m_dialogs.newArticle(code);
        if (created) {
            fillFromArticle(r, *created, Decimal(1));
            m_focusRequest = CellRef{r, cell::quantity};
        } else {
            // Marks a cancelled new article. n2gotfocus finds the mark when the description is
            // entered, clears it and sends the focus back to the code.
            row.code = QStringLiteral("@#");
        }
    }
    showVatFree(at(r));
    GridRow &current = at(currentRow());
    if (isLongCode(current.code))
        current.narrow = true;
    // After a group fill this range runs from the first row filled to the last.
    changed(r, currentRow());
}

void LineGrid::groupFill(int r, const QString &code)
{
    const QString name = codes::groupName(code);
    const QList<Article> members = m_codes.groupMembers(name);
    if (members.isEmpty()) {
        m_dialogs.message(codes::groupNotFoundMessage(name));
        return;
    }
    // The rows from here to row 160 take the members; the rest is reported, never placed.
    const int fitting = std::min(int(members.size()), rowCount - r + 1);
    // Rows count from 1. With 5 members from row 158, the minimum of 5 and 160 - 158 + 1 is 3:
    // rows 158 to 160 are filled and 2 members are reported.
    for (int i = 0; i < fitting; ++i) {
        fillFromArticle(r + i, members.at(i), Decimal(0));
        // A row that is already narrow stays so, even when its new code is short.
        at(r + i).narrow = at(r + i).narrow || isLongCode(at(r + i).code);
    }
    setX(r + fitting - 1);
    if (fitting < members.size())
        m_dialogs.message(notPlacedMessage(int(members.size()) - fitting, french()));
}

FocusOutcome LineGrid::enterDescription(int r)
{
    setX(r);
    m_focusRequest.reset();
    n2gotfocus();
    return {false, std::exchange(m_focusRequest, std::nullopt)};
}

void LineGrid::n2gotfocus()
{
    const int r = currentRow();
    GridRow &row = at(r);
    if (row.code.trimmed().startsWith(QStringLiteral("@#"))) {
        row.code.clear();
        changed(r, r);
        m_focusRequest = CellRef{r, cell::code};
    }
}

void LineGrid::leaveDescription(int r)
{
    setX(r);
    n2lostfocus();
}

void LineGrid::n2lostfocus()
{
    const GridRow &row = at(currentRow());
    // This changes the article itself, not just the line, and only when the configuration allows
    // it.
    if (!row.code.trimmed().isEmpty() && codes::descriptionWritesBack(m_fcvar))
        m_codes.setDescription(row.code.trimmed(), row.description);
}

void LineGrid::enterQuantity(int r)
{
    setX(r);
    n3gotfocus();
}

void LineGrid::n3gotfocus()
{
    const GridRow &row = at(currentRow());
    if (row.code.trimmed().isEmpty() || m_document.off)
        return;
    const std::optional<Article> article = m_codes.find(row.code.trimmed());
    // Stock is shown only for an existing, stock-managed article.
    if (!article || !article->voorraad)
        return;
    const QString stock = article->artstock.rounded(0).toString(0);
    m_stockLine = french()
                          ? QStringLiteral("Encore ") + stock + QStringLiteral(" articles en stock")
                          : QStringLiteral("Er zijn nog ") + stock
                                    + QStringLiteral(" artikels in voorraad");
    m_stockVisible = true;
}

FocusOutcome LineGrid::leaveQuantity(int r)
{
    setX(r);
    // A refusal returns before n3lostfocus, so the stock line stays visible while the quantity is
    // corrected.
    if (refuseUnstorable(r, cell::quantity))
        return {true, std::nullopt};
    n3lostfocus();
    n6lostfocus();
    berekentot();
    return {};
}

void LineGrid::n3lostfocus()
{
    m_stockVisible = false;
}

FocusOutcome LineGrid::leavePrice(int r)
{
    setX(r);
    if (refuseUnstorable(r, cell::price))
        return {true, std::nullopt};
    n4lostfocus();
    berekentot();
    return {};
}

void LineGrid::n4lostfocus()
{
    n6lostfocus();
    // leavePrice has already checked the range, so a refused price never reaches the article.
    const GridRow &row = at(currentRow());
    if (codes::priceWritesBack(row.code, m_fcvar))
        m_codes.setPrice(row.code.trimmed(), row.price);
}

FocusOutcome LineGrid::leaveDiscount(int r)
{
    setX(r);
    // The line tables keep whole percentages: a fraction would be billed rounded.
    const Decimal discount = row(r).discount;
    // 0 and 100 are accepted; 12.5 is refused because rounding changes it.
    if (discount < Decimal(0) || discount > Decimal(100) || discount.rounded(0) != discount) {
        m_dialogs.message(discountRefusedMessage(french()));
        return {true, std::nullopt};
    }
    n6lostfocus();
    berekentot();
    return {};
}

void LineGrid::n6lostfocus()
{
    const int r = currentRow();
    GridRow &row = at(r);
    row.amount = documents::lineAmount(row.quantity, row.price, row.discount);
    changed(r, r);
}

FocusOutcome LineGrid::leaveVat(int r)
{
    // Only the rates the stored totals know are accepted, so that screen and print agree.
    const Decimal vat = row(r).vat;
    // The third accepted rate is the configured one, not the document's: with 21 configured, 12 is
    // refused.
    if (vat != Decimal(0) && vat != Decimal(6) && vat != m_fcvar.btwvoet) {
        m_dialogs.message(vatRefusedMessage(m_fcvar.btwvoet, french()));
        return {true, std::nullopt};
    }
    // A VAT-free code returns to 0 even when 6 or the standard rate was typed.
    showVatFree(at(r));
    changed(r, r);
    berekentot();
    return {};
}

} // namespace editor
