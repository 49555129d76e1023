#pragma once

#include "store/error.h"

#include <QString>

namespace store {

// The language of a text for the user (the screens' language, `app::Language`).
enum class TextLanguage { Dutch, French };

// What went wrong, for the garage office in the screen's language: the damage with the file's
// name and the numbers it needs ("de kop telt 40 records, het bestand bevat er 4"); a short
// text for a failure of another kind; empty when nothing failed.
QString damageText(const Error &error, TextLanguage language);

} // namespace store
