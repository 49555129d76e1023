#pragma once

#include <QString>

#include <functional>

namespace app {
class RunContext;
}

namespace codes {

// Opens a written file with the program the desktop associates with its kind.
using OpenFile = std::function<void(const QString &path)>;
// The desktop's own opener.
OpenFile desktopOpener();

// Writes the articles of `codes` (opened in slot 3, code order) that are not deleted to
// facturen/codes.xlsx under the install directory, replacing any file there: a row of the
// field names, then artikel, beschrijf, arteuros, artinkoop, artstock and voorraad of each.
// The path written, or empty after a message.
QString writeCodesWorkbook(app::RunContext &ctx);

// The export: the workbook, then opened.
void codesxls(app::RunContext &ctx, const OpenFile &open);

} // namespace codes
