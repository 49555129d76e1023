/*
 * Checks that folder operations, single copies and archives do not follow symbolic links. The
 * tests put a link beside or in place of a normal file, with its target outside the folder being
 * handled, then look at three things: what the operation returned, what arrived at the
 * destination, and whether the target still holds its text. Lists and folder copies skip a link
 * and report it, while a request for one particular file that is a link fails.
 */
#include "platform/archive.h"
#include "platform/fileutil.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace files = platform::files;

// Every list and copy of a folder passes its links over and names them; none reads or writes
// through one.
TEST(FileLinks, ListsAndCopiesPassLinksOverAndNameThem)
{
    // Wraps functions with different signatures in one form, so that the same folder layout and
    // checks serve them all.
    struct Case
    {
        const char *what;
        // Runs the operation on the folder "from" (holding a.dbf and the link b.dbf) with the
        // target folder "to"; returns the files it listed, if any.
        std::function<QStringList(const QString &from, const QString &to, QStringList *links)> run;
        QStringList listed; // names it lists
        QStringList copied; // names in "to" afterwards
    };
    const QList<Case> cases = {
            {"filesMatching",
             [](const QString &from, const QString &, QStringList *links) {
                 return files::filesMatching(from, {QStringLiteral("*.dbf")}, links);
             },
             {QStringLiteral("a.dbf")},
             {}},
            {"tableFiles",
             [](const QString &from, const QString &, QStringList *links) {
                 // The link is the only file of table "b", so the list is empty while the link is
                 // still reported.
                 return files::tableFiles(from, QStringLiteral("b"), {}, links);
             },
             {},
             {}},
            {"copyAllFiles",
             [](const QString &from, const QString &to, QStringList *links) {
                 // Passing over a link is no failure: the copy returns true, and the caller learns
                 // of the link only through the links list.
                 EXPECT_TRUE(files::copyAllFiles(from, to, nullptr, links));
                 return QStringList();
             },
             {},
             {QStringLiteral("a.dbf")}},
            {"copyTable",
             [](const QString &from, const QString &to, QStringList *links) {
                 // Nothing but a link belongs to this table, so the call succeeds and copies no
                 // file.
                 EXPECT_TRUE(
                         files::copyTable(from, QStringLiteral("b"), to, {}, {}, nullptr, links));
                 return QStringList();
             },
             {},
             {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir tmp;
        const QString from = tmp.filePath(QStringLiteral("from"));
        const QString to = tmp.filePath(QStringLiteral("to"));
        const QString secret = tmp.filePath(QStringLiteral("secret.txt"));
        writeFile(from + QStringLiteral("/a.dbf"), "a");
        writeFile(secret, "secret");
        ASSERT_TRUE(QDir().mkpath(to));
        // The link's name fits both the "*.dbf" mask and the table "b", so it is passed over for
        // being a link and not for its name.
        ASSERT_TRUE(QFile::link(secret, from + QStringLiteral("/b.dbf")));

        QStringList links;
        QStringList listed;
        for (const QString &path : c.run(from, to, &links))
            listed.append(QFileInfo(path).fileName());
        EXPECT_EQ(listed, c.listed);
        // The link is named once, by its full path in the source folder and not by the path of its
        // target.
        EXPECT_EQ(links, QStringList({from + QStringLiteral("/b.dbf")}));
        // QDir::System makes the listing include links whose target is missing, so a link copied
        // as a link would not go unnoticed.
        EXPECT_EQ(QDir(to).entryList(QDir::Files | QDir::System, QDir::Name), c.copied);
        EXPECT_EQ(readFile(secret), "secret");
    }
}

TEST(FileLinks, CopyOverRefusesALinkAndReplacesALinkedTarget)
{
    QTemporaryDir tmp;
    const QString secret = tmp.filePath(QStringLiteral("secret.txt"));
    const QString source = tmp.filePath(QStringLiteral("source.dbf"));
    writeFile(secret, "secret");
    writeFile(source, "source");

    const QString linkedSource = tmp.filePath(QStringLiteral("linked.dbf"));
    ASSERT_TRUE(QFile::link(secret, linkedSource));
    QString error;
    // The source is refused before anything is left at the destination, as the check on out.dbf
    // shows.
    EXPECT_FALSE(files::copyOver(linkedSource, tmp.filePath(QStringLiteral("out.dbf")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("symbolic link"))) << s(error);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("out.dbf"))));

    const QString linkedTarget = tmp.filePath(QStringLiteral("target.dbf"));
    ASSERT_TRUE(QFile::link(secret, linkedTarget));
    // A link at the destination is replaced by a normal file. Writing through it would put
    // "source" into secret.txt, which the last check rules out.
    ASSERT_TRUE(files::copyOver(source, linkedTarget, &error)) << s(error);
    EXPECT_FALSE(QFileInfo(linkedTarget).isSymLink());
    EXPECT_EQ(readFile(linkedTarget), "source");
    EXPECT_EQ(readFile(secret), "secret");
}

TEST(FileLinks, AnArchiveNeverTakesALink)
{
    QTemporaryDir tmp;
    const QString secret = tmp.filePath(QStringLiteral("secret.txt"));
    writeFile(secret, "secret");
    const QString link = tmp.filePath(QStringLiteral("klanten.dbf"));
    ASSERT_TRUE(QFile::link(secret, link));
    const QString zip = tmp.filePath(QStringLiteral("data(0).zip"));
    QString error;
    // The link is the only path given, and add fails instead of skipping it, so no archive appears
    // that silently lacks a requested file.
    EXPECT_FALSE(platform::archive::add(zip, {link}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("symbolic link"))) << s(error);
    EXPECT_FALSE(QFileInfo::exists(zip));
}
