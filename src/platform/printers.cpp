/*
 * Looks a printer up in whatever names() returns at that moment; an empty or blank name matches
 * nothing.
 */
#include "platform/printers.h"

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

} // namespace platform
