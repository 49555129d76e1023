#pragma once

#include "store/decimal.h"
#include "store/error.h"

#include <QDate>
#include <QString>

namespace app {
class RunContext;
}
namespace store {
class WorkArea;
}

// The car a buyer trades in on an order, and how it enters the used-car stock. The used-car
// order and the new-car order share it: both keep the trade-in in the `aank*` fields of the
// ordered car's record, under the same names in `okkazie` and `gvdwagen`.
namespace usedcars {

struct TradeIn
{
    QString merk;             // aankmerk
    QString chassis;          // aankchass
    QString brandstof;        // aankbrand: D, B, H, L, E, C
    QDate ingebruik;          // aankingeb
    store::Decimal amount;    // aankaank, VAT included for a VAT car
    bool vatCar = false;      // aankbtww
    QString kleur;            // aankkleur
    store::Decimal cilinder;  // aankcil, cc
    store::Decimal km;        // aankkm
    store::Decimal vat;       // aankbtw
    store::Decimal excluding; // aankexcl: above 0 when the order has a trade-in

    bool operator==(const TradeIn &) const = default;
};

// The trade-in fields of the order's record, read as they stand.
TradeIn tradeInOf(const store::WorkArea &order);
// Writes every trade-in field into the order's record.
store::Error storeTradeIn(store::WorkArea &order, const TradeIn &tradeIn);

// The VAT of the amount: for a VAT car the VAT it contains at the fixed 21 % (amount x 21 /
// 121, to the cent), the rest excluding; else no VAT and the whole amount.
void splitTradeInVat(TradeIn &tradeIn);

// A trade-in with real data: a make or a chassis number, and an amount. The cash and bank
// parts that a used-car sale keeps in the same fields come without either.
bool isRealTradeIn(const TradeIn &tradeIn);

// A key for an order that has none yet; `kind` tells the trades apart ("okk", "nw").
QString newOrderKey(const QString &kind);

enum class TradeInTaken { None, Added, Updated, Kept };

// Puts a real trade-in into the stock table, in stock (`factnr` 0) with `catprijs` -1 and
// `indatum` today. One order makes one record, once: a record that `orderKey` brought in,
// sold and deleted ones included, is left as it stands (Kept: a reprint, also another day);
// else an unsold record with the same chassis number (a blank one matches none) is updated;
// else a record is appended. No other sold or deleted record is touched. The record keeps
// `orderKey` in `overvan`. The table's current record moves to the trade-in's.
store::Error takeTradeIn(store::WorkArea &okkazie,
                         const TradeIn &tradeIn,
                         const QString &orderKey,
                         const QDate &today,
                         TradeInTaken *taken = nullptr);

// The order flows' step: in federation mode (position 8 of `eadres`), a real trade-in goes
// into `okkazie` in slot 9, opened there when it is not open; an open slot keeps its current
// record and filter. A refusal of the store is shown. What was done is given.
TradeInTaken tradeInIntoStock(app::RunContext &ctx,
                              const TradeIn &tradeIn,
                              const QString &orderKey);

} // namespace usedcars
