#pragma once

// Pack and zap write the table anew beside the original and then rename the new files over
// the old ones, so that whatever happens the table is the old one or the new one, never a
// mix of both:
//
//   1. NAME.dbf.new and (with memos) NAME.fpt.new are written, synced, and locked like the
//      table itself; a failure here removes them and leaves the table as it was.
//   2. The marker NAME.dbf.switch is made and synced: from now on the new files are whole.
//   3. The memo file and then the table are renamed over the originals; the marker goes.
//
// An open that finds the marker renames whatever .new files are left (step 3 again); one
// that finds .new files without the marker removes them. Either runs only when no other
// process has the table open, so never under a rewrite that is still going on.

#include "store/table_impl.h"

namespace store::rewrite {

enum class Keep { Live, None };

// The table rewritten with its live records (Live) or none (None), memos compacted, the
// structural-index flag cleared; the Table then reads the new files. Needs exclusive use.
Error run(TableAccess::Impl &table, Keep keep);

// Completes or undoes a rewrite that was cut off, for the table at dbfPath.
// What it did goes to the sink.
Error recover(const QString &dbfPath, const LogSink &logSink);

} // namespace store::rewrite
