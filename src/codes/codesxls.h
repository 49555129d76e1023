#pragma once

#include "platform/spreadsheet.h"

#include <QString>

namespace app {
class RunContext;
}

namespace codes {

using platform::spreadsheet::OpenFile;

// Writes the articles of `codes` (opened in slot 3, code order) that are not deleted to
// facturen/codes.xlsx under the install directory, replacing any file there: a row of the
// field names, then artikel, beschrijf, arteuros, artinkoop, artstock and voorraad of each.
// The path written, or empty after a message.
QString writeCodesWorkbook(app::RunContext &ctx);

// The export: the workbook, then opened.
void codesxls(app::RunContext &ctx, const OpenFile &open);

} // namespace codes
