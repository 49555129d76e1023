#pragma once

#include "customers/vincheck.h"

#include <QString>

namespace usedcars {

// The order and delivery screens' chassis rules: leaving the box with 1 to 16 characters
// (blanks around them not counted) is warned about; printing wants 17 without trailing blanks.
inline bool chassisLeftShort(const QString &typed)
{
    const qsizetype n = typed.trimmed().size();
    return n > 0 && n < customers::vinLength;
}
inline bool chassisComplete(const QString &stored)
{
    QString text = stored;
    while (text.endsWith(u' '))
        text.chop(1);
    return text.size() == customers::vinLength;
}

} // namespace usedcars
