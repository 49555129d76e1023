#pragma once

#include "usedcarflows/order/orderprint.h"

namespace customers {
class IdCardReader;
}

namespace usedcars {

// How an order flow prints: one copy, and the file of the PDF-only switch in `facturen`.
struct OrderPrint
{
    OrderCopyPrinter copy;
    QString pdfName;
    // The buyer written into the car and, in federation mode, the trade-in taken into stock;
    // the old order form leaves both alone.
    bool recordsOrder = true;
};

// The order of the car current in slot 9 (left by the stock list): the start dialog "fcadd5",
// the lookup with `klanten` opened exclusively, "klantedit3", the buyer written into the car,
// the data screen `okkvoorschot`, the copies, and in federation mode the car's trade-in into
// stock (also when nothing printed), both unless `print` says otherwise. Only Cancel and "Terug"
// stop it: a screen closed with Escape counts as confirmed. Every way out closes the tables and
// shows the stock list anew.
void orderFlow(app::RunContext &ctx, customers::IdCardReader &reader, const OrderPrint &print);

// The order flows' start: "fcadd5" (Escape there goes on), the lookup with `klanten` opened
// exclusively in slot 2 and "klantedit3". The buyer is current in `klanten`; false when the
// user stopped or no buyer was chosen.
bool askOrderBuyer(app::RunContext &ctx, customers::IdCardReader &reader);

// The order key of the car's order, made and stored when it has none; `kind` tells the trades
// apart ("okk", "nw").
QString orderKeyOf(app::RunContext &ctx,
                   store::WorkArea &car,
                   const QString &kind = QStringLiteral("okk"));

} // namespace usedcars
