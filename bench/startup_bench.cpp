// The start-up's work up to the main screen on a fresh demo install, with the program's own
// Ui offscreen: a first start of the day (reorganisation and backup) and a second one.
// Usage: startup_bench [RUNS [INSTALL]]; prints the best of the runs for each, once with the
// notices as they are and once with each notice holding up the work for its time, as a plain
// timed message does. With INSTALL (a grown garage, say), each run starts on a copy of it.

#include "app/forms/qtui.h"
#include "app/runcontext.h"
#include "shell/demoinstall.h"
#include "shell/installservices.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

// The program's Ui, unattended: a message that waits for the user answers at once. With
// Blocking, each notice is shown as a timed message that the work waits behind.
template<bool Blocking>
class BenchUi : public forms::QtUi
{
public:
    app::Answer showMessage(const app::MessageBox &box) override
    {
        return box.timeoutMs > 0 ? QtUi::showMessage(box) : box.preselected;
    }
    std::unique_ptr<app::Notice> showNotice(const app::MessageBox &box) override
    {
        if (!Blocking)
            return QtUi::showNotice(box);
        showMessage(box);
        return std::make_unique<app::Notice>();
    }
};

// One start on the install; its time in milliseconds.
template<typename Ui>
double start(const QString &dir)
{
    Ui ui;
    app::RunContext ctx(ui, dir);
    shell::defineAllTables(ctx.workAreas());
    shell::installServices(ctx);
    QElapsedTimer timer;
    timer.start();
    if (!shell::startup(ctx, QStringLiteral("BENCH # bench")))
        std::abort();
    const double ms = timer.nsecsElapsed() / 1e6;
    shell::cleanup(ctx);
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    for (const bool blocking : {true, false}) {
        double first = 1e9, second = 1e9;
        for (int run = 0; run < runs; ++run) {
            QTemporaryDir dir;
            QString error;
            if (argc > 2) {
                std::error_code ec;
                std::filesystem::copy(argv[2],
                                      dir.path().toStdString(),
                                      std::filesystem::copy_options::recursive,
                                      ec);
                if (ec) {
                    std::fprintf(stderr, "%s: %s\n", argv[2], ec.message().c_str());
                    return 1;
                }
            } else if (!shell::install::createInstall(dir.path(), &error)
                       || !shell::install::addDemoData(dir.path(), QDate::currentDate(), &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            const auto once = blocking ? &start<BenchUi<true>> : &start<BenchUi<false>>;
            const double a = once(dir.path());
            const double b = once(dir.path());
            std::printf("run %d: first start %.0f ms, second start %.0f ms\n", run, a, b);
            first = std::min(first, a);
            second = std::min(second, b);
        }
        std::printf("%s, %s: first start %.0f ms, second start %.0f ms\n",
                    argc > 2 ? argv[2] : "demo install",
                    blocking ? "notices holding up the work" : "work behind the notices",
                    first,
                    second);
    }
    return 0;
}
