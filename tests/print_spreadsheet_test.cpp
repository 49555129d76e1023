/*
 * Writes workbooks into a temporary folder and checks the file name, its mode and its contents.
 * The contents are checked in the raw XML, which member() takes out of the zip container, so no
 * spreadsheet program is needed. workbookPath turns the old .xls name into the real one and must
 * be applied before the file is looked for. The last test drops a Workbook half way to see that no
 * file remains.
 */
#include "platform/spreadsheet.h"
#include "print_testutil.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <zip.h>

using namespace platform::spreadsheet;
using store::Decimal;
using store::Value;

namespace {

// One member of the workbook's zip container.
QByteArray member(const QString &xlsx, const char *name)
{
    // A workbook that cannot be opened or a name that is not in it gives an empty array, so the
    // contains checks in the tests fail instead of crashing.
    int err = 0;
    zip_t *z = zip_open(xlsx.toLocal8Bit().constData(), ZIP_RDONLY, &err);
    if (!z)
        return {};
    QByteArray out;
    zip_stat_t st;
    if (zip_stat(z, name, 0, &st) == 0) {
        if (zip_file_t *f = zip_fopen(z, name, 0)) {
            // The buffer is sized from the uncompressed length in the zip directory, then cut to
            // what was really read.
            out.resize(qsizetype(st.size));
            out.resize(qsizetype(zip_fread(f, out.data(), st.size)));
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

} // namespace

TEST(Spreadsheet, TheXlsNamesBecomeXlsx)
{
    // The old extension is matched in either case, a name that is already .xlsx stays as it is,
    // and a bare name gets the extension added.
    const std::pair<const char *, const char *> cases[] = {
            {"facturen/klanten.xls", "facturen/klanten.xlsx"},
            {"facturen/BTWaangifte.XLS", "facturen/BTWaangifte.xlsx"},
            {"codes.xlsx", "codes.xlsx"},
            {"codes", "codes.xlsx"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(workbookPath(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;
}

// An export is an ordinary new file of the user: its mode follows the umask, as any other file
// the office writes for others to open.
TEST(Spreadsheet, TheWorkbookFollowsTheUsersUmask)
{
    // The mode is 0666 without the bits of the mask: 022 leaves 0644, 002 leaves 0664 and 077
    // leaves 0600.
    const std::pair<mode_t, mode_t> cases[] = {{022, 0644}, {002, 0664}, {077, 0600}};
    QTemporaryDir tmp;
    for (const auto &[mask, mode] : cases) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process. It is put back before the first ASSERT, which
        // could otherwise leave the test with the changed mask in force.
        const mode_t before = ::umask(mask);
        const QString path = workbookPath(tmp.filePath(QStringLiteral("facturen/BTWaangifte.xls")));
        // The path is the same in each round, so the second and third replace a file that has
        // another mode and must still follow the current mask.
        const bool written = writeTable(path, {QStringLiteral("a")}, {{Value("1")}});
        ::umask(before);
        ASSERT_TRUE(written);
        struct stat st
        {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }
}

TEST(Spreadsheet, WritesHeadingsAndTypedCells)
{
    QTemporaryDir tmp;
    const QString path = workbookPath(tmp.filePath(QStringLiteral("facturen/codes.xls")));
    writeFile(path, "an older export");
    // The second row holds the awkward values: characters that XML must escape, a negative amount
    // and an empty date.
    const QList<QList<Value>> rows = {
            {Value("OLIE5W30"),
             Value(*Decimal::parse(u"12.50")),
             Value(QDate(2024, 3, 1)),
             Value(true)},
            {Value("Bougie <NGK> & co"),
             Value(*Decimal::parse(u"-3")),
             Value(QDate()),
             Value(false)},
    };
    QString error;
    ASSERT_TRUE(writeTable(path,
                           {QStringLiteral("artikel"),
                            QStringLiteral("arteuros"),
                            QStringLiteral("datum"),
                            QStringLiteral("voorraad")},
                           rows,
                           &error))
            << qPrintable(error);
    EXPECT_EQ(printtest::entries(QFileInfo(path).absolutePath()),
              QStringList{QStringLiteral("codes.xlsx")});

    const QByteArray strings = member(path, "xl/sharedStrings.xml");
    for (const char *s : {"artikel", "arteuros", "OLIE5W30", "Bougie &lt;NGK&gt; &amp; co"})
        EXPECT_TRUE(strings.contains(s)) << s;
    const QByteArray sheet = member(path, "xl/worksheets/sheet1.xml");
    // The cell holds the bare number, so 12.50 is stored as 12.5; its two decimals come from the
    // 0.00 format in styles.xml.
    EXPECT_TRUE(sheet.contains("<v>12.5</v>")) << sheet.constData();
    EXPECT_TRUE(sheet.contains("<v>-3</v>"));
    EXPECT_TRUE(sheet.contains("<v>45352</v>")); // 1 March 2024 as a spreadsheet day number
    // In a sheet's XML, t="b" marks a cell as a logical value.
    EXPECT_TRUE(sheet.contains("t=\"b\""));
    EXPECT_TRUE(member(path, "xl/styles.xml").contains("0.00"));
}

TEST(Spreadsheet, AnUnfinishedWorkbookLeavesNothing)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("klanten.xlsx"));
    {
        // The inner scope destroys the workbook with a heading and a row in it but without
        // finishing it; even a hidden temporary file would show in the listing.
        Workbook book(path);
        book.headings({QStringLiteral("klantnaam")});
        book.row({Value("Peeters")});
    }
    EXPECT_TRUE(printtest::entries(tmp.path()).isEmpty());
}
