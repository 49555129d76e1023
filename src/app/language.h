#pragma once

namespace app {

// The language of the screens, as the configuration's French switch sets it.
enum class Language { Dutch, French };

} // namespace app
