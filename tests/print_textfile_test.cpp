/*
 * Checks the text files at byte level: encode() turns lines into Windows-1252 with CR LF breaks,
 * and Writer and write() put such bytes on disk. Writer collects its lines and replaces the file
 * at commit, so until then a reader sees the old contents.
 */
#include "platform/textfile.h"
#include "print_testutil.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace platform::textfile;

TEST(TextFile, Windows1252WithCrLfAfterOrBeforeEachLine)
{
    // The empty last line is there for its break: in both modes it shows up as a final CR LF.
    const QStringList lines = {QStringLiteral("Het btwnummer BE 0123.456.749"),
                               QStringLiteral("Société Générale € 12,50"),
                               QString()};
    EXPECT_EQ(encode(lines, LineBreak::After),
              QByteArray("Het btwnummer BE 0123.456.749\r\n"
                         "Soci\xE9t\xE9 G\xE9n\xE9rale \x80 12,50\r\n"
                         "\r\n"));
    // A break before every line: the file begins with an empty line and ends without one.
    EXPECT_EQ(encode(lines, LineBreak::Before),
              QByteArray("\r\nHet btwnummer BE 0123.456.749"
                         "\r\nSoci\xE9t\xE9 G\xE9n\xE9rale \x80 12,50"
                         "\r\n"));
    // What the code page lacks becomes a question mark.
    EXPECT_EQ(encode({QStringLiteral("a═b")}), QByteArray("a?b\r\n"));
    // Without lines there is no break either.
    EXPECT_EQ(encode({}), QByteArray());
}

TEST(TextFile, ReplacesTheFileWhole)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("btwtoond.txt"));
    // The old text is longer than the new one, so a tail left by overwriting in place would show.
    writeFile(path, "an older and much longer log that is to go entirely");
    Writer log(path, LineBreak::Before);
    log.line(QStringLiteral("een"));
    log.line(QStringLiteral("twee"));
    EXPECT_EQ(readFile(path).left(8), QByteArray("an older")); // nothing before commit
    ASSERT_TRUE(log.commit());
    EXPECT_EQ(readFile(path), QByteArray("\r\neen\r\ntwee"));
    EXPECT_EQ(printtest::entries(tmp.path()), QStringList{QStringLiteral("btwtoond.txt")});

    QString error;
    // The folders geen/map do not exist and are not made here: the write fails and its error names
    // the file.
    EXPECT_FALSE(write(tmp.filePath(QStringLiteral("geen/map/x.txt")),
                       {QStringLiteral("x")},
                       LineBreak::After,
                       &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.txt"))) << qPrintable(error);
}
