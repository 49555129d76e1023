/*
 * Runs an outside program and gathers its outcome in a Result, or starts one and leaves it. run()
 * blocks through start, input and end in that order; a program that doesn't start leaves the
 * Result at its defaults.
 */
#include "platform/process.h"

#include <QProcess>

namespace platform::process {

Result run(const QString &program, const QStringList &arguments, const Options &options)
{
    Result result;
    QProcess p;
    p.setProgram(program);
    p.setArguments(arguments);
    if (!options.workingDir.isEmpty())
        p.setWorkingDirectory(options.workingDir);
    if (!options.stdoutFile.isEmpty())
        p.setStandardOutputFile(options.stdoutFile, QIODevice::Truncate);
    p.start();
    if (!p.waitForStarted())
        return result;
    result.started = true;
    if (!options.standardInput.isEmpty()) {
        p.write(options.standardInput);
        p.waitForBytesWritten(options.timeoutMs);
    }
    // Without an end of input, a program that reads until then would go on waiting.
    p.closeWriteChannel();
    bool timedOut = false;
    if (!p.waitForFinished(options.timeoutMs)) {
        timedOut = true;
        p.kill();
        p.waitForFinished();
    }
    // After a crash or a kill the exit code means nothing, so it is set to -1.
    result.finished = !timedOut && p.exitStatus() == QProcess::NormalExit;
    result.exitCode = result.finished ? p.exitCode() : -1;
    if (options.stdoutFile.isEmpty())
        result.out = p.readAllStandardOutput();
    result.err = p.readAllStandardError();
    return result;
}

bool startDetached(const QString &program, const QStringList &arguments, const QString &workingDir)
{
    return QProcess::startDetached(program, arguments, workingDir);
}

} // namespace platform::process
