#include "editor/fconscr.h"

#include "app/notyet.h"
#include "app/runcontext.h"

namespace editor {

namespace {
EditorHost *scoped = nullptr;
EditorOverride *overridden = nullptr;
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

class NoHost : public EditorHost
{
public:
    void run(DocumentEditor &) override {}
};

EditorHost &editorHost(const app::RunContext &)
{
    static NoHost none;
    return scoped ? *scoped : none;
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
    app::notYetAvailable(ctx, QStringLiteral("fconscr"));
    ctx.vars.printnum = -1;
}

} // namespace editor
