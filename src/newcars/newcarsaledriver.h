#pragma once

#include <QString>

namespace app {
class RunContext;
}

namespace newcars {

// The new-car sale driver `fcnw`, built on the floor of the new-car screens and reached from
// the document flows below it through the run's services.
class NewCarSaleDriver
{
public:
    virtual ~NewCarSaleDriver() = default;
    // "print", "edit" or anything else for a new sale; compared trimmed and in lower case.
    virtual void fcnw(app::RunContext &ctx, const QString &mode) = 0;
};

} // namespace newcars
