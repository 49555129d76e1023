/*
 * Holds the values behind the editor's boxes: load() brings the stored lines in, cellText() and
 * setCellText() pass single cells out and in, and berekentot() derives the totals. Rows and cells
 * count from 1 for callers, while m_rows counts from 0; row() and at() do the shift. setCellText()
 * changes one cell and nothing else, so the row's amount, the totals and the range of changed rows
 * need their own update afterwards. That range is widened by changed() and handed over and emptied
 * by takeChangedRows().
 */
#include "editor/linegrid.h"

#include "documents/amounts.h"
#include "documents/totals.h"
#include "documents/typecode.h"
#include "documents/vat.h"

namespace editor {

using documents::DocumentLine;
using store::Decimal;

namespace {

QString overflowMessage(int hidden, bool french)
{
    return french ? QStringLiteral("Ce document a plus de 160 lignes : les %1 dernières ne sont "
                                   "pas affichées, mais elles restent enregistrées.")
                            .arg(hidden)
                  : QStringLiteral("Dit document heeft meer dan 160 lijnen: de laatste %1 worden "
                                   "niet getoond, maar blijven bewaard.")
                            .arg(hidden);
}

} // namespace

bool GridRow::holdsLine() const
{
    return !code.trimmed().isEmpty() || !description.trimmed().isEmpty();
}

bool isLongCode(const QString &code)
{
    return code.trimmed().size() > 9;
}

LineGrid::LineGrid(ArticleCodes &codes,
                   EditorDialogs &dialogs,
                   const config::FcVar &fcvar,
                   const GridDocument &document)
    : m_codes(codes)
    , m_dialogs(dialogs)
    , m_fcvar(fcvar)
    , m_document(document)
    , m_includeVat(fcvar.pricesIncludeVat())
{
    // Done in the body, when m_document is already set, because blankRow() reads the VAT rate from
    // it.
    m_rows.fill(blankRow());
}

GridRow LineGrid::blankRow() const
{
    GridRow row;
    // A blank row's code is sixteen spaces, not an empty string, so a test for an empty code has
    // to trim first, as holdsLine() does.
    row.code = QString(codeCellLength, u' ');
    row.vat = m_document.btwvoet;
    return row;
}

GridRow LineGrid::rowFromLine(const DocumentLine &line) const
{
    GridRow row;
    row.code = line.artikel;
    row.description = line.beschrijf;
    row.quantity = line.aantal;
    row.booked = line.aantal;
    // The reverse of what linesToStore() does: a stored 100.00 at a rate of 21 shows as 121.00
    // when prices include VAT. The amount below is computed from this shown price, so it includes
    // VAT in that mode as well.
    row.price = m_includeVat ? documents::round2(
                        line.arteuros
                        + documents::percentOf(line.arteuros, lineRate(line.artikel, line.artbtw)))
                             : line.arteuros;
    row.discount = line.artkort;
    row.vat = line.artbtw;
    row.amount = documents::lineAmount(row.quantity, row.price, row.discount);
    row.narrow = isLongCode(row.code);
    return row;
}

// Replaces everything from an earlier load, typed rows included. An empty list leaves 160 blank
// rows and puts the focus on row 1.
CellRef LineGrid::load(const QList<DocumentLine> &lines)
{
    m_rows.fill(blankRow());
    m_overflow.clear();
    m_loaded.clear();
    const int shown = std::min(int(lines.size()), rowCount);
    for (int i = 0; i < int(lines.size()); ++i) {
        const DocumentLine &line = lines.at(i);
        // Counted before the check for room, so lines out of sight are included. linesToStore()
        // returns those lines too, and without their loaded quantity stockDeltas() would take them
        // from stock again.
        if (!line.artikel.trimmed().isEmpty())
            m_loaded[line.artikel.trimmed().toUpper()] += line.aantal;
        if (i >= shown) {
            m_overflow.append(line);
            continue;
        }
        m_rows[i] = rowFromLine(line);
    }
    // Needs both m_rows and m_overflow filled, since the totals cover the hidden lines as well.
    berekentot();
    changed(1, rowCount);
    if (!m_overflow.isEmpty())
        m_dialogs.message(overflowMessage(int(m_overflow.size()), french()));
    // The first row after the loaded lines: 3 lines give row 4, while 160 or more stay on row 160.
    return {std::min(shown + 1, rowCount), cell::code};
}

QString LineGrid::cellText(int r, int c) const
{
    const GridRow &line = row(r);
    switch (c) {
    case cell::code:
        return line.code;
    case cell::description:
        return line.description;
    case cell::quantity:
        return line.quantity.toString(2);
    case cell::price:
        return line.price.toString(2);
    case cell::discount:
        return line.discount.toString(2);
    case cell::amount:
        return line.amount.toString(2);
    // The VAT cell, and also any number outside the named cells.
    default:
        return line.vat.toString(2);
    }
}

void LineGrid::setCellText(int r, int c, const QString &text)
{
    GridRow &line = at(r);
    const Decimal number = Decimal::parse(text).value_or(Decimal());
    switch (c) {
    case cell::code:
        line.code = text.left(codeCellLength);
        break;
    case cell::description:
        line.description = text.left(descriptionCellLength);
        break;
    case cell::quantity:
        line.quantity = number;
        break;
    case cell::price:
        line.price = number;
        break;
    case cell::discount:
        line.discount = number;
        break;
    case cell::amount:
        line.amount = number;
        break;
    default:
        line.vat = number;
        break;
    }
}

Decimal LineGrid::lineRate(const QString &code, const Decimal &vat) const
{
    return documents::vatClassRate(documents::lineVatClass(code, vat), m_fcvar.btwvoet);
}

int LineGrid::currentRow() const
{
    // Text that is not a number converts to 0, which the clamp turns into row 1; 200 would become
    // 160.
    return std::clamp(m_x.toInt(), 1, rowCount);
}

void LineGrid::changed(int first, int last)
{
    // Keeps one range around everything reported: rows 5 and 12 give 5 to 12, the unchanged rows
    // between them included.
    m_changedFirst = std::min(m_changedFirst, first);
    m_changedLast = std::max(m_changedLast, last);
}

std::pair<int, int> LineGrid::takeChangedRows()
{
    const std::pair<int, int> range{m_changedFirst, m_changedLast};
    // First 161 and last 0 make the empty range. Both lie beyond the valid rows, so the next call
    // of changed() replaces both ends with its own.
    m_changedFirst = rowCount + 1;
    m_changedLast = 0;
    return range;
}

void LineGrid::berekentot()
{
    // The totals of the lines as the save stores them (unit prices without VAT rounded to
    // cents), by the computation the driver and the printers store: the screen shows what the
    // document will say, whatever the price mode; a credit note's without its minus sign.
    const documents::VatBreakdown b = documents::vatBreakdown(
            documents::sumByVatClass(linesToStore()), m_fcvar.btwvoet, m_document.type);
    DisplayTotals t;
    t.totexcl = b.bases.free + b.bases.six + b.bases.standard;
    t.totbtw = b.standardVat + b.sixVat;
    t.totaal = t.totexcl + t.totbtw;
    m_totals = t;
}

} // namespace editor
