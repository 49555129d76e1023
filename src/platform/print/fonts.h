#pragma once

#include "platform/print/items.h"

#include <QFont>
#include <QString>

// One table maps the faces that the layouts name to fonts installed from Debian's packages
// (fonts-dejavu-core, fonts-liberation), so every PC prints alike.
namespace print::fonts {

// The installed family for a face, compared without regard to case and surrounding blanks.
// A face the table does not know gets DejaVu Sans.
QString family(const QString &face);
bool isKnown(const QString &face);
bool isFixedPitch(const QString &face);

QFont font(const Font &font);

// A character of code page 437 (rules, box corners, º, °) as the Unicode character that the
// fonts of the table draw; the old print font showed the glyphs of that code page.
QChar cp437(quint8 code);
QString cp437Repeated(quint8 code, int count);

} // namespace print::fonts
