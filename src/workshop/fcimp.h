#pragma once

#include <functional>

namespace app {
class RunContext;
}

namespace lists {

// The screens and the editor the import passes through; the program's own by default, a
// test's stand-ins otherwise. Each of the first two answers whether the import goes on.
struct ImportSteps
{
    // The finished job, made current in `trankl` (slot 7).
    std::function<bool(app::RunContext &)> pickJob;
    // The invoice number `zoekfc` and date `fcdat`, with `factuur` selected.
    std::function<bool(app::RunContext &)> askNumberAndDate;
    // The customer of slot 2, as the job left it; leaving it with "Terug" goes on as well.
    std::function<void(app::RunContext &)> customerForm;
    // The editor on invoice `zoekfc`.
    std::function<void(app::RunContext &)> openEditor;
};

ImportSteps defaultImportSteps();

// `fcimp`: one finished job of the workshop module becomes an invoice. The job's customer,
// article codes, invoice header and lines and the removal of all the plate's waiting jobs are
// written as one whole: a failure leaves the books as they were and the job waiting.
void fcimp(app::RunContext &ctx, const ImportSteps &steps = defaultImportSteps());

} // namespace lists
