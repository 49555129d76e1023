#pragma once

namespace app {
class RunContext;
}

namespace shell {

// Fills the services of the run that sit above the libraries that use them: the used-car sale
// driver the document flows open again, the configuration screen's cloud section OK and what
// ends the run after an import.
void installServices(app::RunContext &ctx);

} // namespace shell
