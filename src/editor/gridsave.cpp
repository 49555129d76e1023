/*
 * Turns the grid's rows back into document lines for the save and works out what that save moves
 * in stock. Both stockDeltas() and the totals in berekentot() start from linesToStore(), so the
 * screen, the stored lines and the stock bookings rest on the same list.
 */
#include "editor/linegrid.h"

#include "documents/amounts.h"
#include "documents/typecode.h"

namespace editor {

using documents::DocumentLine;
using store::Decimal;

QList<DocumentLine> LineGrid::linesToStore() const
{
    QList<DocumentLine> lines;
    for (const GridRow &row : m_rows) {
        if (!row.holdsLine())
            continue;
        // With VAT-inclusive prices and a rate of 21, a typed 121.00 is stored as 12100 / 121 =
        // 100.00.
        DocumentLine line;
        line.artikel = row.code;
        line.beschrijf = row.description;
        line.aantal = row.quantity;
        // Taken off at the rate the totals tax the line at, so that a VAT-free line keeps its
        // price as typed.
        line.arteuros = m_includeVat
                                ? (row.price * Decimal(100))
                                          .divided(Decimal(100) + lineRate(row.code, row.vat), 2)
                                : documents::round2(row.price);
        line.artkort = row.discount;
        line.artbtw = row.vat;
        lines.append(line);
    }
    // The loop works on a copy of each line, so clearing recno leaves m_overflow untouched.
    for (DocumentLine line : m_overflow) {
        line.recno = 0;
        lines.append(line);
    }
    return lines;
}

bool LineGrid::booksStock() const
{
    return m_fcvar.stockbeh && !m_document.off;
}

QMap<QString, Decimal> LineGrid::stockDeltas() const
{
    QMap<QString, Decimal> deltas;
    if (!booksStock())
        return deltas;
    for (const DocumentLine &line : linesToStore()) {
        const QString code = line.artikel.trimmed().toUpper();
        if (!code.isEmpty())
            deltas[code] += line.aantal;
    }
    // Loaded 5 and saved 3 gives -2. An article no longer in the grid has no entry yet: it starts
    // at zero and ends at minus its loaded quantity.
    for (auto it = m_loaded.cbegin(); it != m_loaded.cend(); ++it)
        deltas[it.key()] -= it.value();
    // A credit note takes its goods back: its lines book into stock.
    const bool credit = documents::documentKind(m_document.type)
                        == documents::DocumentKind::CreditNote;
    // erase() already gives the next entry, so the iterator steps on only when the entry is kept.
    for (auto it = deltas.begin(); it != deltas.end();) {
        if (it.value().isZero()) {
            it = deltas.erase(it);
        } else {
            if (credit)
                it.value() = -it.value();
            ++it;
        }
    }
    return deltas;
}

} // namespace editor
