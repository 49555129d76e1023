#pragma once

#include <QString>
#include <QStringList>

namespace usedcars {

// The lines of a remark memo as the sale prints print them: one per line of the memo, a
// longer one cut into pieces of `width` characters, at a blank where there is one. Blank
// lines inside stay; trailing blank lines go.
QStringList saleMemoLines(const QString &memo, int width);

} // namespace usedcars
