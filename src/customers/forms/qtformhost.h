#pragma once

#include "customers/formhost.h"

namespace customers::forms {

// The program's dialogs for the customer forms and lists.
class QtFormHost : public FormHost
{
public:
    void run(FormModel &form) override;
    void run(ListModel &list) override;
};

} // namespace customers::forms
