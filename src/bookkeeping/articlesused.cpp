/*
 * Groups the invoice lines of a period by article code in one pass over the table. Each line that
 * passes the deleted, date and code tests is added both to its article and to the overall totals.
 * The groups are copied to the result at the end.
 */
#include "bookkeeping/articlesused.h"

#include "documents/amounts.h"
#include "store/table.h"

#include <map>

namespace printing {

ArticlesUsed articlesUsed(const store::Table &lines, const Period &period)
{
    const int factdatum = lines.fieldIndex(u"factdatum");
    const int artikel = lines.fieldIndex(u"artikel");
    const int aantal = lines.fieldIndex(u"aantal");
    const int beschrijf = lines.fieldIndex(u"beschrijf");
    const int arteuros = lines.fieldIndex(u"arteuros");
    const int artkort = lines.fieldIndex(u"artkort");
    ArticlesUsed result;
    // Without a date or a code field no line can qualify: the result is empty with zero totals.
    if (factdatum < 0 || artikel < 0)
        return result;
    const auto read = [&lines](quint32 r, int field) {
        return field < 0 ? store::Value() : lines.value(r, field);
    };
    // The map keeps its keys sorted, which gives the result its code order.
    std::map<QString, ArticleUse> byCode;
    const quint32 count = lines.recordCount();
    for (quint32 r = 1; r <= count; ++r) {
        if (lines.isDeleted(r) || !period.contains(lines.value(r, factdatum).toDate()))
            continue;
        const QString code = lines.value(r, artikel).toText().trimmed();
        if (code.isEmpty())
            continue;
        ArticleUse &use = byCode[code];
        // Zero lines means byCode has just made this entry, so later lines leave the first
        // description alone.
        if (use.lines == 0) {
            use.artikel = code;
            use.beschrijf = read(r, beschrijf).toText().section(u'\n', 0, 0).trimmed();
        }
        const store::Decimal quantity = read(r, aantal).toDecimal();
        // Rounded per line before adding, so the article amounts and the overall total sum the
        // same figures.
        const store::Decimal amount = documents::round2(documents::lineAmount(
                quantity, read(r, arteuros).toDecimal(), read(r, artkort).toDecimal()));
        ++use.lines;
        use.quantity += quantity;
        use.amount += amount;
        ++result.lines;
        result.amount += amount;
    }
    for (auto &entry : byCode)
        result.articles.append(entry.second);
    return result;
}

} // namespace printing
