/*
 * Moves an index past the blanks at one end and copies the rest; a text of blanks only becomes
 * empty.
 */
#include "customers/blanks.h"

namespace customers {

QString withoutLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end);
}

} // namespace customers
