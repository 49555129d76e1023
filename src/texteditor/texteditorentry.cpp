/*
 * Opens a character window of 50 rows by 180 columns and runs one document editor in it until
 * input ends.
 */
#include "texteditor/texteditorentry.h"

#include "app/runcontext.h"
#include "app/screen.h"
#include "texteditor/texteditor.h"

namespace texteditor {

void fconscr(app::RunContext &ctx, const Parameter &parameter)
{
    const std::unique_ptr<app::Screen> screen = ctx.ui().openScreen(
            50, 180, QStringLiteral("fconscr"));
    TextEditor editor(ctx, *screen, parameter);
    editor.run();
}

} // namespace texteditor
