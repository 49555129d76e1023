#pragma once

#include "maintenance/diagnosis.h"

#include <QString>

#include <functional>
#include <optional>

namespace app {
class RunContext;
}

// The one-off take-over of the previous program version's data into a new installation.
namespace maintenance {

enum class ImportOutcome {
    NotConfirmed, // the typed answer was not "IMPORT"
    Refused,      // data already present, a cloud data directory, or the source is missing
    Done,         // everything taken over; the end action has run
};

// The tables are read from a checked copy of the previous version's folder, which itself is
// never changed. Without a folder given, the user is asked for it, offered the one chosen last
// time (the previous version's usual folder at first); the choice is remembered.
ImportOutcome runImport(app::RunContext &ctx, const std::optional<QString> &previousDir = {});

// The remembered folder, in `importdir.mem` of the install directory.
QString rememberedPreviousDir(const app::RunContext &ctx);

// The listing of the previous configuration's garage name, Car-Pass sender id and enterprise
// number, in the install directory.
QString importListingPath(const app::RunContext &ctx);

} // namespace maintenance
