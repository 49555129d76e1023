/*
 * Counts the documents of a period twice over: by kind, from their type, and by VAT rate, from
 * their type or their lines. vatDeclaration reads the headers, gathers in bulk the lines and cars
 * it will need, then goes through the documents once and adds each to the sums. Trade sales and
 * documents of one VAT class enter a rate row whole, with their stored totals. Documents of
 * several classes are recomputed from their lines by addSplit, which also tells whether the result
 * still agrees with what was stored.
 */
#include "bookkeeping/vatdeclaration.h"

#include "documents/totals.h"
#include "documents/typecode.h"
#include "store/table.h"
#include "store/workareas.h"

#include <QHash>
#include <QSet>

namespace printing {

using documents::DocumentLine;
using documents::VatClass;
using store::Decimal;

namespace {

// Where a trade sale counts: at the rate its type code names.
RateRow tradeRate(const QString &type)
{
    // A sale found to be exempt does not get here, because vatDeclaration chooses its row first;
    // what remains of this type is under the margin scheme.
    if (type == documents::typecode::Okkaz0)
        return RateRow::Margin;
    if (type == documents::typecode::Wagen0)
        return RateRow::Zero;
    if (documents::showsSixPercentColumn(type))
        return RateRow::Six;
    return RateRow::Standard;
}

RateRow rowOf(VatClass c)
{
    // There is no default case, so a compiler can warn when VatClass gains a value that is not
    // handled.
    switch (c) {
    case VatClass::Free:
        return RateRow::Zero;
    case VatClass::Six:
        return RateRow::Six;
    case VatClass::Standard:
        break;
    }
    return RateRow::Standard;
}

// The lines of the wanted documents: each document's through the line table's number tag, or
// all in one pass over the table when it has none.
QHash<qint64, QList<DocumentLine>> linesOf(const store::WorkArea &area,
                                           const QHash<qint64, int> &wanted)
{
    QHash<qint64, QList<DocumentLine>> result;
    const store::Table *table = area.table();
    // With no lines the documents are not lost: they count whole, at a rate chosen from their
    // stored VAT.
    if (!table)
        return result;
    const store::Table &lines = *table;
    const int factnr = lines.fieldIndex(u"factnr");
    const int artikel = lines.fieldIndex(u"artikel");
    const int aantal = lines.fieldIndex(u"aantal");
    const int arteuros = lines.fieldIndex(u"arteuros");
    const int artkort = lines.fieldIndex(u"artkort");
    const int artbtw = lines.fieldIndex(u"artbtw");
    // Without the number a line cannot be tied to a document. Any other missing field just reads
    // as an empty value.
    if (factnr < 0)
        return result;
    const auto read = [&lines](quint32 r, int field) {
        return field < 0 ? store::Value() : lines.value(r, field);
    };
    const auto take = [&](quint32 r, qint64 number) {
        DocumentLine line;
        line.artikel = read(r, artikel).toText();
        line.aantal = read(r, aantal).toDecimal();
        line.arteuros = read(r, arteuros).toDecimal();
        line.artkort = read(r, artkort).toDecimal();
        line.artbtw = read(r, artbtw).toDecimal();
        line.recno = r;
        result[number].append(line);
    };
    const QString tag = QStringLiteral("factnr");
    // The key does not matter here. The lookup only shows whether the tag can be used: no value
    // means it cannot, while an empty list means that it can.
    if (area.recordsWithKey(tag, store::Decimal()).has_value()) {
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const QList<quint32> records = area.recordsWithKey(tag,
                                                               store::Decimal::fromInt(it.key()))
                                                   .value_or(QList<quint32>());
            for (quint32 r : records) {
                // The lookup can return deleted records, so they are filtered here as in the full
                // pass below.
                if (!lines.isDeleted(r))
                    take(r, it.key());
            }
        }
        return result;
    }
    const quint32 count = lines.recordCount();
    // Record numbers run from 1 up to and including the count.
    for (quint32 r = 1; r <= count; ++r) {
        if (lines.isDeleted(r))
            continue;
        const qint64 number = lines.value(r, factnr).toInt();
        if (wanted.contains(number))
            take(r, number);
    }
    return result;
}

// The used-car sales at 0 % among `sales` whose car is a VAT car, or is marked exported or
// delivered within the EU: exempt sales, not margin-scheme ones. One pass over the cars.
QSet<qint64> exemptCarSales(const store::Table &cars, const QSet<qint64> &sales)
{
    QSet<qint64> result;
    const int factnr = cars.fieldIndex(u"factnr");
    if (factnr < 0 || sales.isEmpty())
        return result;
    const auto flag = [&cars](quint32 r, QStringView name) {
        // A flag whose field the table does not have counts as not set.
        const int field = cars.fieldIndex(name);
        return field >= 0 && cars.value(r, field).toBool();
    };
    const quint32 count = cars.recordCount();
    for (quint32 r = 1; r <= count; ++r) {
        if (cars.isDeleted(r))
            continue;
        const qint64 number = cars.value(r, factnr).toInt();
        // A car with number 0 is tied to no sale and is passed over. One flag is enough to make
        // the sale exempt.
        if (number != 0 && sales.contains(number)
            && (flag(r, u"btwwagen") || flag(r, u"verkocht") || flag(r, u"aankbtww")))
            result.insert(number);
    }
    return result;
}

// The classes that carry an amount; a text line of no amount does not make a document mixed.
QList<VatClass> classesOf(const QList<DocumentLine> &lines, const QString &type)
{
    QList<VatClass> classes;
    for (const DocumentLine &line : lines) {
        if (line.amount().isZero())
            continue;
        VatClass c = line.vatClass();
        // On such a type a standard line counts at 6 %, so a document with lines of both classes
        // has one class and is counted whole instead of split.
        if (c == VatClass::Standard && documents::showsSixPercentColumn(type))
            c = VatClass::Six;
        if (!classes.contains(c))
            classes << c;
    }
    return classes;
}

// Lets amounts be compared by size when they are negative, as on documents with negative totals.
Decimal magnitude(const Decimal &v)
{
    return v < Decimal() ? -v : v;
}

void addWhole(std::array<RateSums, rateRowCount> &rows, RateRow row, const BookDocument &d)
{
    rows[int(row)].base += d.fcexc;
    rows[int(row)].vat += d.fcbtw;
}

// Splits a mixed document by its lines; false when they no longer give its stored totals
// (its parts are counted all the same).
bool addSplit(std::array<RateSums, rateRowCount> &rows,
              const BookDocument &d,
              const QList<DocumentLine> &lines,
              const Decimal &standardRate)
{
    // Recomputes the document from its lines. The amounts by class are rounded one by one below,
    // while the totals are rounded as a whole, so the two can be some cents apart.
    const documents::VatBreakdown b = documents::vatBreakdown(
            documents::sumByVatClass(lines), standardRate, d.type);
    const bool negative = documents::hasNegativeTotals(d.type);
    // Turns the class amounts to the sign of the stored totals, against which they are balanced
    // below.
    const auto signed_ = [negative](const Decimal &v) { return negative ? -v : v; };
    std::array<RateSums, rateRowCount> parts{};
    // The free class has no VAT, and the margin and exempt rows take no part in a split; all of
    // these stay at zero.
    parts[int(RateRow::Zero)].base = signed_(documents::round2(b.bases.free));
    parts[int(RateRow::Six)] = {signed_(documents::round2(b.bases.six)), signed_(b.sixVat)};
    parts[int(RateRow::Standard)] = {signed_(documents::round2(b.bases.standard)),
                                     signed_(b.standardVat)};
    const bool matches = documents::round2(b.totals.excluding) == d.fcexc
                         && documents::round2(b.totals.vat) == d.fcbtw;
    // Free 10.004, six 20.004 and standard 30.004 round to 10.00, 20.00 and 30.00, together 60.00.
    // With a stored 60.01 the missing 0.01 goes to standard, which becomes 30.01. On equal sizes
    // the earlier row takes it. Without a match the difference is more than rounding, so the parts
    // are left as they are.
    if (matches) {
        Decimal rounded;
        int largest = 0;
        for (int i = 0; i < rateRowCount; ++i) {
            rounded += parts[i].base;
            if (magnitude(parts[i].base) > magnitude(parts[largest].base))
                largest = i;
        }
        parts[largest].base += d.fcexc - rounded;
    }
    for (int i = 0; i < rateRowCount; ++i) {
        rows[i].base += parts[i].base;
        rows[i].vat += parts[i].vat;
    }
    return matches;
}

} // namespace

