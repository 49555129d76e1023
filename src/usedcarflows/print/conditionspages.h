#pragma once

#include <QString>
#include <QStringList>

namespace app {
class RunContext;
}
namespace print {
class PrintJob;
}

// The garage's conditions of sale behind a sale or order document: the scanned pages
// `data/vwdverkoop1.jpg` to `3.jpg` that exist (by the prefix rule), else the text template
// `vwdverkoop`, onto the caller's open job. The printer is the caller's.
namespace usedcars {

enum class ConditionsScope {
    Record,  // `printvwd`: the current record of the selected slot
    Invoice, // `printvwdfor`: the headers of slot 1 whose `factnr` is `zoekfc`
};

struct ConditionsOptions
{
    ConditionsScope scope = ConditionsScope::Record;
    bool federationPage = false; // `traxio2` after three scanned pages (the Dutch used-car invoice)
    bool joinsJob = false;       // the caller's next template continues the job: no eject after
};

// The templates in the order they print: the scanned pages that exist in `dataDir` from the
// first on, without a gap, and `traxio2` after all three when asked; else the text template.
QStringList conditionsTemplates(const QString &dataDir, bool federationPage);

// True when a page was printed. The selected slot and its current record stay as they were.
bool printConditionsPages(app::RunContext &ctx,
                          print::PrintJob &job,
                          const ConditionsOptions &options);

inline bool printvwd(app::RunContext &ctx, print::PrintJob &job, bool joinsJob)
{
    return printConditionsPages(ctx, job, {ConditionsScope::Record, false, joinsJob});
}
inline bool printvwdfor(app::RunContext &ctx, print::PrintJob &job, bool joinsJob)
{
    return printConditionsPages(ctx, job, {ConditionsScope::Invoice, false, joinsJob});
}

} // namespace usedcars
