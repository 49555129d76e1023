#pragma once

// Stand-ins for the system's printers and a headless GUI application, for the tests that run
// the program's document output.

#include "platform/print/directprinter.h"
#include "platform/print/recorder.h"

#include <QGuiApplication>
#include <QStringList>

#include <memory>
#include <vector>

namespace printtest {

// PDF painting needs a GUI application; without widgets, offscreen.
inline void ensureGuiApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tarvelin_tests";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// A printer of the spooler that is not there: the job cannot start.
class AbsentPrinter : public print::Recorder
{
public:
    bool begin(QString *error) override
    {
        if (error)
            *error = QStringLiteral("absent");
        return false;
    }
};

// The paper printers as the window side hands them out, each job on a recorder.
class FakePaperPrinters : public print::DirectPrinter
{
public:
    std::shared_ptr<print::Target> target(const QString &documentName) override
    {
        return printerTarget(QString(), documentName);
    }
    std::shared_ptr<print::Target> printerTarget(const QString &printerName,
                                                 const QString &) override
    {
        asked << printerName;
        std::shared_ptr<print::Recorder> r = absent.contains(printerName)
                                                     ? std::make_shared<AbsentPrinter>()
                                                     : std::make_shared<print::Recorder>();
        jobs.push_back(r);
        return r;
    }

    QStringList asked;  // the printer names, blank for the default one
    QStringList absent; // names that are not there, blank for the default one
    std::vector<std::shared_ptr<print::Recorder>> jobs;
};

} // namespace printtest
