#pragma once

namespace app {
class RunContext;
}

namespace usedcars {

// The last step of the import of the previous version: every used car sold on an imported
// used-car invoice gets the invoice's number, customer name and date. Works on the tables of
// the search path in a character window of its own; ends with all tables closed.
void importokk1(app::RunContext &ctx);

} // namespace usedcars
