#pragma once

#include "platform/printers.h"

namespace platform {

// The print spooler's printers (CUPS on this system), through Qt's print support.
class SystemPrinters : public Printers
{
public:
    QStringList names() const override;
    QString defaultName() const override;
};

} // namespace platform
