#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace usedcars {

// The used-car sale driver sits above the document flows, which open it again for a stored
// sale; the program puts it in the run's services when it starts, and `fcokk` goes to it.
class SaleDriver
{
public:
    virtual ~SaleDriver() = default;
    virtual void fcokk(app::RunContext &ctx, const QString &mode) = 0;
};

} // namespace usedcars
