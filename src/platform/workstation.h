#pragma once

#include <QString>

namespace platform {

// This PC and its user as "machine # user". The same PC and user always give the same text,
// and every PC writes it in this one form.
QString workstationId();
QString workstationId(const QString &machine, const QString &user);

// Ids are compared whole and exactly: "pc1 # jan" is not "pc1 # janine".
bool isSameWorkstation(const QString &a, const QString &b);

} // namespace platform
