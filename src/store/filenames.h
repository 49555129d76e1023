#pragma once

#include <QString>

namespace store {

// The path of the file named fileName in dir, its name matched without regard to case (an
// exact match first); empty when there is none.
QString findFileNoCase(const QString &dir, const QString &fileName);

// path, or the file in its directory whose name differs from it only in case.
QString existingPathNoCase(const QString &path);

} // namespace store
