/*
 * Restores archives that hold more than plain table files and checks what comes back, first from
 * the restore call and then from the screen around it. The fixture lays out an installation in a
 * temporary folder, with data and backupdata side by side, and drives it through a scripted user
 * interface. A test writes an archive to point(), runs the restore and compares the data folder,
 * the report or the messages. Two rules are followed: strange entries are skipped and named, and
 * an archive that passes the byte bound is refused with klanten.dbf left as it was.
 */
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
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

using Kind = app::ScriptedUi::Shown::Kind;

namespace {

struct Entry
{
    QByteArray name;
    QByteArray data;
    bool link = false; // stored as a Unix symbolic link whose target is data
};

// An archive as another program could write it: names as they are, links as links.
void writeZip(const QString &path, const QList<Entry> &entries)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr);
    for (const Entry &e : entries) {
        // The last argument, 0, leaves the buffer with the caller. libzip reads it in zip_close(),
        // so entries has to outlive that call.
        zip_source_t *src = zip_source_buffer(
                z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
        const zip_int64_t index = zip_file_add(z, e.name.constData(), src, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << e.name.constData();
        if (e.link) {
            // The upper 16 bits of the attributes carry the Unix mode, hence the shift. With the
            // Unix system code beside it, a reader sees S_IFLNK and takes the data as the target
            // of the link.
            ASSERT_EQ(zip_file_set_external_attributes(
                              z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16),
                      0);
        }
    }
    ASSERT_EQ(zip_close(z), 0);
}

class RestoreReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        tarvdir = tmp.filePath(QStringLiteral("tarv"));
        // data({}) is the data folder itself, with a trailing slash. fcvar.dbf has to exist before
        // the work area below can open it, and its one blank record is what setFrench() rewrites.
        ASSERT_TRUE(QDir().mkpath(data({})));
        ASSERT_TRUE(QDir().mkpath(tarvdir + QStringLiteral("/backupdata")));
        store::Error error;
        ASSERT_TRUE(store::Table::create(data("fcvar.dbf"), config::fcvarTable().fields, &error))
                << s(error.reason);
        writeFile(data("klanten.dbf"), "customers now");
        ctx = std::make_unique<app::RunContext>(ui, tarvdir);
        ctx->workAreas().setSearchPath({data({})});
        ASSERT_TRUE(ctx->workAreas().use(app::slot::fcvar, QStringLiteral("fcvar")).ok());
        ASSERT_TRUE(ctx->workAreas().area(app::slot::fcvar).appendBlank().ok());
    }

    // Reads the record, changes frans and writes the whole record back, so a failed write shows up
    // here and not as a wrong language later.
    void setFrench(bool french)
    {
        store::WorkArea &area = ctx->workAreas().area(app::slot::fcvar);
        config::FcVar fc = config::readFcVar(area);
        fc.frans = french;
        ASSERT_TRUE(config::writeFcVar(area, fc).ok());
    }

    QString data(const QString &name) const { return tarvdir + QStringLiteral("/data/") + name; }
    QString point() const
    {
        return tarvdir + QStringLiteral("/backupdata/") + maintenance::restorepoints::fileName(0);
    }

    QTemporaryDir tmp;
    QString tarvdir;
    // Declared before ctx, so it is destroyed after the context that was built on it.
    app::ScriptedUi ui;
    std::unique_ptr<app::RunContext> ctx;
};

// The contents are 14 + 7 + 11 = 32 bytes. Only klanten.dbf may land in the data folder;
// ../buiten.dbf would end up one level higher, in tarvdir.
const QList<Entry> withStrangeEntries = {
        {"klanten.dbf", "customers then"},
        {"../buiten.dbf", "outside"},
        {"link.dbf", "/etc/passwd", true},
};

} // namespace

