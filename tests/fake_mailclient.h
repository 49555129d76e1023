#pragma once

// A stand-in mail program: a shell script that writes the arguments it was started with beside
// itself, NUL-separated, for the tests of the compose call.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QThread>

namespace fakemail {

// Writes the program as dir/name and gives its path.
inline QString install(const QString &dir, const QString &name)
{
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > \"$0.args.tmp\"\n"
            "mv \"$0.args.tmp\" \"$0.args\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// What the program was started with, once it has run (waiting up to ten seconds for it).
inline QStringList recordedArguments(const QString &program)
{
    QElapsedTimer clock;
    clock.start();
    QFile f(program + QStringLiteral(".args"));
    while (!f.exists() && clock.elapsed() < 10000)
        QThread::msleep(20);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<not started>")};
    QStringList args = QString::fromUtf8(f.readAll()).split(QChar(0));
    args.removeLast(); // after the last NUL
    return args;
}

} // namespace fakemail
