/*
 * Looks at finished PDFs from outside, by running poppler's command line tools and parsing what
 * they print, and lists folders for the checks on leftovers.
 */
#include "print_testutil.h"

#include "platform/process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace printtest {

QString pdfText(const QString &pdf)
{
    // The final "-" sends the text to standard output, where r.out picks it up. The exit code is
    // not looked at, so a failed run shows as missing text.
    const auto r = platform::process::run(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-layout"),
                                           QStringLiteral("-enc"),
                                           QStringLiteral("UTF-8"),
                                           pdf,
                                           QStringLiteral("-")});
    return QString::fromUtf8(r.out);
}

int pdfPages(const QString &pdf)
{
    const auto r = platform::process::run(QStringLiteral("pdfinfo"), {pdf});
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(r.out));
    // No document has -1 pages, so an unreadable file cannot pass for an expected count.
    return r.exitCode == 0 && m.hasMatch() ? m.captured(1).toInt() : -1;
}

int pdfImageCount(const QString &pdf)
{
    const auto r = platform::process::run(QStringLiteral("pdfimages"),
                                          {QStringLiteral("-list"), pdf});
    // Two heading lines, then one line per image.
    const QStringList lines = QString::fromUtf8(r.out).split(u'\n', Qt::SkipEmptyParts);
    return r.exitCode == 0 ? int(lines.size()) - 2 : -1;
}

QStringList entries(const QString &dir)
{
    // Sorted by name, so a test can compare the whole list with a fixed one.
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace printtest
