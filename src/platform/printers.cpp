#include "platform/printers.h"

#include <QPrinterInfo>

namespace platform {

bool Printers::has(const QString &name) const
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return false;
    for (const QString &n : names()) {
        if (n.trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QStringList SystemPrinters::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinters::defaultName() const
{
    return QPrinterInfo::defaultPrinterName();
}

} // namespace platform
