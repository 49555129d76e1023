/*
 * Turns the list of cut values from an append into one Dutch sentence per value, naming the table,
 * the source record and the field in lower case, and sends the same text to the screen and the
 * event log.
 */
#include "maintenance/cutreport.h"

#include "app/eventlog.h"
#include "app/screen.h"
#include "store/tableops.h"

namespace maintenance {

void reportCuts(const app::RunContext &ctx,
                app::Screen &screen,
                const QString &name,
                const store::AppendReport &report)
{
    for (const store::CutValue &cut : report.cut) {
        const QString line = QStringLiteral("database %1 record %2: de waarde van %3 past niet in "
                                            "het nieuwe veld en werd ingekort of leeg gelaten")
                                     .arg(name)
                                     .arg(cut.sourceRecord)
                                     .arg(cut.field.toLower());
        screen.print(line);
        app::tolog(ctx, line);
    }
}

} // namespace maintenance
