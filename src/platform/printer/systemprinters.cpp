/*
 * Passes both questions straight to QPrinterInfo on each call and keeps no list itself.
 */
#include "platform/printer/systemprinters.h"

#include <QPrinterInfo>

namespace platform {

QStringList SystemPrinters::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinters::defaultName() const
{
    return QPrinterInfo::defaultPrinterName();
}

} // namespace platform
