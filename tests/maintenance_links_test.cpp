#include "app/runcontext.h"
#include "app/scriptedui.h"
#include "config/fcvarrecord.h"
#include "config/fcvartable.h"
#include "maintenance/backup.h"
#include "maintenance/restorepoints.h"
#include "platform/archive.h"
#include "store/table.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A cloud data directory is controlled by other PCs: a link there (or in the data folder, or in
// the workshop transfer folder) must not carry a private file of this PC anywhere.
namespace {

const QByteArray privateBytes = "private bytes of this PC";
const QString skippedText = QStringLiteral(": symbolische link overgeslagen");

class Install
{
public:
    Install()
    {
        EXPECT_TRUE(tmp.isValid());
        tarvdir = at(QStringLiteral("tarv"));
        for (const QString &dir : {QStringLiteral("tarv/data"),
                                   QStringLiteral("tarv/bitmaps"),
                                   QStringLiteral("cloud"),
                                   QStringLiteral("werkplaats")})
            EXPECT_TRUE(QDir().mkpath(at(dir)));
        store::Error error;
        auto fcvar = store::Table::create(
                at(QStringLiteral("tarv/data/fcvar.dbf")), config::fcvarTable().fields, &error);
        EXPECT_TRUE(fcvar) << s(error.reason);
        fcvar.reset();
        writeFile(at(QStringLiteral("cloud/codes.dbf")), "cloud codes");
        writeFile(at(QStringLiteral("private/secret.txt")), privateBytes);

        ctx = std::make_unique<app::RunContext>(ui, tarvdir);
        ctx->workAreas().setSearchPath({tarvdir + QStringLiteral("/data")});
        EXPECT_TRUE(ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        store::WorkArea &area = ctx->workAreas().area(app::slot::fcvar);
        EXPECT_TRUE(area.appendBlank().ok());
        config::FcVar fc = config::defaultFcVar();
        fc.datadir = at(QStringLiteral("cloud"));
        fc.eaccount = at(QStringLiteral("werkplaats"));
        fc.fcimport = true;
        EXPECT_TRUE(config::writeFcVar(area, fc).ok());
    }

    QString at(const QString &rel) const { return tmp.filePath(rel); }
    QString privateFile() const { return at(QStringLiteral("private/secret.txt")); }
    QString point() const
    {
        return tarvdir + QStringLiteral("/backupdata/") + maintenance::restorepoints::fileName(0);
    }
    // The event log lives in the cloud directory while it is in use.
    QString eventLog() const { return readFile(at(QStringLiteral("cloud/eventlog.txt"))); }

    QTemporaryDir tmp;
    QString tarvdir;
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

QStringList entryNames(const QString &zip)
{
    QStringList names;
    for (const auto &e : platform::archive::list(zip).value_or(QList<platform::ArchiveEntry>{}))
        names.append(e.name.toLower());
    return names;
}

} // namespace

TEST(CopiesSkipLinks, BackupAndWorkshopCopyNeitherFollowNorWriteThroughALink)
{
    struct Case
    {
        QString link;           // made in the install's tree, pointing at the private file
        QString notInPoint;     // entry the restore point must not hold; empty: none
        QString transferFile;   // a file of the transfer folder afterwards
        QByteArray transferred; // what it holds
        bool logged;
    };
    const QList<Case> cases = {
            // A cloud table that is a link: not copied to the workshop nor into the backup.
            {QStringLiteral("cloud/klanten.dbf"),
             QStringLiteral("klanten.dbf"),
             QStringLiteral("werkplaats/klanten.dbf"),
             "<missing>",
             true},
            // A link among the local tables: not in the restore point.
            {QStringLiteral("tarv/data/prive.dbf"),
             QStringLiteral("prive.dbf"),
             QStringLiteral("werkplaats/codes.dbf"),
             "cloud codes",
             true},
            // The workshop's copy is a link: replaced by the file, its target left alone.
            {QStringLiteral("werkplaats/codes.dbf"),
             {},
             QStringLiteral("werkplaats/codes.dbf"),
             "cloud codes",
             false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(s(c.link));
        Install install;
        const QString link = install.at(c.link);
        ASSERT_TRUE(QFile::link(install.privateFile(), link));

        maintenance::fcbackup(*install.ctx, maintenance::BackupMode::OnDemand);

        EXPECT_EQ(readFile(install.privateFile()), privateBytes);
        const QStringList names = entryNames(install.point());
        EXPECT_TRUE(names.contains(QStringLiteral("codes.dbf"))) << s(names.join(u' '));
        if (!c.notInPoint.isEmpty()) {
            EXPECT_FALSE(names.contains(c.notInPoint));
        }
        const QFileInfo transferred(install.at(c.transferFile));
        EXPECT_FALSE(transferred.isSymLink());
        EXPECT_EQ(readFile(transferred.filePath(), "<missing>"), c.transferred);
        EXPECT_EQ(install.eventLog().count((link + skippedText).toUtf8()), c.logged ? 1 : 0)
                << install.eventLog().constData();
        EXPECT_TRUE(install.ui.problems().isEmpty());
    }
}
