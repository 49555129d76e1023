/*
 * Walks the article table once by record number and builds a value row for each live,
 * stock-managed article, with the field positions looked up once beforehand.
 */
#include "codes/stockwa.h"

#include "store/table.h"

namespace codes {

QList<StockValue> stockwa(const store::Table &codes)
{
    const int artikel = codes.fieldIndex(u"artikel");
    const int beschrijf = codes.fieldIndex(u"beschrijf");
    const int arteuros = codes.fieldIndex(u"arteuros");
    const int artinkoop = codes.fieldIndex(u"artinkoop");
    const int artstock = codes.fieldIndex(u"artstock");
    const int voorraad = codes.fieldIndex(u"voorraad");
    QList<StockValue> rows;
    // A table lacking one of the six fields gives an empty list, not an error.
    if (artikel < 0 || beschrijf < 0 || arteuros < 0 || artinkoop < 0 || artstock < 0
        || voorraad < 0)
        return rows;
    for (quint32 r = 1; r <= codes.recordCount(); ++r) {
        if (codes.isDeleted(r) || !codes.value(r, voorraad).toBool())
            continue;
        StockValue row;
        row.artikel = codes.value(r, artikel).toText();
        row.beschrijf = codes.value(r, beschrijf).toText();
        row.arteuros = codes.value(r, arteuros).toDecimal();
        row.artinkoop = codes.value(r, artinkoop).toDecimal();
        row.artstock = codes.value(r, artstock).toDecimal();
        // At a purchase price of 2.50, a stock of 4 gives 10.00 and one of -4 gives -10.00.
        row.waarde = row.artinkoop * row.artstock;
        rows.append(row);
    }
    return rows;
}

} // namespace codes
