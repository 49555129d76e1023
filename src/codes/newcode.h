#pragma once

#include <QString>

namespace app {
class RunContext;
class Screen;
} // namespace app

namespace codes {

struct NewcodeResult
{
    bool escaped = false; // a new code's screen ended by Escape on its last entry
    bool deleted = false; // the article record was deleted
};

// The article screen of the text-mode editor, on the editor's own character screen, for the
// current record of the article table in slot 3. Type "FCONSCR": a new code, whose blank record
// holding the code the caller has appended; "VULAAN": a stock top-up of the current article.
// Each value is edited in a field of its own and stored as it is left. The stock change typed
// goes to `artvar1` (0 when none) with `artvar1o` as its remark (20 blanks); booking it is the
// caller's. A code left empty deletes the record, and so does Escape on the last entry of a
// new code before its stock part.
NewcodeResult newcode(app::RunContext &ctx, app::Screen &screen, const QString &type);

} // namespace codes