TEST_F(RestoreReport, SkippedEntriesAreReportedAndAnOversizedArchiveIsRefusedWhole)
{
    struct Case
    {
        const char *what;
        std::optional<qint64> bound;
        bool ok;
        QStringList skipped;
        QByteArray customers; // klanten.dbf afterwards
    };
    // The bound is inclusive: 32 bytes pass at 32 and are refused at 31. Skipped entries count
    // towards it, since klanten.dbf alone is 14 bytes and would fit.
    const Case cases[] = {
            {"default bound", std::nullopt, true, {"../buiten.dbf", "link.dbf"}, "customers then"},
            {"room enough", 14 + 7 + 11, true, {"../buiten.dbf", "link.dbf"}, "customers then"},
            {"one byte short", 14 + 7 + 11 - 1, false, {}, "customers now"},
    };
    // Hidden names are listed too, so a staging folder with a leading dot would show.
    const QStringList before = QDir(data({})).entryList(QDir::AllEntries | QDir::Hidden
                                                        | QDir::NoDotAndDotDot);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A successful case leaves "customers then" behind. Without this reset the refused case
        // could not show that the old file stayed.
        writeFile(data("klanten.dbf"), "customers now");
        writeZip(point(), withStrangeEntries);
        maintenance::RestoreReport report;
        EXPECT_EQ(maintenance::restoreFrom(*ctx, point(), report, c.bound), c.ok)
                << s(report.error);
        // A refused restore names no skipped entries, yet unpacked still gives the full 32 bytes.
        EXPECT_EQ(report.skipped, c.skipped);
        EXPECT_EQ(report.unpacked, 14 + 7 + 11);
        EXPECT_EQ(report.tooLarge(), !c.ok);
        EXPECT_EQ(report.error.contains(QStringLiteral("grens")), !c.ok) << s(report.error);
        EXPECT_EQ(readFile(data("klanten.dbf")), c.customers);
        EXPECT_FALSE(QFileInfo::exists(data("link.dbf")));
        // exists() follows a link and is false when the target is absent, so the link itself is
        // looked for separately.
        EXPECT_FALSE(QFileInfo(data("link.dbf")).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(tarvdir + QStringLiteral("/buiten.dbf")));
        // Nothing is left of the staging folder.
        EXPECT_EQ(QDir(data({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  before);
    }
    // The bound of a small data folder is the floor of 2 GB.
    EXPECT_EQ(maintenance::restoreBound(data({})), qint64(2) * 1024 * 1024 * 1024);
}

// The declared sizes add up to 6 + 4,096 = 4,102 bytes, far below the bound of 1 MB, so only a
// count of the bytes really inflated can refuse this archive.
TEST_F(RestoreReport, AnEntryThatInflatesBeyondWhatItDeclaresStopsAtTheBound)
{
    // 3 MB of zeros deflate to a few kB; the archive then says the entry holds 4,096 bytes.
    const QByteArray big(3 * 1024 * 1024, '\0');
    writeZip(point(), {{"header.bmp", "bitmap"}, {"klanten.dbf", big}});
    QByteArray zip = readFile(point());
    // Rewrites the uncompressed size in the headers that start with signature. 3 MB is 0x300000,
    // stored low byte first as 00 00 30 00; 4,096 is 0x1000, so 00 10 00 00. The 6 bytes of
    // header.bmp do not match and stay. Old and new value are equally long, so the offsets in the
    // archive remain right.
    const auto declare = [&zip](const QByteArray &signature, int sizeOffset) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 1)) {
            if (zip.mid(at + sizeOffset, 4) == QByteArray("\x00\x00\x30\x00", 4))
                zip.replace(at + sizeOffset, 4, QByteArray("\x00\x10\x00\x00", 4));
        }
    };
    // The size sits at byte 22 of a local header and at byte 24 of a central directory record.
    // Both are changed so that they agree.
    declare("PK\x03\x04", 22);
    declare("PK\x01\x02", 24);
    writeFile(point(), zip);
    const auto listed = platform::archive::list(point());
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 2);
    ASSERT_EQ(listed->at(1).size, 4096) << "the archive declares less than it holds";

    const QStringList before = QDir(data({})).entryList(QDir::AllEntries | QDir::Hidden
                                                        | QDir::NoDotAndDotDot);
    maintenance::RestoreReport report;
    EXPECT_FALSE(maintenance::restoreFrom(*ctx, point(), report, qint64(1024 * 1024)));
    EXPECT_TRUE(report.tooLarge());
    EXPECT_GT(report.unpacked, 1024 * 1024);
    EXPECT_LT(report.unpacked, 2 * 1024 * 1024) << "it stops at the bound";
    EXPECT_TRUE(report.error.contains(QStringLiteral("gestopt"))) << s(report.error);
    EXPECT_EQ(readFile(data("klanten.dbf")), "customers now");
    EXPECT_EQ(QDir(data({})).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              before);
}

TEST_F(RestoreReport, TheEndMessageNamesWhatWasNotRestoredInTheScreensLanguage)
{
    struct Case
    {
        bool french;
        QString text;
    };
    const Case cases[] = {
            {false,
             QStringLiteral("Het herstel is gedaan; deze bestanden werden niet gerestoreerd: "
                            "../buiten.dbf, link.dbf")},
            {true,
             QStringLiteral("La restauration est terminée; ces fichiers n'ont pas été restaurés : "
                            "../buiten.dbf, link.dbf")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.french);
        setFrench(c.french);
        writeZip(point(), withStrangeEntries);
        // Assigned in place: ctx keeps talking to the same object, while the messages of the
        // previous language are gone.
        ui = app::ScriptedUi();
        ui.answerChoice(0);
        maintenance::fcrecover(*ctx);
        const auto messages = ui.log(Kind::Message);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_EQ(messages.last().text, c.text);
        EXPECT_EQ(messages.last().icon, app::Icon::Exclamation);
        EXPECT_EQ(readFile(data("klanten.dbf")), "customers then");
        EXPECT_TRUE(ui.problems().isEmpty()) << s(ui.problems().join(u'\n'));
    }
}
