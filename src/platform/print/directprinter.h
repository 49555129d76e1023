#pragma once

#include <QString>

#include <memory>

namespace print {

class Target;

// Hands out the target a print without a dialog goes to: the default printer.
class DirectPrinter
{
public:
    virtual ~DirectPrinter() = default;
    // The target of one print job with the name.
    virtual std::shared_ptr<Target> target(const QString &documentName) = 0;
};

} // namespace print
