// Lays out a fresh install directory with demo data, the bitmaps and the report templates of
// this source tree: tarvinit <directory>.
#include "platform/fileutil.h"
#include "shell/demoinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: tarvinit <install directory>\n";
        return 2;
    }
    const QString dir = QDir(args.at(1)).absolutePath();
    QString error;
    if (!shell::install::createInstall(dir, &error)
        || !shell::install::addDemoData(dir, QDate::currentDate(), &error)) {
        err << "tarvinit: " << error << '\n';
        return 1;
    }
    for (const QString &folder : {QStringLiteral("bitmaps"), QStringLiteral("reports")}) {
        if (!platform::files::copyAllFiles(QDir(QStringLiteral(TARV_SOURCE_DIR)).filePath(folder),
                                           QDir(dir).filePath(folder),
                                           &error)) {
            err << "tarvinit: " << error << '\n';
            return 1;
        }
    }
    return 0;
}
