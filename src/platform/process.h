#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Outside programs are started with an argument list, never through a shell, so no argument
// is ever read as a command.
namespace platform::process {

struct Options
{
    QString workingDir; // empty: the current directory
    QString stdoutFile; // when set, standard output goes to this file (replaced)
    int timeoutMs = -1; // -1 waits as long as the program runs
    // Written to the program's standard input, which is then closed: a secret handed over
    // this way never shows in the process list as an argument would.
    QByteArray standardInput;
};

struct Result
{
    bool started = false;
    bool finished = false; // false after a crash or when the time-out killed it
    int exitCode = -1;
    QByteArray out; // empty when stdoutFile was given
    QByteArray err;
};

// Runs the program to its end.
Result run(const QString &program, const QStringList &arguments, const Options &options = {});
// Starts the program and lets it go on by itself (a mail client, a viewer).
bool startDetached(const QString &program,
                   const QStringList &arguments,
                   const QString &workingDir = {});

} // namespace platform::process
