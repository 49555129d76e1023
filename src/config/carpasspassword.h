#pragma once

#include "store/error.h"

#include <QString>

#include <optional>

namespace app {
class RunContext;
}
namespace platform {
class SecretStore;
}

// The Car-Pass password is kept in the secret store, never in the configuration table: the
// table goes into every backup and cloud copy. Its field `cppass` stays in the table for the
// files of older versions and is always blank.
namespace config {

// The secret store's key of this installation's password.
QString carPassPasswordKey(const app::RunContext &ctx);

// The password; empty when none is set, nullopt when the store could not be read.
std::optional<QString> carPassPassword(const app::RunContext &ctx, platform::SecretStore &secrets);
// Stores the password (an empty one removes it).
store::Error setCarPassPassword(const app::RunContext &ctx,
                                platform::SecretStore &secrets,
                                const QString &password);

// Moves a password that an older version left in `cppass` of the configuration (open in slot
// 10) into the secret store and blanks the field in every record, the unused and the deleted
// ones included. When the store refuses, the field keeps the password and the refusal is
// returned. Run at start-up, before anything reads the configuration. *moved tells whether a
// password was blanked in the table.
store::Error migrateCarPassPassword(app::RunContext &ctx,
                                    platform::SecretStore &secrets,
                                    bool *moved = nullptr);
// The same with the system's secret store.
store::Error migrateCarPassPassword(app::RunContext &ctx, bool *moved = nullptr);

} // namespace config
