#pragma once

#include "editor/savestep.h"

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

// The host in the run's services, which the program fills at start with its window; null,
// after telling the user, when there is none.
EditorHost *editorHost(app::RunContext &ctx);

// The whole document editor: the number of the document to edit in, `printnum` and `email`
// left for the driver. The flows around the editor are tested with a stand-in for it, the
// user's edits and save simulated on the tables.
class DocumentEditorService
{
public:
    virtual ~DocumentEditorService() = default;
    // alsoOnSave, when set, goes into every save of the document (see SaveStep).
    virtual void edit(app::RunContext &ctx, qint64 number, const SaveStep &alsoOnSave) = 0;
};

// The editor of the run: the program's own, in its host, unless the run's services hold
// another.
DocumentEditorService &documentEditor(app::RunContext &ctx);

// `fconscr`: the document editor on the document with the number, in the header table of slot 1
// (lines in slot 4, articles in slot 3, customers in slot 2, `fcvar` in slot 10). Leaves
// `printnum` (-1 cancelled, 0 save only, 1 to 9 copies) and `email` for the driver, with the
// saved header and lines; alsoOnSave is saved with them.
void fconscr(app::RunContext &ctx, qint64 number, const SaveStep &alsoOnSave = {});

} // namespace editor
