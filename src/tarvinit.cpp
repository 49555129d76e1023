// Lays out a fresh, empty install directory with the bitmaps and the report templates of this
// source tree: tarvinit [--demo] <directory>; --demo adds a few customers, codes and an invoice.
#include "shell/demoinstall.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    const QCommandLineOption demo(QStringLiteral("demo"),
                                  QStringLiteral("Adds demo customers, codes and an invoice."));
    parser.addOption(demo);
    parser.addPositionalArgument(QStringLiteral("directory"), QStringLiteral("The install."));
    if (!parser.parse(QCoreApplication::arguments()) || parser.positionalArguments().size() != 1) {
        err << "usage: tarvinit [--demo] <install directory>\n";
        return 2;
    }
    const QString dir = QDir(parser.positionalArguments().constFirst()).absolutePath();
    QString error;
    if (!shell::install::layOutInstall(
                dir, parser.isSet(demo), QStringLiteral(TARV_SOURCE_DIR), &error)) {
        err << "tarvinit: " << error << '\n';
        return 1;
    }
    return 0;
}
