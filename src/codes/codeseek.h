#pragma once

#include <QString>

namespace store {
class WorkArea;
}

namespace codes {

constexpr int codeLength = 16;

// The key an article code is sought by: upper case, blank-padded (or cut) to 16 characters.
QString codeKey(const QString &code);

// Seeks the code in `codes` by its key, an exact match that never finds a deleted article.
// Found: the article is current; not found: end of file. The work area's order is left as
// it was.
bool seekCode(store::WorkArea &codes, const QString &code);

} // namespace codes
