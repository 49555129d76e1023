/*
 * Looks up the first band of a kind and group, ignoring the group's letter case; null when none
 * matches.
 */
#include "platform/report/template.h"

namespace report {

const Band *Template::band(Band::Kind kind, const QString &group) const
{
    for (const Band &b : bands) {
        if (b.kind == kind && b.group.compare(group, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

} // namespace report
