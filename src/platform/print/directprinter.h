#pragma once

#include <QString>

#include <memory>

namespace print {

class Target;

// Hands out the target a print without a dialog goes to: the default printer, or a printer
// by its name.
class DirectPrinter
{
public:
    virtual ~DirectPrinter() = default;
    // The target of one print job with the name.
    virtual std::shared_ptr<Target> target(const QString &documentName) = 0;
    // The same on the printer of that name; a blank name is the default printer.
    virtual std::shared_ptr<Target> printerTarget(const QString &printerName,
                                                  const QString &documentName)
            = 0;
};

} // namespace print
