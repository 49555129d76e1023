#pragma once

#include "app/scopedoverride.h"

#include <QString>

namespace app {
class RunContext;
}

namespace usedcars {

// The used-car sale driver sits above the document flows, which open it again for a stored
// sale; the program puts it in place when it starts, and `fcokk` goes to it.
class SaleDriver
{
public:
    virtual ~SaleDriver() = default;
    virtual void fcokk(app::RunContext &ctx, const QString &mode) = 0;
};

using ScopedSaleDriver = app::ScopedOverride<SaleDriver>;

} // namespace usedcars
