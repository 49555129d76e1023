#include "editor/fconscr.h"

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "editor/documenteditor.h"
#include "editor/forms/qteditorhost.h"

namespace editor {

namespace {

// Leaves the editor at once as "Opslaan" does.
class SavingHost : public EditorHost
{
public:
    void run(DocumentEditor &editor) override { editor.press(Button::Save); }
};

} // namespace

EditorHost &editorHost(const app::RunContext &ctx)
{
    if (EditorHost *scoped = ScopedEditorHost::current())
        return *scoped;
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui())) {
        static forms::QtEditorHost qt;
        return qt;
    }
    static SavingHost saving;
    return saving;
}

void fconscr(app::RunContext &ctx, qint64 number)
{
    if (EditorOverride *overridden = ScopedEditorOverride::current()) {
        overridden->edit(ctx, number);
        return;
    }
    DocumentEditor editor(ctx, number);
    if (!editor.found()) {
        ctx.ui().message((editor.french() ? QStringLiteral("Le document %1 n'existe pas")
                                          : QStringLiteral("Document %1 werd niet gevonden"))
                                 .arg(number),
                         app::Icon::Exclamation);
        ctx.vars.printnum = -1;
        return;
    }
    editorHost(ctx).run(editor);
    // An editor left without a save or Cancel (its window went) stored nothing.
    if (!editor.isClosed())
        ctx.vars.printnum = -1;
    ctx.workAreas().select(app::slot::header);
}

} // namespace editor