// The first test that fits decides, so the order matters for a type that fits several.
// UsedCarExempt is never returned: it depends on the car, which vatDeclaration looks up.
DeclarationKind declarationKind(const QString &type)
{
    if (documents::isUsedCarSale(type))
        return type == documents::typecode::Okkaz0 ? DeclarationKind::UsedCarMargin
                                                   : DeclarationKind::UsedCarVat;
    if (documents::isNewCarSale(type))
        return DeclarationKind::NewCar;
    if (documents::isRentalInvoice(type))
        return DeclarationKind::Rental;
    if (documents::documentKind(type) == documents::DocumentKind::CreditNote)
        return DeclarationKind::CreditNote;
    // Compares the beginning, so longer codes that start with this one are cost notes too.
    if (type.startsWith(documents::typecode::Kosten))
        return DeclarationKind::CostNote;
    return DeclarationKind::Invoice;
}

VatDeclaration vatDeclaration(const store::Table &headers,
                              const store::WorkArea &lines,
                              const store::Table &cars,
                              const Period &period,
                              const Decimal &standardRate)
{
    VatDeclaration result;
    const QList<BookDocument> documents = readDocuments(headers, period);
    QHash<qint64, int> withLines;
    for (int i = 0; i < documents.size(); ++i) {
        // Trade sales take their rate from their type, so their lines are not read.
        if (!documents::isTradeSale(documents.at(i).type))
            withLines.insert(documents.at(i).factnr, i);
    }
    const QHash<qint64, QList<DocumentLine>> docLines = linesOf(lines, withLines);
    // The numbers are collected first so that one pass over the cars answers for all the sales.
    QSet<qint64> zeroRatedCarSales;
    for (const BookDocument &d : documents) {
        if (d.type == documents::typecode::Okkaz0)
            zeroRatedCarSales.insert(d.factnr);
    }
    const QSet<qint64> exempt = exemptCarSales(cars, zeroRatedCarSales);

    for (const BookDocument &d : documents) {
        DeclarationDocument entry{d, false};
        // The type is tested as well as the number, so that a document of another type is not
        // taken as exempt through a number it shares.
        const bool exemptSale = d.type == documents::typecode::Okkaz0 && exempt.contains(d.factnr);
        const DeclarationKind kind = exemptSale ? DeclarationKind::UsedCarExempt
                                                : declarationKind(d.type);
        result.perKind[int(kind)].add(d);
        result.total.add(d);
        // A reference, so that the additions below reach the result. The kind alone decides
        // between the two sets.
        auto &rows = kind == DeclarationKind::CreditNote ? result.perRateCredit : result.perRate;
        if (documents::isTradeSale(d.type)) {
            addWhole(rows, exemptSale ? RateRow::ExemptCar : tradeRate(d.type), d);
        } else {
            const QList<DocumentLine> mine = docLines.value(d.factnr);
            const QList<VatClass> classes = classesOf(mine, d.type);
            // With several classes the document is split, and a failed comparison marks it. With
            // one class it counts whole in that row. With none, because it has no lines or no
            // amounts, the stored VAT decides: zero VAT goes to the 0 % row, anything else to the
            // standard row.
            if (classes.size() > 1)
                entry.mismatch = !addSplit(rows, d, mine, standardRate);
            else if (classes.size() == 1)
                addWhole(rows, rowOf(classes.first()), d);
            else
                addWhole(rows, d.fcbtw.isZero() ? RateRow::Zero : RateRow::Standard, d);
        }
        if (entry.mismatch)
            ++result.mismatches;
        result.documents.append(entry);
    }
    return result;
}

} // namespace printing
