/*
 * Runs one editing session: opens the document, lets the host show it and leaves `printnum`
 * telling the driver whether to go on. The editor service is made on first use and kept in the
 * run's services.
 */
#include "editor/fconscr.h"

#include "app/runcontext.h"
#include "editor/documenteditor.h"

namespace editor {

namespace {

class ProgramEditor : public DocumentEditorService
{
public:
    void edit(app::RunContext &ctx, qint64 number, const SaveStep &alsoOnSave) override
    {
        DocumentEditor editor(ctx, number, alsoOnSave);
        if (!editor.found()) {
            ctx.ui().message((editor.french() ? QStringLiteral("Le document %1 n'existe pas")
                                              : QStringLiteral("Document %1 werd niet gevonden"))
                                     .arg(number),
                             app::Icon::Exclamation);
            // A document that wasn't found is reported to the driver as cancelled.
            ctx.vars.printnum = -1;
            return;
        }
        // Without a host the editor is never closed, so the test below reports the edit as
        // cancelled.
        if (EditorHost *host = editorHost(ctx))
            host->run(editor);
        // An editor left without a save or Cancel (its window went, or there was none) stored
        // nothing.
        if (!editor.isClosed())
            ctx.vars.printnum = -1;
        ctx.workAreas().select(app::slot::header);
    }
};

} // namespace

EditorHost *editorHost(app::RunContext &ctx)
{
    EditorHost *host = ctx.services.editorHost.get();
    if (!host)
        app::serviceMissing(ctx, QStringLiteral("fconscr"));
    return host;
}

DocumentEditorService &documentEditor(app::RunContext &ctx)
{
    // Taken by reference: the new editor goes into the services themselves, and later calls return
    // the same one.
    std::shared_ptr<DocumentEditorService> &editor = ctx.services.documentEditor;
    if (!editor)
        editor = std::make_shared<ProgramEditor>();
    return *editor;
}

void fconscr(app::RunContext &ctx, qint64 number, const SaveStep &alsoOnSave)
{
    documentEditor(ctx).edit(ctx, number, alsoOnSave);
}

} // namespace editor
