#include "editor/fconscr.h"

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "editor/documenteditor.h"
#include "editor/forms/qteditorhost.h"

namespace editor {

namespace {

EditorHost *scoped = nullptr;
EditorOverride *overridden = nullptr;

// Leaves the editor at once as "Opslaan" does.
class SavingHost : public EditorHost
{
public:
    void run(DocumentEditor &editor) override { editor.press(Button::Save); }
};

} // namespace

ScopedEditorOverride::ScopedEditorOverride(EditorOverride &editor)
    : m_previous(overridden)
{
    overridden = &editor;
}

ScopedEditorOverride::~ScopedEditorOverride()
{
    overridden = m_previous;
}

EditorHost &editorHost(const app::RunContext &ctx)
{
    if (scoped)
        return *scoped;
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui())) {
        static forms::QtEditorHost qt;
        return qt;
    }
    static SavingHost saving;
    return saving;
}

ScopedEditorHost::ScopedEditorHost(EditorHost &host)
    : m_previous(scoped)
{
    scoped = &host;
}

ScopedEditorHost::~ScopedEditorHost()
{
    scoped = m_previous;
}

void fconscr(app::RunContext &ctx, qint64 number)
{
    if (overridden) {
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
