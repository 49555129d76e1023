#pragma once

#include "platform/spreadsheet.h"

#include <QString>

namespace app {
class RunContext;
}

namespace customers {

using platform::spreadsheet::OpenFile;

// Opens `klanten` in slot 2 (stored order; it stays open) and writes facturen/klanten.xlsx
// under the install directory, replacing any file there: a row of the field names, then every
// field (the remarks memo included) of each record that is not deleted. The path written, or
// empty after a message.
QString writeKlantenWorkbook(app::RunContext &ctx);

// The export: the workbook, then opened.
void klantenxls(app::RunContext &ctx, const OpenFile &open);

} // namespace customers
