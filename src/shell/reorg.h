#pragma once

#include <QDateTime>
#include <QString>

namespace app {
class RunContext;
}

namespace shell {

// What the reorganisation found out about the code table, for the spare copy.
struct ReorgResult
{
    // The directory the code table was opened from, when it opened and packed at once; empty
    // when it failed or was put back from a copy. Only such a table may become the spare.
    QString soundCodesDir;
};

// The start-up reorganisation of the main tables, each opened exclusively in its slot from the
// search path: invoices, customers, quotes and used cars lose their empty records and are
// packed, the code table is packed and put back from its spare copy (or the newest restore
// point) when it does not open. Leaves all tables closed and the table status empty, or
// "error" when a table could not be opened.
ReorgResult reorgdbs(app::RunContext &ctx);

// The spare copy of the code table, codesbckp in the local data directory.
namespace codesspare {
bool exists(const app::RunContext &ctx);
QDateTime writtenAt(const app::RunContext &ctx); // invalid when there is none
// Copies the code table of fromDir over the spare.
bool write(const app::RunContext &ctx, const QString &fromDir);
// Copies the spare over the code table in the local data directory.
bool putBack(const app::RunContext &ctx);
} // namespace codesspare

} // namespace shell
