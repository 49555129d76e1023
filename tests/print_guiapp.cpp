// A Qt application for the whole test program, offscreen unless the environment names a
// platform: fonts, painting and the preview need one.
#include <gtest/gtest.h>

#include <QApplication>

namespace {

class GuiEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "print_tests";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
    }
};

[[maybe_unused]] const auto *environment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
