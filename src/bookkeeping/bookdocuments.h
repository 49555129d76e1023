#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace store {
class Table;
}

namespace printing {

// A period of the bookkeeping reports, both days included.
struct Period
{
    QDate from;
    QDate to;
    bool contains(const QDate &day) const { return day.isValid() && day >= from && day <= to; }
};

// One invoice-book header as the bookkeeping reports read it, totals with their stored sign.
struct BookDocument
{
    qint64 factnr = 0;
    QDate factdatum;
    QString type;
    QString klantnaam;
    QString klantbtw; // trimmed: blank means none
    QString betaling;
    store::Decimal fcexc;
    store::Decimal fcbtw;
    store::Decimal fcinc;
};

// A count of documents and their three totals.
struct BookSums
{
    int count = 0;
    store::Decimal excluding;
    store::Decimal vat;
    store::Decimal including;
    void add(const BookDocument &d)
    {
        ++count;
        excluding += d.fcexc;
        vat += d.fcbtw;
        including += d.fcinc;
    }
};

// The headers not deleted dated in the period that `wanted` takes (all when not given), in
// number order. The date is read first: the other fields only of the records in the period.
QList<BookDocument> readDocuments(const store::Table &headers,
                                  const Period &period,
                                  const std::function<bool(const BookDocument &)> &wanted = {});

} // namespace printing
