#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace usedcars {

// What the sale driver is asked to do with a sale.
enum class SaleMode {
    New,   // sell a car
    Edit,  // show the sale of the invoice current in slot 1 again
    Print, // print one more copy of it
};
// The mode of the words the driver is documented with: "edit" or "print" (any case, outer
// blanks aside), anything else, blank too, a new sale.
SaleMode parseSaleMode(const QString &word);

// The used-car sale driver sits above the document flows, which open it again for a stored
// sale; the program puts it in the run's services when it starts, and `fcokk` goes to it.
class SaleDriver
{
public:
    virtual ~SaleDriver() = default;
    virtual void fcokk(app::RunContext &ctx, SaleMode mode) = 0;
};

} // namespace usedcars
