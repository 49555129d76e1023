#pragma once

#include "store/decimal.h"

#include <QDate>
#include <QString>

namespace store {
class WorkAreas;
}

namespace codes {

// Books one stock movement on the article `code` of `codes` in slot 3: type "ADD" adds the
// quantity to `artstock`, every other type ("FCT", "GAR", "VER") subtracts it, and `artlast`
// becomes today whatever the quantity. A code that is not found books nothing. The reference
// (an invoice number, a top-up remark) is not kept: there is no movement log. The caller
// decides whether the article is stock-managed. Ends with slot 3 selected; true when booked.
bool artlogp(store::WorkAreas &areas,
             const QString &code,
             const QString &type,
             const store::Decimal &quantity,
             const QString &reference,
             const QDate &today = QDate::currentDate());

} // namespace codes
