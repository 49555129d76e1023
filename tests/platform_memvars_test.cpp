/*
 * Checks a set of named, typed values that is saved to a text file and loaded back. The round trip
 * must keep type and value, and the tests also fix the exact bytes of the file, because programs
 * on different PCs share it. Loading is lenient: a missing file gives an empty set, and a bad line
 * is reported while the others are taken. The getters take a fallback for a name that is absent or
 * holds another type.
 */
#include "platform/memvars.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::MemVars;
using store::Decimal;

namespace {

// Works in its own temporary folder; path() without an argument means x.mem, the file most tests
// save to and load from.
class MemVarsFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString &name = QStringLiteral("x.mem")) const { return dir.filePath(name); }
};

} // namespace

TEST_F(MemVarsFile, EveryTypeComesBackAsSaved)
{
    MemVars vars;
    vars.set(QStringLiteral("pcingebruik"), QStringLiteral("PC-1 # jan"));
    // Tab and line feed separate fields and lines in the file, and the backslash starts an escape,
    // so this value survives only if saving escapes them and loading undoes it. The blank at the
    // end must not be trimmed.
    vars.set(QStringLiteral("awkward"), QStringLiteral("tab\there\nline\r\\ geïnitieerd "));
    vars.set(QStringLiteral("empty"), QString());
    vars.set(QStringLiteral("amount"), *Decimal::parse(u"-12.50"));
    vars.set(QStringLiteral("zero"), Decimal(0));
    vars.set(QStringLiteral("bestelvd"), QDate(2024, 3, 1));
    vars.set(QStringLiteral("nodate"), QDate());
    vars.set(QStringLiteral("yes"), true);
    vars.set(QStringLiteral("no"), false);
    QString error;
    ASSERT_TRUE(vars.save(path(), &error)) << error.toStdString();

    const MemVars back = MemVars::load(path(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(back, vars);
    EXPECT_EQ(back.text(QStringLiteral("pcingebruik")), QStringLiteral("PC-1 # jan"));
    EXPECT_EQ(back.text(QStringLiteral("awkward")),
              QStringLiteral("tab\there\nline\r\\ geïnitieerd "));
    EXPECT_EQ(back.number(QStringLiteral("amount")).toString(2), QStringLiteral("-12.50"));
    EXPECT_EQ(back.date(QStringLiteral("bestelvd")), QDate(2024, 3, 1));
    // An invalid date is a stored value of its own, not a missing variable. The getter therefore
    // returns the invalid date and ignores the valid fallback of 2009; likewise "no" gives false
    // although the fallback is true.
    EXPECT_TRUE(back.contains(QStringLiteral("nodate")));
    EXPECT_FALSE(back.date(QStringLiteral("nodate"), QDate(2009, 1, 1)).isValid());
    EXPECT_TRUE(back.logical(QStringLiteral("yes")));
    EXPECT_FALSE(back.logical(QStringLiteral("no"), true));
}

TEST_F(MemVarsFile, MissingFileGivesTheCallersDefaults)
{
    // Starts with a text in it to show that load clears the error. A missing file is a normal
    // state and not a failure.
    QString error = QStringLiteral("stale");
    const MemVars vars = MemVars::load(path(QStringLiteral("pcingebruik.mem")), &error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(vars.names().isEmpty());
    EXPECT_EQ(vars.text(QStringLiteral("pcingebruik"), QStringLiteral("geen")),
              QStringLiteral("geen"));
    EXPECT_EQ(vars.date(QStringLiteral("bestelvd"), QDate(2009, 1, 1)), QDate(2009, 1, 1));
}

// Every PC sharing the cloud directory writes and reads this same form.
TEST_F(MemVarsFile, FileFormIsFixed)
{
    MemVars vars;
    vars.set(QStringLiteral("PCINGEBRUIK"), QStringLiteral("pc # jan"));
    vars.set(QStringLiteral("bestelvd"), QDate(2024, 3, 1));
    vars.set(QStringLiteral("n"), *Decimal::parse(u"3.5"));
    vars.set(QStringLiteral("l"), true);
    ASSERT_TRUE(vars.save(path()));
    // One line per variable: name, type letter and value with tabs between. Names are in lower
    // case and sorted, whatever the order of the set calls, so equal sets give equal files. A date
    // is written as eight digits and true as T.
    EXPECT_EQ(readFile(path()),
              QByteArray("bestelvd\tD\t20240301\nl\tL\tT\nn\tN\t3.5\npcingebruik\tC\tpc # jan\n"));
}

TEST_F(MemVarsFile, SaveReplacesTheWholeFileAndLeavesNoTemporary)
{
    // Neither old variable is in the new set; a save that merged or appended would keep them.
    writeFile(path(), QByteArray("old\tC\tstays?\nother\tC\tgone\n"));
    MemVars vars;
    vars.set(QStringLiteral("pcingebruik"), QStringLiteral("geen"));
    ASSERT_TRUE(vars.save(path()));
    EXPECT_EQ(MemVars::load(path()).names(), QStringList{QStringLiteral("pcingebruik")});
    // Hidden files are listed too, so a temporary with a leading dot would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("x.mem")});
}

TEST_F(MemVarsFile, NamesIgnoreCaseAndAnotherTypeGivesTheFallback)
{
    MemVars vars;
    vars.set(QStringLiteral("PcInGebruik"), QStringLiteral("pc"));
    EXPECT_EQ(vars.text(QStringLiteral("pcingebruik")), QStringLiteral("pc"));
    vars.set(QStringLiteral("pcingebruik"), QDate(2024, 1, 1)); // replaces, whatever the type
    EXPECT_EQ(vars.names().size(), 1);
    // The name now holds a date, so asking for text gives the fallback and not the date written
    // out.
    EXPECT_EQ(vars.text(QStringLiteral("PCINGEBRUIK"), QStringLiteral("geen")),
              QStringLiteral("geen"));
}

TEST_F(MemVarsFile, UnreadableLinesAreReportedAndTheRestTaken)
{
    // The first line ends in \r\n, and its \r must not become part of the value. The next four
    // fail in different ways: no tabs, month 13, a number that is none, and a lone backslash with
    // nothing to escape. The good last line shows that loading goes on after them.
    writeFile(path(),
              QByteArray("pcingebruik\tC\tpc # jan\r\n"
                         "garbage without tabs\n"
                         "bad\tD\t20241399\n"
                         "worse\tN\tabc\n"
                         "odd\tC\tends in \\\n"
                         "bestelvd\tD\t20240301\n"));
    QString error;
    const MemVars vars = MemVars::load(path(), &error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(vars.names(),
              (QStringList{QStringLiteral("bestelvd"), QStringLiteral("pcingebruik")}));
    EXPECT_EQ(vars.text(QStringLiteral("pcingebruik")), QStringLiteral("pc # jan"));
}

// What one PC reads from a file another wrote must be what it writes back, or the next
// reader finds other variables (or unreadable lines).
TEST_F(MemVarsFile, WhatIsReadIsWhatASaveWritesBack)
{
    // Blanks around a name are dropped and its case is folded, so " Pc " becomes "pc". In the
    // second file \\t reaches the loader as backslash and t, an escaped tab, and is thus a blank
    // name too. "3." is accepted as a number and an empty date as a date.
    const struct
    {
        const char *file;
        QStringList names;
    } cases[] = {
            {"\r\tN\t3.\n", {}}, // a name of blanks only is no name
            {" \tC\tx\n\\t\tL\tT\n", {}},
            {" Pc \tC\tjan\n", {QStringLiteral("pc")}},
            {"n\tN\t3.\nd\tD\t\n", {QStringLiteral("d"), QStringLiteral("n")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(path(), QByteArray(c.file));
        const MemVars vars = MemVars::load(path());
        EXPECT_EQ(vars.names(), c.names);
        ASSERT_TRUE(vars.save(path(QStringLiteral("copy.mem"))));
        QString error;
        // The copy must load as an equal set and without an error, even where the first file had
        // lines that were refused.
        EXPECT_EQ(MemVars::load(path(QStringLiteral("copy.mem")), &error), vars);
        EXPECT_EQ(error, QString());
    }
}

TEST_F(MemVarsFile, SaveIntoAMissingFolderFails)
{
    MemVars vars;
    vars.set(QStringLiteral("a"), true);
    QString error;
    // save does not create missing folders; it returns false and gives a reason.
    EXPECT_FALSE(vars.save(dir.filePath(QStringLiteral("no/such/x.mem")), &error));
    EXPECT_FALSE(error.isEmpty());
}
