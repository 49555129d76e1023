#pragma once

#include <QLocale>

namespace forms {

// Qt's own texts (the standard buttons of message boxes and dialogs) in Dutch or French from
// the translations installed with Qt; any other language leaves them in Qt's English. False
// when the translation is not installed.
bool useQtTranslation(QLocale::Language language);

} // namespace forms
