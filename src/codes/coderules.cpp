/*
 * Decides from a code and the settings what a document line may write back and whether it is
 * VAT-free.
 */
#include "codes/coderules.h"

#include "config/fcvar.h"

namespace codes {

bool priceWritesBack(const QString &code, const config::FcVar &fc)
{
    return !code.trimmed().isEmpty() && !fc.fixedArticles() && !code.contains(u'!');
}

bool descriptionWritesBack(const config::FcVar &fc)
{
    return !fc.fixedArticles();
}

bool isVatFreeCode(const QString &code)
{
    // Trailing blanks are dropped first, so a padded code qualifies; lower-case "0btw" does not.
    return code.trimmed().endsWith(QStringLiteral("0BTW"));
}

} // namespace codes
