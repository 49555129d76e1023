#pragma once

namespace app {
class RunContext;
}

namespace customers {

// What the customer screens take from the configuration record (slot 10). Read when a form
// opens: other screens change the record.
struct FormConfig
{
    bool french = false;      // the program runs in French
    bool vehicleMode = false; // `autobeh`
    bool motorbikes = false;
    bool idCardShown = true;
};

FormConfig formConfig(const app::RunContext &ctx);

} // namespace customers
