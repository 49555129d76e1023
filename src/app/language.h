#pragma once

#include "store/damagetext.h"

namespace app {

// The language of the screens, as the configuration's French switch sets it; the store's own
// texts (why a table is damaged) take the same.
using Language = store::TextLanguage;

} // namespace app
