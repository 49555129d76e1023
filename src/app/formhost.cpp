/*
 * Chooses the host that shows a form or list, runs the model on it and reports how it was closed,
 * with Escape standing in for a model left open.
 */
#include "app/formhost.h"

#include "app/formmodel.h"
#include "app/forms/qtformhost.h"
#include "app/forms/qtui.h"
#include "app/runcontext.h"

namespace app {

namespace {

class ClosingHost : public FormHost
{
public:
    void run(FormModel &form) override { form.escape(); }
    void run(ListModel &list) override { list.escape(); }
};

} // namespace

FormExit runModal(FormHost &host, FormModel &form)
{
    host.run(form);
    return form.isClosed() ? form.exit() : FormExit::Escape;
}

FormExit runModal(FormHost &host, ListModel &list)
{
    host.run(list);
    return list.isClosed() ? list.exit() : FormExit::Escape;
}

FormHost &formHost(const RunContext &ctx)
{
    if (FormHost *scoped = ScopedFormHost::current())
        return *scoped;
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui())) {
        // Static, so the reference handed out stays valid after the call; built on first use.
        static forms::QtFormHost qt;
        return qt;
    }
    static ClosingHost closing;
    return closing;
}

} // namespace app
