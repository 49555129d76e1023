#pragma once

#include "app/scopedoverride.h"

namespace app {

class RunContext;

class FormModel;
class ListModel;
enum class FormExit;

// Shows a form or list modally and returns when the user has closed it. A form still open
// when its window goes counts as closed with Escape.
class FormHost
{
public:
    virtual ~FormHost() = default;
    virtual void run(FormModel &form) = 0;
    virtual void run(ListModel &list) = 0;
};

// Runs the form or list on the host and gives how it was closed; one the host left open
// counts as closed with Escape.
FormExit runModal(FormHost &host, FormModel &form);
FormExit runModal(FormHost &host, ListModel &list);

// The host the customer screens use: the one a ScopedFormHost put in place, else the program's
// dialogs under the program's own Ui, else one that closes every form at once with Escape (so
// a flow run under a test's Ui never waits for a window).
FormHost &formHost(const RunContext &ctx);

// Puts a host in place for as long as it lives; the tests script their forms through one.
using ScopedFormHost = app::ScopedOverride<FormHost>;

} // namespace app
