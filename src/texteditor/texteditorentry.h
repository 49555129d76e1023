#pragma once

#include "texteditor/parameter.h"

namespace app {
class RunContext;
}

namespace texteditor {

// `fconscr`: the older text-mode document editor in a character window of its own, in the book
// and mode of `parameter`. Works on the header of slot 1 (current
// when editing), the lines of slot 4, the customer of slot 2 and `fcvar` in slot 10. Returns
// when the document is finished or left; `printnum` tells how many copies were printed (0 when
// none or when a new document was abandoned).
void fconscr(app::RunContext &ctx, const Parameter &parameter);

} // namespace texteditor
