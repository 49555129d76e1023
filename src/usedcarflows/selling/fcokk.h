#pragma once

#include "usedcars/saledriver.h"

namespace customers {
class IdCardReader;
} // namespace customers

namespace usedcars {

// `fcokk` with the card reader given: Edit shows the sale of the invoice current
// in slot 1 again on its sale form, then archives and prints it; Print prints one more paper
// copy of it; New sells the car current in slot 9 (vehicle mode) or a car described on the
// sale form (general mode), and ends, in vehicle mode, with a new stock list.
void runSale(app::RunContext &ctx, SaleMode mode, customers::IdCardReader &reader);

// The program's sale driver.
class TradeSaleDriver : public SaleDriver
{
public:
    void fcokk(app::RunContext &ctx, SaleMode mode) override;
};

} // namespace usedcars
