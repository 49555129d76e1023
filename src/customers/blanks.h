#pragma once

#include <QString>

namespace customers {

// The stored fields are blank-padded; these drop only blanks, never tabs or other white space.
QString withoutLeadingBlanks(const QString &text);
QString withoutTrailingBlanks(const QString &text);

} // namespace customers
