/*
 * Picks what runs the customer forms and lists: the host of the innermost ScopedFormHost, else the
 * Qt dialogs under a QtUi, else a host that escapes the model at once.
 */
#include "customers/formhost.h"

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "customers/formmodel.h"
#include "customers/forms/qtformhost.h"

namespace customers {

namespace {

FormHost *scoped = nullptr;

class ClosingHost : public FormHost
{
public:
    void run(FormModel &form) override { form.escape(); }
    void run(ListModel &list) override { list.escape(); }
};

} // namespace

FormHost &formHost(const app::RunContext &ctx)
{
    if (scoped)
        return *scoped;
    if (dynamic_cast<::forms::QtUi *>(&ctx.ui())) {
        static forms::QtFormHost qt;
        return qt;
    }
    static ClosingHost closing;
    return closing;
}

ScopedFormHost::ScopedFormHost(FormHost &host)
    : m_previous(scoped)
{
    scoped = &host;
}

// Scopes must end in the reverse order of their start, since each puts back the host it replaced.
ScopedFormHost::~ScopedFormHost()
{
    scoped = m_previous;
}

} // namespace customers
