/*
 * Keeps the Car-Pass password in the secret store and moves one still held in the configuration
 * table there. Reading, writing and migration all take their key from carPassPasswordKey(), so
 * they meet on the same entry. The migration writes to the store first and blanks the table
 * afterwards, so that a refusal cannot lose the password.
 */
#include "config/carpasspassword.h"

#include "app/eventlog.h"
#include "app/runcontext.h"
#include "app/ui.h"
#include "platform/secrets.h"

#include <QDir>

namespace config {

namespace {

// Takes the store's error text, so call it directly after the failed write.
store::Error refused(const platform::SecretStore &secrets)
{
    return store::Error::make(store::Error::Kind::Io,
                              QStringLiteral("secret store: %1").arg(secrets.errorString()));
}

} // namespace

// The folder is made absolute and cleaned, so "/x/a/../b" and "/x/b" give one key. An installation
// moved to another folder gets another key and no longer finds its password.
QString carPassPasswordKey(const app::RunContext &ctx)
{
    // Per installation: two installations on one PC may report for two garages.
    return QStringLiteral("cppass ") + QDir::cleanPath(QDir(ctx.tarvdir()).absolutePath());
}

std::optional<QString> carPassPassword(const app::RunContext &ctx, platform::SecretStore &secrets)
{
    return secrets.read(carPassPasswordKey(ctx));
}

store::Error setCarPassPassword(const app::RunContext &ctx,
                                platform::SecretStore &secrets,
                                const QString &password)
{
    if (!secrets.write(carPassPasswordKey(ctx), password))
        return refused(secrets);
    // Without a desktop keychain the password lands in a file of the user's own, readable by
    // that user only but not encrypted: said once, when the file is made.
    const QString file = secrets.newPlainFile();
    if (!file.isEmpty()) {
        const QString shown = QDir::toNativeSeparators(file);
        app::tolog(ctx,
                   QStringLiteral("Car-Pass password kept without encryption in %1: no desktop "
                                  "keychain answered")
                           .arg(shown));
        ctx.ui().message(
                ctx.ui().language() == app::Language::French
                        ? QStringLiteral("Aucun trousseau de clés du bureau n'est disponible : le "
                                         "mot de passe Car-Pass est conservé sans chiffrement "
                                         "dans %1, lisible par vous seul.")
                                  .arg(shown)
                        : QStringLiteral("Er is geen sleutelhanger van het bureaublad: het "
                                         "Car-Pass wachtwoord wordt onversleuteld bewaard in %1, "
                                         "enkel leesbaar voor u.")
                                  .arg(shown),
                app::Icon::Exclamation);
    }
    // A plain file is no failure: the password is stored, so the user is warned and the caller
    // gets success.
    return store::Error::none();
}

store::Error migrateCarPassPassword(app::RunContext &ctx,
                                    platform::SecretStore &secrets,
                                    bool *moved)
{
    if (moved)
        *moved = false;
    store::WorkArea &area = ctx.workAreas().area(app::slot::fcvar);
    // A configuration that is not open, or has no `cppass` field, has nothing to move: no error,
    // and *moved stays false.
    if (!area.isOpen())
        return store::Error::none();
    store::Table &table = *area.table();
    const int field = table.fieldIndex(u"cppass");
    if (field < 0)
        return store::Error::none();

    // The record in use is the first one every reader sees.
    const quint32 at = area.recno();
    area.goTop();
    const QString password = area.eof() ? QString() : area.text(u"cppass");
    // Goes back to the caller's record before any return that follows, so a refusal does not leave
    // the work area moved.
    area.go(at);
    if (!password.isEmpty()) {
        if (store::Error e = setCarPassPassword(ctx, secrets, password))
            return e;
    }
    bool cleared = false;
    // Goes by record number through the table itself, so deleted records are reached too. Blank
    // fields are skipped: with nothing to blank, nothing is written or flushed.
    for (quint32 recno = 1; recno <= table.recordCount(); ++recno) {
        if (table.value(recno, field).toText().isEmpty())
            continue;
        if (store::Error e = table.setValue(recno, field, QString()))
            return e;
        cleared = true;
    }
    if (!cleared)
        return store::Error::none();
    const store::Error e = table.flush();
    // True only once the blanking is flushed; a failed flush returns its error with *moved false.
    if (moved)
        *moved = !e;
    return e;
}

store::Error migrateCarPassPassword(app::RunContext &ctx, bool *moved)
{
    return migrateCarPassPassword(ctx, *ctx.probes.secrets, moved);
}

} // namespace config
