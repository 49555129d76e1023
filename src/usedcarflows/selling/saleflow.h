#pragma once

#include "config/fcvar.h"
#include "store/error.h"

#include <QString>

namespace app {
class RunContext;
} // namespace app
namespace customers {
class IdCardReader;
} // namespace customers
namespace store {
class WorkArea;
class WorkAreas;
} // namespace store

namespace usedcars {

// What the sale flows share: their tables, the start of a sale up to its buyer, and the
// store's refusals shown as they come.
class SaleFlow
{
public:
    SaleFlow(app::RunContext &ctx, customers::IdCardReader &reader);

protected:
    store::WorkArea &area(int slot);
    // Shows a refusal of the store; true when there was one.
    bool failed(const store::Error &e);
    bool use(int slot, const QString &table);
    // A whole-table operation that needs the table alone. Another workstation holding it open
    // only means it is skipped: the flow works on the table as it stands.
    void alone(int slot, const QString &table, store::Error (store::WorkArea::*operation)());

    // Closes every table, packs the invoice book and opens the sale's tables, on the car that
    // was current when `onCar`; reads the configuration and proposes the number in `zoekfc`.
    bool openSaleTables(bool onCar);
    // The start dialog "fcadd2", the customer lookup and the buyer's form; false when the user
    // stopped. The buyer is current in slot 2 afterwards.
    bool askBuyer();

    app::RunContext &m_ctx;
    customers::IdCardReader &m_reader;
    store::WorkAreas &m_areas;
    config::FcVar m_fc;
};

// How a sale started from the stock list ends: every table closed, the configuration and the
// cars open again, and in vehicle mode a new stock list.
void showStockListAgain(app::RunContext &ctx);

} // namespace usedcars
