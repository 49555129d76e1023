#pragma once

#include "app/language.h"
#include "store/error.h"

#include <QString>

namespace app {

class Ui;

// Why the store refused, for a window in the screen's language: the store's own text when the
// refusal has a cause, a damage or a file to name; otherwise the reason as the program wrote
// it (our own checks name the document or the table), which no generic sentence betters.
QString storeReason(const store::Error &error, Language language);
QString storeReason(const Ui &ui, const store::Error &error);

} // namespace app
