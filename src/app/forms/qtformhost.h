#pragma once

#include "app/formhost.h"

namespace forms {

// The program's dialogs for the customer forms and lists.
class QtFormHost : public app::FormHost
{
public:
    void run(app::FormModel &form) override;
    void run(app::ListModel &list) override;
};

} // namespace forms
