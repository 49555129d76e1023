/*
 * Turns a driver word into its mode; an unknown word gives New, never an error.
 */
#include "usedcars/saledriver.h"

namespace usedcars {

SaleMode parseSaleMode(const QString &word)
{
    const QString mode = word.trimmed().toLower();
    if (mode == u"edit")
        return SaleMode::Edit;
    if (mode == u"print")
        return SaleMode::Print;
    return SaleMode::New;
}

} // namespace usedcars
