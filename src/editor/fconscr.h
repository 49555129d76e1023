#pragma once

#include "app/scopedoverride.h"

#include <QtGlobal>

namespace app {
class RunContext;
}

namespace editor {

class DocumentEditor; // the on-screen editor without widgets: header, line grid, buttons, save

// Shows the editor and returns when the user has left it through one of its buttons or Ctrl+W.
class EditorHost
{
public:
    virtual ~EditorHost() = default;
    virtual void run(DocumentEditor &editor) = 0;
};

// The host of the run: the one a ScopedEditorHost put in place, else the program's window
// under the program's own Ui, else one that leaves the editor at once as "Opslaan" does (a
// flow run under a test's Ui never waits for a window, and a new document is still saved).
EditorHost &editorHost(const app::RunContext &ctx);

using ScopedEditorHost = app::ScopedOverride<EditorHost>;

// Takes the place of the whole editor for as long as it lives: the flows around the editor are
// tested with it, the user's edits and save simulated on the tables.
class EditorOverride
{
public:
    virtual ~EditorOverride() = default;
    virtual void edit(app::RunContext &ctx, qint64 number) = 0;
};

using ScopedEditorOverride = app::ScopedOverride<EditorOverride>;

// `fconscr`: the document editor on the document with the number, in the header table of slot 1
// (lines in slot 4, articles in slot 3, customers in slot 2, `fcvar` in slot 10). Leaves
// `printnum` (-1 cancelled, 0 save only, 1 to 9 copies) and `email` for the driver, with the
// saved header and lines.
void fconscr(app::RunContext &ctx, qint64 number);

} // namespace editor
