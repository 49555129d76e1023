/*
 * Chooses the wording for a store error: the store's damage text or the error's own reason.
 */
#include "app/storereason.h"

#include "app/ui.h"

namespace app {

QString storeReason(const store::Error &error, Language language)
{
    using Kind = store::Error::Kind;
    // For an Invalid error a file name alone is not enough; it needs a cause or a damage too.
    const bool named = error.cause != store::Error::Cause::None
                       || error.damage != store::Error::Damage::None
                       || (!error.file.isEmpty() && error.kind != Kind::Invalid);
    return named ? store::damageText(error, language) : error.reason;
}

QString storeReason(const Ui &ui, const store::Error &error)
{
    return storeReason(error, ui.language());
}

} // namespace app
